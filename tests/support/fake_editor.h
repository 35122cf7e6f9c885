// An editor without a window: it counts what a plug-in sends it, and shows the spectrum that a test gives it.
#pragma once

#include "framework/plugin.h"
#include "platform/vst/editor.h"

namespace test {

class FakeEditor final : public vst::AEffEditor, public tessaron::EditorLink {
public:
    using AEffEditor::AEffEditor;

    /// The plug-in owns it. It starts closed.
    static FakeEditor& attachTo(tessaron::TesVSTPlugin& plugin) {
        auto owned = std::make_unique<FakeEditor>(plugin);
        FakeEditor& editor = *owned;
        plugin.attachEditor(std::move(owned));
        return editor;
    }

    bool getRect(vst::ERect** /*rect*/) override { return false; }
    bool open(void* /*parent*/) override { return open_ = true; }
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }

    bool isWatching() const override { return open_; }
    void feedAnalyzer(const tessaron::ChannelBlock& input, const tessaron::ChannelBlock& output) override {
        lastInput = input;
        lastOutput = output;
        ++blocksFed;
    }
    void clearAnalyzer() override { ++clearings; }
    bool copyInputSpectrum(std::span<float> levelsDb) const override {
        if (levelsDb.size() != inputSpectrumDb.size())
            return false;
        std::ranges::copy(inputSpectrumDb, levelsDb.begin());
        return true;
    }

    std::vector<float> inputSpectrumDb;
    tessaron::ChannelBlock lastInput{}, lastOutput{};
    int blocksFed = 0;
    int clearings = 0;

private:
    bool open_ = false;
};

} // namespace test
