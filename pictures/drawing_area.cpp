// SPDX-License-Identifier: MIT
#include "pictures/drawing_area.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <unordered_set>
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

// The geometry of a traced step as the record draws it: the segment from the
// point before to its point at the line's width (a step without a segment,
// from a = b). Positions compare by their bits: a step drawn again is the same
// computation, bit for bit.
struct StepKey {
    std::uint64_t ax, ay, bx, by;
    int width;
    bool operator==(const StepKey &) const = default;
};

StepKey KeyOf(QPointF a, QPointF b, int width)
{
    return {std::bit_cast<std::uint64_t>(a.x()), std::bit_cast<std::uint64_t>(a.y()),
            std::bit_cast<std::uint64_t>(b.x()), std::bit_cast<std::uint64_t>(b.y()), width};
}

// An arrowhead's place, direction and size.
struct ArrowKey {
    std::uint64_t cx, cy, dx, dy, length, halfWidth;
    bool operator==(const ArrowKey &) const = default;
};

ArrowKey KeyOf(const VectorArrow &arrow)
{
    return {std::bit_cast<std::uint64_t>(arrow.centre.x()),
            std::bit_cast<std::uint64_t>(arrow.centre.y()),
            std::bit_cast<std::uint64_t>(arrow.direction.x()),
            std::bit_cast<std::uint64_t>(arrow.direction.y()),
            std::bit_cast<std::uint64_t>(arrow.shape.length),
            std::bit_cast<std::uint64_t>(arrow.shape.halfWidth)};
}

std::size_t Mix(std::size_t seed, std::uint64_t value)
{
    // The 64-bit finaliser of MurmurHash3 on the running sum.
    std::uint64_t h = seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    return static_cast<std::size_t>(h);
}

struct KeyHash {
    std::size_t operator()(const StepKey &k) const
    {
        return Mix(Mix(Mix(Mix(static_cast<std::size_t>(k.width), k.ax), k.ay), k.bx), k.by);
    }
    std::size_t operator()(const ArrowKey &k) const
    {
        return Mix(Mix(Mix(Mix(Mix(Mix(0, k.cx), k.cy), k.dx), k.dy), k.length), k.halfWidth);
    }
};

// The pixels a traced step's recorded position may round to: the tracer
// plots its last step one pixel beyond the area's edges at most; a margin of
// two either way.
constexpr int StepGridMargin = 2;
constexpr int StepGridSize = AreaSize + 2 * StepGridMargin;

// Repeats are left out while the record grows once it holds this many traced
// points more than twice those it kept the last time (more than a picture).
constexpr std::size_t RepeatCheckFloor = std::size_t{1} << 18;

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
    m_mayHoldRepeats = false;
    m_tracedPoints = 0;
    m_tracedPointsKept = 0;
    m_arrowsRecorded = 0;
    m_stepsBeforeRecord = m_steps;
    m_stepsBeforeDrop = m_steps;
}

const VectorRecord &DrawingArea::vectorRecord() const
{
    if (m_mayHoldRepeats)
        dropRedrawn();
    return m_record;
}

void DrawingArea::noteTracedStep(QPointF exact, bool firstOfLine)
{
    if (++m_steps == 0) {
        // The count went round (after 2^32 steps): it tells nothing of the
        // steps before.
        std::fill(m_stepOnPixel.begin(), m_stepOnPixel.end(), 0);
        m_steps = 1;
        m_stepsBeforeRecord = 0;
        m_stepsBeforeDrop = 0;
        m_mayHoldRepeats = true;
    }
    // The nearest pixel, moved into the grid: a conversion of a value not
    // below 0 rounds down.
    const double column = exact.x() + (0.5 + StepGridMargin);
    const double row = exact.y() + (0.5 + StepGridMargin);
    if (!(column >= 0 && column < StepGridSize && row >= 0 && row < StepGridSize)) {
        m_mayHoldRepeats = true;
        return;
    }
    if (m_stepOnPixel.empty())
        m_stepOnPixel.assign(std::size_t{StepGridSize} * StepGridSize, 0);
    std::uint32_t &last = m_stepOnPixel[static_cast<std::size_t>(row) * StepGridSize +
                                        static_cast<std::size_t>(column)];
    // The step just before, on the same line, noted since repeats were last
    // left out: its own look at the pixel covers this one's.
    const bool stepBefore = !firstOfLine && last == m_steps - 1 && last > m_stepsBeforeDrop;
    if (last > m_stepsBeforeRecord && !stepBefore)
        m_mayHoldRepeats = true;
    last = m_steps;
}

