// The kit's seam to the system's own file dialog, which serves where the host has none.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace gui {

struct FileRequest {
    enum class Purpose { load, save };

    Purpose purpose = Purpose::load;
    std::string title;
    std::filesystem::path folder;
    std::string typeName;
    std::string extension; ///< without the dot
};

struct FileChoice {
    enum class Outcome { chosen, cancelled, noSelector };

    Outcome outcome = Outcome::cancelled;
    std::filesystem::path path{};
};

/// Destroying a dialog takes it off the screen.
class FileDialog {
public:
    /// Null when the system has no dialog.
    static std::unique_ptr<FileDialog> open(const FileRequest& request);

    virtual ~FileDialog() = default;

    /// The choice, once the user has made it. Never waits.
    virtual std::optional<FileChoice> poll() = 0;
};

} // namespace gui
