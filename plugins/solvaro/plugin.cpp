/*
 * Runs one predictor per channel over each block, with the same delay for both, and tells the
 * shared adaptive base which predictor to graph and what the second meter shows.
 */
#include "plugins/solvaro/plugin.h"

namespace tessaron::solvaro {
namespace {

constexpr PluginInfo kInfo{.name = "Solvaro Filter",
                           .headlessName = "Solvaro (no editor)",
                           .parameters = kParameters,
                           .analyzerChannel = kAnalyzerChannel};

constexpr int32_t kUniqueId = 'T' << 16 | 'e' << 8 | 's';

} // namespace

TarquelVST::TarquelVST(vst::audioMasterCallback host) : AdaptivePlugin(host, kInfo) {
    setUniqueID(kUniqueId);
    startWith({{predictors_[0], "tarquel_coeffs1.txt"}, {predictors_[1], "tarquel_coeffs2.txt"}});
}

void TarquelVST::runEngines(const Block& block) {
    const int32_t delay = integerSetting(adaptive::kDelay);
    for (int32_t c = 0; c < block.channelCount; ++c) {
        predictors_[c].setDelay(delay);
        predictors_[c].processBlock(block.input[c], block.output[c]);
    }
}

const adaptive::NlmsFilter& TarquelVST::graphedFilter() const {
    // With one channel only the first predictor runs, so it is shown even when the choice asks for
    // the second.
    return predictors_[channelCount() > 1 && getParameter(kGraphChannel) >= 1 ? 1 : 0];
}

void TarquelVST::applyParameter(int32_t index) {
    // The base sees each change first; a new graph choice then also posts readings at once.
    AdaptivePlugin::applyParameter(index);
    if (index == kGraphChannel)
        postReadingsNow();
}

adaptive::Readings::Meter TarquelVST::secondMeter() const {
    return channelCount() > 1 ? gateMeter(predictors_[1]) : adaptive::Readings::Meter{};
}

} // namespace tessaron::solvaro
