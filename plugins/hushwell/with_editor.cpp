/*
 * Supplies the createDeliverable entry with Hushwell and its editor window.
 */
#include "framework/entry.h"
#include "plugins/hushwell/editor.h"

std::unique_ptr<tessaron::TesVSTPlugin> tessaron::createDeliverable(vst::audioMasterCallback host) {
    return createWithEditor<hushwell::HushwellVST, hushwell::HushwellEditor>(host);
}
