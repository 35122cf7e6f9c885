// Counts the reading and writing system calls of the calling thread, files, pipes and sockets alike. Linux only.
#pragma once

#include <fstream>
#include <functional>
#include <string>

namespace test {

/// What /proc says the calling thread has asked of the system so far.
inline long long inputOutputCalls() {
    std::ifstream io("/proc/thread-self/io");
    long long total = 0;
    std::string key;
    long long count = 0;
    while (io >> key >> count)
        if (key == "syscr:" || key == "syscw:")
            total += count;
    return total;
}

/// The calls that `work` makes. Reading the counts costs the same each time but the first, so it cancels out.
inline long long inputOutputCallsDuring(const std::function<void()>& work) {
    inputOutputCalls();
    const long long first = inputOutputCalls();
    const long long idle = inputOutputCalls() - first;
    const long long before = inputOutputCalls();
    work();
    return inputOutputCalls() - before - idle;
}

} // namespace test
