/*
 * Paints the plot in layers: background, grid, zero line, traces, vertical lines, then the frame
 * and the read-outs. A trace becomes one polyline, thinned on the way so that a column of pixels
 * holds few points however many the trace has. The lower row is written from left to right, each
 * text pushing the next one along if it is too long.
 */
#include "editor/graph.h"

#include "framework/number_text.h"

namespace tessaron {

using namespace gui;

namespace {

constexpr CColor kGridColour{35, 35, 35};
constexpr CColor kZeroLineColour{128, 128, 128};
constexpr int kLabelHeight = 15;
constexpr int kLabelGap = 6;

int widthOf(CDrawContext& context, std::string_view text) { return context.stringWidth(text, kNormalFontSmall); }

/// Continues a line; of the points in one column it keeps those that decide the picture: the first, the extremes, the
/// last.
void extend(std::vector<CPoint>& line, CPoint point) {
    constexpr size_t kPerColumn = 4;
    // x never falls along a line, so if the fourth point from the end is in this column, the last
    // three are too.
    if (line.size() >= kPerColumn && line[line.size() - kPerColumn].x == point.x) {
        const std::span later = std::span(line).last(kPerColumn - 1);
        // The first point stays. Rows 50, 40, 60, 55 followed by 30 become 50, 40, 60, 30. Given a
        // list, std::minmax returns copies, so the writes below cannot disturb top and bottom.
        const auto [top, bottom] = std::minmax({later[0].y, later[1].y, later[2].y});
        later[0].y = top;
        later[1].y = bottom;
        later[2] = point;
    } else {
        line.push_back(point);
    }
}

} // namespace

void Graph::draw(CDrawContext& context) {
    context.fillRect(rect(), backgroundColour);
    if (showGrid)
        drawGrid(context);
    // Under the traces, which would otherwise vanish wherever they run along it.
    if (showLabels)
        drawZeroLine(context);
    for (const Trace& trace : traces_) {
        if (trace.visible)
            drawTrace(context, trace);
    }
    drawLines(context);
    if (showLabels) {
        // Comes after the vertical lines, which reach the plot's top and bottom rows and would cut
        // the frame.
        context.frameRect(plotArea(), kWhite);
        drawLowerRow(context);
        drawRightColumn(context);
    }
}

void Graph::drawGrid(CDrawContext& context) const {
    const CRect plot = plotArea();
    for (int column = 1; column <= gridColumns; ++column) {
        // The step is in whole pixels: 403 pixels in 10 columns give 40 and leave 3 after the last
        // line. With no columns the loop does not run, so nothing is divided by zero.
        const int x = plot.left + column * (plot.width() / gridColumns);
        context.fillRect({x, plot.top + 1, x + 1, plot.bottom - 1}, kGridColour);
    }
    for (int row = 1; row <= gridRows; ++row) {
        const int y = plot.top + row * (plot.height() / gridRows);
        context.fillRect({plot.left + 1, y, plot.right - 1, y + 1}, kGridColour);
    }
}

void Graph::drawTrace(CDrawContext& context, const Trace& trace) const {
    const CRect plot = plotArea();
    const auto rowOf = [&](float value) { return plot.bottom - valueToPixel(value); };
    // Points lie in the middle of their slots, so the line is drawn out to both edges. With 100
    // points on 400 pixels the centres run from 2 to 398.
    std::vector<CPoint> line{{plot.left, rowOf(trace.values.front())}};
    for (int point = 0; point < pointCount(); ++point)
        extend(line, {static_cast<int>(centreOf(point)), rowOf(trace.values[point])});
    line.push_back({plot.right - 1, line.back().y});
    context.drawPolyline(line, trace.colour);
}

void Graph::drawLines(CDrawContext& context) const {
    const CRect plot = plotArea();
    const auto drawAt = [&](int x, CColor colour) { context.fillRect({x, plot.top, x + 1, plot.bottom}, colour); };
    if (showCursor)
        drawAt(cursorColumn(), kRed);
    if (trackPeak_)
        drawAt(static_cast<int>(centreOf(peak().index)), kGreen);
    for (const std::optional<float>& x : markerLines_) {
        if (x)
            drawAt(static_cast<int>(centreOf(pointOf(*x, 0))), markerLineColour);
    }
}

// Each read-out has its place, and gives way only to a long neighbour.
void Graph::drawLowerRow(CDrawContext& context) const {
    const CRect plot = plotArea();
    int freeFrom = plot.left;
    const auto write = [&](const std::string& text, int offset, CColor colour) {
        // A cursor text that starts at 36 and is 84 wide ends at 120, so the next moves from 116
        // to 126.
        const int left = std::max(plot.left + offset, freeFrom);
        context.drawText(text, {left, plot.bottom, rect().right, rect().bottom}, {.colour = colour});
        freeFrom = left + widthOf(context, text) + kLabelGap;
    };
    const auto position = [&](int point) {
        return (caption_.empty() ? "" : caption_ + " ") + std::to_string(xOfPoint(point)) + xUnit_;
    };
    const auto level = [&](float value) { return formatFixed(value, precision) + yUnit_; };

    write(formatGeneral(x_.min) + xUnit_, 1, kWhite);
    if (showCursor) {
        write(position(cursorPoint()), 36, kRed);
        for (const auto& [trace, offset] : {std::pair{&traces_[0], 116}, {&traces_[1], 196}}) {
            if (trace->visible)
                write(level(trace->values[cursorPoint()]), offset, trace->colour);
        }
    }
    const std::string upperBound = formatFixed(x_.max, 0) + xUnit_;
    const int upperOffset = plot.width() - widthOf(context, upperBound);
    if (trackPeak_) {
        const Peak highest = peak();
        const std::string text = "Peak " + position(highest.index) + "  " + level(highest.value);
        // Leaves room for the upper bound: with that at 360 and a text 120 wide, the peak starts
        // at 360 - 6 - 120 = 234 instead of 261.
        write(text, std::min(261, upperOffset - kLabelGap - widthOf(context, text)), kGreen);
    }
    write(upperBound, upperOffset, kWhite);
}

void Graph::drawRightColumn(CDrawContext& context) const {
    const CRect plot = plotArea();
    const auto write = [&](const std::string& number, int top) {
        const std::string text = yUnit_.empty() ? number : number + " " + yUnit_;
        // A text too wide for the room beside the plot moves left: with 50 pixels there, one 48
        // wide starts 2 after the plot instead of 6.
        const int left = std::min(plot.right + kLabelGap, rect().right - widthOf(context, text));
        context.drawText(text, {left, top, rect().right, top + kLabelHeight}, {});
    };

    write(formatFixed(y_.max, precision), plot.top);
    write(formatFixed(y_.min, precision), plot.bottom - kLabelHeight);
    if (const std::optional<int> row = zeroRow())
        write("0", *row - kLabelHeight / 2);
}

void Graph::drawZeroLine(CDrawContext& context) const {
    const CRect plot = plotArea();
    if (const std::optional<int> row = zeroRow())
        context.fillRect({plot.left + 1, *row, plot.right - 1, *row + 1}, kZeroLineColour);
}

std::optional<int> Graph::zeroRow() const {
    // Equal bounds end here too, so the division below never meets a span of zero.
    if (y_.max <= 0 || y_.min >= 0)
        return std::nullopt;
    const CRect plot = plotArea();
    // Measured from the top: for -1 to 3 on 200 pixels, zero lies 200 * 3 / 4 = 150 down.
    return plot.top + static_cast<int>(static_cast<float>(plot.height()) * y_.max / y_.span());
}

} // namespace tessaron
