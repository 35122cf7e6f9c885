/*
 * Keeps the data and ranges of a plot and converts between x values, point indices and pixel
 * columns. The drawing code and the mouse handling both rest on these conversions. The cursor is
 * held either as an x value, which moves with the x range, or as the clicked pixel column, which
 * does not.
 */
#include "editor/graph.h"

#include "platform/gui/control.h"

#include <cmath>

namespace tessaron {

using namespace gui;

Graph::Graph(const CRect& rect) : CView(rect) { setPointCount(100); }

void Graph::setPointCount(int count) {
    // pointWidth and xOfPoint divide by the count, so it must not be zero.
    count = std::max(count, 1);
    if (count == pointCount())
        return;
    for (Trace& trace : traces_)
        trace.values.assign(count, y_.min);
    invalidate();
}

void Graph::setRange(int xMin, int xMax, float yMin, float yMax) {
    // With xMin 105 and xMax 50 the upper bound becomes 105 + 10.5, cut to 115.
    const auto raised = [](float bound) { return bound + bound * 0.1f; };
    const auto xLow = static_cast<float>(xMin);
    change(x_, {xLow, xMax < xMin ? std::trunc(raised(xLow)) : static_cast<float>(xMax)});
    change(y_, {yMin, yMax < yMin ? raised(yMin) : yMax});
}

void Graph::setTrace(int trace, std::span<const float> values) {
    Trace& target = traces_.at(trace);
    // Surplus values are dropped; a shorter span leaves the rest of the trace as it was.
    values = values.first(std::min(values.size(), target.values.size()));
    if (target.visible && !std::equal(values.begin(), values.end(), target.values.begin()))
        invalidate();
    std::ranges::copy(values, target.values.begin());
}

void Graph::setUnits(std::string xUnit, std::string yUnit) {
    change(xUnit_, std::move(xUnit));
    change(yUnit_, std::move(yUnit));
}

float Graph::cursor() const { return cursor_.x.value_or(static_cast<float>(xOfPoint(cursorPoint()))); }

Graph::Peak Graph::peak() const {
    const auto height = [&](float value) { return peakByMagnitude ? std::abs(value) : value; };
    Peak highest{0, peakByMagnitude ? 0 : y_.min};
    for (const Trace& trace : std::span(traces_).first<2>()) {
        for (int point = 0; trace.visible && point < pointCount(); ++point) {
            // Strictly greater, so the first of equal peaks wins. By magnitude -0.8 beats 0.5, and
            // the value returned keeps its sign.
            if (height(trace.values[point]) > height(highest.value))
                highest = {point, trace.values[point]};
        }
    }
    return highest;
}

void Graph::onPress(CPoint where) {
    if (where.x > plotArea().left && where.x < plotArea().right)
        change(cursor_, {.column = where.x});
}

CRect Graph::plotArea() const {
    const CRect& view = rect();
    return showLabels ? CRect{view.left + 2, view.top + 2, view.right - 50, view.bottom - 15} : view;
}

int Graph::valueToPixel(float y) const {
    return static_cast<int>(limited((y - y_.min) / y_.span(), 1) * static_cast<float>(plotArea().height()));
}

int Graph::pointAt(int column) const {
    // With points 10 pixels wide, offsets 15 to 24 give point 1: the point changes at the centres,
    // not at the slots' edges.
    return static_cast<int>((static_cast<float>(column - plotArea().left) - pointWidth() / 2) / pointWidth());
}

int Graph::xOfPoint(int point) const {
    return static_cast<int>(x_.min + static_cast<float>(point) / static_cast<float>(pointCount()) * x_.span());
}

float Graph::centreOf(int point) const {
    return static_cast<float>(point) * pointWidth() + pointWidth() / 2 + static_cast<float>(plotArea().left);
}

int Graph::pointOf(float x, float rounding) const {
    const auto count = static_cast<float>(pointCount());
    // With 100 points over 0 to 8000, x = 450 lies at 5.625: a rounding of 0 gives point 5, and
    // 0.5 gives the nearest, 6.
    return static_cast<int>(limited((x - x_.min) / x_.span() * count + rounding, count - 1));
}

int Graph::cursorPoint() const {
    return cursor_.x ? pointOf(*cursor_.x, 0.5f) : std::clamp(pointAt(cursor_.column), 0, pointCount() - 1);
}

int Graph::cursorColumn() const {
    const int column = cursor_.x ? static_cast<int>(std::lround(centreOf(cursorPoint()))) : cursor_.column;
    // This order also holds for an empty plot, where std::clamp would get crossed bounds.
    return std::max(plotArea().left, std::min(column, plotArea().right - 1));
}

} // namespace tessaron
