#include "platform/system.h"

#include <windows.h>

#include <shlobj.h>

#include <array>

namespace platform {

namespace fs = std::filesystem;

namespace {

class File {
public:
    /// Others may read, write and rename the file meanwhile.
    File(const fs::path& path, DWORD access, DWORD creation)
        : handle_(CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              creation, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~File() {
        if (isOpen())
            CloseHandle(handle_);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    bool isOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE handle() const { return handle_; }

private:
    HANDLE handle_;
};

bool writeAll(HANDLE handle, std::string_view bytes) {
    DWORD written = 0;
    return WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size();
}

/// A process has one console at most. If the host has it already, it is used and left open.
class ConsoleWindow : public Console {
public:
    ~ConsoleWindow() override {
        if (owned_)
            FreeConsole();
    }

    void write(std::string_view text) override { writeAll(GetStdHandle(STD_OUTPUT_HANDLE), text); }

private:
    bool owned_ = AllocConsole() != 0;
};

// The system's narrow names are in its ANSI code page, whereas std::filesystem takes narrow names for UTF-8.

fs::path fromAnsi(const char* name) {
    std::array<wchar_t, MAX_PATH> wide{};
    return MultiByteToWideChar(CP_ACP, 0, name, -1, wide.data(), MAX_PATH) > 0 ? wide.data() : L"";
}

/// Nothing if the code page cannot spell the path.
std::optional<std::string> toAnsi(const fs::path& path) {
    std::array<char, MAX_PATH> name{};
    if (WideCharToMultiByte(CP_ACP, 0, path.c_str(), -1, name.data(), MAX_PATH, nullptr, nullptr) == 0 ||
        fromAnsi(name.data()) != path)
        return std::nullopt;
    return name.data();
}

} // namespace

fs::path commonDataFolder() {
    std::array<char, MAX_PATH> name{};
    if (SHGetFolderPathA(nullptr, CSIDL_COMMON_APPDATA, nullptr, SHGFP_TYPE_CURRENT, name.data()) != S_OK)
        return {};
    return fromAnsi(name.data());
}

bool createFolder(const fs::path& folder) {
    if (const auto name = toAnsi(folder))
        CreateDirectoryA(name->c_str(), nullptr);
    else
        CreateDirectoryW(folder.c_str(), nullptr);
    std::error_code error;
    return fs::is_directory(folder, error);
}

std::optional<std::string> readFile(const fs::path& file, size_t maxBytes) {
    const File source(file, GENERIC_READ, OPEN_EXISTING);
    LARGE_INTEGER size{};
    if (!source.isOpen() || GetFileType(source.handle()) != FILE_TYPE_DISK || !GetFileSizeEx(source.handle(), &size) ||
        static_cast<ULONGLONG>(size.QuadPart) > maxBytes)
        return std::nullopt;
    std::string bytes(size.LowPart, '\0');
    DWORD read = 0;
    if (!ReadFile(source.handle(), bytes.data(), size.LowPart, &read, nullptr) || read != size.LowPart)
        return std::nullopt;
    return bytes;
}

bool writeNewFile(const fs::path& file, std::string_view bytes) {
    const File target(file, GENERIC_WRITE, CREATE_NEW);
    if (!target.isOpen())
        return false;
    if (writeAll(target.handle(), bytes))
        return true;
    DeleteFileW(file.c_str());
    return false;
}

bool replaceFile(const fs::path& source, const fs::path& target) {
    // Windows refuses while anyone has the target open, be it another plug-in or a virus scanner; that passes. Under
    // rivals that read the file at once again, it took up to a few hundred milliseconds in Wine.
    constexpr DWORD kPatienceMs = 2000;
    const DWORD start = GetTickCount();
    while (!MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        const DWORD error = GetLastError();
        if (GetTickCount() - start > kPatienceMs || (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION))
            return false;
        sleepMs(2);
    }
    return true;
}

void sleepMs(int milliseconds) { Sleep(static_cast<DWORD>(milliseconds)); }

void yieldThread() { SwitchToThread(); }

uintptr_t currentThreadId() { return GetCurrentThreadId(); }

std::tm localTime() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return {.tm_sec = now.wSecond,
            .tm_min = now.wMinute,
            .tm_hour = now.wHour,
            .tm_mday = now.wDay,
            .tm_mon = now.wMonth - 1,
            .tm_year = now.wYear - 1900,
            .tm_wday = now.wDayOfWeek,
            .tm_isdst = -1};
}

std::unique_ptr<Console> openConsole() { return std::make_unique<ConsoleWindow>(); }

} // namespace platform
