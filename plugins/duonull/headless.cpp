/*
 * Creates the plug-in for a host without including its editor.
 */
#include "framework/entry.h"
#include "plugins/duonull/plugin.h"

std::unique_ptr<tessaron::TesVSTPlugin> tessaron::createDeliverable(vst::audioMasterCallback host) {
    return std::make_unique<duonull::DuonullVST>(host);
}
