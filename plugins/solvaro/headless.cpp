/*
 * Builds the Solvaro plug-in on its own, without an editor window.
 */
#include "framework/entry.h"
#include "plugins/solvaro/plugin.h"

std::unique_ptr<tessaron::TesVSTPlugin> tessaron::createDeliverable(vst::audioMasterCallback host) {
    return std::make_unique<solvaro::TarquelVST>(host);
}
