// The common file dialog. It is modal and runs a message loop of its own, so it runs on a thread of its own, where
// neither the host nor the editor waits for it; closing the editor cancels it.
#include "platform/gui/file_dialog.h"
#include "platform/windows/gdi.h"

#include <commdlg.h>

#include <atomic>
#include <thread>

namespace gui {
namespace {

using gdi::wide;

class CommonDialog final : public FileDialog {
public:
    explicit CommonDialog(const FileRequest& request)
        : title_(wide(request.title)), folder_(request.folder.wstring()), extension_(wide(request.extension)),
          saving_(request.purpose == FileRequest::Purpose::save) {
        // Two strings per filter, the list ended by an empty one.
        const std::wstring pattern = L"*." + extension_;
        filter_ = wide(request.typeName) + L" (" + pattern + L")" + L'\0' + pattern + L'\0' + L"All files" + L'\0' +
                  L"*.*" + L'\0';
        thread_ = std::thread([this] { ask(); });
    }

    ~CommonDialog() override {
        // The dialog may not be up yet; asking again until the thread ends covers that.
        while (!answered_) {
            if (const HWND dialog = dialog_.load())
                PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
            Sleep(10);
        }
        thread_.join();
    }

    std::optional<FileChoice> poll() override {
        if (!answered_)
            return std::nullopt;
        return choice_;
    }

private:
    static UINT_PTR CALLBACK hook(HWND child, UINT message, WPARAM, LPARAM lParam) {
        if (message == WM_INITDIALOG) {
            auto* self = reinterpret_cast<CommonDialog*>(reinterpret_cast<OPENFILENAMEW*>(lParam)->lCustData);
            self->dialog_ = GetParent(child);
        }
        return 0;
    }

    void ask() {
        std::wstring path(MAX_PATH * 4, L'\0');
        OPENFILENAMEW dialog{
            .lStructSize = sizeof(OPENFILENAMEW),
            .lpstrFilter = filter_.c_str(),
            .lpstrFile = path.data(),
            .nMaxFile = static_cast<DWORD>(path.size()),
            .lpstrInitialDir = folder_.c_str(),
            .lpstrTitle = title_.c_str(),
            .Flags = static_cast<DWORD>(OFN_EXPLORER | OFN_ENABLEHOOK | OFN_HIDEREADONLY | OFN_NOCHANGEDIR |
                                        (saving_ ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST)),
            .lpstrDefExt = extension_.c_str(),
            .lCustData = reinterpret_cast<LPARAM>(this),
            .lpfnHook = hook};
        const BOOL chosen = saving_ ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
        if (chosen)
            choice_ = {FileChoice::Outcome::chosen, std::filesystem::path(path.c_str())};
        else
            choice_.outcome =
                CommDlgExtendedError() == 0 ? FileChoice::Outcome::cancelled : FileChoice::Outcome::noSelector;
        answered_ = true;
    }

    std::wstring title_, folder_, extension_, filter_;
    bool saving_;
    FileChoice choice_;
    std::atomic<HWND> dialog_ = nullptr;
    std::atomic<bool> answered_ = false;
    std::thread thread_;
};

} // namespace

std::unique_ptr<FileDialog> FileDialog::open(const FileRequest& request) {
    return std::make_unique<CommonDialog>(request);
}

} // namespace gui
