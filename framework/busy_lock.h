// The lock that keeps reconfiguration away from processing.
//
// The thread that holds it may take it again. A waiter retries for a millisecond before it sleeps, because most
// holders only hand over a set of taps, and an audio thread that slept on that would drop live sound.
#pragma once

#include <atomic>
#include <cstdint>

namespace tessaron {

class BusyLock {
public:
    void lock();
    void unlock();

private:
    bool tryLock(uintptr_t thread);
    bool retryBriefly(uintptr_t thread);

    static constexpr uintptr_t kFree = 0;
    std::atomic<uintptr_t> holder_{kFree};
    int depth_ = 0;
};

} // namespace tessaron
