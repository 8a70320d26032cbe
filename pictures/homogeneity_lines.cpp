// SPDX-License-Identifier: MIT
#include "pictures/homogeneity_lines.h"

#include "field/pixel_scale.h"
#include "pictures/homogeneity_style.h"
#include "pictures/pattern_pieces.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRegion>

#include <algorithm>
#include <array>
#include <cmath>

namespace koax {

namespace {

// The plate round a label's letters, and its distance from its line.
constexpr int Padding = 1;
constexpr int PaddingAbove = 2;
constexpr int Gap = 2;
constexpr int LabelInset = 2;
// How far the other lines keep from a label that stands on its own line.
constexpr int OnLineClearance = 3;

QPointF Pixel(PlanePoint point, int axisRow)
{
    return QPointF(CentreColumn + point.x * PixelsPerRadius, axisRow - point.y * PixelsPerRadius);
}

// How many pixels of a level's lines fall in any rectangle of the area: a
// table of sums over the pixels the lines pass through.
class LinePixels
{
public:
    void add(const std::vector<Contour> &contours, int axisRow)
    {
        std::vector<unsigned char> marked(AreaSize * AreaSize, 0);
        const auto mark = [&marked](QPointF p) {
            const int x = static_cast<int>(std::floor(p.x()));
            const int y = static_cast<int>(std::floor(p.y()));
            if (x >= 0 && y >= 0 && x < AreaSize && y < AreaSize)
                marked[static_cast<std::size_t>(y) * AreaSize + x] = 1;
        };
        for (const Contour &contour : contours)
            for (std::size_t k = 0; k < contour.size(); ++k) {
                const QPointF a = Pixel(contour[k], axisRow);
                const QPointF b = k + 1 < contour.size() ? Pixel(contour[k + 1], axisRow) : a;
                const int steps = static_cast<int>(
                    std::ceil(std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()))));
                for (int s = 0; s <= steps; ++s)
                    mark(steps == 0 ? a : a + (b - a) * (static_cast<double>(s) / steps));
            }
        m_sums.assign(static_cast<std::size_t>(AreaSize + 1) * (AreaSize + 1), 0);
        for (int y = 0; y < AreaSize; ++y)
            for (int x = 0; x < AreaSize; ++x)
                at(x + 1, y + 1) = marked[static_cast<std::size_t>(y) * AreaSize + x] +
                                   at(x, y + 1) + at(x + 1, y) - at(x, y);
    }

    int count(const QRect &box) const
    {
        const QRect inside = box.intersected(QRect(0, 0, AreaSize, AreaSize));
        if (inside.isEmpty())
            return 0;
        const int x0 = inside.left(), y0 = inside.top();
        const int x1 = inside.right() + 1, y1 = inside.bottom() + 1;
        return get(x1, y1) - get(x0, y1) - get(x1, y0) + get(x0, y0);
    }

private:
    int &at(int x, int y) { return m_sums[static_cast<std::size_t>(y) * (AreaSize + 1) + x]; }
    int get(int x, int y) const { return m_sums[static_cast<std::size_t>(y) * (AreaSize + 1) + x]; }
    std::vector<int> m_sums;
};

// The distance from a box of pixels to a point, 0 inside or on its edge.
double DistanceTo(const QRect &box, QPointF p)
{
    const double dx = std::max({box.left() - p.x(), 0.0, p.x() - (box.right() + 1)});
    const double dy = std::max({box.top() - p.y(), 0.0, p.y() - (box.bottom() + 1)});
    return std::hypot(dx, dy);
}

QColor BackgroundColour(Background background)
{
    return background == Background::Black ? QColor(Qt::black) : QColor(Qt::white);
}

// A dashed or dotted level's lines as their dashes, solid pieces of the
// lines, the same on the screen and in vector pictures (a pen's own pattern
// is counted along the rows or columns by the screen's rasteriser and along
// the path by others, and the two drift apart where a line is steep). The
// pattern is counted in the pixels whose centres each segment passes along
// its major axis, as the raster engine counts Qt's patterns for a one-pixel
// pen: dashes 4 on, 2 off, dots 1 on, 2 off; a wider pen's in its width,
// with the square caps a wide dash has (5 on, 1 off; 2 on, 1 off).
QPainterPath ContourDashes(const std::vector<Contour> &contours, Qt::PenStyle style, int width,
                           int axisRow)
{
    const bool dots = style == Qt::DotLine;
    const int on = width == 1 ? (dots ? 1 : 4) : (dots ? 2 : 5) * width;
    const int period = on + (width == 1 ? 2 : width);
    const PatternOn pattern = [on, period](std::int64_t step, std::int64_t) {
        return step % period < on;
    };
    QPainterPath dashes;
    for (const Contour &contour : contours) {
        QPolygonF line;
        line.reserve(static_cast<qsizetype>(contour.size()));
        for (const PlanePoint &point : contour)
            line << Pixel(point, axisRow);
        for (const QPolygonF &piece : CentrePatternPieces(line, pattern)) {
            dashes.moveTo(piece.front());
            for (qsizetype k = 1; k < piece.size(); ++k)
                dashes.lineTo(piece[k]);
        }
    }
    return dashes;
}

} // namespace

