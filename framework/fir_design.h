// Turns a curve of levels into a nearly linear-phase FIR filter that follows it.
//
// [any thread] Nothing is allocated or shared between calls.
#pragma once

#include <array>
#include <span>

namespace tessaron {

inline constexpr size_t kDesignedTaps = 1024;
inline constexpr size_t kDesignBins = kDesignedTaps / 2;
/// The tap on which a design is centred, and so its delay.
inline constexpr size_t kDesignCentre = kDesignBins - 1;

/// `dbCurve[k]` is the level at k * rate / 1024; half the rate is silent. The taps are Hann-windowed. Levels so high
/// that a float cannot hold their gain give taps that are not finite.
void designFirFromDb(std::span<float, kDesignedTaps> taps, std::span<const float, kDesignBins> dbCurve);

using HartleyRows = std::array<std::array<float, kDesignedTaps>, 2>;

/// Takes the magnitudes of bins 0 to 512 in row 0 and leaves the taps there. Returns the transform's order, 10.
int hartleyTransform1024(HartleyRows& rows);

} // namespace tessaron
