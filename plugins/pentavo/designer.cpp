/*
 * Keeps a list of bands and series and derives the filter's taps from it. Changes to the list, the
 * rate or the ground end in redesign(), which starts from the ground level, draws the used entries
 * into targetDb_, converts that to a gain in dB and then to a linear one, and has the FFT design
 * the taps. Response and taps therefore belong to the current list when a change returns.
 */
#include "plugins/pentavo/designer.h"

#include <algorithm>
#include <cmath>

namespace tessaron::pentavo {
namespace {

// Bounds the loop of drawSeries(): with a step of 0 the frequency would never pass the end.
constexpr int kLongestSeries = 1000;
constexpr std::array kDtmfTonesHz{697.0f, 770.0f, 852.0f, 941.0f, 1209.0f, 1336.0f, 1477.0f, 1633.0f};

/// A file may ask for any level; this one still leaves the taps and the sound finite.
constexpr float kHighestGainDb = 200;

template <class Slots>
int addToFreeSlot(Slots& slots, const typename Slots::value_type& entry) {
    const auto slot = std::ranges::find_if(slots, [](const auto& other) { return !other.isUsed(); });
    if (slot == slots.end())
        return BandDesigner::kNoFreeSlot;
    if (!entry.isUsed())
        return BandDesigner::kNegativeFrequency;
    *slot = entry;
    return static_cast<int>(slot - slots.begin());
}

template <class Slots>
bool isSlot(const Slots& slots, int index) {
    return index >= 0 && index < std::ssize(slots);
}

template <class Slots>
std::optional<typename Slots::value_type> usedEntry(const Slots& slots, int index) {
    return isSlot(slots, index) && slots[index].isUsed() ? std::optional(slots[index]) : std::nullopt;
}

/// Stays a float, since a frequency from a file need not fit an integer.
float nearestBin(double frequencyHz, float binWidthHz) {
    // The limit of 8192 bins lies outside the mask's 0 to 2048 but well within an int, so
    // drawBand() can convert first and clip afterwards. At 44100 Hz, 1000 Hz is 92.9 bins and
    // gives bin 93.
    constexpr double kFarOutside = 2 * kTapCount;
    return std::floor(static_cast<float>(std::clamp(frequencyHz / binWidthHz + 0.5, -kFarOutside, kFarOutside)));
}

} // namespace

BandDesigner::BandDesigner(float polarity, float groundDb, float newDepthDb)
    : polarity_(polarity), groundDb_(groundDb), newDepthDb_(newDepthDb) {
    redesign();
}

void BandDesigner::setSampleRate(int32_t rateHz) {
    binWidthHz_ = static_cast<float>(rateHz) / kTapCount;
    redesign();
}

void BandDesigner::setGround(float groundDb) {
    groundDb_ = groundDb;
    redesign();
}

int BandDesigner::addBand(const FilterBand& band) {
    const int index = addToFreeSlot(list_.bands, band);
    redesign();
    return index;
}

int BandDesigner::addSeries(const HarmonicSeries& series) {
    const int index = addToFreeSlot(list_.series, series);
    redesign();
    return index;
}

bool BandDesigner::addDtmfSet() {
    // Works on a copy, so that a set that does not fit leaves no single tones behind, and eight
    // additions cost one redesign.
    BandList extended = list_;
    for (const float toneHz : kDtmfTonesHz)
        if (addToFreeSlot(extended.bands, onBinGrid(toneHz)) < 0)
            return false;
    setList(extended);
    return true;
}

// A telephone may be 1.5 % off. The extra half bin keeps the edges from rounding either way.
FilterBand BandDesigner::onBinGrid(float toneHz) const {
    // At 44100 Hz a bin is 10.77 Hz wide: 697 Hz becomes bins 64 to 66, thus a centre of 65 bins
    // and a width of 2.5, which drawBand() rounds to 64 and 66 again.
    const float lowHz = nearestBin(toneHz * 0.985f, binWidthHz_) * binWidthHz_;
    const float highHz = nearestBin(toneHz * 1.015f, binWidthHz_) * binWidthHz_;
    return {(lowHz + highHz) / 2, highHz - lowHz + binWidthHz_ / 2, newDepthDb_};
}

std::optional<FilterBand> BandDesigner::getBand(int index) const { return usedEntry(list_.bands, index); }
std::optional<HarmonicSeries> BandDesigner::getSeries(int index) const { return usedEntry(list_.series, index); }

void BandDesigner::setBand(int index, const FilterBand& band) {
    if (isSlot(list_.bands, index))
        list_.bands[index] = band;
    redesign();
}

void BandDesigner::setSeries(int index, const HarmonicSeries& series) {
    if (isSlot(list_.series, index))
        list_.series[index] = series;
    redesign();
}

void BandDesigner::setList(const BandList& list) {
    list_ = list;
    redesign();
}

void BandDesigner::redesign() {
    targetDb_.fill(groundDb_);
    for (const FilterBand& band : list_.bands)
        drawBand(band);
    for (const HarmonicSeries& series : list_.series)
        drawSeries(series);

    for (size_t bin = 0; bin < targetDb_.size(); ++bin) {
        // A notch 40 dB deep gives -40 dB here and 0.01 in the linear mask.
        responseDb_[bin] = std::min(polarity_ * targetDb_[bin], kHighestGainDb);
        // Equal neighbours share one result, which spares a power for each further bin of a level
        // stretch.
        const bool asBefore = bin > 0 && responseDb_[bin] == responseDb_[bin - 1];
        linearMask_[bin] = asBefore ? linearMask_[bin - 1] : std::pow(10.0f, responseDb_[bin] / 20);
    }
    fft_.designFir(linearMask_, taps_);
}

void BandDesigner::drawBand(const FilterBand& band) {
    if (!band.isUsed())
        return;
    const double halfWidthHz = band.widthHz * 0.5;
    // A band wholly outside the mask leaves `low` above `high` and draws nothing.
    const int low = std::max(static_cast<int>(nearestBin(band.centreHz - halfWidthHz, binWidthHz_)), 0);
    const int high = std::min(static_cast<int>(nearestBin(band.centreHz + halfWidthHz, binWidthHz_)), kTapCount / 2);
    for (int bin = low; bin <= high; ++bin)
        targetDb_[bin] = std::max(targetDb_[bin], band.depthDb);
}

void BandDesigner::drawSeries(const HarmonicSeries& series) {
    FilterBand band = series.first;
    for (int count = 0; count < kLongestSeries && band.isUsed() && band.centreHz <= series.endHz; ++count) {
        drawBand(band);
        // Width and depth change from the second band on. A depth of 40 with a factor of 0.5 runs
        // 40, 20, 10; a first width of 10 with a factor of 0.02 makes the band at 1000 Hz 20 Hz
        // wide. A negative step ends the series once the centre drops below 0.
        band.centreHz += series.stepHz;
        band.widthHz = std::max(series.first.widthHz, series.widthFactor * band.centreHz);
        band.depthDb *= series.depthFactor;
    }
}

} // namespace tessaron::pentavo
