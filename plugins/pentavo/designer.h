// Turns bands into a 4096-tap linear-phase filter: the bands are drawn into a mask in dB, which is sampled in
// frequency.
//
// Every change redesigns at once and allocates nothing. Where bands overlap, the deepest notch or the highest slot
// wins.
#pragma once

#include "framework/real_fft.h"
#include "plugins/pentavo/bands.h"

#include <optional>

namespace tessaron::pentavo {

inline constexpr int32_t kTapCount = 4096;

/// Levels in dB from 0 Hz to half the rate.
using Mask = std::array<float, kTapCount / 2 + 1>;

class BandDesigner {
public:
    /// What an add answers in place of a slot's number.
    enum AddFailure { kNoFreeSlot = -1, kNegativeFrequency = -2 };

    /// The band that a user starts from.
    FilterBand newBand(float centreHz) const { return {centreHz, 10, newDepthDb_}; }

    void setSampleRate(int32_t rateHz);

    int addBand(const FilterBand& band);
    int addSeries(const HarmonicSeries& series);
    /// The eight telephone dialling tones; false, and no change, unless all of them fit.
    bool addDtmfSet();

    // A number out of range has no band, and setting or removing it does nothing.
    std::optional<FilterBand> getBand(int index) const;
    std::optional<HarmonicSeries> getSeries(int index) const;
    void setBand(int index, const FilterBand& band);
    void setSeries(int index, const HarmonicSeries& series);
    void removeBand(int index) { setBand(index, {}); }
    void removeSeries(int index) { setSeries(index, {}); }

    const BandList& list() const { return list_; }
    void setList(const BandList& list);
    void clear() { setList({}); }

    std::span<const float> taps() const { return taps_; }
    /// The filter's intended gain: cuts are negative.
    const Mask& responseDb() const { return responseDb_; }

protected:
    /// `polarity` is the gain in dB that one dB of a band's depth stands for; `groundDb` is the depth between bands.
    BandDesigner(float polarity, float groundDb, float newDepthDb);
    void setGround(float groundDb);

private:
    void redesign();
    void drawBand(const FilterBand& band);
    void drawSeries(const HarmonicSeries& series);
    FilterBand onBinGrid(float toneHz) const;

    float polarity_;
    float groundDb_;
    float newDepthDb_;
    float binWidthHz_ = 44100.0f / kTapCount;
    BandList list_;

    Mask targetDb_{};
    Mask responseDb_{};
    Mask linearMask_{};
    std::array<float, kTapCount> taps_{};
    DspRealFft fft_{kTapCount};
};

/// Cuts its bands out of a flat response.
class NotchDesigner : public BandDesigner {
public:
    NotchDesigner() : BandDesigner(-1, 0, 40) {}
};

/// Passes its bands above a floor.
class SlotDesigner : public BandDesigner {
public:
    SlotDesigner() : BandDesigner(1, -100, 0) {}
    void setFloor(float floorDb) { setGround(-floorDb); }
};

} // namespace tessaron::pentavo
