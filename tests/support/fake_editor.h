// An editor without a window, which makes a plug-in class run the branches that serve one.
#pragma once

#include "framework/plugin.h"

namespace test {

class FakeEditor final : public vst::AEffEditor, public tessaron::EditorLink {
public:
    using AEffEditor::AEffEditor;

    /// The plug-in owns the editor, which starts closed.
    static FakeEditor& attachTo(tessaron::TesVSTPlugin& plugin) {
        auto editor = std::make_unique<FakeEditor>(plugin);
        FakeEditor& attached = *editor;
        plugin.attachEditor(std::move(editor));
        return attached;
    }

    bool getRect(vst::ERect**) override { return false; }
    bool open(void*) override { return open_ = true; }
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }

    bool isWatching() const override { return open_; }
    void feedAnalyzer(const tessaron::ChannelBlock&, const tessaron::ChannelBlock&) override {}
    bool copyInputSpectrum(std::span<float>) const override { return false; }
    void clearAnalyzer() override {}

private:
    bool open_ = false;
};

} // namespace test
