/*
 * A spinning lock that its holder can re-enter: `holder_` keeps the owning thread's id, or 0 when
 * free, and `depth_` counts the nested calls, so that only the last `unlock` frees it.
 */
#include "framework/busy_lock.h"

#include "platform/system.h"

#include <chrono>

namespace tessaron {
namespace {

constexpr std::chrono::milliseconds kRetryTime{1};
constexpr int kTriesBetweenYields = 256;
constexpr int kSleepMs = 20;

} // namespace

void BusyLock::lock() {
    const uintptr_t thread = platform::currentThreadId();
    // A relaxed read is enough, since no other thread stores this thread's id.
    if (holder_.load(std::memory_order_relaxed) != thread && !tryLock(thread))
        while (!retryBriefly(thread))
            platform::sleepMs(kSleepMs);
    ++depth_;
}

void BusyLock::unlock() {
    // Release pairs with the acquire in `tryLock`: the next holder sees `depth_` at 0 and all that
    // was written under the lock.
    if (--depth_ == 0)
        holder_.store(kFree, std::memory_order_release);
}

bool BusyLock::tryLock(uintptr_t thread) {
    uintptr_t expected = kFree;
    return holder_.load(std::memory_order_relaxed) == kFree &&
           holder_.compare_exchange_strong(expected, thread, std::memory_order_acquire);
}

// Also after each sleep: a host that renders offline frees the lock only for moments between its calls.
bool BusyLock::retryBriefly(uintptr_t thread) {
    const auto deadline = std::chrono::steady_clock::now() + kRetryTime;
    do {
        platform::yieldThread();
        for (int attempt = 0; attempt < kTriesBetweenYields; ++attempt)
            if (tryLock(thread))
                return true;
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

} // namespace tessaron
