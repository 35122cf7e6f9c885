// A file that appears whole or not at all: it is written under another name beside its place and moved there at the
// end. Until then a file of that name stays as it is, and may be read.
#pragma once

#include <filesystem>

namespace host {

class PendingFile {
public:
    /// This and `commit` throw std::runtime_error.
    explicit PendingFile(const std::filesystem::path& destination);
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    /// Discards what was not committed.
    ~PendingFile();

    int descriptor() const { return descriptor_; }
    void commit();

private:
    [[noreturn]] void fail(int error) const;

    std::filesystem::path destination_;
    std::string temporary_;
    int descriptor_ = -1;
};

} // namespace host
