// SPDX-License-Identifier: MIT
#include "pictures/field_line_tracer.h"

#include "field/rounding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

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
    : FieldLineTracer(density, CurrentSense::Forward, 0, kernel)
{}

FieldLineTracer::FieldLineTracer(DensitySetting density, CurrentSense rightCoil,
                                 long double halfDistance, LoopFieldKernel kernel)
    : m_density(density), m_rightCoil(rightCoil), m_kernel(kernel), m_lastHalfDistance(halfDistance)
{
    m_points.reserve(StepLimit + 1);
    startLine();
}

bool FieldLineTracer::finished() const
{
    return m_line > m_density.lastLine;
}

void FieldLineTracer::startLine()
{
    // Line j starts on the mid-plane, j / divisor metres below the axis; the
    // start point itself is not plotted. With opposite currents it starts in
    // the right coil's plane (the last line on the mid-plane), placed for the
    // distance of the line's first step when that comes.
    m_traceU = 0;
    m_traceY = static_cast<long double>(m_line) / m_density.divisor;
    m_traceX = opposite() && m_line < m_density.lastLine ? m_lastHalfDistance : 0;
    m_startX = m_traceX;
    m_startY = m_traceY;
    m_steps = 0;
    m_againstSums = false;
    m_startPlaced = false;
    m_points.clear();
}

void FieldLineTracer::endLine(LineEnd end, QPoint lastPixel, DrawingArea &area,
                              const TraceSettings &settings)
{
    m_lines.push_back({m_steps, end, lastPixel, m_line, m_againstSums});
    collectArrowPlaces();
    m_points.clear();
    if (opposite() && !m_againstSums) {
        // The second half, from the same start point against the sums.
        m_againstSums = true;
        m_traceX = m_startX;
        m_traceY = m_startY;
        m_steps = 0;
        return;
    }
    ++m_line;
    if (!finished())
        startLine();
    else if (settings.directionArrows)
        drawArrows(area, settings);
}

void FieldLineTracer::collectArrowPlaces()
{
    const int n = static_cast<int>(m_points.size());
    if (n == 0)
        return;
    // Even arc lengths: every step is 0.1 mm, a fifth of a pixel. The
    // arrowheads sit at (k + 1/2) of n / count steps, so that they keep their
    // spacing across the start point and the end, where the mirror image or
    // the other half goes on.
    constexpr double PixelsPerStep = static_cast<double>(PixelsPerMetre * StepLength);
    const int count =
        std::max(1, static_cast<int>(std::lround(n * PixelsPerStep / ArrowSpacingPixels)));
    // The presented field is the negative of the sums; a half traced against
    // the sums steps along it.
    const double sense = PresentedFieldSign * (m_againstSums ? -1 : 1);
    const int trace = static_cast<int>(m_lines.size()) - 1;
    for (int k = 0; k < count; ++k) {
        // A point with a step after it, if the part has two: that step runs
        // along the field at the point itself.
        const int index = std::min(std::max(n - 2, 0), static_cast<int>((k + 0.5) * n / count));
        const TracedPoint &point = m_points[index];
        const TracedPoint &out = index + 1 < n ? m_points[index + 1] : point;
        const double tx = out.dx, ty = out.dy;
        const double length = std::hypot(tx, ty);
        if (!(length > 0))
            continue;
        m_arrowPlaces.push_back({trace, point.pixel,
                                 QPointF(static_cast<double>(PixelsPerMetre * point.x + Centre),
                                         static_cast<double>(PixelsPerMetre * point.y + Centre)),
                                 QPointF(sense * tx / length, sense * ty / length), point.color});
    }
}

