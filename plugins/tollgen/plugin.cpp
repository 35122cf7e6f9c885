/*
 * Filters each channel with one shared set of taps and designs that set again whenever a filter
 * parameter or the rate changes. Parameters are settled first, with the edges of both bands kept
 * 10 Hz apart, and then designFilter reads them through designTaps and passes the result to the
 * filters. The zoom commands touch only the response transform, and displayText only the wording.
 */
#include "plugins/tollgen/plugin.h"

#include "framework/number_text.h"

namespace tessaron::tollgen {
namespace {

constexpr PluginInfo kInfo{
    .headlessName = "Tollgen Filter (no editor)", .parameters = kParameters, .analyzerChannel = kAnalyzerChannel};

constexpr float kNarrowestBandHz = 10;
constexpr int32_t kUnzoomedResponsePoints = 1024;

} // namespace

TollgenVST::TollgenVST(vst::audioMasterCallback host)
    : TesVSTPlugin(host, kInfo), responseFft_(kUnzoomedResponsePoints) {
    responseFft_.zeroDc = true;
    responseFft_.scaleMode = DspRealFft::Scale::decibels;
    const Change change(*this);
    // The start values leave both bands wide open, 200 to 5000 Hz and 200 to 500 Hz, so no edge
    // has to be moved before this first design.
    designFilter();
}

void TollgenVST::processBlock(const Block& block) {
    for (int32_t c = 0; c < block.channelCount; ++c)
        filters_[c].process(block.input[c], block.output[c]);
}

void TollgenVST::applyParameter(int32_t index) {
    for (const Edges edges : kBands)
        if (index == edges.low || index == edges.high)
            keepEdgesApart(edges, index);
    // Parameters of a type that is not active cause a design as well, which yields the same taps
    // again.
    if (index < kResample)
        designFilter();
}

void TollgenVST::runCommand(int32_t command) {
    // Each level doubles the size: level 2 makes 4096 points.
    if (zoomLevel_.follow(command))
        responseFft_.setSize(kUnzoomedResponsePoints << zoomLevel_.level());
}

void TollgenVST::retune(const RateChange& change) {
    for (int32_t index = 0; change.keepsHz && index < kResample; ++index)
        if (hzScale(index).followsRate())
            storeAndAnnounce(index, carriedInHz(index, change.oldRateHz));

    // Only now that both edges have moved. The lower one yields, unless it has no room left.
    for (const Edges edges : kBands) {
        keepEdgesApart(edges, edges.low);
        // Matters when the upper edge lies so low that the lower one cannot get 10 Hz below it.
        // The check also runs if hertz were not kept, since halving the rate shrinks a gap of 10
        // Hz to 5.
        keepEdgesApart(edges, edges.high);
    }
    designFilter();
}

Range TollgenVST::hzScale(int32_t index) const {
    const Range range = kParameters[index].range;
    // Only ranges tied to the rate are replaced. Attenuations and half-lengths keep their own.
    return range.followsRate() ? kHzScale : range;
}

void TollgenVST::keepEdgesApart(Edges edges, int32_t yielding) {
    const float lowHz = setting(edges.low), highHz = setting(edges.high);
    if (highHz - lowHz < kNarrowestBandHz)
        storeHz(yielding, yielding == edges.low ? highHz - kNarrowestBandHz : lowHz + kNarrowestBandHz);
}

void TollgenVST::storeHz(int32_t index, float frequencyHz) {
    // Stored from 0 Hz and read from 1 Hz, a whole frequency comes back slightly high and is
    // truncated to itself, so the gap of 10 Hz survives.
    storeParameter(index, kHzScale.atRate(getSampleRate()).normalized(frequencyHz));
}

void TollgenVST::designFilter() {
    // Designed before the HandOver, which then spans only the passing of the taps to the filters.
    const Taps taps = designTaps();
    const HandOver handOver(*this);
    for (CFirFilter& filter : filters_)
        filter.setTaps(taps);
}

Taps TollgenVST::designTaps() const {
    const auto shape = [this](Parameter attenuationDb, Parameter halfLength) {
        return Shape{getSampleRate(), setting(attenuationDb), integerSetting(halfLength)};
    };
    // The cast can give values up to 10, hence the cap. Slot leaves the switch and is designed
    // after it, so every path returns a filter.
    switch (std::min(static_cast<FilterType>(integerSetting(kFilterType)), FilterType::slot)) {
    case FilterType::lowPass: return designLowPass(setting(kLowPassCutoff), shape(kLowPassAttenuation, kLowPassSlope));
    case FilterType::highPass:
        return designHighPass(setting(kHighPassCutoff), shape(kHighPassAttenuation, kHighPassSlope));
    case FilterType::bandPass:
        return designBandPass(setting(kBandPassLow), setting(kBandPassHigh),
                              shape(kBandPassAttenuation, kBandPassSlope));
    case FilterType::bandStop:
        return designBandStop(setting(kBandStopLow), setting(kBandStopHigh),
                              shape(kBandStopAttenuation, kBandStopSlope));
    case FilterType::notch: return designNotch(setting(kNotchFrequency), shape(kNotchDepth, kNotchWidth));
    case FilterType::slot: break;
    }
    return designSlot(setting(kSlotFrequency), shape(kSlotAttenuation, kSlotWidth));
}

// Half-lengths mean little to a listener, so they are shown as the slope or the width that they give.
std::optional<std::string> TollgenVST::displayText(int32_t index) const {
    const double rateHz = getSampleRate(), halfLength = setting(index);
    const auto slopeAt = [&](double edgeHz) {
        // The steepness grows with length and edge frequency: half-length 512 and an edge of 1000
        // Hz at a rate of 48000 show 263.35. The high pass and both bands enter half of their
        // lower edge.
        return formatFixed((2 * halfLength - 1) * 37 * edgeHz / (3 * rateHz) + 0.5, 2);
    };
    // The width shrinks as the filter grows: at 48000 a half-length of 463 shows 155.17 Hz for the
    // notch and 88.40 Hz for the slot.
    const auto widthOf = [&](double lobes) { return formatFixed(lobes * rateHz / (2 * (halfLength + 1)), 2); };
    switch (index) {
    case kLowPassSlope: return slopeAt(setting(kLowPassCutoff));
    case kHighPassSlope: return slopeAt(setting(kHighPassCutoff) / 2);
    case kBandPassSlope: return slopeAt(setting(kBandPassLow) / 2);
    case kBandStopSlope: return slopeAt(setting(kBandStopLow) / 2);
    case kNotchWidth: return widthOf(3);
    case kSlotWidth: return widthOf(1.709f);
    default: return TesVSTPlugin::displayText(index);
    }
}

} // namespace tessaron::tollgen
