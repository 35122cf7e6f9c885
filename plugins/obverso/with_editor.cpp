/*
 * Creates the plugin together with its editor window for the host.
 */
#include "framework/entry.h"
#include "plugins/obverso/editor.h"

std::unique_ptr<tessaron::TesVSTPlugin> tessaron::createDeliverable(vst::audioMasterCallback host) {
    return createWithEditor<obverso::ObversoFilterVST, obverso::ObversoFilterEditor>(host);
}
