// SPDX-License-Identifier: MIT
#include "pictures/drawing_area.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace koax {
namespace {

constexpr QRgb CoilDarkGrey = 0xff747474;  // (116, 116, 116)
constexpr QRgb CoilRed = 0xffd30101;       // (211, 1, 1)
constexpr QRgb CoilLightGrey = 0xffa7a7a7; // (167, 167, 167)
constexpr QRgb CoilBrightRed = 0xffff3535; // (255, 53, 53)

// The coil seen edge-on: four windings (odd columns, red) between grey stripes
// (even columns), and at each end a wire cross-section pattern of three rows
// that alternate grey and red, framed by solid grey rows.
QImage MakeCoilPicture()
{
    QImage picture(CoilPictureWidth, CoilPictureHeight, QImage::Format_RGB32);
    for (int row = 0; row < CoilPictureHeight; ++row) {
        const bool end = row < 7 || row > 200;
        const bool solidRow = end && (row < 7 ? row % 2 == 0 : row % 2 == 1);
        for (int column = 0; column < CoilPictureWidth; ++column) {
            const bool even = column % 2 == 0;
            QRgb color;
            if (solidRow)
                color = CoilDarkGrey;
            else if (end)
                color = even ? CoilDarkGrey : CoilRed;
            else
                color = even ? CoilLightGrey : CoilBrightRed;
            picture.setPixel(column, row, color);
        }
    }
    return picture;
}

// Where a coil picture with the given left edge lies in drawing-area pixels:
// columns left - 8 ... left, rows 198 ... 405.
QRect CoilPictureRect(int leftEdge)
{
    return QRect(leftEdge - CoilPictureEdgeOffset, CoilPictureRow, CoilPictureWidth,
                 CoilPictureHeight);
}

const QRect AreaRect(0, 0, AreaSize, AreaSize);

bool Dashed(PenStyle style)
{
    return style == PenStyle::Dashed || style == PenStyle::DashDotted ||
           style == PenStyle::ShortDashed;
}

// The square a current mark covers round its centre pixel.
QRect MarkRect(QPoint centre)
{
    return QRect(centre.x() - CurrentMarkRadius, centre.y() - CurrentMarkRadius,
                 2 * CurrentMarkRadius + 1, 2 * CurrentMarkRadius + 1);
}

constexpr QRgb MarkColor(MarkPixel pixel)
{
    return pixel == MarkPixel::Fill ? White : Black;
}

} // namespace

// Long dashes 8 on, 4 off; dash and dot 8 on, 3 off, 2 on, 3 off; short
// dashes 3 on, 3 off.
bool PenPatternOn(PenStyle style, std::int64_t k)
{
    switch (style) {
    case PenStyle::Dashed:
        return k % 12 < 8;
    case PenStyle::DashDotted: {
        const std::int64_t phase = k % 16;
        return phase < 8 || (phase >= 11 && phase < 13);
    }
    case PenStyle::ShortDashed:
        return k % 6 < 3;
    case PenStyle::Solid:
    case PenStyle::Dotted:
        break;
    }
    return true;
}

QPoint DrawingArea::currentMarkCentre(int leftEdge, bool upper)
{
    return QPoint(leftEdge - CoilPictureEdgeOffset + CoilPictureWidth / 2,
                  upper ? UpperMarkRow : LowerMarkRow);
}

QRect DrawingArea::coilFootprint(int leftEdge, bool withMarks)
{
    QRect rect = CoilPictureRect(leftEdge);
    if (withMarks)
        rect |= MarkRect(currentMarkCentre(leftEdge, true)) |
                MarkRect(currentMarkCentre(leftEdge, false));
    return rect;
}

DrawingArea::DrawingArea() : m_image(AreaSize, AreaSize, QImage::Format_RGB32)
{
    refresh();
}

const QImage &DrawingArea::coilPicture()
{
    static const QImage picture = MakeCoilPicture();
    return picture;
}

QRgb DrawingArea::pixel(int column, int row) const
{
    return m_image.pixel(column, row);
}

void DrawingArea::setBackground(Background background)
{
    m_background = background;
    refresh();
}

void DrawingArea::setCoilPicturesShown(bool shown)
{
    m_coilPicturesShown = shown;
    refresh();
}

