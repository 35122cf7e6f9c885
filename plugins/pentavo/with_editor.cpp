/*
 * Builds the deliverable that pairs the Pentavo plug-in with its editor.
 */
#include "framework/entry.h"
#include "plugins/pentavo/editor.h"

std::unique_ptr<tessaron::TesVSTPlugin> tessaron::createDeliverable(vst::audioMasterCallback host) {
    return createWithEditor<pentavo::PentavoVST, pentavo::PentavoEditor>(host);
}
