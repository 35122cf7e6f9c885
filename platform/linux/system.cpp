#include "platform/system.h"

#include <pthread.h>
#include <pwd.h>
#include <sched.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace platform {

namespace fs = std::filesystem;

namespace {

/// Empty unless the variable holds an absolute path: a relative one would follow the host's working folder.
fs::path pathInEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] == '/' ? value : "";
}

fs::path homeFolder() {
    if (fs::path home = pathInEnvironment("HOME"); !home.empty())
        return home;
    passwd account{};
    passwd* found = nullptr;
    std::array<char, 4096> texts{};
    getpwuid_r(getuid(), &account, texts.data(), texts.size(), &found);
    return found != nullptr ? found->pw_dir : "";
}

class StandardOutput : public Console {
    void write(std::string_view text) override {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
    }
};

} // namespace

fs::path commonDataFolder() {
    if (fs::path folder = pathInEnvironment("XDG_DATA_HOME"); !folder.empty())
        return folder;
    const fs::path home = homeFolder();
    return home.empty() ? home : home / ".local" / "share";
}

bool createFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directory(folder, error);
    return fs::is_directory(folder, error);
}

std::optional<std::string> readFile(const fs::path& file, size_t maxBytes) {
    std::error_code error;
    if (!fs::is_regular_file(file, error))
        return std::nullopt;
    // The size is that of the open file, because the name may pass to another one at any moment.
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = stream.tellg();
    if (size < 0 || static_cast<size_t>(size) > maxBytes)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (!stream.seekg(0).read(bytes.data(), size))
        return std::nullopt;
    return bytes;
}

bool writeNewFile(const fs::path& file, std::string_view bytes) {
    std::FILE* stream = std::fopen(file.c_str(), "wxe");
    if (stream == nullptr)
        return false;
    const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream) == 1;
    if (std::fclose(stream) == 0 && written)
        return true;
    unlink(file.c_str());
    return false;
}

bool replaceFile(const fs::path& source, const fs::path& target) {
    return std::rename(source.c_str(), target.c_str()) == 0;
}

void sleepMs(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

// A thread of a real-time class, as an audio thread usually is, yields only to threads of its own priority, so a
// lower one on the same processor, such as the holder of a lock that it waits for, would not get on. A pause of a few
// microseconds lets any thread run.
void yieldThread() {
    const int policy = sched_getscheduler(0);
    if (policy != SCHED_FIFO && policy != SCHED_RR) {
        sched_yield();
        return;
    }
    constexpr timespec kPause{.tv_sec = 0, .tv_nsec = 20'000};
    nanosleep(&kPause, nullptr);
}

uintptr_t currentThreadId() { return pthread_self(); }

std::tm localTime() {
    const std::time_t now = std::time(nullptr);
    std::tm time{};
    localtime_r(&now, &time);
    return time;
}

std::unique_ptr<Console> openConsole() { return std::make_unique<StandardOutput>(); }

} // namespace platform
