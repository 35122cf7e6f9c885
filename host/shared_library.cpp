#include "host/shared_library.h"

#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>

#include <mutex>
#endif

namespace host {

#ifdef _WIN32

SharedLibrary::SharedLibrary(const std::filesystem::path& file) : handle_(LoadLibraryW(file.c_str())) {
    if (handle_ == nullptr)
        throw std::runtime_error("cannot load " + file.string() + ": error " + std::to_string(GetLastError()));
}

SharedLibrary::~SharedLibrary() { FreeLibrary(static_cast<HMODULE>(handle_)); }

void* SharedLibrary::find(const char* name) const {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name));
}

#else

namespace {

// The system's loader runs one load or unload at a time, under a lock of its own that the thread sanitizer does not
// see: it would take a library's static data, released on one thread and created again at the same address on
// another, for a race. This lock tells it the same.
std::mutex& loaderLock() {
    static std::mutex lock;
    return lock;
}

void* load(const std::filesystem::path& file) {
    const std::lock_guard lock(loaderLock());
    return dlopen(std::filesystem::absolute(file).c_str(), RTLD_NOW | RTLD_LOCAL);
}

} // namespace

SharedLibrary::SharedLibrary(const std::filesystem::path& file) : handle_(load(file)) {
    if (handle_ == nullptr)
        throw std::runtime_error(std::string("cannot load ") + dlerror());
}

SharedLibrary::~SharedLibrary() {
    const std::lock_guard lock(loaderLock());
    dlclose(handle_);
}

void* SharedLibrary::find(const char* name) const { return dlsym(handle_, name); }

#endif

} // namespace host
