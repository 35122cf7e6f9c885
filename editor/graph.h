// A plot of up to five traces, with a grid, a cursor, a peak line, marker lines and their read-outs. [UI thread]
//
// Point i of a trace stands for xMin + i / pointCount * (xMax - xMin) and is drawn in the middle of its slot.
#pragma once

#include "platform/gui/view.h"

#include <array>
#include <string>

namespace tessaron {

class Graph : public gui::CView {
public:
    static constexpr int kTraceCount = 5;
    static constexpr int kMarkerCount = 10;

    struct Range {
        float min, max;

        float span() const { return max - min; }
        bool operator==(const Range&) const = default;
    };

    struct Peak {
        int index;
        float value;
    };

    explicit Graph(const gui::CRect& rect);

    /// A new count sets every trace to the bottom of the y range.
    void setPointCount(int count);
    int pointCount() const { return static_cast<int>(traces_[0].values.size()); }
    /// An upper bound below its lower one becomes the lower one plus a tenth of it.
    void setRange(int xMin, int xMax, float yMin, float yMax);
    Range xRange() const { return x_; }
    Range yRange() const { return y_; }

    /// Takes at most `pointCount` values.
    void setTrace(int trace, std::span<const float> values);
    std::span<const float> trace(int trace) const { return traces_.at(trace).values; }
    void setTraceVisible(int trace, bool visible) { change(traces_.at(trace).visible, visible); }
    void setTraceColour(int trace, gui::CColor colour) { change(traces_.at(trace).colour, colour); }

    /// The cursor stands on the point nearest to `x`, or at the plot's edge.
    void setCursor(float x) { change(cursor_, {.x = x}); }
    /// The x last set, or that of the point last clicked.
    float cursor() const;
    /// Shows a marker line on the point that `x` falls into; nothing hides it.
    void setMarkerLine(int marker, std::optional<float> x) { change(markerLines_.at(marker), x); }
    void setTrackPeak(bool track) { change(trackPeak_, track); }
    /// The first of the highest values of traces 0 and 1, where visible.
    Peak peak() const;

    void setUnits(std::string xUnit, std::string yUnit);
    void setDefaultUnits() { setUnits("Hz", "dB"); }
    void setCaption(std::string caption) { change(caption_, std::move(caption)); }

    gui::CRect plotArea() const;
    /// The height above the plot's bottom.
    int valueToPixel(float y) const;

    void draw(gui::CDrawContext& context) override;
    void onPress(gui::CPoint where) override;

    // Settings to make before the first paint, or to follow with `invalidate`.
    gui::CColor backgroundColour = gui::kBlack;
    gui::CColor markerLineColour = gui::kRed;
    bool showLabels = false;
    bool showCursor = true;
    bool showGrid = true;
    bool peakByMagnitude = false;
    int gridColumns = 10;
    int gridRows = 10;
    int precision = 1; ///< decimals of the values read out

protected:
    /// Columns outside the plot give points outside the traces.
    int pointAt(int column) const;
    int xOfPoint(int point) const;

private:
    struct Trace {
        std::vector<float> values;
        gui::CColor colour = gui::kYellow;
        bool visible = false;
    };

    struct Cursor {
        std::optional<float> x{}; ///< unless a click placed it
        int column = 0;

        bool operator==(const Cursor&) const = default;
    };

    float pointWidth() const { return static_cast<float>(plotArea().width()) / static_cast<float>(pointCount()); }
    float centreOf(int point) const;
    int pointOf(float x, float rounding) const;
    int cursorPoint() const;
    int cursorColumn() const;

    void drawGrid(gui::CDrawContext& context) const;
    void drawTrace(gui::CDrawContext& context, const Trace& trace) const;
    void drawLines(gui::CDrawContext& context) const;
    void drawLowerRow(gui::CDrawContext& context) const;
    void drawRightColumn(gui::CDrawContext& context) const;
    void drawZeroLine(gui::CDrawContext& context) const;
    std::optional<int> zeroRow() const;

    Range x_{0, 8000};
    Range y_{-1, 1};
    std::array<Trace, kTraceCount> traces_;
    std::array<std::optional<float>, kMarkerCount> markerLines_;
    Cursor cursor_;
    bool trackPeak_ = false;
    std::string xUnit_, yUnit_, caption_;
};

} // namespace tessaron
