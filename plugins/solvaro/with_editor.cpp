/*
 * Builds the deliverable that pairs the Solvaro plug-in with its editor.
 */
#include "framework/entry.h"
#include "plugins/solvaro/editor.h"

std::unique_ptr<tessaron::TesVSTPlugin> tessaron::createDeliverable(vst::audioMasterCallback host) {
    return createWithEditor<solvaro::TarquelVST, solvaro::TarquelEditor>(host);
}
