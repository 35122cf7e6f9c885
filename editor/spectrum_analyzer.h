// The live spectra of a plug-in's input and output, with room for curves of the editor's own. [UI thread]
//
// Each zoom step doubles the transform and halves the band shown, around the cursor. Levels are those of a
// Blackman-windowed frame: a sine reads 7.5 dB below its peak.
#pragma once

#include "editor/graph.h"
#include "framework/real_fft.h"

namespace tessaron {

class AnalyzerListener {
public:
    virtual ~AnalyzerListener() = default;

    /// Beside the plot, frequency and level lie beyond the ranges shown.
    virtual void analyzerClicked(int /*frequencyHz*/, int /*levelDb*/) {}
    /// After a click, whenever the frequency under the pointer changes.
    virtual void analyzerDragged(int /*frequencyHz*/, int /*levelDb*/) {}
    virtual void analyzerReleased() {}
};

class SpectrumAnalyzer : public Graph {
public:
    static constexpr int kInputTrace = 0;
    static constexpr int kOutputTrace = 1;
    static constexpr int kDeepestZoom = 5;
    static constexpr float kSilenceDb = -96;

    enum class Averaging { none, exponential, peakHold };
    /// From a menu's value.
    static Averaging averagingOf(float value);

    explicit SpectrumAnalyzer(const gui::CRect& rect);

    /// Sets the number of bins shown, a power of two, and restarts the spectra. The zoom stays, and passing
    /// `binCount()` changes no count.
    void setBinCount(int count);
    /// The bins between 0 Hz and half the sample rate at the present zoom.
    int binCount() const { return pointCount() << zoomLevel_; }
    /// Restarts the spectra from silence.
    void allocateSpectra();
    /// The zoom stays, and the cursor keeps its frequency.
    void setSampleRate(int rateHz);
    void setLevelRange(float floorDb, float topDb);

    void zoomIn() { setZoom(zoomLevel_ + 1); }
    void zoomOut() { setZoom(zoomLevel_ - 1); }
    void resetZoom() { setZoom(0); }
    int zoomLevel() const { return zoomLevel_; }

    /// One block each; `output` may be empty. What a block holds beyond the end of a frame is dropped.
    void feed(std::span<const float> input, std::span<const float> output);
    /// The averaged levels of all `binCount()` bins.
    std::span<const float> inputSpectrum() const { return signals_[kInputTrace].spectrum; }
    /// Shows levels that are spread evenly, however many, from 0 Hz to half the sample rate; they follow the zoom.
    void showCurve(int trace, std::span<const float> curveDb);

    void onPress(gui::CPoint where) override;
    void onMove(gui::CPoint where) override;
    void onRelease(gui::CPoint where) override;

    Averaging avgMode = Averaging::exponential;
    int avgCount = 1;
    AnalyzerListener* clickListener = nullptr; ///< without one, a click moves the cursor

private:
    struct Signal {
        std::vector<float> frame;
        std::vector<float> spectrum;
    };

    void collect(Signal& signal, std::span<const float> block);
    float averaged(float shownDb, float newDb) const;
    void setZoom(int level);
    void placeWindow();
    void showWindowOf(int trace, std::span<const float> levelsDb);
    void showSpectra();
    int frequencyAt(gui::CPoint where) const { return xOfPoint(pointAt(where.x)); }
    int levelAt(gui::CPoint where) const;

    DspRealFft fft_;
    std::array<Signal, 2> signals_;
    std::vector<float> workSpectrum_;
    std::array<std::vector<float>, kTraceCount> curves_;
    int sampleRate_ = 16000;
    int zoomLevel_ = 0;
    int firstBin_ = 0;
    int draggedHz_ = 0;
};

} // namespace tessaron
