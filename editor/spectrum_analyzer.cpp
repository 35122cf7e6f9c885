/*
 * Gathers blocks of two signals into frames, transforms each full frame into decibel levels and
 * averages them into the spectra that the graph shows. Zooming narrows the x range around the
 * cursor and picks the first bin to show; stored curves are resampled for the same window. Once
 * that window has moved, the spectra must be shown again, which the setters do. Mouse presses go
 * to a listener if there is one, else they set the cursor.
 */
#include "editor/spectrum_analyzer.h"

#include "platform/gui/control.h"

#include <cmath>

namespace tessaron {

using namespace gui;

constexpr int kInitialBinCount = 256;

SpectrumAnalyzer::Averaging SpectrumAnalyzer::averagingOf(float value) {
    return value < 1 ? Averaging::none : (value < 2 ? Averaging::exponential : Averaging::peakHold);
}

SpectrumAnalyzer::SpectrumAnalyzer(const CRect& rect) : Graph(rect), fft_(2 * kInitialBinCount) {
    fft_.windowType = DspRealFft::Window::blackman;
    fft_.scaleMode = DspRealFft::Scale::decibels;
    fft_.zeroDc = true;
    gridColumns = 8;
    gridRows = 16;
    setDefaultUnits();
    setCaption("Freq:");
    // Comes before setBinCount, which fills the traces with the bottom of this range.
    setLevelRange(kSilenceDb, 0);
    setBinCount(kInitialBinCount);
}

void SpectrumAnalyzer::setBinCount(int count) {
    if (count != binCount()) {
        setPointCount(count);
        placeWindow();
    }
    allocateSpectra();
}

void SpectrumAnalyzer::allocateSpectra() {
    if (fft_.size() != 2 * binCount())
        fft_.setSize(2 * binCount());
    workSpectrum_.resize(binCount());
    for (Signal& signal : signals_) {
        // collect subtracts the frame's length from the FFT size without a sign, so a longer old
        // frame must not survive.
        signal.frame.clear();
        signal.frame.reserve(fft_.size());
        signal.spectrum.assign(binCount(), kSilenceDb);
    }
    showSpectra();
}

void SpectrumAnalyzer::setSampleRate(int rateHz) {
    sampleRate_ = rateHz;
    placeWindow();
    showSpectra();
}

void SpectrumAnalyzer::setLevelRange(float floorDb, float topDb) {
    setRange(static_cast<int>(xRange().min), static_cast<int>(xRange().max), floorDb, topDb);
}

void SpectrumAnalyzer::setZoom(int level) {
    if (level == zoomLevel_ || level < 0 || level > kDeepestZoom)
        return;
    zoomLevel_ = level;
    // allocateSpectra shows the spectra from firstBin_, so the window must be placed first.
    placeWindow();
    allocateSpectra();
}

// At 48000 Hz, zoom 2 and a cursor at 10000 Hz, the window is 24000 / 4 = 6000 Hz wide and runs
// from 7000 to 13000.
void SpectrumAnalyzer::placeWindow() {
    const float nyquistHz = static_cast<float>(sampleRate_) / 2;
    const float widthHz = std::ldexp(nyquistHz, -zoomLevel_);
    // Read before setRange, because a clicked cursor takes its frequency from the present x range;
    // setCursor below then restores it.
    const float cursorHz = limited(cursor(), nyquistHz);
    const float startHz = std::round(limited(cursorHz - widthHz / 2, nyquistHz - widthHz));
    const int endHz = zoomLevel_ == 0 ? sampleRate_ / 2 : static_cast<int>(std::lround(startHz + widthHz));
    setRange(static_cast<int>(startHz), endHz, yRange().min, yRange().max);
    setCursor(cursorHz);

    const float binsPerHz = static_cast<float>(pointCount()) / widthHz;
    firstBin_ = static_cast<int>(limited(binsPerHz * startHz, static_cast<float>(binCount() - pointCount())));
    // The curves alone are shown again here, since the spectra may still have the size of the old
    // bin count.
    for (int trace = 0; trace < kTraceCount; ++trace)
        showWindowOf(trace, curves_[trace]);
}

void SpectrumAnalyzer::feed(std::span<const float> input, std::span<const float> output) {
    collect(signals_[kInputTrace], input);
    collect(signals_[kOutputTrace], output);
    showSpectra();
}

void SpectrumAnalyzer::collect(Signal& signal, std::span<const float> block) {
    // For a frame of 512 and blocks of 300, the second block gives 212 samples and its other 88
    // are dropped; the third starts a new frame.
    const size_t missing = fft_.size() - signal.frame.size();
    const std::span taken = block.first(std::min(block.size(), missing));
    signal.frame.insert(signal.frame.end(), taken.begin(), taken.end());
    if (taken.size() < missing)
        return;
    fft_.magnitudeSpectrum(signal.frame, workSpectrum_);
    signal.frame.clear();
    std::ranges::transform(signal.spectrum, workSpectrum_, signal.spectrum.begin(),
                           [&](float shownDb, float newDb) { return averaged(shownDb, newDb); });
}

float SpectrumAnalyzer::averaged(float shownDb, float newDb) const {
    // An infinite level would stay in an average for good.
    if (!std::isfinite(newDb))
        return shownDb;
    switch (avgMode) {
    // With a count of 4, a shown -60 moves to -50 for a new level of -20.
    case Averaging::exponential: return shownDb + (newDb - shownDb) / static_cast<float>(std::max(avgCount, 1));
    case Averaging::peakHold: return std::max(shownDb, newDb);
    default: return newDb;
    }
}

void SpectrumAnalyzer::showSpectra() {
    for (const int trace : {kInputTrace, kOutputTrace})
        setTrace(trace, std::span(signals_[trace].spectrum).subspan(firstBin_));
}

void SpectrumAnalyzer::showCurve(int trace, std::span<const float> curveDb) {
    if (trace < 0 || trace >= kTraceCount)
        return;
    // Kept at full length, so that placeWindow can cut a new window from it.
    curves_[trace].assign(curveDb.begin(), curveDb.end());
    showWindowOf(trace, curveDb);
}

void SpectrumAnalyzer::showWindowOf(int trace, std::span<const float> levelsDb) {
    if (levelsDb.empty())
        return;
    std::vector<float> shown(pointCount());
    // The curve may have its own length: with 512 values for 1024 bins, bin 310 reads value 155.
    for (size_t point = 0; point < shown.size(); ++point)
        shown[point] = levelsDb[(firstBin_ + point) * levelsDb.size() / binCount()];
    setTrace(trace, shown);
}

int SpectrumAnalyzer::levelAt(CPoint where) const {
    const float share = static_cast<float>(where.y - plotArea().top) / static_cast<float>(plotArea().height());
    return static_cast<int>(yRange().max - share * yRange().span());
}

void SpectrumAnalyzer::onPress(CPoint where) {
    draggedHz_ = frequencyAt(where);
    if (clickListener != nullptr)
        clickListener->analyzerClicked(draggedHz_, levelAt(where));
    else
        Graph::onPress(where);
}

void SpectrumAnalyzer::onMove(CPoint where) {
    // A move within one frequency is not reported, even if the level has changed.
    if (clickListener != nullptr && std::exchange(draggedHz_, frequencyAt(where)) != frequencyAt(where))
        clickListener->analyzerDragged(draggedHz_, levelAt(where));
}

void SpectrumAnalyzer::onRelease(CPoint /*where*/) {
    if (clickListener != nullptr)
        clickListener->analyzerReleased();
}

} // namespace tessaron
