/*
 * Checks whom CFileSelector asks for a path and how it reads the answer. The host callback comes
 * first, through a replaceable hostSelector; after it come dialog programs, played by shell
 * scripts that install() writes. start() opens a request, and ask() then calls idle() until the
 * callback has filled choice.
 */
#include "platform/system.h"
#include "tests/editor/views.h"
#include "tests/support/data_folder.h"

#include <sys/wait.h>

#include <fstream>

namespace {

using namespace gui;
using Outcome = FileChoice::Outcome;

// Global because the host callback is a plain function that can capture nothing; the fixture
// clears it for each test.
std::function<intptr_t(vst::VstFileSelect&)> hostSelector;

intptr_t host(vst::AEffect*, int32_t opcode, int32_t, intptr_t, void* data, float) {
    // Without a selector the host answers 0 to everything; with one it answers 1 to any other
    // opcode.
    if (!hostSelector)
        return 0;
    return opcode == vst::audioMasterOpenFileSelector ? hostSelector(*static_cast<vst::VstFileSelect*>(data)) : 1;
}

class FileSelector : public testing::Test {
protected:
    FileSelector() { hostSelector = nullptr; }

    void install(const char* program, const std::string& script) {
        // The stream is a temporary, so the script is closed before it is made executable and run.
        std::ofstream(folder.path() / program) << "#!/bin/sh\n" << script << "\n";
        permissions(folder.path() / program, std::filesystem::perms::owner_all);
    }
    void start() {
        choice.reset();
        selector.run({FileRequest::Purpose::save, "Save $(it)...", "/my files", "Settings", "pvs"},
                     [&](const FileChoice& made) { choice = made; });
    }
    Outcome ask() {
        for (start(); !choice; platform::sleepMs(1))
            selector.idle();
        return choice->outcome;
    }

    test::DataFolder folder;
    // The search path holds only this folder, so programs installed on the machine cannot answer.
    // Scripts need full paths for anything beyond the shell's own commands.
    test::ScopedVariable path{"PATH", folder.path()};
    test::SilentEffect effect{host};
    CFileSelector selector{effect};
    std::optional<FileChoice> choice;
};

TEST_F(FileSelector, TheHostIsAskedFirst) {
    // Would give a wrong path if the dialog program were asked before the host.
    install("zenity", "echo /wrong");
    hostSelector = [](vst::VstFileSelect& select) {
        EXPECT_EQ(select.command, vst::kVstFileSave);
        EXPECT_STREQ(select.title, "Save $(it)...");
        EXPECT_STREQ(select.initialPath, "/my files/");
        EXPECT_STREQ(select.fileTypes[0].macType, ".pvs");
        vst::copyText(select.returnPath, "/chosen.pvs", select.returnPathSize - 1);
        return 1;
    };
    ASSERT_EQ(ask(), Outcome::chosen);
    EXPECT_EQ(choice->path, "/chosen.pvs");
    // A host that has a selector and returns 0 means cancelled; zenity is not tried after it.
    hostSelector = [](vst::VstFileSelect&) { return 0; };
    EXPECT_EQ(ask(), Outcome::cancelled);
}

TEST_F(FileSelector, OtherwiseADialogProgramAnswers) {
    EXPECT_EQ(ask(), Outcome::noSelector);
    // The scripts echo one of their arguments, which shows what the program was passed. The title
    // must arrive with its $(it) unexpanded.
    install("kdialog", R"(echo "$3")");
    ASSERT_EQ(ask(), Outcome::chosen);
    EXPECT_EQ(choice->path, "/my files/Untitled.pvs");
    // kdialog is still installed, so this answer also shows that zenity is preferred.
    install("zenity", R"(echo "$2")");
    ASSERT_EQ(ask(), Outcome::chosen);
    EXPECT_EQ(choice->path, "--title=Save $(it)...");
    install("zenity", "exit 1");
    EXPECT_EQ(ask(), Outcome::cancelled);
    // 127 is the shell's status for a command not found, so it counts as no selector and not as a
    // cancelled dialog.
    install("zenity", "exit 127");
    EXPECT_EQ(ask(), Outcome::noSelector);
}

TEST_F(FileSelector, CancellingDropsTheAnswerAndEndsTheDialog) {
    // exec replaces the shell, so ending the child process ends the sleep itself.
    install("zenity", "exec /bin/sleep 1000");
    start();
    selector.idle();
    selector.idle();
    selector.cancel();
    // waitpid gives -1 when no child is left, so the dialog has been both ended and reaped.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);

    // A host may run its event loop inside this call, so idle() and cancel() arrive while the
    // request is still open. The answer of 1 must then be dropped.
    hostSelector = [&](vst::VstFileSelect&) {
        selector.idle();
        selector.cancel();
        return 1;
    };
    start();
    selector.idle();
    EXPECT_FALSE(choice);
}

} // namespace