// A later step draws the same pixels as an earlier one with the same segment
// (in its own colour, over it), so the earlier one shows nowhere: walking the
// record from its end, every segment of a traced polyline that a later one
// repeats is left out, the polyline split round it (a piece that begins after
// a gap begins at the point before, as a polyline that goes on in another
// colour does). A polyline of a single step goes where a later step lies on
// its point. Everything else stays as it was, in its order.
void DrawingArea::dropRedrawn() const
{
    m_mayHoldRepeats = false;
    m_stepsBeforeDrop = m_steps;
    std::vector<VectorItem> &items = m_record.items;
    std::unordered_set<StepKey, KeyHash> laterSteps;
    std::unordered_set<ArrowKey, KeyHash> laterArrows;
    laterSteps.reserve(2 * m_tracedPoints);
    std::vector<std::vector<bool>> keptSegments(items.size());
    std::vector<bool> keptItem(items.size(), true);
    bool dropped = false;
    for (std::size_t k = items.size(); k-- > 0;) {
        if (const auto *arrow = std::get_if<VectorArrow>(&items[k])) {
            keptItem[k] = laterArrows.insert(KeyOf(*arrow)).second;
            dropped |= !keptItem[k];
            continue;
        }
        const auto *stroke = std::get_if<VectorStroke>(&items[k]);
        if (!stroke || !stroke->mirrored)
            continue;
        const std::vector<QPointF> &p = stroke->points;
        const int width = stroke->width;
        std::vector<bool> &kept = keptSegments[k];
        kept.assign(p.size(), true);
        if (p.size() == 1) {
            kept[0] = !laterSteps.contains(KeyOf(p[0], p[0], width));
            dropped |= !kept[0];
        }
        bool any = p.size() == 1 && kept[0];
        for (std::size_t i = 1; i < p.size(); ++i) {
            kept[i] = !laterSteps.contains(KeyOf(p[i - 1], p[i], width));
            dropped |= !kept[i];
            any |= kept[i];
        }
        keptItem[k] = any;
        for (std::size_t i = stroke->continued ? 1 : 0; i < p.size(); ++i)
            laterSteps.insert(KeyOf(p[i], p[i], width));
        for (std::size_t i = 1; i < p.size(); ++i)
            laterSteps.insert(KeyOf(p[i - 1], p[i], width));
    }
    if (!dropped) {
        m_tracedPointsKept = m_tracedPoints;
        return;
    }
    std::vector<VectorItem> left;
    left.reserve(items.size());
    m_tracedPoints = 0;
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (!keptItem[k])
            continue;
        auto *stroke = std::get_if<VectorStroke>(&items[k]);
        const std::vector<bool> &kept = keptSegments[k];
        if (!stroke || !stroke->mirrored ||
            std::all_of(kept.begin(), kept.end(), std::identity{})) {
            if (stroke && stroke->mirrored)
                m_tracedPoints += stroke->points.size();
            left.push_back(std::move(items[k]));
            continue;
        }
        // The runs of kept segments, each from the point before its first.
        const std::vector<QPointF> &p = stroke->points;
        for (std::size_t i = 1; i < p.size();) {
            if (!kept[i]) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < p.size() && kept[end])
                ++end;
            VectorStroke piece{stroke->color,
                               stroke->width,
                               stroke->style,
                               true,
                               std::vector<QPointF>(p.begin() + static_cast<std::ptrdiff_t>(i - 1),
                                                    p.begin() + static_cast<std::ptrdiff_t>(end)),
                               i > 1 || stroke->continued};
            m_tracedPoints += piece.points.size();
            left.emplace_back(std::move(piece));
            i = end;
        }
    }
    items = std::move(left);
    m_tracedPointsKept = m_tracedPoints;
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
    // One drawn again is recorded while the first is still there.
    if (m_arrowsRecorded++ > 0)
        m_mayHoldRepeats = true;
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
    noteTracedStep(exact, firstOfLine);
    // Between lines, a record grown well beyond a picture is freed of its
    // repeats (each "Zeichnen" over the picture adds one).
    if (firstOfLine && m_mayHoldRepeats &&
        m_tracedPoints > 2 * m_tracedPointsKept + RepeatCheckFloor)
        dropRedrawn();
    if (!firstOfLine && !m_record.items.empty()) {
        if (auto *last = std::get_if<VectorStroke>(&m_record.items.back());
            last && last->mirrored) {
            ++m_tracedPoints;
            if (last->color == color && last->width == width) {
                last->points.push_back(exact);
                return;
            }
            const QPointF previous = last->points.back();
            m_record.items.emplace_back(
                VectorStroke{color, width, PenStyle::Solid, true, {previous, exact}, true});
            ++m_tracedPoints;
            return;
        }
    }
    m_record.items.emplace_back(VectorStroke{color, width, PenStyle::Solid, true, {exact}});
    ++m_tracedPoints;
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

void DrawingArea::drawRing(int column, int row, double inner, double outer)
{
    const int reach = static_cast<int>(outer);
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const int squared = dx * dx + dy * dy;
            if (squared >= inner * inner && squared <= outer * outer)
                setPixel(column + dx, row + dy, m_penColor);
        }
    m_record.items.emplace_back(
        VectorRing{m_penColor | 0xff000000u, QPointF(column, row), inner, outer});
}

QRect DrawingArea::takeChangedRect()
{
    const QRect changed = m_changed;
    m_changed = QRect();
    return changed;
}

} // namespace koax