void DrawingArea::placeCoilPictures(int leftPictureEdge, int rightPictureEdge)
{
    if (!m_coilPicturesShown) {
        m_leftEdge = leftPictureEdge;
        m_rightEdge = rightPictureEdge;
        return;
    }
    const QRect oldLeft = footprint(m_leftEdge);
    const QRect oldRight = footprint(m_rightEdge);
    const bool leftMoves = leftPictureEdge != m_leftEdge;
    const bool rightMoves = rightPictureEdge != m_rightEdge;
    m_leftEdge = leftPictureEdge;
    m_rightEdge = rightPictureEdge;
    // A moved picture repaints its old and its new place, from the background up.
    if (leftMoves || rightMoves)
        m_record.items.emplace_back(CoilPlacement{m_leftEdge, m_rightEdge, m_marks});
    if (leftMoves) {
        repaint(oldLeft);
        repaint(footprint(m_leftEdge));
    }
    if (rightMoves) {
        repaint(oldRight);
        repaint(footprint(m_rightEdge));
    }
}

void DrawingArea::setCurrentMarks(std::optional<CurrentMarks> marks)
{
    if (marks == m_marks)
        return;
    // The larger of the old and the new places: the marks reach beyond the
    // pictures.
    const QRect oldLeft = footprint(m_leftEdge);
    const QRect oldRight = footprint(m_rightEdge);
    m_marks = marks;
    m_record.items.emplace_back(CoilPlacement{m_leftEdge, m_rightEdge, m_marks});
    repaint(oldLeft | footprint(m_leftEdge));
    repaint(oldRight | footprint(m_rightEdge));
}

void DrawingArea::refresh()
{
    repaint(AreaRect);
    m_record.background = m_background;
    m_record.leftEdge = m_leftEdge;
    m_record.rightEdge = m_rightEdge;
    m_record.coilPictures = m_coilPicturesShown;
    m_record.marks = m_marks;
    m_record.items.clear();
}

void DrawingArea::repaint(const QRect &rect)
{
    const QRect clipped = rect & AreaRect;
    if (clipped.isEmpty())
        return;
    const QRgb background = m_background == Background::White ? White : Black;
    for (int row = clipped.top(); row <= clipped.bottom(); ++row) {
        QRgb *line = reinterpret_cast<QRgb *>(m_image.scanLine(row));
        std::fill(line + clipped.left(), line + clipped.right() + 1, background);
    }
    // The left picture first, the right one above it; where they overlap (small
    // distances) both show the same pattern, since their edges differ by an even
    // number of columns.
    for (const int edge : {m_leftEdge, m_rightEdge}) {
        if (!m_coilPicturesShown)
            break;
        const QRect picture = CoilPictureRect(edge);
        const QRect part = picture & clipped;
        for (int row = part.top(); row <= part.bottom(); ++row) {
            const QRgb *source =
                reinterpret_cast<const QRgb *>(coilPicture().constScanLine(row - picture.top()));
            QRgb *line = reinterpret_cast<QRgb *>(m_image.scanLine(row));
            for (int column = part.left(); column <= part.right(); ++column)
                line[column] = source[column - picture.left()];
        }
    }
    // The current marks over both pictures, the left coil's first; they go
    // with the pictures.
    if (m_marks && m_coilPicturesShown) {
        const std::pair<int, CurrentSense> coils[] = {{m_leftEdge, m_marks->left},
                                                      {m_rightEdge, m_marks->right}};
        for (const auto &[edge, sense] : coils)
            for (const bool upper : {true, false}) {
                // Out of the drawing above the axis for a forward coil, into it below.
                const bool out = CurrentOutOfDrawingAboveAxis(sense) == upper;
                const QPoint centre = currentMarkCentre(edge, upper);
                const QRect part = MarkRect(centre) & clipped;
                for (int row = part.top(); row <= part.bottom(); ++row) {
                    QRgb *line = reinterpret_cast<QRgb *>(m_image.scanLine(row));
                    for (int column = part.left(); column <= part.right(); ++column) {
                        const MarkPixel pixel =
                            CurrentMarkPixel(column - centre.x(), row - centre.y(), out);
                        if (pixel != MarkPixel::None)
                            line[column] = MarkColor(pixel);
                    }
                }
            }
    }
    m_changed |= clipped;
}

