// The one way in which the plug-ins read and write their settings, shapes and coefficients.
//
// [any thread but the audio thread] Threads and processes may use one file at once. Nothing here throws.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tessaron {

/// The file as it is, line ends included. Nothing if it is missing, unreadable, not a regular file or absurdly large.
std::optional<std::string> readTextFile(const std::filesystem::path& file) noexcept;

/// Replaces the file whole or not at all, creating missing folders. It does not wait for the disk: an editor saves on
/// every move of a slider.
bool writeTextFile(const std::filesystem::path& file, std::string_view text) noexcept;

/// Creates the folder and any that are missing above it. True if it is there afterwards.
bool createFolders(const std::filesystem::path& folder) noexcept;

/// "Tessaron" under the common application-data folder. It need not exist.
std::filesystem::path settingsFolder() noexcept;

} // namespace tessaron
