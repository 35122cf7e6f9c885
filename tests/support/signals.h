// Test signals, and the measurements that tests and the benchmark make on them.
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>
#include <span>
#include <vector>

namespace test {

using Signal = std::vector<float>;

inline constexpr double kTwoPi = 2 * std::numbers::pi;

inline double toDb(double gain) { return 20 * std::log10(gain); }
inline double fromDb(double db) { return std::pow(10.0, db / 20); }

/// Uniform white noise within +-peak; the same on every platform.
inline Signal noise(size_t length, uint32_t seed = 1, double peak = 1) {
    std::mt19937 generator(seed);
    Signal signal(length);
    for (float& sample : signal)
        sample = static_cast<float>(peak * (static_cast<double>(generator()) / 2147483648.0 - 1));
    return signal;
}

inline Signal sine(size_t length, double frequencyHz, double rateHz, double peak = 0.5) {
    Signal signal(length);
    for (size_t i = 0; i < length; ++i)
        signal[i] = static_cast<float>(peak * std::sin(kTwoPi * frequencyHz * static_cast<double>(i) / rateHz));
    return signal;
}

inline Signal impulse(size_t length, size_t position = 0) {
    Signal signal(length);
    signal[position] = 1;
    return signal;
}

inline Signal mixed(Signal a, std::span<const float> b) {
    for (size_t i = 0; i < a.size(); ++i)
        a[i] += b[i];
    return a;
}

inline std::span<const float> tail(const Signal& signal, size_t length) { return std::span(signal).last(length); }

inline double rms(std::span<const float> signal) {
    double energy = 0;
    for (const double sample : signal)
        energy += sample * sample;
    return std::sqrt(energy / static_cast<double>(signal.size()));
}

/// Infinite where either signal holds a NaN.
inline double largestDifference(std::span<const float> a, std::span<const float> b) {
    double largest = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const double difference = std::abs(static_cast<double>(a[i]) - b[i]);
        largest = std::isnan(difference) ? std::numeric_limits<double>::infinity() : std::max(largest, difference);
    }
    return largest;
}

/// The signal's Fourier transform at one frequency; of an impulse response, the filter's complex gain.
inline std::complex<double> spectrumAt(std::span<const float> signal, double frequencyHz, double rateHz) {
    const std::complex<double> step = std::polar(1.0, -kTwoPi * frequencyHz / rateHz);
    std::complex<double> sum = 0;
    std::complex<double> phasor = 1;
    for (const double sample : signal) {
        sum += sample * phasor;
        phasor *= step;
    }
    return sum;
}

inline double responseDb(std::span<const float> impulseResponse, double frequencyHz, double rateHz) {
    return toDb(std::abs(spectrumAt(impulseResponse, frequencyHz, rateHz)));
}

/// The peak level of the tone at a frequency, measured through a Hann window.
inline double toneDb(std::span<const float> signal, double frequencyHz, double rateHz) {
    Signal windowed(signal.begin(), signal.end());
    const auto length = static_cast<double>(signal.size());
    for (size_t i = 0; i < windowed.size(); ++i)
        windowed[i] *= static_cast<float>((1 - std::cos(kTwoPi * static_cast<double>(i) / length)) * 2 / length);
    return responseDb(windowed, frequencyHz, rateHz);
}

} // namespace test