std::vector<HomogeneityLabel> PlaceHomogeneityLabels(const std::vector<HomogeneityLevel> &levels,
                                                     const HomogeneityLook &look, const QFont &font)
{
    const std::size_t count = std::min(levels.size(), ContourStyles.size());
    std::vector<LinePixels> pixels(count);
    for (std::size_t i = 0; i < count; ++i)
        pixels[i].add(levels[i].contours, look.axisRow);

    const QFontMetrics metrics(font);
    const QRect area(LabelInset, LabelInset, AreaSize - 2 * LabelInset, AreaSize - 2 * LabelInset);
    // A level between two others has its room only between their lines, so
    // the middle levels choose first; the innermost level, with the region
    // round the centre to itself, last.
    std::vector<std::size_t> order;
    for (std::size_t i = 1; i + 1 < count; ++i)
        order.push_back(i);
    if (count > 1)
        order.push_back(count - 1);
    if (count > 0)
        order.push_back(0);
    std::vector<HomogeneityLabel> labels;
    for (const std::size_t i : order) {
        const QString text = QString::fromLatin1(ContourStyles[i].label);
        // The plate holds the letters' own box: the lines lie closer than a
        // line of text is high between the coils.
        const QSize size =
            metrics.tightBoundingRect(text).size() + QSize(2 * Padding, 2 * PaddingAbove);
        // The line's points, those above the axis and near the mid-plane
        // first: the labels stand where the region is widest across the axis.
        std::vector<QPointF> points;
        for (const Contour &contour : levels[i].contours)
            for (const PlanePoint &point : contour)
                points.push_back(Pixel(point, look.axisRow));
        std::stable_sort(points.begin(), points.end(), [&look](QPointF a, QPointF b) {
            const auto rank = [&look](QPointF p) {
                return (p.y() > look.axisRow ? 1000.0 : 0.0) + std::abs(p.x() - CentreColumn);
            };
            return rank(a) < rank(b);
        });
        // Beside the point: above or below it, to its right or its left, at
        // a corner of the plate or at the middle of a side.
        const auto boxesAt = [size](QPointF p) {
            const int x = static_cast<int>(std::lround(p.x()));
            const int y = static_cast<int>(std::lround(p.y()));
            const int w = size.width(), h = size.height();
            return std::array<QRect, 8>{QRect(QPoint(x + Gap, y - Gap - h), size),
                                        QRect(QPoint(x - Gap - w, y - Gap - h), size),
                                        QRect(QPoint(x + Gap, y + Gap + 1), size),
                                        QRect(QPoint(x - Gap - w, y + Gap + 1), size),
                                        QRect(QPoint(x - w / 2, y - Gap - h), size),
                                        QRect(QPoint(x - w / 2, y + Gap + 1), size),
                                        QRect(QPoint(x + Gap + 1, y - h / 2), size),
                                        QRect(QPoint(x - Gap - w, y - h / 2), size)};
        };
        // How strictly a place is chosen, strictest first: beside its line,
        // clear of every line, its own too, and farther from every other
        // line than from its own; then its own line may pass under it; then
        // on its own line, which it cuts as a map's contour labels do, with
        // the other lines a few pixels off, then with them just clear of it;
        // then only clear of the other lines; last, anywhere apart from the
        // other labels.
        enum class Strictness { NoLine, Nearest, OnItsLine, OnItsLineClose, NoOtherLine, Apart };
        // The plate's distance to its own line is at most its distance to
        // the point it stands at; no other line comes as near (a pixel of a
        // line holds its points within half a pixel of where they are
        // looked at, hence the pixel more).
        const auto free = [&](const QRect &box, QPointF point, Strictness strictness) {
            if (!area.contains(box))
                return false;
            for (const HomogeneityLabel &other : labels)
                if (other.box.adjusted(-Gap, -Gap, Gap, Gap).intersects(box))
                    return false;
            for (const QRect &clear : look.keepClear)
                if (clear.intersects(box))
                    return false;
            if (strictness == Strictness::Apart)
                return true;
            if (strictness == Strictness::NoLine && pixels[i].count(box) > 0)
                return false;
            const int reach = strictness == Strictness::NoOtherLine ? 1
                              : strictness == Strictness::OnItsLine
                                  ? OnLineClearance
                                  : static_cast<int>(std::ceil(DistanceTo(box, point))) + 1;
            const QRect around = box.adjusted(-reach, -reach, reach, reach);
            for (std::size_t j = 0; j < count; ++j)
                if (j != i && pixels[j].count(around) > 0)
                    return false;
            return true;
        };
        bool placed = false;
        for (const Strictness strictness :
             {Strictness::NoLine, Strictness::Nearest, Strictness::OnItsLine,
              Strictness::OnItsLineClose, Strictness::NoOtherLine, Strictness::Apart}) {
            for (const QPointF &point : points) {
                // On the line: the point at the plate's middle, or a quarter
                // of its width in from either end.
                const int x = static_cast<int>(std::lround(point.x()));
                const int top = static_cast<int>(std::lround(point.y())) - size.height() / 2;
                const int w = size.width();
                const std::array<QRect, 3> onLine{QRect(QPoint(x - w / 2, top), size),
                                                  QRect(QPoint(x - w / 4, top), size),
                                                  QRect(QPoint(x - 3 * w / 4, top), size)};
                const std::array<QRect, 8> beside = boxesAt(point);
                const bool on =
                    strictness == Strictness::OnItsLine || strictness == Strictness::OnItsLineClose;
                const std::vector<QRect> boxes =
                    on ? std::vector<QRect>(onLine.begin(), onLine.end())
                       : std::vector<QRect>(beside.begin(), beside.end());
                for (const QRect &box : boxes)
                    if (free(box, point, strictness)) {
                        labels.push_back({i, text, box, point});
                        placed = true;
                        break;
                    }
                if (placed)
                    break;
            }
            if (placed)
                break;
        }
    }
    std::sort(
        labels.begin(), labels.end(),
        [](const HomogeneityLabel &a, const HomogeneityLabel &b) { return a.level < b.level; });
    return labels;
}

