// SPDX-License-Identifier: MIT
#include "pictures/field_line_tracer.h"

#include "field/rounding.h"

#include <cmath>

namespace koax {
namespace {

// The pair field is scaled by 0.001 before it is used, so that the grey levels
// below come out of B directly (B = 3.6 at the centre with the start distance).
constexpr long double FieldScale = 0.001L;
// Step length along the field line: 0.1 mm, a fifth of a pixel.
constexpr long double StepLength = 0.0001L;
// Steps per line: the counter is tested after it is incremented, so the step
// with i = 3000 is still followed by one more; 3001 steps are 0.3001 m of path.
constexpr int StepLimit = 3000;

constexpr int Centre = AreaSize / 2;

int AreaRow(long double y)
{
    return Round(PixelsPerMetre * y) + Centre;
}

// The grey level of one step, from the scaled field strength B: on white, dark
// where the field is strong (0 ... 245); on black, bright where it is strong
// (40 ... 255). The arithmetic is extended, as the rest of the step.
QRgb LineColor(double b, const TraceSettings &settings)
{
    const long double strength = std::fabs(static_cast<long double>(b));
    if (settings.greyLevels) {
        if (settings.background == Background::White) {
            int g = Round(255 - (strength * 45 + 10));
            if (g <= 0)
                g = 0;
            return qRgb(g, g, g);
        }
        int g = Round(strength * 50 + 40);
        if (g >= 255)
            g = 255;
        return qRgb(g, g, g);
    }
    return settings.background == Background::White ? Black : White;
}

// One plotted point, widened to a square of the line width. A square of even
// width cannot be centred on its pixel: it grows towards +1 in a coordinate
// that is not mirrored and towards -1 in one that is (dirX, dirY), so that the
// four mirror images stay mirror images of one another. Width 3 is centred.
void PlotPoint(DrawingArea &area, int x, int y, int dirX, int dirY, int width, QRgb color)
{
    if (width <= 1) {
        area.setPixel(x, y, color);
        return;
    }
    const int low = width == 2 ? 0 : -1;
    for (int i = low; i <= 1; ++i)
        for (int j = low; j <= 1; ++j)
            area.setPixel(x + dirX * j, y + dirY * i, color);
}

} // namespace

FieldLineTracer::FieldLineTracer(DensitySetting density, LoopFieldKernel kernel)
    : m_density(density), m_kernel(kernel)
{
    startLine();
}

bool FieldLineTracer::finished() const
{
    return m_line > m_density.lastLine;
}

void FieldLineTracer::startLine()
{
    // Line j starts on the mid-plane, j / divisor metres below the axis; the
    // start point itself is not plotted.
    m_traceU = 0;
    m_traceY = static_cast<long double>(m_line) / m_density.divisor;
    m_traceX = 0;
    m_steps = 0;
}

void FieldLineTracer::endLine(LineEnd end, QPoint lastPixel)
{
    m_lines.push_back({m_steps, end, lastPixel});
    ++m_line;
    if (!finished())
        startLine();
}

void FieldLineTracer::step(DrawingArea &area, const TraceSettings &settings)
{
    if (finished())
        return;

    const CoilPair coils{DrawnLoopRadius, settings.halfDistance};
    const PairComponents<long double> field =
        PairSum(CoilFieldsAt(coils, m_traceX, m_traceY, m_traceU, m_kernel), FieldScale);
    m_fieldX = field.axial;
    m_fieldY = field.across;

    const long double m = std::sqrt(m_fieldX * m_fieldX + m_fieldY * m_fieldY);
    if (m == 0 || !std::isfinite(m)) {
        // The field has no direction here, so the line cannot go on: the step
        // would be NaN, and so would every later pixel position. m is 0 where
        // both coils' fields cancel exactly, which no slider setting reaches.
        // It is not finite on a wire, where the loop sum divides by zero: a
        // distance change in the middle of a drawing can move a wire onto a
        // start point still to come (with the coils moved together, P_d = 0,
        // the line that starts 0.05 m below the axis starts on both wires).
        endLine(m == 0 ? LineEnd::ZeroField : LineEnd::OnWire,
                {AreaColumn(m_traceX), AreaRow(m_traceY)});
        return;
    }
    // The increments are doubles; the position sums them in extended precision.
    const double dx = static_cast<double>(StepLength * m_fieldX / m);
    const double dy = static_cast<double>(StepLength * m_fieldY / m);
    const double xPrev = static_cast<double>(m_traceX);
    m_traceX = m_traceX + dx;
    m_traceY = m_traceY + dy;

    const double b = static_cast<double>(m);
    m_color = LineColor(b, settings);

    // One traced point, mirrored about the mid-plane (column 300) and the axis
    // (row 300), in this order.
    const int x = AreaColumn(m_traceX);
    const int y = AreaRow(m_traceY);
    const int width = settings.lineWidth;
    PlotPoint(area, x, y, 1, 1, width, m_color);
    PlotPoint(area, AreaSize - x, y, -1, 1, width, m_color);
    PlotPoint(area, x, AreaSize - y, 1, -1, width, m_color);
    PlotPoint(area, AreaSize - x, AreaSize - y, -1, -1, width, m_color);
    // The same step unrounded, for pictures at any resolution.
    area.recordTracedStep(QPointF(static_cast<double>(PixelsPerMetre * m_traceX + Centre),
                                  static_cast<double>(PixelsPerMetre * m_traceY + Centre)),
                          m_color, m_steps == 0, width);
    ++m_steps;

    const QPoint pixel(x, y);
    if (!(m_traceX * xPrev >= 0))
        endLine(LineEnd::MidPlane, pixel);
    else if (!(y <= AreaSize))
        endLine(LineEnd::Bottom, pixel);
    else if (!(y >= 1))
        endLine(LineEnd::Top, pixel);
    else if (!(x >= 1))
        endLine(LineEnd::Left, pixel);
    else if (!(x <= AreaSize))
        endLine(LineEnd::Right, pixel);
    else if (!(m_steps <= StepLimit))
        endLine(LineEnd::StepLimit, pixel);
}

std::vector<TracedLine> DrawFieldLines(DrawingArea &area, int distancePosition, LineDensity density,
                                       bool greyLevels, LoopFieldKernel kernel, int lineWidth)
{
    FieldLineTracer tracer(DensityFor(density, distancePosition), kernel);
    const TraceSettings settings{HalfDistance(distancePosition), greyLevels, area.background(),
                                 lineWidth};
    while (!tracer.finished())
        tracer.step(area, settings);
    return tracer.lines();
}

} // namespace koax