void DrawingArea::drawArrowhead(QPoint pixel, const std::vector<QPoint> &offsets,
                                const std::vector<QPoint> &rim, QRgb color)
{
    const QRgb background = m_background == Background::White ? White : Black;
    for (const QPoint &offset : rim)
        setPixel(pixel.x() + offset.x(), pixel.y() + offset.y(), background);
    for (const QPoint &offset : offsets)
        setPixel(pixel.x() + offset.x(), pixel.y() + offset.y(), color);
}

void DrawingArea::recordArrowhead(const VectorArrow &arrow)
{
    VectorArrow recorded = arrow;
    recorded.color |= 0xff000000u;
    m_record.items.emplace_back(recorded);
}

// Most pixels lie outside both bands of rows the marks take (looking at each
// mark for every pixel took a third of a picture with marks).
bool DrawingArea::inMarkRows(int row)
{
    static_assert(!CurrentMarkCovers(0, CurrentMarkRadius + 1));
    return std::abs(row - UpperMarkRow) <= CurrentMarkRadius ||
           std::abs(row - LowerMarkRow) <= CurrentMarkRadius;
}

bool DrawingArea::underMark(int column, int row) const
{
    for (const int edge : {m_leftEdge, m_rightEdge})
        for (const bool upper : {true, false}) {
            const QPoint centre = currentMarkCentre(edge, upper);
            if (CurrentMarkCovers(column - centre.x(), row - centre.y()))
                return true;
        }
    return false;
}

void DrawingArea::setPixel(int column, int row, QRgb color)
{
    if (column < 0 || column >= AreaSize || row < 0 || row >= AreaSize)
        return;
    if (m_marks && m_coilPicturesShown && inMarkRows(row) && underMark(column, row))
        return;
    reinterpret_cast<QRgb *>(m_image.scanLine(row))[column] = color | 0xff000000u;
    // Most pixels of a line lie in the part changed already (a union for
    // every pixel took 3 % of the time of a field-line picture).
    if (column < m_changed.left() || column > m_changed.right() || row < m_changed.top() ||
        row > m_changed.bottom())
        m_changed |= QRect(column, row, 1, 1);
}

void DrawingArea::moveTo(int column, int row)
{
    moveTo(column, row, QPointF(column, row));
}

void DrawingArea::moveTo(int column, int row, QPointF exact)
{
    m_patternStep = 0;
    m_penColumn = column;
    m_penRow = row;
    m_penExact = exact;
}

void DrawingArea::lineTo(int column, int row)
{
    lineTo(column, row, QPointF(column, row));
}

void DrawingArea::lineTo(int column, int row, QPointF exact)
{
    const QPoint from(m_penColumn, m_penRow);
    const std::int64_t fromStep = m_patternStep;
    drawLine(column, row);
    recordLine(exact, from, fromStep);
}

void DrawingArea::recordLine(QPointF exact, QPoint from, std::int64_t fromStep)
{
    const QPointF start = m_penExact;
    m_penExact = exact;
    const QPoint to(m_penColumn, m_penRow);
    const bool patterned = m_penStyle != PenStyle::Solid;
    // A line that goes on from where the last one of the same pen ended
    // extends its polyline, so that curves stay one smooth path. A move
    // restarts a dashed pattern (its count is 0 there until a line advances
    // it): a dashed line from there begins a polyline of its own.
    const bool restarted = Dashed(m_penStyle) && fromStep == 0;
    if (!m_record.items.empty() && !restarted) {
        if (auto *last = std::get_if<VectorStroke>(&m_record.items.back());
            last && !last->mirrored && last->color == m_penColor && last->width == m_penWidth &&
            last->style == m_penStyle && last->points.back() == start &&
            (!patterned || last->pixels.back() == from)) {
            last->points.push_back(exact);
            if (patterned)
                last->pixels.push_back(to);
            return;
        }
    }
    VectorStroke stroke{m_penColor, m_penWidth, m_penStyle, false, {start, exact}};
    if (patterned) {
        stroke.pixels = {from, to};
        stroke.patternStart = fromStep;
    }
    m_record.items.emplace_back(std::move(stroke));
}

