/*
 * Reads and writes whole text files and turns failures into an empty result or false. A write goes
 * to a new file beside the target, which then takes the target's place. Missing folders are
 * created from the top down before that.
 */
#include "framework/text_file.h"

#include "platform/system.h"

#include <exception>
#include <random>

namespace tessaron {

namespace fs = std::filesystem;

namespace {

constexpr size_t kLargestFileBytes = 16 << 20;

/// Random, because the other writers may be other libraries and other processes.
fs::path temporaryBeside(const fs::path& file) {
    std::random_device random;
    return file.parent_path() / ("tessaron-" + std::to_string(random()) + "-" + std::to_string(random()) + ".tmp");
}

} // namespace

bool createFolders(const fs::path& folder) noexcept try {
    std::error_code error;
    // The recursion ends at a root, at an empty path or at the first folder that exists.
    if (!folder.has_relative_path() || fs::is_directory(folder, error))
        return true;
    return createFolders(folder.parent_path()) && platform::createFolder(folder);
} catch (const std::exception&) {
    return false;
}

std::optional<std::string> readTextFile(const fs::path& file) noexcept try {
    return platform::readFile(file, kLargestFileBytes);
} catch (const std::exception&) {
    return std::nullopt;
}

bool writeTextFile(const fs::path& file, std::string_view text) noexcept try {
    const fs::path temporary = temporaryBeside(file);
    if (!createFolders(file.parent_path()) || !platform::writeNewFile(temporary, text))
        return false;
    if (platform::replaceFile(temporary, file))
        return true;
    std::error_code error;
    // The result is already a failure, so an error in tidying up is ignored.
    fs::remove(temporary, error);
    return false;
} catch (const std::exception&) {
    return false;
}

fs::path settingsFolder() noexcept try {
    return platform::commonDataFolder() / "Tessaron";
} catch (const std::exception&) {
    return {};
}

} // namespace tessaron
