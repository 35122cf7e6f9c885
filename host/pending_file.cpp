#include "host/pending_file.h"

#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace host {
namespace {

namespace fs = std::filesystem;

/// Those of the file that is replaced, or those of any new file.
mode_t permissionsFor(const fs::path& file) {
    if (fs::exists(file))
        return static_cast<mode_t>(fs::status(file).permissions());
    const mode_t mask = umask(0);
    umask(mask);
    return DEFFILEMODE & ~mask;
}

} // namespace

// The path is resolved so that a symbolic link is written through, not replaced.
PendingFile::PendingFile(const fs::path& destination)
    : destination_(fs::weakly_canonical(destination)), temporary_(destination_.string() + ".XXXXXX") {
    if (fs::exists(destination_) && !fs::is_regular_file(destination_))
        throw std::runtime_error("cannot write " + destination_.string() + ": not a regular file");
    if (fs::exists(destination_) && access(destination_.c_str(), W_OK) != 0)
        fail(errno);
    descriptor_ = mkstemp(temporary_.data());
    if (descriptor_ < 0)
        fail(errno);
}

PendingFile::~PendingFile() {
    close(descriptor_);
    if (!temporary_.empty())
        unlink(temporary_.c_str());
}

void PendingFile::commit() {
    fchmod(descriptor_, permissionsFor(destination_)); // not every file system has permissions
    if (fsync(descriptor_) != 0 || rename(temporary_.c_str(), destination_.c_str()) != 0)
        fail(errno);
    temporary_.clear();
}

void PendingFile::fail(int error) const {
    throw std::system_error(error, std::generic_category(), "cannot write " + destination_.string());
}

} // namespace host
