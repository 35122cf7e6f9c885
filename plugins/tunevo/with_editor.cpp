/*
 * Makes the deliverable a TunevoVST paired with TunevoEditor by createWithEditor.
 */
#include "framework/entry.h"
#include "plugins/tunevo/editor.h"

std::unique_ptr<tessaron::TesVSTPlugin> tessaron::createDeliverable(vst::audioMasterCallback host) {
    return createWithEditor<tunevo::TunevoVST, tunevo::TunevoEditor>(host);
}
