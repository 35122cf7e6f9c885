// What the user builds in the filter bank: single bands and harmonic series, in numbered slots.
#pragma once

#include <array>

namespace tessaron::pentavo {

/// In a notch filter `depthDb` is how deep a band is cut; in a slot filter, the level at which it passes.
struct FilterBand {
    float centreHz = -1;
    float widthHz = 0;
    float depthDb = 0;

    bool isUsed() const { return centreHz >= 0; }
    bool operator==(const FilterBand&) const = default;
};

/// A band every `stepHz` from the first one up to `endHz`.
struct HarmonicSeries {
    FilterBand first;
    float stepHz = 0;
    float widthFactor = 0; ///< a later band is at least this share of its frequency wide
    float depthFactor = 0; ///< each band's depth, relative to the one before
    float endHz = 0;

    bool isUsed() const { return first.isUsed(); }
    bool operator==(const HarmonicSeries&) const = default;
};

struct BandList {
    std::array<FilterBand, 32> bands;
    std::array<HarmonicSeries, 3> series;

    bool operator==(const BandList&) const = default;
};

/// Both filters keep their list, whichever is heard.
struct BandSet {
    BandList notches;
    BandList slots;

    bool operator==(const BandSet&) const = default;
};

} // namespace tessaron::pentavo
