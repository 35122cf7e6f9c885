// The forward transforms at every level, timed turn about with FFTW's. "ratio" is the best time over FFTW's best,
// "FFTW_us" FFTW's best in microseconds, by which the plug-ins' times are scaled between machines.
#include "kernels/dsp.h"
#include "tests/support/levels.h"
#include "tests/support/signals.h"

#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <chrono>
#include <memory>

namespace {

template <class T>
using Block = std::unique_ptr<T, decltype(&dspFree)>;

// Pairs a block from the library with dspFree, so that it is released when its owner goes out of
// scope. The transform specs go through here as well as the sample arrays.
template <class T>
Block<T> own(T* block) {
    return {block, dspFree};
}

/// Arrays for a transform of 2^order values, real or complex, and more than enough work space.
struct Arrays {
    int32_t order;
    // Room for 2^order complex values of two floats each: order 10 gives 2048. The members are
    // initialised in the order they are declared, so `order` must stay before `floats`, and
    // `floats` before the blocks sized from it.
    int32_t floats = 2 << order;
    Block<float> src = own(dspAllocFloat(floats)), dst = own(dspAllocFloat(floats));
    Block<uint8_t> work = own(dspAllocBytes(8 * floats));
};

// The mean time of one call over a run of `calls`, which must be at least 1. One untimed call
// comes first.
template <class Transform>
double secondsPerCall(int32_t calls, Transform transform) {
    transform(); // warms the caches
    const auto start = std::chrono::steady_clock::now();
    for (int32_t call = 0; call < calls; ++call)
        transform();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / calls;
}

// Takes over the plan and destroys it at the end. The callers build the plan in the argument list,
// so planning is over before the noise is written here; FFTW_MEASURE overwrites the arrays while
// it plans, and noise written earlier would be lost.
template <class Transform>
void compare(benchmark::State& state, Arrays& arrays, fftwf_plan yardstick, Transform transform) {
    std::ranges::copy(test::noise(arrays.floats), arrays.src.get());
    // Shorter transforms get more calls per timing: order 10 gives 128 and order 14 gives 8. At
    // order 20 the shift leaves 0, which the maximum raises to 1.
    const int32_t calls = std::max(1, (1 << 17) >> arrays.order);
    double best = std::numeric_limits<double>::infinity(), bestOfYardstick = best;
    for ([[maybe_unused]] auto iteration : state) {
        const double seconds = secondsPerCall(calls, transform);
        state.SetIterationTime(seconds);
        best = std::min(best, seconds);
        // FFTW runs in the same iteration, so both sides meet the same state of the machine. Its
        // time stays out of the reported one, which is set by hand above.
        bestOfYardstick = std::min(bestOfYardstick, secondsPerCall(calls, [&] { fftwf_execute(yardstick); }));
    }
    state.counters["ratio"] = best / bestOfYardstick;
    state.counters["FFTW_us"] = bestOfYardstick * 1e6;
    fftwf_destroy_plan(yardstick);
}

void real(benchmark::State& state, Arrays& arrays) {
    FftRealSpec* spec = nullptr;
    dspFftCreateReal(&spec, arrays.order, kDspFftScaleNone, 0);
    const auto record = own(spec);
    float *src = arrays.src.get(), *dst = arrays.dst.get();
    compare(state, arrays,
            fftwf_plan_dft_r2c_1d(1 << arrays.order, src, reinterpret_cast<fftwf_complex*>(dst), FFTW_MEASURE),
            [&] { dspFftForwardReal(src, dst, spec, arrays.work.get()); });
}

void complex(benchmark::State& state, Arrays& arrays) {
    int32_t specSize = 0, initSize = 0, workSize = 0;
    dspFftGetSizeComplex(arrays.order, kDspFftScaleNone, 0, &specSize, &initSize, &workSize);
    // The spec is initialised with this block as its memory, so the block has to live until
    // compare returns.
    const auto record = own(dspAllocBytes(specSize));
    FftComplexSpec* spec = nullptr;
    dspFftInitComplex(&spec, arrays.order, kDspFftScaleNone, 0, record.get(), arrays.work.get());
    auto *src = reinterpret_cast<DspComplex*>(arrays.src.get()), *dst = reinterpret_cast<DspComplex*>(arrays.dst.get());
    compare(state, arrays,
            fftwf_plan_dft_1d(1 << arrays.order, reinterpret_cast<fftwf_complex*>(src),
                              reinterpret_cast<fftwf_complex*>(dst), FFTW_FORWARD, FFTW_MEASURE),
            [&] { dspFftForwardComplex(src, dst, spec, arrays.work.get()); });
}

// The measuring function is a template argument, which leaves a plain function of the state to
// register.
template <auto measure>
void atLevel(benchmark::State& state) {
    const auto level = static_cast<int32_t>(state.range(1));
    if (!test::processorHasLevel(level))
        return state.SkipWithError("this processor lacks the level");
    // Set before `measure`, which both creates the spec and runs it, so that the two happen at one
    // level. The skip above returns before the level is touched, and the 0 at the end keeps it
    // from leaking into the next benchmark.
    dspCpuLevel = level;
    Arrays arrays{static_cast<int32_t>(state.range(0))};
    measure(state, arrays);
    dspCpuLevel = 0;
}

void forEveryLevel(benchmark::internal::Benchmark* bench, const std::vector<int64_t>& orders) {
    // The product of the two lists: four orders and six levels make 24 runs of the real transform.
    bench->ArgNames({"order", "level"})->ArgsProduct({orders, {0, 2, 3, 4, 5, 6}});
    bench->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);
}

const bool kRegistered = [] {
    forEveryLevel(benchmark::RegisterBenchmark("Fft/real", atLevel<real>), {10, 12, 14, 20});
    forEveryLevel(benchmark::RegisterBenchmark("Fft/complex", atLevel<complex>), {10});
    return true;
}();

} // namespace
