// The forward transforms beside FFTW's. "ratio" is our time over its, each the best of many alternating runs.
#include "kernels/fft/bodies.h"
#include "tests/support/signals.h"

#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <chrono>

namespace {

template <class Work>
double secondsEach(int repeats, Work work) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i)
        work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / repeats;
}

void forwardFft(benchmark::State& state, bool real) {
    const auto order = static_cast<int32_t>(state.range(0));
    const int32_t length = 1 << order;
    float* src = dspAllocFloat(2 * length);
    float* dst = dspAllocFloat(2 * length);
    auto* bins = reinterpret_cast<fftwf_complex*>(dst);
    fftwf_plan plan =
        real ? fftwf_plan_dft_r2c_1d(length, src, bins, FFTW_MEASURE)
             : fftwf_plan_dft_1d(length, reinterpret_cast<fftwf_complex*>(src), bins, FFTW_FORWARD, FFTW_MEASURE);
    std::ranges::copy(test::noise(2 * length), src);

    int32_t specSize = 0, initSize = 0, workSize = 0;
    (real ? dsp::dspFftGetSizeReal_L0 : dspFftGetSizeComplex)(order, kDspFftScaleNone, 0, &specSize, &initSize,
                                                              &workSize);
    std::vector<uint8_t> block(specSize), scratch(initSize), work(workSize);
    FftRealSpec* realSpec = nullptr;
    FftComplexSpec* complexSpec = nullptr;
    real ? dsp::dspFftInitReal_L0(&realSpec, order, kDspFftScaleNone, 0, block.data(), scratch.data())
         : dspFftInitComplex(&complexSpec, order, kDspFftScaleNone, 0, block.data(), scratch.data());
    const auto transform = [&] {
        real ? dspFftForwardReal(src, dst, realSpec, work.data())
             : dspFftForwardComplex(reinterpret_cast<DspComplex*>(src), reinterpret_cast<DspComplex*>(dst), complexSpec,
                                    work.data());
    };

    const int repeats = std::max(1, (1 << 17) / length);
    double ours = INFINITY, theirs = INFINITY;
    for ([[maybe_unused]] auto iteration : state) {
        ours = std::min(ours, secondsEach(repeats, transform));
        theirs = std::min(theirs, secondsEach(repeats, [&] { fftwf_execute(plan); }));
    }
    state.counters = {{"ours", ours}, {"FFTW", theirs}, {"ratio", ours / theirs}};
    fftwf_destroy_plan(plan);
    dspFree(src);
    dspFree(dst);
}

BENCHMARK_CAPTURE(forwardFft, real, true)->Arg(10)->Arg(12)->Arg(14)->Arg(20)->Iterations(100);
BENCHMARK_CAPTURE(forwardFft, complex, false)->Arg(10)->Iterations(100);

} // namespace
