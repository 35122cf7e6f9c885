/*
 * Defines the factory that gives the entry code an ObversoFilterVST, attaching no editor.
 */
#include "framework/entry.h"
#include "plugins/obverso/plugin.h"

std::unique_ptr<tessaron::TesVSTPlugin> tessaron::createDeliverable(vst::audioMasterCallback host) {
    return std::make_unique<obverso::ObversoFilterVST>(host);
}
