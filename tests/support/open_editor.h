// A built library's editor, open in a host's window, with the host's file selector under the test's control.
#pragma once

#include "tests/support/desktop.h"
#include "tests/support/plugin.h"

#include <cstdlib>
#include <stdexcept>

namespace test {

class OpenEditor : public HostWindow {
public:
    OpenEditor(Desktop& desktop, Plugin& plugin)
        : HostWindow(desktop, sizeOf(plugin), [&plugin] { plugin.send({vst::effEditIdle}); }), plugin_(plugin),
          size_(sizeOf(plugin)) {
        plugin.onMessage = [this](const host::Message& message) { return answer(message); };
        if (plugin.send({.opcode = vst::effEditOpen, .data = handle()}) == 0)
            throw std::runtime_error("the editor did not open");
        settle();
    }

    ~OpenEditor() {
        plugin_.send({vst::effEditClose});
        plugin_.onMessage = nullptr;
    }

    /// Presses a button that asks for a file, and answers with this one.
    void clickAndChoose(gui::CPoint button, const std::filesystem::path& file) {
        chosenFile_ = file.string();
        click(button);
        settle();
    }

    /// Whether the line along the window's lower edge tells of a problem, in its reddish colour.
    bool showsAProblem() {
        settle();
        for (int y = size_.height - 16; y < size_.height - 8; ++y)
            for (int x = 12; x < 200; ++x)
                if (const gui::CColor c = pixel({x, y}); c.red > 200 && c.green < 160 && c.blue < 150)
                    return true;
        return false;
    }

    /// Leaves `<name>.png` in the folder that TESSARON_SCREENSHOTS names, if it names one.
    void photograph(const std::string& name) {
        settle();
        if (const char* folder = std::getenv("TESSARON_SCREENSHOTS"))
            saveScreenshot(std::filesystem::path(folder) / (name + ".png"));
    }

private:
    static gui::CSize sizeOf(const Plugin& plugin) {
        vst::ERect* rect = nullptr;
        plugin.send({.opcode = vst::effEditGetRect, .data = &rect});
        return {rect->right, rect->bottom};
    }

    intptr_t answer(const host::Message& message) const {
        if (message.opcode == vst::audioMasterOpenFileSelector) {
            auto& select = *static_cast<vst::VstFileSelect*>(message.data);
            select.returnPath[chosenFile_.copy(select.returnPath, select.returnPathSize - 1)] = '\0';
            select.returnedPathCount = 1;
        }
        return 1;
    }

    Plugin& plugin_;
    gui::CSize size_;
    std::string chosenFile_;
};

} // namespace test
