/*
 * Designs a filter by sampling its frequency response: levels become gains, the gains are mirrored
 * into an even spectrum, and a fast Hartley transform turns that into an impulse response, which
 * is then centred and windowed. The two rows serve as source and target by turns, so the steps
 * depend on their order.
 */
#include "framework/fir_design.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace tessaron {

namespace {

using Row = HartleyRows::value_type;

constexpr size_t kSize = kDesignedTaps;
constexpr size_t kHalf = kSize / 2;
constexpr int kOrder = std::countr_zero(kSize);

/// The design's 2 pi, true to single precision only.
constexpr double kFullTurn = 6.283185526;

struct Twiddles {
    Twiddles() {
        for (size_t k = 0; k <= kHalf; ++k) {
            const double angle = static_cast<double>(k) * kFullTurn / kSize;
            cosine[kSize - k] = cosine[k] = static_cast<float>(std::cos(angle));
            sine[k] = static_cast<float>(std::sin(angle));
            sine[kSize - k] = -sine[k];
        }
    }

    std::array<float, kSize + 1> cosine;
    std::array<float, kSize + 1> sine;
};

size_t reverseBits(size_t index) {
    size_t reversed = 0;
    for (int bit = 0; bit < kOrder; ++bit, index >>= 1)
        reversed = reversed << 1 | (index & 1);
    return reversed;
}

/// Joins neighbouring transforms of `span` points in pairs.
void runStage(const Row& in, Row& out, size_t span, const Twiddles& twiddles) {
    for (size_t group = 0; group < kSize; group += 2 * span) {
        for (size_t t = 0; t < span; ++t) {
            const double even = in[group + t];
            const double odd = in[group + span + t];
            // The Hartley butterfly needs the odd half at t and at -t; the remainder sends t = 0
            // back to 0. With a span of 4, t = 1 pairs with 3.
            const double mirroredOdd = in[group + span + (span - t) % span];
            const auto joined = [&](size_t k) {
                return static_cast<float>(twiddles.cosine[k] * odd + even + twiddles.sine[k] * mirroredOdd);
            };
            const size_t k = t * (kHalf / span);
            out[group + t] = joined(k);
            out[group + span + t] = joined(k + kHalf);
        }
    }
}

/// From row 0 to row 1.
void transform(HartleyRows& rows) {
    for (size_t i = 0; i < kSize; ++i)
        rows[1][i] = rows[0][reverseBits(i)];
    const Twiddles twiddles;
    // Stage 0 reads row 1, where the reordered input lies, and the rows then alternate. The order
    // of 10 is even, so the last stage writes row 1.
    for (int stage = 0; stage < kOrder; ++stage)
        runStage(rows[1 - stage % 2], rows[stage % 2], size_t{1} << stage, twiddles);
}

void centre(const Row& response, Row& taps) {
    // Offsets up to 511 fill taps 0 to 1022 around tap 511, which leaves the last tap to be
    // zeroed.
    for (size_t k = 0; k <= kDesignCentre; ++k)
        taps[kDesignCentre - k] = taps[kDesignCentre + k] = response[k] / kSize;
    taps.back() = 0;
}

// The window peaks at 511.5, half a tap after the centre, so mirrored taps get slightly different
// weights.
void applyHannWindow(Row& taps) {
    for (size_t n = 0; n < kSize; ++n)
        taps[n] =
            static_cast<float>(taps[n] * (0.5 - 0.5 * std::cos(static_cast<double>(n) * kFullTurn / (kSize - 1))));
}

} // namespace

int hartleyTransform1024(HartleyRows& rows) {
    // The Hartley transform of an even spectrum is its cosine transform: the impulse response of zero phase.
    for (size_t k = 1; k < kHalf; ++k)
        rows[0][kSize - k] = rows[0][k];
    transform(rows);
    centre(rows[1], rows[0]);
    applyHannWindow(rows[0]);
    return kOrder;
}

void designFirFromDb(std::span<float, kDesignedTaps> taps, std::span<const float, kDesignBins> dbCurve) {
    // Zeroed rows keep bin 512 silent, as the curve ends at bin 511. A level of -20 dB becomes a
    // gain of 0.1.
    HartleyRows rows{};
    std::ranges::transform(dbCurve, rows[0].begin(),
                           [](float db) { return static_cast<float>(std::pow(10.0, db / 20)); });
    hartleyTransform1024(rows);
    std::ranges::copy(rows[0], taps.begin());
}

} // namespace tessaron
