/*
 * Supplies the createDeliverable entry with Hushwell alone, without an editor.
 */
#include "framework/entry.h"
#include "plugins/hushwell/plugin.h"

std::unique_ptr<tessaron::TesVSTPlugin> tessaron::createDeliverable(vst::audioMasterCallback host) {
    return std::make_unique<hushwell::HushwellVST>(host);
}
