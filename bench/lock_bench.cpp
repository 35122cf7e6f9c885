// How long the audio thread waits for the busy lock while another thread sweeps every parameter but the resample
// switch, as a live host would meet it: a call of 256 frames at 48000 Hz about every millisecond, from a thread of the
// real-time class. "under 1 ms" counts the calls of 1000 whose wait was shorter; it must be at least 999.
//
// A call's own work grows with the settings that the sweep makes, so the wait is taken apart from it: a waiter yields
// the processor between its tries and sleeps once it has tried for a millisecond, and both go through the C library,
// where this program sees them. A call waited from its first yield to the end of its last yield or sleep.
#include "tests/support/data_folder.h"
#include "tests/support/plugin.h"

#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <pthread.h>
#include <sched.h>
#include <time.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <random>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

/// The calling thread's waits within the call that it is measuring.
struct WaitWatch {
    bool measuring = false;
    std::optional<Clock::time_point> firstWait;
    Clock::time_point lastWaitEnd;

    template <class Call>
    auto watch(Call call) {
        if (measuring && !firstWait)
            firstWait = Clock::now();
        const auto result = call();
        lastWaitEnd = Clock::now();
        return result;
    }
};

thread_local WaitWatch waitWatch;

template <class Function>
Function* next(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

// A program's own definitions take the place of the C library's in the libraries that it loads.
extern "C" [[gnu::visibility("default")]] int sched_yield() noexcept {
    static auto* const real = next<int()>("sched_yield");
    return waitWatch.watch(real);
}

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): the C library's names are reserved ones.
extern "C" [[gnu::visibility("default")]] int nanosleep(const timespec* duration, timespec* rest) {
    static auto* const real = next<int(const timespec*, timespec*)>("nanosleep");
    return waitWatch.watch([&] { return real(duration, rest); });
}

namespace {

constexpr int kCalls = 1000;
constexpr int32_t kCallFrames = 256;

/// Sets every parameter but the resample switch to random values, over and over, until told to stop.
void sweep(test::Plugin& plugin, const std::atomic<bool>& sweeping) {
    const int32_t resample = plugin.indexOf("Resamp");
    std::mt19937 random(1);
    std::uniform_real_distribution<float> position(0, 1);
    while (sweeping) {
        for (int32_t index = 0; index < plugin.parameterCount() && sweeping; ++index)
            if (index != resample)
                plugin.set(index, position(random));
    }
}

/// Puts the calling thread in the real-time class, as hosts do with their audio threads, so that its yields do not
/// hand the processor to the rest of a busy machine. False where the system refuses.
bool runInRealTime() {
    const sched_param priority{.sched_priority = 10};
    return pthread_setschedparam(pthread_self(), SCHED_FIFO, &priority) == 0;
}

void waitForTheLock(benchmark::State& state, const std::string& deliverable) {
    const test::DataFolder dataFolder;
    test::Plugin plugin(deliverable);
    plugin.setSampleRate(48000);
    test::Stereo buffers{test::noise(kCallFrames, 1, 0.2), test::noise(kCallFrames, 2, 0.2)};
    float* channels[] = {buffers[0].data(), buffers[1].data()};
    int underOneMs = 0;
    Clock::duration longest{};
    for ([[maybe_unused]] auto iteration : state) {
        std::atomic<bool> sweeping = true;
        std::thread sweeper([&] { sweep(plugin, sweeping); });
        if (!runInRealTime())
            state.SetLabel("not in real time");
        for (int call = 0; call < kCalls; ++call) {
            waitWatch = {.measuring = true};
            plugin.process(channels, channels, kCallFrames);
            waitWatch.measuring = false;
            const Clock::duration waited =
                waitWatch.firstWait ? waitWatch.lastWaitEnd - *waitWatch.firstWait : Clock::duration{};
            underOneMs += waited < std::chrono::milliseconds(1);
            longest = std::max(longest, waited);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        sweeping = false;
        sweeper.join();
        const sched_param normal{};
        pthread_setschedparam(pthread_self(), SCHED_OTHER, &normal);
    }
    state.counters["under 1 ms"] = static_cast<double>(underOneMs) / static_cast<double>(state.iterations());
    state.counters["longest ms"] = std::chrono::duration<double, std::milli>(longest).count();
}

const bool kRegistered = [] {
    for (const std::string& deliverable : test::deliverableNames())
        benchmark::RegisterBenchmark(("BusyLockWait/" + deliverable).c_str(), waitForTheLock, deliverable)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
