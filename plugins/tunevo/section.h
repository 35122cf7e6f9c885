// One band of the equaliser: a second-order band-pass that is mixed back into the signal, y = x + (G - 1) BP(x).
//
// Sections are designed and run in double precision. At 10 Hz and 96000 Hz the centre frequency rests on a sum of
// coefficients of 4e-7, which single precision resolves into a mere handful of steps.
#pragma once

#include <array>
#include <complex>

namespace tessaron::tunevo {

inline constexpr int kBandCount = 8;

struct Band {
    float frequencyHz = 0;
    float width = 0; ///< the bandwidth over the centre frequency
    float boostDb = 0;
    bool active = false;
};

/// The band-pass is y[n] = b0 (x[n] - x[n-2]) + a1 y[n-1] + a2 y[n-2], with a gain of 1 at its centre.
struct Section {
    double b0 = 0, a1 = 0, a2 = 0;
    double boostFactor = 0; ///< G - 1
    bool active = false;
};

using Sections = std::array<Section, kBandCount>;

/// The greatest width that takes effect at a centre frequency.
float widthLimit(float frequencyHz, float rateHz);

/// The centre is kept from 10 Hz to just below half the rate, and the width within its limit.
Section computeSection(const Band& band, float rateHz);

/// The whole band's gain, active or not, at the frequency where one sample of delay is the factor `delay`.
std::complex<double> computeResponse(const Section& section, std::complex<double> delay);

} // namespace tessaron::tunevo
