// The editor's window on Windows, in a host that never idles it: input and a timer drive it. A host loads and unloads
// libraries while it runs, so an editor that has been open must leave nothing of its own behind, neither a window,
// nor its class, nor a timer (which lives and dies with the window), nor any GDI object.
#include "tests/support/data_folder.h"
#include "tests/support/desktop.h"
#include "tests/support/plugin.h"

#include <windows.h>

#include <array>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace {

BOOL CALLBACK countWindow(HWND, LPARAM counter) {
    ++*reinterpret_cast<int*>(counter);
    return TRUE;
}

int childWindowsOf(HWND parent) {
    int count = 0;
    EnumChildWindows(parent, countWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}

// GetGuiResources answers 0 in Wine, so the test counts the library's own calls instead: it points the library's
// imports of GDI's constructors and destructors at counting stand-ins.
int liveGdiObjects = 0;

template <class Function>
Function original;

HDC WINAPI countedCreateCompatibleDC(HDC device) {
    const HDC made = original<decltype(&CreateCompatibleDC)>(device);
    liveGdiObjects += made != nullptr;
    return made;
}

HBITMAP WINAPI countedCreateDIBSection(HDC device, const BITMAPINFO* format, UINT usage, void** bits, HANDLE section,
                                       DWORD offset) {
    const HBITMAP made = original<decltype(&CreateDIBSection)>(device, format, usage, bits, section, offset);
    liveGdiObjects += made != nullptr;
    return made;
}

HFONT WINAPI countedCreateFontW(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                                DWORD underline, DWORD strikeOut, DWORD charSet, DWORD precision, DWORD clipPrecision,
                                DWORD quality, DWORD pitchAndFamily, LPCWSTR face) {
    const HFONT made =
        original<decltype(&CreateFontW)>(height, width, escapement, orientation, weight, italic, underline, strikeOut,
                                         charSet, precision, clipPrecision, quality, pitchAndFamily, face);
    liveGdiObjects += made != nullptr;
    return made;
}

HRGN WINAPI countedCreateRectRgn(int left, int top, int right, int bottom) {
    const HRGN made = original<decltype(&CreateRectRgn)>(left, top, right, bottom);
    liveGdiObjects += made != nullptr;
    return made;
}

BOOL WINAPI countedDeleteObject(HGDIOBJ object) {
    const BOOL deleted = original<decltype(&DeleteObject)>(object);
    liveGdiObjects -= deleted != 0;
    return deleted;
}

BOOL WINAPI countedDeleteDC(HDC device) {
    const BOOL deleted = original<decltype(&DeleteDC)>(device);
    liveGdiObjects -= deleted != 0;
    return deleted;
}

template <class Function>
void redirect(void*& slot, const char* name, const char* wanted, Function stand_in, int& redirected) {
    if (std::string_view(name) != wanted)
        return;
    original<Function> = reinterpret_cast<Function>(slot);
    DWORD protection = 0;
    VirtualProtect(&slot, sizeof slot, PAGE_READWRITE, &protection);
    slot = reinterpret_cast<void*>(stand_in);
    VirtualProtect(&slot, sizeof slot, protection, &protection);
    ++redirected;
}

/// How many of the six it found among the module's imports.
int countGdiObjectsOf(HMODULE module) {
    auto* base = reinterpret_cast<uint8_t*>(module);
    const auto* headers =
        reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    int redirected = 0;
    for (auto* library = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress);
         library->Name != 0; ++library) {
        if (_stricmp(reinterpret_cast<const char*>(base + library->Name), "gdi32.dll") != 0)
            continue;
        auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->OriginalFirstThunk);
        auto* slots = reinterpret_cast<void**>(base + library->FirstThunk);
        for (; names->u1.AddressOfData != 0; ++names, ++slots) {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal))
                continue;
            const char* name = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData)->Name;
            redirect(*slots, name, "CreateCompatibleDC", countedCreateCompatibleDC, redirected);
            redirect(*slots, name, "CreateDIBSection", countedCreateDIBSection, redirected);
            redirect(*slots, name, "CreateFontW", countedCreateFontW, redirected);
            redirect(*slots, name, "CreateRectRgn", countedCreateRectRgn, redirected);
            redirect(*slots, name, "DeleteObject", countedDeleteObject, redirected);
            redirect(*slots, name, "DeleteDC", countedDeleteDC, redirected);
        }
    }
    return redirected;
}

/// The frequency axis's last label, whose text follows the host's rate.
std::vector<gui::CColor> axisEnd(test::HostWindow& window) {
    std::vector<gui::CColor> pixels;
    for (int x = 460; x < 512; x += 2)
        for (int y = 552; y < 562; y += 3)
            pixels.push_back(window.pixel({x, y}));
    return pixels;
}

TEST(GdiEditor, FollowsTheHostWithoutIdleCalls) {
    test::Desktop desktop;
    test::Plugin plugin("Pentavo");
    test::HostWindow window(desktop, {725, 600}, [] {});
    ASSERT_EQ(plugin.send({.opcode = vst::effEditOpen, .data = window.handle()}), 1);
    const std::vector<gui::CColor> before = axisEnd(window);
    plugin.setSampleRate(48000);
    bool changed = false;
    for (int round = 0; round < 20 && !changed; ++round) {
        Sleep(50);
        changed = axisEnd(window) != before;
    }
    EXPECT_TRUE(changed) << "the window did not follow the new rate";
    plugin.send({vst::effEditClose});
}

