/*
 * Edits the plugin's bands through a local copy. select() reads the design into design_ and the
 * chosen entry into shown_, from which the sliders take their positions. A moved slider or a drag
 * in the analyzer goes through setField(), which changes shown_ and sends the whole entry back
 * with editBands(). The watches set up by followPlugin() catch changes of revision, rate and mode
 * and select again, so an index never outlives the design it was checked against.
 */
#include "plugins/pentavo/editor.h"

#include "skins/pentavo.h"

#include <cmath>

namespace tessaron::pentavo {

/// One of the numbers of a band or a series, with its slider.
struct PentavoEditor::Field {
    // The order is that of the `tops` array in fieldRange(), which is indexed with it.
    enum class Top { halfRate, widestBand, deepest, fixed };

    // Finds the number in a series. A single band is edited as the `first` of one, so the same
    // fields serve both.
    float& (*of)(HarmonicSeries&);
    // The least selection that shows the slider. It is compared by order, so `none`, `band` and
    // `series` have to stay ascending.
    Selection needs;
    gui::CPoint origin;
    float low;
    Top top;
    float fixedTop;
    int decimals;
    const char* unit;

    // The callbacks of the controls hold references to these entries, so the table has to live as
    // long as they do.
    static const std::array<Field, 7> kAll;
    static const Field& centre() { return kAll[0]; }
};

// clang-format off
const std::array<PentavoEditor::Field, 7> PentavoEditor::Field::kAll{{
    {[](HarmonicSeries& s) -> float& { return s.first.centreHz; }, Selection::none,   {33, 125},  0,  Top::halfRate,   0,     0, " Hz"},
    {[](HarmonicSeries& s) -> float& { return s.first.widthHz; },  Selection::band,   {33, 179},  10, Top::widestBand, 0,     0, " Hz"},
    {[](HarmonicSeries& s) -> float& { return s.first.depthDb; },  Selection::band,   {33, 233},  0,  Top::deepest,    0,     0, " dB"},
    {[](HarmonicSeries& s) -> float& { return s.stepHz; },         Selection::series, {327, 125}, 0,  Top::halfRate,   0,     0, " Hz"},
    {[](HarmonicSeries& s) -> float& { return s.widthFactor; },    Selection::series, {327, 179}, 0,  Top::fixed,      0.02f, 3, ""},
    {[](HarmonicSeries& s) -> float& { return s.depthFactor; },    Selection::series, {327, 233}, 0,  Top::fixed,      1,     3, ""},
    {[](HarmonicSeries& s) -> float& { return s.endHz; },          Selection::series, {327, 287}, 0,  Top::halfRate,   0,     0, " Hz"},
}};
// clang-format on

namespace {

enum Bitmap {
    kNotchList = 101,
    kNotchSeries,
    kNotchBand,
    kSlotList,
    kSlotSeries,
    kSlotBand,
    kMenu = 108,
    kLoad,
    kSave,
    kSwitch,
    kTrack = 119,
    kHandle,
    kAddSeries,
    kAddNotch,
    kAddSlot,
    kAddDtmf,
    kClear,
    kDelete,
};

constexpr AnalyzerPanel kAnalyzer{.layout = AnalyzerLayout::at({13, 334}),
                                  .bitmaps = {kMenu, 115, 113, 114, 112, 117, 118, 116},
                                  .parameters = AnalyzerParameters::from(kAverageMode, kZoomIn)};

constexpr FileKind kBandFile{"Pentavo Settings", "pvs", "Save Pentavo Settings...", "Load Pentavo Settings..."};

constexpr int kMaskTrace = 2;
constexpr int kCommandColumn = 634;
constexpr float kDeepestNotchDb = 100;
constexpr float kHighestSlotDb = 60;

} // namespace

PentavoEditor::PentavoEditor(PentavoVST& plugin) : TesVSTEditor(plugin, skins::pentavo), plugin_(plugin) {}

void PentavoEditor::build() {
    // Comes before the controls are built, so that they start from the bands in the shared file.
    plugin_.reloadBandSet();
    selection_ = Selection::none;
    // A default band has its centre at -1, which marks it as free. 0 is a valid start for the
    // cursor and for the next band to be added.
    shown_.first.centreHz = 0;

    analyzer_ = &buildAnalyzerPanel(kAnalyzer);
    analyzer_->setLevelRange(SpectrumAnalyzer::kSilenceDb, kHighestSlotDb);
    analyzer_->setTraceColour(kMaskTrace, gui::kGreen);
    analyzer_->setTraceVisible(kMaskTrace, true);
    analyzer_->clickListener = this;
    followPlugin();

    Value mode = parameter(kFilterMode);
    // The menu shows the mode of the design last read, as the background and the pages do, so that
    // they change together.
    mode.get = [this] { return design_.passesBands ? 1.0f : 0.0f; };
    controls().menu({13, 80}, kMenu, {"Multiple Notch", "Multiple Slot"}, mode);
    buildResampleSwitch(kResample, {485, 75}, kSwitch, {346, 75, 471, 90});
    buildEditPanel();
    buildCommands();
}

int PentavoEditor::backgroundBitmap() const {
    // The columns follow the order of Selection, and the row is the mode: notches first, slots
    // second.
    constexpr Bitmap kBackgrounds[2][3] = {{kNotchList, kNotchBand, kNotchSeries}, {kSlotList, kSlotBand, kSlotSeries}};
    return kBackgrounds[design_.passesBands][static_cast<int>(selection_)];
}

void PentavoEditor::followPlugin() {
    // The shared file is read again on a new rate, which may renumber the entries.
    controls().watch([this] { return std::pair(sampleRate(), plugin_.isOn(kFilterMode)); },
                     [this](const auto&) { select(Selection::none); });
    controls().watch([this] { return plugin_.revision(); },
                     [this](uint32_t) {
                         // Selecting the same entry again refreshes the sliders, and drops the
                         // selection if the entry has been removed meanwhile.
                         select(selection_, selectedIndex_);
                         // The response has 2049 levels; the last one, at half the rate, is left
                         // out.
                         analyzer_->showCurve(kMaskTrace, std::span(design_.responseDb).first(kTapCount / 2));
                     });
    controls().watch([this] { return shown_.first.centreHz; }, [this](float hz) { analyzer_->setCursor(hz); });
    controls().watch([this] { return plugin_.bandSetIsKept(); },
                     [this](bool kept) {
                         showProblem(kept ? ""
                                          : "Could not write \"latest.pvs\": save the bands yourself to keep them.");
                     });
}

void PentavoEditor::buildEditPanel() {
    // With nothing selected only the centre has a slider, with a band the first three, with a
    // series all seven.
    for (const Field& field : Field::kAll)
        controls().page([this, &field] { return selection_ >= field.needs; },
                        [&] { addSlider(field.origin, fieldValue(field), field.decimals, field.unit); });
    controls().page([this] { return design_.passesBands; },
                    [this] {
                        addSlider({33, 287}, parameter(kSlotFloor), 0, " dB");
                    });
}

void PentavoEditor::addSlider(gui::CPoint origin, const Value& value, int decimals, const char* unit) {
    controls().sliderWithField(SliderPlace::horizontalAt(origin), {kHandle, kTrack, gui::CSlider::ZeroAt::left}, value,
                               decimals, unit);
}

void PentavoEditor::buildCommands() {
    // The two add buttons share one place, and the mode decides which of them is there.
    for (const bool slots : {false, true})
        controls().page(
            [this, slots] { return design_.passesBands == slots; },
            [&] {
                controls().button({kCommandColumn, 72}, slots ? kAddSlot : kAddNotch, [this] { addBand(); });
            });
    controls().button({kCommandColumn, 96}, kAddSeries, [this] { addSeries(); });
    controls().button({kCommandColumn, 129}, kAddDtmf, [this] { addDtmfSet(); });
    controls().button({kCommandColumn, 162}, kDelete, [this] { deleteSelection(); });
    controls().button({kCommandColumn, 187}, kClear, [this] { plugin_.editBands(&BandDesigner::clear); });
    controls().button({kCommandColumn, 271}, kSave,
                      [this] { saveDialog(kBandFile, [this] { return formatBandSettings(plugin_.bandSet()); }); });
    controls().button({kCommandColumn, 295}, kLoad, [this] {
        loadDialog(kBandFile, [this](std::string_view text) {
            const std::optional<BandSet> set = parseBandSettings(text);
            // Text that does not parse leaves the bands alone, and the dialog is told so by the
            // result. After a load the old index may mean another entry, so the selection goes.
            if (set) {
                plugin_.setBandSet(*set);
                select(Selection::none);
            }
            return set.has_value();
        });
    });
}

Value PentavoEditor::fieldValue(const Field& field) {
    // The range is worked out anew on each call, since its top can depend on the rate and on the
    // filter mode.
    return {.get = [this, &field] { return fieldRange(field).normalized(field.of(shown_)); },
            .set = [this, &field](float position) { setField(field, fieldRange(field).value(position)); },
            .range = [this, &field] { return fieldRange(field); }};
}

Range PentavoEditor::fieldRange(const Field& field) const {
    const float rateHz = plugin_.getSampleRate();
    // At 44100 Hz the tops are 22050 Hz for a frequency and 441 Hz for a width.
    const float tops[] = {rateHz / 2, rateHz / 100, design_.passesBands ? kHighestSlotDb : kDeepestNotchDb,
                          field.fixedTop};
    return {.low = field.low, .high = tops[static_cast<int>(field.top)], .inverted = true};
}

// The entry becomes what all its sliders show, so a value from a file that lies beyond a slider's range is drawn in.
void PentavoEditor::setField(const Field& changed, float setting) {
    // The new value is stored first, so the loop limits it along with the others: a drag past the
    // left edge ends at 0 and cannot turn the entry into a free one. With nothing selected the
    // plugin is not touched, and the centre only moves the cursor and the start of the next band.
    changed.of(shown_) = setting;
    for (const Field& field : Field::kAll)
        field.of(shown_) = std::clamp(field.of(shown_), field.low, fieldRange(field).high);
    if (selection_ == Selection::band)
        plugin_.editBands([this](BandDesigner& designer) { designer.setBand(selectedIndex_, shown_.first); });
    if (selection_ == Selection::series)
        plugin_.editBands([this](BandDesigner& designer) { designer.setSeries(selectedIndex_, shown_); });
}

/// Reads the design again, and selects nothing if the entry is not in it.
void PentavoEditor::select(Selection selection, int index) {
    // The design has to be read first, because selectedEntry() looks the entry up in it. When
    // nothing is selected, shown_ keeps its values, so the cursor stays where it was.
    design_ = plugin_.design();
    selection_ = selection;
    selectedIndex_ = index;
    if (const std::optional<HarmonicSeries> entry = selectedEntry())
        shown_ = *entry;
    else
        selection_ = Selection::none;
}

std::optional<HarmonicSeries> PentavoEditor::selectedEntry() const {
    if (selection_ == Selection::none)
        return std::nullopt;
    // A band becomes a series with only `first` filled in; its other numbers are 0 and are not
    // written back.
    const HarmonicSeries entry = selection_ == Selection::band ? HarmonicSeries{design_.list.bands[selectedIndex_]}
                                                               : design_.list.series[selectedIndex_];
    return entry.isUsed() ? std::optional(entry) : std::nullopt;
}

void PentavoEditor::addBand() {
    int index = 0;
    // The index is set inside the callback and used right after it, so this relies on editBands()
    // running the callback before it returns. The centre shown is never negative, which leaves a
    // full list as the only failure.
    plugin_.editBands(
        [&](BandDesigner& designer) { index = designer.addBand(designer.newBand(shown_.first.centreHz)); });
    if (index >= 0)
        select(Selection::band, index);
    else
        showProblem("All 32 bands are in use.");
}

void PentavoEditor::addSeries() {
    const float startHz = shown_.first.centreHz;
    int index = 0;
    plugin_.editBands([&](BandDesigner& designer) {
        // The step equals the start, so 50 Hz gives 50, 100, 150 and so on up to half the rate. A
        // width factor of 0 and a depth factor of 1 keep all bands alike.
        index = designer.addSeries({designer.newBand(startHz), startHz, 0, 1, static_cast<float>(sampleRate()) / 2});
    });
    if (index >= 0)
        select(Selection::series, index);
    else
        showProblem("All 3 series are in use.");
}

void PentavoEditor::addDtmfSet() {
    plugin_.editBands([this](BandDesigner& designer) {
        if (!designer.addDtmfSet())
            showProblem("The DTMF tones need 8 free bands.");
    });
    select(Selection::none);
}

void PentavoEditor::deleteSelection() {
    // The design is read again only at the end, so selection_ still names the entry for both
    // tests; with nothing selected neither applies.
    if (selection_ == Selection::band)
        plugin_.editBands([this](BandDesigner& designer) { designer.removeBand(selectedIndex_); });
    if (selection_ == Selection::series)
        plugin_.editBands([this](BandDesigner& designer) { designer.removeSeries(selectedIndex_); });
    select(Selection::none);
}

void PentavoEditor::analyzerClicked(int frequencyHz, int levelDb) {
    const auto hz = static_cast<float>(frequencyHz), db = static_cast<float>(levelDb);
    // Deselecting has to come first, or setField() would move the entry selected until now to the
    // clicked frequency. If the click hits nothing, the cursor stays at that place.
    select(Selection::none);
    setField(Field::centre(), hz);

    const auto& [bands, series] = design_.list;
    const auto band = std::ranges::find_if(bands, [&](const FilterBand& b) {
        // The lower edge is cut to a whole number, like the clicked frequency, and the width
        // counts from there: a centre of 1000 and a width of 25 reach from 987 to 1012.
        return reaches(b, std::trunc(b.centreHz - b.widthHz / 2) + b.widthHz, hz, db);
    });
    // A series is hit anywhere from its first band's lower edge to its end, between its bands too.
    // Single bands are tried first, so one that lies within a series can still be picked.
    const auto row =
        std::ranges::find_if(series, [&](const HarmonicSeries& s) { return reaches(s.first, s.endHz, hz, db); });
    if (band != bands.end())
        select(Selection::band, static_cast<int>(band - bands.begin()));
    else if (row != series.end())
        select(Selection::series, static_cast<int>(row - series.begin()));
    // Keeps the entry from jumping to the pointer: a band at 1000 Hz gripped at 1003 and dragged
    // to 1103 moves to 1100. With nothing selected the cursor follows the pointer itself.
    gripHz_ = selection_ == Selection::none ? 0 : hz - shown_.first.centreHz;
}

void PentavoEditor::analyzerDragged(int frequencyHz, int) {
    setField(Field::centre(), static_cast<float>(frequencyHz) - gripHz_);
}

/// Whether a point of the plot lies in the part of the mask that reaches from a band's lower edge up to `topHz`.
bool PentavoEditor::reaches(const FilterBand& band, float topHz, float frequencyHz, float levelDb) const {
    // A slot is hit between the floor and its own level, a notch between its bottom and the flat
    // response: at a depth of 40, whole levels from -40 to 0 count.
    const bool inLevel = design_.passesBands ? levelDb >= -plugin_.setting(kSlotFloor) && levelDb <= band.depthDb
                                             : levelDb >= -band.depthDb && levelDb < 1;
    return band.isUsed() && inLevel && frequencyHz >= std::trunc(band.centreHz - band.widthHz / 2) &&
           frequencyHz <= topHz;
}

} // namespace tessaron::pentavo
