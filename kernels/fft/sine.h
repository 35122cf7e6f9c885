// Every twiddle of the library is an entry of a quarter wave of the sine, or its negative.
#pragma once

#include "kernels/dsp.h"

#include <numbers>

namespace dsp::fft {

/// sin(2 pi j / 2^order) for j = 0 to 2^order / 4.
struct SineTable {
    const float* values;
    int32_t order;
};

/// e^(-2 pi i k / 2^order) within three quarters of a turn. Subtracting from zero keeps a zero positive.
static constexpr DspComplex twiddle(SineTable sine, int32_t k, int32_t order) {
    const int32_t j = k << (sine.order - order);
    const int32_t quarter = 1 << (sine.order - 2);
    if (j <= quarter)
        return {sine.values[quarter - j], 0 - sine.values[j]};
    if (j <= 2 * quarter)
        return {0 - sine.values[j - quarter], 0 - sine.values[2 * quarter - j]};
    return {0 - sine.values[3 * quarter - j], sine.values[j - 2 * quarter]};
}

namespace {

struct QuarterWave1024 {
    float values[257]{};

    consteval QuarterWave1024() {
        for (int32_t j = 0; j <= 256; ++j) {
            const double angle = std::numbers::pi * j / 512;
            double series = 1;
            for (int32_t power = 25; power > 1; power -= 2)
                series = 1 - series * angle * angle / (power * (power - 1));
            values[j] = static_cast<float>(angle * series);
        }
    }
};

constexpr QuarterWave1024 kQuarterWave1024;
constexpr SineTable dspFftSineTable1024{kQuarterWave1024.values, 10};

} // namespace
} // namespace dsp::fft