void PaintHomogeneityLines(QPainter &painter, const std::vector<HomogeneityLevel> &levels,
                           const HomogeneityLook &look, const QFont &font)
{
    PaintHomogeneityLines(painter, levels, look, PlaceHomogeneityLabels(levels, look, font), font);
}

void PaintHomogeneityLines(QPainter &painter, const std::vector<HomogeneityLevel> &levels,
                           const HomogeneityLook &look, const std::vector<HomogeneityLabel> &labels,
                           const QFont &font)
{
    const std::size_t count = std::min(levels.size(), ContourStyles.size());
    const QColor background = BackgroundColour(look.background);
    const QColor contrast =
        look.background == Background::Black ? QColor(Qt::white) : QColor(Qt::black);
    const int width = std::max(1, look.lineWidth);
    const auto polylines = [&](std::size_t i, const QPen &pen) {
        painter.setPen(pen);
        for (const Contour &contour : levels[i].contours) {
            QPolygonF line;
            line.reserve(static_cast<qsizetype>(contour.size()));
            for (const PlanePoint &point : contour)
                line << Pixel(point, look.axisRow);
            painter.drawPolyline(line);
        }
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (!look.keepClear.empty()) {
        QRegion open(0, 0, AreaSize, AreaSize);
        for (const QRect &clear : look.keepClear)
            open -= clear;
        painter.setClipRegion(open, Qt::IntersectClip);
    }
    // A rim of the background under every line first, then the grey lines,
    // so that no rim cuts another level's line.
    for (std::size_t i = 0; i < count; ++i)
        polylines(i, QPen(background, width + 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    for (std::size_t i = 0; i < count; ++i) {
        if (ContourStyles[i].pen == Qt::SolidLine) {
            polylines(i, QPen(ContourGrey(), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            continue;
        }
        painter.setPen(QPen(ContourGrey(), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(
            ContourDashes(levels[i].contours, ContourStyles[i].pen, width, look.axisRow));
    }
    painter.setFont(font);
    const QFontMetrics metrics(font);
    for (const HomogeneityLabel &label : labels) {
        painter.fillRect(label.box, background);
        painter.setPen(contrast);
        const QRect letters = metrics.tightBoundingRect(label.text);
        painter.drawText(QPoint(label.box.left() + Padding - letters.left(),
                                label.box.top() + PaddingAbove - letters.top()),
                         label.text);
    }
    painter.restore();
}

} // namespace koax
