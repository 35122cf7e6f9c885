// A library loaded at run time, on either system.
#pragma once

#include <filesystem>

namespace host {

class SharedLibrary {
public:
    /// Throws std::runtime_error with the system's reason.
    explicit SharedLibrary(const std::filesystem::path& file);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;
    ~SharedLibrary();

    /// Null if the library does not export the name.
    void* find(const char* name) const;

private:
    void* handle_;
};

} // namespace host
