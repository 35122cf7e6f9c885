// What makes a library a deliverable: one function that names a plug-in class and, perhaps, an editor.
#pragma once

#include "framework/plugin.h"

namespace tessaron {

/// Each deliverable defines this once; the exported entry calls it.
std::unique_ptr<TesVSTPlugin> createDeliverable(vst::audioMasterCallback host);

template <class Plugin, class Editor>
std::unique_ptr<Plugin> createWithEditor(vst::audioMasterCallback host) {
    auto plugin = std::make_unique<Plugin>(host);
    plugin->attachEditor(std::make_unique<Editor>(*plugin));
    return plugin;
}

} // namespace tessaron
