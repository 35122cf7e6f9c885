/*
 * Runs each channel through one of two filter sets, the band sum or the curve, chosen afresh for
 * each block by the filter mode. Band parameters and band commands become whole-decibel gains and
 * then new band taps; the points file becomes a curve at construction and after a rate change.
 * Both sets are kept designed whichever is heard, so a mode change needs no redesign. New taps are
 * worked out first and put into force under a HandOver.
 */
#include "plugins/slidra/plugin.h"

#include "framework/number_text.h"
#include "framework/text_file.h"

#include <cmath>

namespace tessaron::slidra {
namespace {

constexpr PluginInfo kInfo{
    .headlessName = "Slidra (no editor)", .parameters = kParameters, .analyzerChannel = kAnalyzerChannel};

static_assert(std::size(SlidraBandKernels) == kBandCount);

/// In rising order, and with one at half the rate.
std::vector<CurvePoint> parsePoints(std::string_view text, float halfRateHz) {
    const std::vector<float> numbers = parseLeadingNumbers(text);
    std::vector<CurvePoint> points;
    // A last number without a partner is dropped.
    for (size_t i = 0; i + 1 < numbers.size(); i += 2)
        points.push_back({numbers[i], numbers[i + 1]});
    // The end point lets the lines reach the top of the spectrum: at 48000 Hz the curve runs to 0
    // dB at 24000 Hz unless the file sets a level there.
    if (std::ranges::count(points, halfRateHz, &CurvePoint::frequencyHz) == 0)
        points.push_back({halfRateHz, 0});
    // Stable, so that two points at one frequency keep the file's order and the jump between them
    // its direction.
    std::ranges::stable_sort(points, {}, &CurvePoint::frequencyHz);
    return points;
}

/// Gains are cut to whole decibels, so a step that rounding left at 0.999999 dB would not be heard.
float withoutRoundingRest(float band) {
    constexpr float kStepsPerDb = 1000;
    return kBandPercent.normalizedAtLeast(std::round(kBandPercent.value(band) * kStepsPerDb) / kStepsPerDb);
}

} // namespace

SlidraVST::SlidraVST(vst::audioMasterCallback host)
    : TesVSTPlugin(host, kInfo), pointsPath_(settingsFolder() / "latest.sdv") {
    const Change change(*this);
    readCurvePoints();
    applyBandGains();
    rebuildBandFilters();
}

void SlidraVST::getParameterName(int32_t index, char* text) const {
    if (index == kNormalize)
        vst::copyText(text, "Normal", vst::kMaxParameterText);
    else
        TesVSTPlugin::getParameterName(index, text);
}

void SlidraVST::processBlock(const Block& block) {
    const bool curve = usesCurve();
    for (int32_t c = 0; c < block.channelCount; ++c) {
        CFirFilter& filter = curve ? static_cast<CFirFilter&>(curveFilters_[c]) : bandFilters_[c];
        filter.process(block.input[c], block.output[c]);
    }
}

void SlidraVST::applyParameter(int32_t index) {
    if (index < kBandCount) {
        applyBandGains();
        rebuildBandFilters();
    }
}

void SlidraVST::runCommand(int32_t command) {
    // This test comes first because kNormalize, 35, also lies between kAllBandsUp, 34, and
    // kStepDown, 38. While the bands are heard it falls through and is run as band command 1.
    if (command == kNormalize && usesCurve())
        normalizeCurves();
    else if (command >= kAllBandsUp && command <= kStepDown)
        moveAllBands(static_cast<BandCommand>(command - kAllBandsUp));
    else if (command == kRebuild || command == kRebuildAlias)
        rebuildBandFilters();
    else
        zoomLevel_.follow(command);
}

void SlidraVST::moveAllBands(BandCommand command) {
    std::array<float, kBandCount> bands{};
    for (int32_t band = 0; band < kBandCount; ++band)
        bands[band] = getParameter(band);
    applyBandCommand(command, bands);
    for (int32_t band = 0; band < kBandCount; ++band)
        storeParameter(band, withoutRoundingRest(bands[band]));
    applyBandGains();
    rebuildBandFilters();
}

// The settings hold attenuation, so the sign turns: 6 becomes -6 dB, a factor of about 0.5. The
// taps stay as they were until rebuildBandFilters.
void SlidraVST::applyBandGains() {
    for (SlidraFilter& filter : bandFilters_)
        for (int32_t band = 0; band < kBandCount; ++band)
            filter.bandGains[band] = -integerSetting(band);
}

void SlidraVST::rebuildBandFilters() {
    for (SlidraFilter& filter : bandFilters_)
        filter.designTaps();
    install(bandFilters_);
}

void SlidraVST::normalizeCurves() {
    for (HiResGraphicFilter& filter : curveFilters_)
        filter.normalize();
    install(curveFilters_);
}

void SlidraVST::readCurvePoints() {
    const std::optional<std::string> text = readTextFile(pointsPath_);
    // Without the file the curves stay as they are, which is flat after construction.
    if (!text)
        return;
    const float halfRateHz = getSampleRate() / 2;
    const std::vector<CurvePoint> points = parsePoints(*text, halfRateHz);
    for (HiResGraphicFilter& filter : curveFilters_)
        filter.setCurveFromPoints(static_cast<int32_t>(halfRateHz), points);
    install(curveFilters_);
}

template <class Filter>
void SlidraVST::install(PerChannel<Filter>& filters) {
    const HandOver handOver(*this);
    for (Filter& filter : filters)
        filter.install();
}

} // namespace tessaron::slidra
