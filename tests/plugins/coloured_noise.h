// The coloured noise that the inverse filter is meant to flatten, and how flat a signal came out.
#pragma once

#include "tests/support/signals.h"

namespace test {

/// Falls by 20 dB from 200 to 5000 Hz at 16000 Hz.
inline Signal tilted(Signal signal) {
    for (size_t i = 1; i < signal.size(); ++i)
        signal[i] += 0.86f * signal[i - 1];
    return signal;
}

/// The energy within 100 Hz of a frequency, in dB.
inline double bandDb(std::span<const float> signal, double centreHz, double rateHz) {
    double energy = 0;
    for (int offsetHz = -100; offsetHz < 100; ++offsetHz)
        energy += std::norm(spectrumAt(signal, centreHz + offsetHz, rateHz));
    return 10 * std::log10(energy);
}

/// From the loudest to the quietest of six bands between 350 and 4800 Hz, each measured against the same band of
/// `reference`.
inline double spreadDb(std::span<const float> signal, std::span<const float> reference, double rateHz) {
    std::vector<double> gainsDb;
    for (const double centreHz : {350, 700, 1500, 2500, 3500, 4800})
        gainsDb.push_back(bandDb(signal, centreHz, rateHz) - bandDb(reference, centreHz, rateHz));
    return std::ranges::max(gainsDb) - std::ranges::min(gainsDb);
}

} // namespace test
