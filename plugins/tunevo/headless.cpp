/*
 * Makes the deliverable a bare TunevoVST, with no editor class attached.
 */
#include "framework/entry.h"
#include "plugins/tunevo/plugin.h"

std::unique_ptr<tessaron::TesVSTPlugin> tessaron::createDeliverable(vst::audioMasterCallback host) {
    return std::make_unique<tunevo::TunevoVST>(host);
}