BOOL CALLBACK countDialog(HWND window, LPARAM counter) {
    std::array<wchar_t, 16> name{};
    GetClassNameW(window, name.data(), static_cast<int>(name.size()));
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    *reinterpret_cast<int*>(counter) +=
        std::wstring_view(name.data()) == L"#32770" && process == GetCurrentProcessId() && IsWindowVisible(window);
    return TRUE;
}

int openDialogs() {
    int count = 0;
    EnumWindows(countDialog, reinterpret_cast<LPARAM>(&count));
    return count;
}

TEST(GdiEditor, OpensTheSystemsFileDialogWhereTheHostHasNoneAndClosesItWithTheWindow) {
    test::Desktop desktop;
    test::Plugin plugin("Pentavo");
    test::HostWindow window(desktop, {725, 600}, [] {});
    ASSERT_EQ(plugin.send({.opcode = vst::effEditOpen, .data = window.handle()}), 1);
    window.click({670, 305});
    for (int round = 0; round < 100 && openDialogs() == 0; ++round)
        Sleep(20);
    EXPECT_EQ(openDialogs(), 1);
    plugin.send({vst::effEditClose});
    EXPECT_EQ(openDialogs(), 0);
}

// A click and a typed value in each editor, and what they must have set.
void usePentavo(test::HostWindow& window, test::Plugin& plugin) {
    window.enter({240, 112}, "1000");
    window.click({670, 82});
    window.enter({240, 166}, "60");
    EXPECT_NEAR(test::responseDb(plugin.impulseResponse(), 1000, 16000), -40, 1);
}

void useTunevo(test::HostWindow& window, test::Plugin& plugin) {
    window.enter({504, 203}, "12");
    window.click({294, 270});
    EXPECT_NEAR(plugin.get("1Boost"), (16 - 12) / 76.0, 1e-6);
    EXPECT_EQ(plugin.get("1Active"), 1);
}

void useHushwell(test::HostWindow& window, test::Plugin& plugin) {
    window.choose({10, 83, 90, 100}, 1);
    EXPECT_EQ(plugin.get("Mode"), 1);
    // A single spectrum, the fewest, stands at 0.
    window.enter({630, 350}, "250");
    EXPECT_GT(plugin.get("numavg"), 0);
}

void useObverso(test::HostWindow& window, test::Plugin& plugin) {
    window.enter({640, 87}, "30");
    window.click({57, 144});
    EXPECT_EQ(plugin.display("FiltAmt"), "30");
    EXPECT_EQ(plugin.display("FiltOp"), "Attack");
}

void useDuonull(test::HostWindow& window, test::Plugin& plugin) {
    window.enter({927, 159}, "10");
    window.click({768, 224});
    EXPECT_EQ(plugin.display("FiltSze"), "160") << "10 ms at 16000 Hz";
    EXPECT_EQ(plugin.display("AutoNrm"), "Disable");
}

void useSolvaro(test::HostWindow& window, test::Plugin& plugin) {
    window.enter({824, 159}, "16");
    window.click({768, 224});
    EXPECT_EQ(plugin.display("FiltSze"), "16");
    EXPECT_EQ(plugin.display("AutoNrm"), "Disable");
}

struct Use {
    const char* deliverable;
    void (*act)(test::HostWindow&, test::Plugin&);
};

constexpr Use kUses[] = {{"Pentavo", usePentavo}, {"Tunevo", useTunevo},      {"Hushwell", useHushwell},
                         {"Obverso", useObverso}, {"DuonullVST", useDuonull}, {"Solvaro", useSolvaro}};

class EveryGdiEditor : public testing::TestWithParam<Use> {};

TEST_P(EveryGdiEditor, TakesInputAndLeavesNoWindowClassOrGdiObjectBehind) {
    const test::DataFolder folder;
    test::Desktop desktop;
    test::HostWindow window(desktop, {1000, 700}, [] {});
    const std::wstring library = test::libraryPath(GetParam().deliverable).wstring();
    WNDCLASSEXW description{.cbSize = sizeof(WNDCLASSEXW)};
    for (int round = 0; round < 2; ++round) {
        test::Plugin plugin(GetParam().deliverable);
        const HMODULE module = GetModuleHandleW(library.c_str());
        ASSERT_NE(module, nullptr);
        ASSERT_EQ(countGdiObjectsOf(module), 6);
        liveGdiObjects = 0;
        const std::wstring className = L"TessaronView" + std::to_wstring(reinterpret_cast<uintptr_t>(module));

        ASSERT_EQ(plugin.send({.opcode = vst::effEditOpen, .data = window.handle()}), 1);
        EXPECT_TRUE(GetClassInfoExW(module, className.c_str(), &description));
        EXPECT_EQ(childWindowsOf(static_cast<HWND>(window.handle())), 1);
        GetParam().act(window, plugin);
        EXPECT_GT(liveGdiObjects, 0);

        plugin.send({vst::effEditClose});
        EXPECT_EQ(childWindowsOf(static_cast<HWND>(window.handle())), 0);
        EXPECT_FALSE(GetClassInfoExW(module, className.c_str(), &description));
        EXPECT_EQ(liveGdiObjects, 0);
    }
    EXPECT_EQ(GetModuleHandleW(library.c_str()), nullptr) << "the library is still loaded";
}

INSTANTIATE_TEST_SUITE_P(, EveryGdiEditor, testing::ValuesIn(kUses),
                         [](const testing::TestParamInfo<Use>& use) { return std::string(use.param.deliverable); });

} // namespace
