/*
 * Supplies the createDeliverable entry with GainVST alone, without an editor.
 */
#include "framework/entry.h"
#include "plugins/levelor/plugin.h"

std::unique_ptr<tessaron::TesVSTPlugin> tessaron::createDeliverable(vst::audioMasterCallback host) {
    return std::make_unique<levelor::GainVST>(host);
}
