/*
 * Builds the Tineline plug-in on its own, without an editor window.
 */
#include "framework/entry.h"
#include "plugins/tineline/plugin.h"

std::unique_ptr<tessaron::TesVSTPlugin> tessaron::createDeliverable(vst::audioMasterCallback host) {
    return std::make_unique<tineline::CombVST>(host);
}