void DrawingArea::recordTracedStep(QPointF exact, QRgb color, bool firstOfLine, int width)
{
    color |= 0xff000000u;
    if (!firstOfLine && !m_record.items.empty()) {
        if (auto *last = std::get_if<VectorStroke>(&m_record.items.back());
            last && last->mirrored) {
            if (last->color == color && last->width == width) {
                last->points.push_back(exact);
                return;
            }
            const QPointF previous = last->points.back();
            m_record.items.emplace_back(
                VectorStroke{color, width, PenStyle::Solid, true, {previous, exact}});
            return;
        }
    }
    m_record.items.emplace_back(VectorStroke{color, width, PenStyle::Solid, true, {exact}});
}

void DrawingArea::drawLine(int column, int row)
{
    // Bresenham: along the major axis (x when |dx| >= |dy|) one pixel per step,
    // t = 0 ... n - 1 with n = max(|dx|, |dy|), so the end point is left out; the
    // minor coordinate is the exact one rounded to nearest, a half towards the
    // start point, which is what the incremental form with the test "error > 0"
    // produces. The closed form lets a clipped line visit only the steps whose
    // major coordinate lies in the area, however far off the ends are.
    //
    // Dotted pen: the steps alternate on (pen colour) and off (brush colour),
    // starting on at the start point of every line. Width 2: each step adds a
    // second pixel below it (x-major lines, diagonals included) or to its right
    // (y-major lines); width 3 one more above it or to its left, so that the
    // line is centred on the thin one.
    const int x0 = m_penColumn;
    const int y0 = m_penRow;
    m_penColumn = column;
    m_penRow = row;
    const std::int64_t patternStart = m_patternStep;

    const std::int64_t dx = std::int64_t{column} - x0;
    const std::int64_t dy = std::int64_t{row} - y0;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t major = xMajor ? std::llabs(dx) : std::llabs(dy);
    const std::int64_t minor = xMajor ? std::llabs(dy) : std::llabs(dx);
    if (major == 0)
        return;
    const int majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const auto unsignedMajor = static_cast<std::uint64_t>(major);
    const auto unsignedMinor = static_cast<std::uint64_t>(minor);
    m_patternStep += major;
    const std::int64_t majorStart = xMajor ? x0 : y0;
    const std::int64_t minorStart = xMajor ? y0 : x0;

    // Steps whose major coordinate majorStart + t * majorSign lies in 0 ... 599.
    std::int64_t first = 0;
    std::int64_t last = major - 1;
    if (majorSign > 0) {
        first = std::max(first, -majorStart);
        last = std::min(last, AreaSize - 1 - majorStart);
    } else {
        first = std::max(first, majorStart - (AreaSize - 1));
        last = std::min(last, majorStart);
    }

    for (std::int64_t t = first; t <= last; ++t) {
        // offset = floor((2 t minor + major - 1) / (2 major)), in parts that
        // cannot overflow for any pair of int end points.
        const std::uint64_t product = static_cast<std::uint64_t>(t) * unsignedMinor;
        const std::uint64_t remainder = product % unsignedMajor;
        const std::int64_t offset = static_cast<std::int64_t>(product / unsignedMajor) +
                                    (2 * remainder > unsignedMajor ? 1 : 0);
        const int a = static_cast<int>(majorStart + t * majorSign);
        const std::int64_t b64 = minorStart + offset * minorSign;
        if (b64 < -1 || b64 > AreaSize)
            continue;
        const int b = static_cast<int>(b64);
        if (Dashed(m_penStyle) && !PenPatternOn(m_penStyle, patternStart + t))
            continue;
        const QRgb color = m_penStyle == PenStyle::Dotted && t % 2 == 1 ? m_brushColor : m_penColor;
        if (xMajor) {
            if (m_penWidth == 3)
                setPixel(a, b - 1, color);
            setPixel(a, b, color);
            if (m_penWidth >= 2)
                setPixel(a, b + 1, color);
        } else {
            if (m_penWidth == 3)
                setPixel(b - 1, a, color);
            setPixel(b, a, color);
            if (m_penWidth >= 2)
                setPixel(b + 1, a, color);
        }
    }
}

void DrawingArea::drawMark(int column, int row, QPointF exact, double radius)
{
    const int reach = static_cast<int>(radius);
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (dx * dx + dy * dy <= radius * radius)
                setPixel(column + dx, row + dy, m_penColor);
    m_record.items.emplace_back(VectorMark{m_penColor | 0xff000000u, exact, radius});
}

QRect DrawingArea::takeChangedRect()
{
    const QRect changed = m_changed;
    m_changed = QRect();
    return changed;
}

} // namespace koax
