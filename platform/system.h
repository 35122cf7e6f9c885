// What the project needs of the operating system, windows aside. Bodies: platform/linux/ and platform/windows/.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Files. Paths may hold any characters; failures are reported by the result.

/// The common application-data folder, looked up on each call. It need not exist. Empty if the system names none.
std::filesystem::path commonDataFolder();

/// Creates a folder whose parent exists. True if the folder is there afterwards.
bool createFolder(const std::filesystem::path& folder);

/// The bytes of a regular file of at most `maxBytes`.
std::optional<std::string> readFile(const std::filesystem::path& file, size_t maxBytes);

/// Creates a file that must not exist yet. One that cannot be written whole is removed again.
bool writeNewFile(const std::filesystem::path& file, std::string_view bytes);

/// Gives `source` the name `target` in one step: a reader finds the old file or the new one.
bool replaceFile(const std::filesystem::path& source, const std::filesystem::path& target);

// Threads, time and the console.

void sleepMs(int milliseconds);
void yieldThread();
/// Never 0, and different for any two threads that are alive.
uintptr_t currentThreadId();
std::tm localTime();

class Console {
public:
    virtual ~Console() = default;
    virtual void write(std::string_view text) = 0;
};

/// Open for as long as the object lives: a window on Windows, the standard output on Linux.
std::unique_ptr<Console> openConsole();

} // namespace platform
