// The one function that a deliverable exports; the linker gives it the second name `main`.
#include "framework/entry.h"

#include "framework/debug_stream.h"

namespace tessaron {
/// The library's name, from the build.
extern const char* const kDeliverableName;
} // namespace tessaron

extern "C" [[gnu::visibility("default")]] vst::AEffect* VSTPluginMain(vst::audioMasterCallback host) noexcept {
    if (host == nullptr || host(nullptr, vst::audioMasterVersion, 0, 0, nullptr, 0) == 0)
        return nullptr;
    try {
        auto plugin = tessaron::createDeliverable(host);
        plugin->adoptDefaultUniqueID(tessaron::kDeliverableName);
        return plugin.release()->getAeffect();
    } catch (...) {
        return nullptr;
    }
}
