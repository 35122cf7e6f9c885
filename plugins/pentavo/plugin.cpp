/*
 * Turns the current band set into filter taps and keeps that set in step with the shared file and
 * the host's saved state. Edits, restored states and reloads all end in editBands, which changes
 * the designers, sends the active one's taps to the channels' filters and writes both lists to the
 * file. Mode and floor changes go to sendTaps without touching the file. Change is taken again in
 * nested calls, so it has to be re-entrant.
 */
#include "plugins/pentavo/plugin.h"

namespace tessaron::pentavo {
namespace {

constexpr const char* kName = "Pentavo Filter";
constexpr PluginInfo kInfo{kName, kName, kParameters, kAnalyzerChannel};

} // namespace

PentavoVST::PentavoVST(vst::audioMasterCallback host) : TesVSTPlugin(host, kInfo) { updateSampleRate(); }

void PentavoVST::processBlock(const Block& block) {
    for (int32_t c = 0; c < block.channelCount; ++c)
        filters_[c].process(block.input[c], block.output[c]);
}

// Neither parameter is part of the band set, so automating them from the audio thread touches no file.
void PentavoVST::applyParameter(int32_t index) {
    if (index == kSlotFloor)
        slotDesigner_.setFloor(setting(kSlotFloor));
    if (index == kSlotFloor || index == kFilterMode)
        sendTaps();
}

PentavoVST::Design PentavoVST::design() {
    const Change change(*this);
    return {passesBands(), activeDesigner().list(), activeDesigner().responseDb()};
}

void PentavoVST::editBands(const std::function<void(BandDesigner&)>& edit) {
    const Change change(*this);
    edit(activeDesigner());
    sendTaps();
    keepBandSet();
}

BandSet PentavoVST::bandSet() {
    const Change change(*this);
    return {notchDesigner_.list(), slotDesigner_.list()};
}

void PentavoVST::setBandSet(const BandSet& set) {
    editBands([&](BandDesigner&) {
        // Both lists are replaced whichever mode is heard, so the designer passed in is not
        // needed.
        notchDesigner_.setList(set.notches);
        slotDesigner_.setList(set.slots);
    });
}

void PentavoVST::reloadBandSet() {
    const Change change(*this);
    // A file that could not be written is older than the bands in memory.
    const std::optional<BandSet> shared = bandSetIsKept_ ? sharedFile_.read() : std::nullopt;
    // Without a file to go by, the bands in memory go in again, which also tries the write once
    // more.
    setBandSet(shared.value_or(bandSet()));
}

void PentavoVST::getStateText(std::string& text) {
    const Change change(*this);
    keepBandSet();
    text += formatBandSettings(bandSet()) + '\n';
}

void PentavoVST::setStateText(std::string_view text) {
    if (const std::optional<BandSet> set = parseBandSettings(text.substr(0, text.find('\0'))))
        setBandSet(*set);
}

BandDesigner& PentavoVST::activeDesigner() {
    return passesBands() ? static_cast<BandDesigner&>(slotDesigner_) : notchDesigner_;
}

void PentavoVST::updateSampleRate() {
    const auto rateHz = static_cast<int32_t>(getSampleRate());
    // The rate goes in before the reload, whose sendTaps then hands the filters taps for the new
    // rate.
    notchDesigner_.setSampleRate(rateHz);
    slotDesigner_.setSampleRate(rateHz);
    reloadBandSet();
}

void PentavoVST::sendTaps() {
    ++revision_;
    const HandOver handOver(*this);
    for (CFirFilter& filter : filters_)
        filter.setTaps(activeDesigner().taps());
}

void PentavoVST::keepBandSet() { bandSetIsKept_ = sharedFile_.write(bandSet()); }

} // namespace tessaron::pentavo
