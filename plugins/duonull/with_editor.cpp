/*
 * Supplies the createDeliverable entry with Duonull and its editor window.
 */
#include "framework/entry.h"
#include "plugins/duonull/editor.h"

std::unique_ptr<tessaron::TesVSTPlugin> tessaron::createDeliverable(vst::audioMasterCallback host) {
    return createWithEditor<duonull::DuonullVST, duonull::DuonullEditor>(host);
}