void FieldLineTracer::drawArrows(DrawingArea &area, const TraceSettings &settings) const
{
    const ArrowShape shape = ArrowShapeFor(settings.lineWidth);
    const bool black = settings.background == Background::Black;
    const bool sameSense = !opposite();

    // The four images in the tracer's order: as traced, about the mid-plane,
    // about the axis, about both. The field there is the mirror image of the
    // field at the point, turned round about the mid-plane when both senses
    // are equal: the factors on the direction's and the offsets' x and y.
    struct Image {
        bool mirrorX, mirrorY;
        int fx, fy;
    };
    std::array<Image, 4> images{};
    int m = 0;
    for (const auto &[mirrorX, mirrorY] : {std::pair{false, false}, std::pair{true, false},
                                           std::pair{false, true}, std::pair{true, true}}) {
        const int turn = sameSense && mirrorX ? -1 : 1;
        images[m++] = {mirrorX, mirrorY, (mirrorX ? -1 : 1) * turn, (mirrorY ? -1 : 1) * turn};
    }
    const auto imagePixel = [](QPoint p, const Image &image) {
        return QPoint(image.mirrorX ? AreaSize - p.x() : p.x(),
                      image.mirrorY ? AreaSize - p.y() : p.y());
    };
    const auto squared = [](QPoint a, QPoint b) {
        const long long dx = a.x() - b.x(), dy = a.y() - b.y();
        return dx * dx + dy * dy;
    };

    std::vector<QPoint> drawnPixels; // the centre pixels of the arrowheads drawn
    // Room round a point, squared: to the arrowheads drawn and to its own
    // mirror images that do not fall on it (those on the axis or the
    // mid-plane do).
    const auto roomAt = [&](QPoint pixel) {
        long long room = std::numeric_limits<long long>::max();
        for (const QPoint &drawn : drawnPixels)
            room = std::min(room, squared(pixel, drawn));
        for (std::size_t i = 1; i < images.size(); ++i) {
            const long long d = squared(pixel, imagePixel(pixel, images[i]));
            if (d > 0)
                room = std::min(room, d);
        }
        return room;
    };
    const auto needed = static_cast<long long>(std::ceil(shape.length * shape.length));
    int group = 0;

    const auto draw = [&](const ArrowPlace &place) {
        const std::vector<QPoint> offsets = ArrowheadPixels(place.direction, shape);
        const std::vector<QPoint> rim = ArrowheadRim(offsets);
        const QRgb color = ArrowColor(place.lineColor, black);
        const auto mirror = [](const std::vector<QPoint> &points, const Image &image) {
            std::vector<QPoint> mirrored = points;
            for (QPoint &offset : mirrored)
                offset = QPoint(image.fx * offset.x(), image.fy * offset.y());
            return mirrored;
        };
        // The four rims first, then the four arrowheads, so that where the
        // images of one arrowhead overlap (near the axis or the mid-plane) none
        // cuts into another and the picture stays its own mirror image.
        for (const Image &image : images)
            area.drawArrowhead(imagePixel(place.pixel, image), {}, mirror(rim, image), color);
        for (const Image &image : images) {
            const QPoint pixel = imagePixel(place.pixel, image);
            area.drawArrowhead(pixel, mirror(offsets, image), {}, color);
            area.recordArrowhead(
                {QPointF(image.mirrorX ? AreaSize - place.exact.x() : place.exact.x(),
                         image.mirrorY ? AreaSize - place.exact.y() : place.exact.y()),
                 QPointF(image.fx * place.direction.x(), image.fy * place.direction.y()), shape,
                 color, group});
            drawnPixels.push_back(pixel);
        }
        ++group;
    };

    // Trace by trace, in the order traced.
    for (std::size_t first = 0; first < m_arrowPlaces.size();) {
        std::size_t last = first;
        while (last < m_arrowPlaces.size() &&
               m_arrowPlaces[last].trace == m_arrowPlaces[first].trace)
            ++last;
        const ArrowPlace *roomiest = nullptr;
        long long mostRoom = -1;
        bool drawn = false;
        for (std::size_t i = first; i < last; ++i) {
            const long long room = roomAt(m_arrowPlaces[i].pixel);
            if (room >= needed) {
                draw(m_arrowPlaces[i]);
                drawn = true;
            } else if (room > mostRoom) {
                mostRoom = room;
                roomiest = &m_arrowPlaces[i];
            }
        }
        if (!drawn && roomiest)
            draw(*roomiest);
        first = last;
    }
}

void FieldLineTracer::step(DrawingArea &area, const TraceSettings &settings)
{
    if (finished())
        return;

    m_lastHalfDistance = settings.halfDistance;
    if (opposite() && !m_startPlaced) {
        // The line's start point for the distance of its first step; both
        // halves start there.
        if (m_line < m_density.lastLine)
            m_traceX = settings.halfDistance;
        m_startX = m_traceX;
        m_startY = m_traceY;
        m_startPlaced = true;
    }

    const CoilPair coils{DrawnLoopRadius, settings.halfDistance, CurrentSense::Forward,
                         m_rightCoil};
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
                {AreaColumn(m_traceX), AreaRow(m_traceY)}, area, settings);
        return;
    }
    // The increments are doubles; the position sums them in extended precision.
    // Against the sums the same increments turned round (exactly).
    double dx = static_cast<double>(StepLength * m_fieldX / m);
    double dy = static_cast<double>(StepLength * m_fieldY / m);
    if (m_againstSums) {
        dx = -dx;
        dy = -dy;
    }
    const double xPrev = static_cast<double>(m_traceX);
    const long double xBefore = m_traceX;
    const long double yBefore = m_traceY;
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
    m_points.push_back({m_traceX, m_traceY, pixel, dx, dy, m_color});
    const auto end = [&](LineEnd how) { endLine(how, pixel, area, settings); };
    if (!(m_traceX * xPrev >= 0))
        end(LineEnd::MidPlane);
    else if (opposite() && !((m_traceX - m_startX) * (xBefore - m_startX) >= 0))
        end(LineEnd::CoilPlane);
    else if (opposite() && m_startY != 0 && !(m_traceY * yBefore >= 0))
        end(LineEnd::Axis);
    else if (!(y <= AreaSize))
        end(LineEnd::Bottom);
    else if (!(y >= 1))
        end(LineEnd::Top);
    else if (!(x >= 1))
        end(LineEnd::Left);
    else if (!(x <= AreaSize))
        end(LineEnd::Right);
    else if (!(m_steps <= StepLimit))
        end(LineEnd::StepLimit);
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

std::vector<TracedLine> DrawFieldLines(DrawingArea &area, int distancePosition, LineDensity density,
                                       const FieldLineOptions &options)
{
    FieldLineTracer tracer(DensityFor(density, distancePosition, options.rightCoil),
                           options.rightCoil, HalfDistance(distancePosition), options.kernel);
    TraceSettings settings{HalfDistance(distancePosition), options.greyLevels, area.background(),
                           options.lineWidth};
    settings.directionArrows = options.directionArrows;
    while (!tracer.finished())
        tracer.step(area, settings);
    return tracer.lines();
}

} // namespace koax
