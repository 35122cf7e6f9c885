/*
 * Gives the framework's factory function a TollgenVST to return.
 */
#include "framework/entry.h"
#include "plugins/tollgen/plugin.h"

std::unique_ptr<tessaron::TesVSTPlugin> tessaron::createDeliverable(vst::audioMasterCallback host) {
    return std::make_unique<tollgen::TollgenVST>(host);
}
