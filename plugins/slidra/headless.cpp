/*
 * Builds the Slidra plug-in on its own, without an editor window.
 */
#include "framework/entry.h"
#include "plugins/slidra/plugin.h"

std::unique_ptr<tessaron::TesVSTPlugin> tessaron::createDeliverable(vst::audioMasterCallback host) {
    return std::make_unique<slidra::SlidraVST>(host);
}
