/*
 * Feeds the parameters and the saved text to two sets of filters with one per channel: adaptive
 * engines for Auto, designed filters for Manual. A block runs through the set that the mode
 * selects. Engine settings, tilts, resets and newly designed taps go in under a HandOver, while
 * the design itself is done before one is taken. In the other direction, processing posts the gain
 * curve for the editor through curves_.
 */
#include "plugins/obverso/plugin.h"

#include "framework/number_text.h"

namespace tessaron::obverso {
namespace {

constexpr PluginInfo kInfo{.name = "Obverso Filter",
                           .headlessName = "Obverso Filter (no editor)",
                           .parameters = kParameters,
                           .analyzerChannel = kAnalyzerChannel};

/// A silenced bin is drawn at 0 dB.
Curve gainsToDb(Curve gains) {
    // The logarithm of 0 would put minus infinity into the curve.
    for (float& gain : gains)
        gain = gain == 0 ? 0 : 20 * std::log10(gain);
    return gains;
}

std::string_view takeLine(std::string_view& text) {
    // Without a newline, find gives npos and the line is all that remains; the min below then
    // keeps the removal within the text. "12\n34" yields "12", then "34", then empty lines.
    const std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line;
}

} // namespace

// Called in the body, where the engines and filters exist and virtual calls reach this class's
// overrides.
ObversoFilterVST::ObversoFilterVST(vst::audioMasterCallback host) : TesVSTPlugin(host, kInfo) { applyInitialValues(); }

void ObversoFilterVST::processBlock(const Block& block) {
    // Read once, so that all channels of a block, and the curve posted after it, go by the same
    // mode.
    const bool manual = isOn(kManualMode);
    // The other set is not run, so the adaptive engines learn nothing in Manual mode.
    for (int32_t c = 0; c < block.channelCount; ++c) {
        if (manual)
            filters_[c].process(block.input[c], block.output[c]);
        else
            engines_[c].process(block.input[c], block.output[c]);
    }
    if (openEditor() != nullptr && analyzerRuns())
        postCurve(manual);
}

void ObversoFilterVST::postCurve(bool manual) {
    const Curve levelsDb = manual ? filters_[0].responseDb() : gainsToDb(engines_[0].copyCurve());
    AnalyzerCurve& curve = curves_.draft();
    // Each bin fills two points: 6 and 7 both take bin 3. buildFromAnalyzer goes the other way and
    // reads point 6 for bin 3.
    for (size_t k = 0; k < curve.size(); ++k)
        curve[k] = levelsDb[k / 2];
    curves_.post();
}

void ObversoFilterVST::applyParameter(int32_t index) {
    switch (index) {
    // These three return at once because configureEngines has nothing to pass on for them: the
    // shape reaches the engines as a tilt, and the commands change no setting. The manual filters
    // take up a new shape only when next built.
    case kOutputShape: return shapeEngines();
    case kClear: return clearState();
    case kBuild: return buildFromAnalyzer();
    // Amount and gain act on both sets: the manual filters are blended afresh from their present
    // design, and the engines get the values at the end.
    case kAmount:
        for (ObversoFilter& filter : filters_)
            filter.setAmount(integerSetting(kAmount));
        installFilters();
        break;
    case kOutputGain:
        for (ObversoFilter& filter : filters_)
            filter.setGainDb(setting(kOutputGain));
        installFilters();
        break;
    case kLowLimit:
    case kHighLimit: keepLimitsApart(index); break;
    default: break;
    }
    // Comes after the switch so that band() reads limits that have already been pushed apart.
    if (index < kResample)
        configureEngines();
}

// The manual filters keep their taps until they are next built.
void ObversoFilterVST::retune(const RateChange& change) {
    // The limits are stored as fractions of half the rate. 5000 Hz at a rate of 44100 is kept as 1
    // - 5000 / 22050, about 0.773, which at 88200 would mean 10000 Hz.
    if (change.keepsHz)
        for (const Parameter index : {kLowLimit, kHighLimit})
            storeAndAnnounce(index, carriedInHz(index, change.oldRateHz));

    // Only now that both limits have moved. The lower one yields, unless it has no room left.
    keepLimitsApart(kLowLimit);
    keepLimitsApart(kHighLimit);
    // Has to precede shapeEngines, which computes the tilt from the rate that this call puts into
    // the engines' settings.
    configureEngines();
    shapeEngines();
    if (change.byResampleSwitch)
        resetEngines();
}

Band ObversoFilterVST::band() const {
    return {static_cast<FilterOption>(integerSetting(kFilterOption)), integerSetting(kLowLimit),
            integerSetting(kHighLimit)};
}

void ObversoFilterVST::keepLimitsApart(int32_t yielding) {
    const float lowHz = setting(kLowLimit), highHz = setting(kHighLimit);
    if (highHz - lowHz >= kNarrowestBandHz)
        return;
    // With the lower limit at 3000 Hz, an upper one moved to 2900 ends at 3000 + kNarrowestBandHz.
    // normalizedAtLeast keeps truncation from landing just short of that.
    const float allowedHz = yielding == kLowLimit ? highHz - kNarrowestBandHz : lowHz + kNarrowestBandHz;
    storeParameter(yielding, rangeOf(yielding).normalizedAtLeast(allowedHz));
}

void ObversoFilterVST::configureEngines() {
    const AdaptiveInverseFilter::Settings settings{.rateHz = rateHz(),
                                                   .band = band(),
                                                   .amount = setting(kAmount) / kAmountPercent.high,
                                                   .fixedGain = gainOfDb(setting(kOutputGain)),
                                                   .autoGainOn = isOn(kAutoGain),
                                                   .adaptOn = isOn(kAdapt),
                                                   .adaptRate = adaptRateOf(getParameter(kAdaptRate))};
    // Taken only once the settings are complete, so that it spans no more than the copying.
    const HandOver handOver(*this);
    for (AdaptiveInverseFilter& engine : engines_)
        engine.settings = settings;
}

void ObversoFilterVST::shapeEngines() {
    const HandOver handOver(*this);
    for (AdaptiveInverseFilter& engine : engines_)
        engine.setOutputShape(outputShape());
}

void ObversoFilterVST::resetEngines() {
    const HandOver handOver(*this);
    for (AdaptiveInverseFilter& engine : engines_)
        engine.reset(false);
}

void ObversoFilterVST::clearState() {
    const Change change(*this);
    // Auto forgets what it learnt. Manual clears only the analyzer; the measurement already taken
    // and the taps made from it stay.
    if (!isOn(kManualMode))
        resetEngines();
    else if (EditorLink* editor = openEditor())
        editor->clearAnalyzer();
}

void ObversoFilterVST::setAdaptation(bool on) { setParameterAutomated(kAdapt, on ? 1 : 0); }

void ObversoFilterVST::buildFromAnalyzer() {
    const EditorLink* editor = openEditor();
    AnalyzerCurve spectrumDb{};
    // With no window open, or no spectrum to copy, the present design stays in force.
    if (editor == nullptr || !editor->copyInputSpectrum(spectrumDb))
        return;
    for (ObversoFilter& filter : filters_)
        for (size_t k = 0; k < kBins; ++k)
            filter.measuredDb[k] = spectrumDb[2 * k];
    rebuildFilters();
}

void ObversoFilterVST::rebuildFilters() {
    // All channels are designed before any is installed, so they change over under a single
    // HandOver.
    for (ObversoFilter& filter : filters_) {
        filter.rateHz = rateHz();
        filter.band = band();
        filter.outputShape = outputShape();
        filter.rebuild();
    }
    installFilters();
}

void ObversoFilterVST::installFilters() {
    const HandOver handOver(*this);
    for (ObversoFilter& filter : filters_)
        filter.install();
}

void ObversoFilterVST::getStateText(std::string& text) {
    const Change change(*this);
    // Nothing marks where one channel ends. setStateText counts kBins levels per filter, so that
    // number and the order of the filters belong to the saved format.
    for (const ObversoFilter& filter : filters_)
        text += formatNumberLines(filter.measuredDb);
}

// A text that ends early goes on with its last value.
void ObversoFilterVST::setStateText(std::string_view text) {
    const Change change(*this);
    float lastDb = 0;
    for (ObversoFilter& filter : filters_) {
        for (float& levelDb : filter.measuredDb) {
            // A line without a number counts as 0 dB. The text "-12\n-15" sets the first level to
            // -12 and the rest, later channels included, to -15; an empty text gives a flat
            // measurement.
            if (!text.empty())
                lastDb = parseLeadingNumber(takeLine(text)).value_or(0);
            levelDb = lastDb;
        }
    }
    rebuildFilters();
}

std::optional<std::string> ObversoFilterVST::displayText(int32_t index) const {
    // Shows the rate itself instead of thousandths of a decade; at five decimals the slowest reads
    // 0.00002.
    return index == kAdaptRate ? formatFixed(adaptRateOf(getParameter(index)), 5) : TesVSTPlugin::displayText(index);
}

} // namespace tessaron::obverso
