// SPDX-License-Identifier: MIT
#include "pictures/vector_picture.h"

#include "pictures/pattern_pieces.h"
#include "pictures/picture_scene.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <optional>

namespace koax {
namespace {

QColor Colour(QRgb rgb)
{
    return QColor::fromRgb(rgb);
}

QColor BackgroundColour(Background background)
{
    return background == Background::Black ? Qt::black : Qt::white;
}

// The coil picture as rectangles of one colour each: every column's runs of
// equal pixels, so that a printer draws them sharp at any size.
void PaintCoil(QPainter &painter, int leftEdge)
{
    const QImage &coil = DrawingArea::coilPicture();
    const int left = leftEdge - CoilPictureEdgeOffset;
    for (int column = 0; column < coil.width(); ++column) {
        int start = 0;
        for (int row = 1; row <= coil.height(); ++row) {
            if (row < coil.height() && coil.pixel(column, row) == coil.pixel(column, start))
                continue;
            painter.fillRect(QRectF(left + column, CoilPictureRow + start, 1, row - start),
                             Colour(coil.pixel(column, start)));
            start = row;
        }
    }
}

// A current mark as circles and lines about the centre of its centre pixel:
// the white disc in its black ring, and the dot or the cross.
void PaintMark(QPainter &painter, QPoint centrePixel, bool outOfDrawing)
{
    const QPointF centre = QPointF(centrePixel) + QPointF(0.5, 0.5);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double ringRadius = MarkOuterRadius - MarkRingWidth / 2;
    painter.setPen(QPen(Qt::black, MarkRingWidth));
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, ringRadius, ringRadius);
    if (outOfDrawing) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(centre, MarkDotRadius, MarkDotRadius);
    } else {
        QPen cross(Qt::black, 1.2);
        cross.setCapStyle(Qt::FlatCap);
        painter.setPen(cross);
        const double a = MarkCrossHalf;
        painter.drawLine(centre + QPointF(-a, -a), centre + QPointF(a, a));
        painter.drawLine(centre + QPointF(-a, a), centre + QPointF(a, -a));
    }
    painter.restore();
}

void PaintMarks(QPainter &painter, int leftEdge, CurrentSense sense)
{
    for (const bool upper : {true, false})
        PaintMark(painter, DrawingArea::currentMarkCentre(leftEdge, upper),
                  CurrentOutOfDrawingAboveAxis(sense) == upper);
}

void PaintCoils(QPainter &painter, int leftEdge, int rightEdge)
{
    PaintCoil(painter, leftEdge);
    PaintCoil(painter, rightEdge);
}

// The current marks lie above every drawing (the area keeps their pixels), so
// they are painted after the record, as they are at its end: marks shown
// earlier and changed since were erased with their places, as in the pixels.
void PaintCurrentMarks(QPainter &painter, int leftEdge, int rightEdge,
                       const std::optional<CurrentMarks> &marks)
{
    if (!marks)
        return;
    PaintMarks(painter, leftEdge, marks->left);
    PaintMarks(painter, rightEdge, marks->right);
}

// Where the coil pictures paint, with their marks if shown.
void EraseCoils(QPainter &painter, int leftEdge, int rightEdge,
                const std::optional<CurrentMarks> &marks, const QColor &background)
{
    for (const int edge : {leftEdge, rightEdge})
        painter.fillRect(QRectF(DrawingArea::coilFootprint(edge, marks.has_value())), background);
}

QPolygonF ArrowTriangle(const VectorArrow &arrow)
{
    const ArrowCorners c = ArrowheadCorners(arrow.centre, arrow.direction, arrow.shape);
    return QPolygonF{c.tip, c.baseLeft, c.baseRight};
}

// The images of one arrowhead, as in the pixels: their rims in the
// background's colour first, then the arrowheads.
void PaintArrows(QPainter &painter, const std::vector<const VectorArrow *> &images,
                 const QColor &background)
{
    QPen rim(background, 2 * ArrowRimWidth);
    rim.setJoinStyle(Qt::MiterJoin);
    painter.setPen(rim);
    painter.setBrush(background);
    for (const VectorArrow *arrow : images)
        painter.drawPolygon(ArrowTriangle(*arrow));
    painter.setPen(Qt::NoPen);
    for (const VectorArrow *arrow : images) {
        painter.setBrush(Colour(arrow->color));
        painter.drawPolygon(ArrowTriangle(*arrow));
    }
}

// Positions that round to a pixel of the area: -0.5 ... 599.5 either way. A
// line beyond them is not in the pixels, and its pen's width must not reach
// into the edge pixels either, so the polylines are cut there before they are
// stroked (a clip of the painted area would still let half the pen in).
constexpr double ShownLow = -0.5;
constexpr double ShownHigh = AreaSize - 0.5;

// The part of segment a-b inside the shown square (Liang-Barsky), if any.
std::optional<std::pair<QPointF, QPointF>> ShownPart(QPointF a, QPointF b)
{
    double t0 = 0;
    double t1 = 1;
    const QPointF d = b - a;
    const auto cut = [&](double p, double q) {
        if (p == 0)
            return q >= 0;
        const double r = q / p;
        if (p < 0) {
            if (r > t1)
                return false;
            t0 = std::max(t0, r);
        } else {
            if (r < t0)
                return false;
            t1 = std::min(t1, r);
        }
        return true;
    };
    if (!cut(-d.x(), a.x() - ShownLow) || !cut(d.x(), ShownHigh - a.x()) ||
        !cut(-d.y(), a.y() - ShownLow) || !cut(d.y(), ShownHigh - a.y()))
        return std::nullopt;
    return std::pair{a + t0 * d, a + t1 * d};
}

bool Shown(QPointF p)
{
    return p.x() >= ShownLow && p.x() <= ShownHigh && p.y() >= ShownLow && p.y() <= ShownHigh;
}

// A polyline cut to the shown square: its pieces inside.
std::vector<QPolygonF> ShownPieces(const QPolygonF &line)
{
    std::vector<QPolygonF> pieces;
    if (line.size() == 1) {
        if (Shown(line.front()))
            pieces.push_back(line);
        return pieces;
    }
    for (qsizetype k = 1; k < line.size(); ++k) {
        const auto part = ShownPart(line[k - 1], line[k]);
        if (!part)
            continue;
        if (pieces.empty() || pieces.back().back() != part->first)
            pieces.push_back(QPolygonF{part->first});
        pieces.back() << part->second;
    }
    return pieces;
}

// The line cut where its positions leave the area's pixels, then stroked
// moved by offset (where a wide line's pixels lie beside the position).
void DrawShown(QPainter &painter, const QPolygonF &line, QPointF offset = {})
{
    for (const QPolygonF &shown : ShownPieces(line)) {
        const QPolygonF piece = shown.translated(offset);
        if (piece.size() == 1)
            painter.drawPoint(piece.front());
        else
            painter.drawPolyline(piece);
    }
}

QPen StrokePen(const VectorStroke &stroke)
{
    QPen pen(Colour(stroke.color), stroke.width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// A patterned stroke's dashes where its pixels have them, counted as the
// pixels count them (whole pixels along each segment's major axis, not the
// path's length, which a dash pattern of the pen would measure): each dash
// a solid piece of the path, all of them one path.
void DrawPatterned(QPainter &painter, const VectorStroke &stroke, const QPolygonF &path)
{
    const PatternOn on = [&stroke](std::int64_t step, std::int64_t inSegment) {
        // Dotted: every other pixel of each line, from its first.
        if (stroke.style == PenStyle::Dotted)
            return inSegment % 2 == 0;
        return PenPatternOn(stroke.style, stroke.patternStart + step);
    };
    QPainterPath dashes;
    for (const QPolygonF &piece : PatternPieces(path, stroke.pixels, on))
        for (const QPolygonF &shown : ShownPieces(piece)) {
            dashes.moveTo(shown.front());
            for (qsizetype k = 1; k < shown.size(); ++k)
                dashes.lineTo(shown[k]);
        }
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(dashes);
    painter.restore();
}

// The line as its pixels show it: cut where its positions leave the area,
// and its dashes where the pixels have them.
void DrawLine(QPainter &painter, const VectorStroke &stroke, const QPolygonF &path)
{
    if (stroke.style != PenStyle::Solid &&
        stroke.pixels.size() == static_cast<std::size_t>(path.size()))
        DrawPatterned(painter, stroke, path);
    else
        DrawShown(painter, path);
}

void PaintStroke(QPainter &painter, const VectorStroke &stroke)
{
    painter.setPen(StrokePen(stroke));
    if (stroke.mirrored) {
        // The four images the tracer plots: as traced, mirrored about the
        // mid-plane, about the axis, and about both. A two-pixel line's square
        // grows away from the mid-plane and the axis in each image, so its
        // centre lies half a pixel that way from the traced position.
        const double grow = stroke.width == 2 ? 0.5 : 0.0;
        const auto image = [&stroke](bool mirrorX, bool mirrorY) {
            QPolygonF line;
            line.reserve(static_cast<qsizetype>(stroke.points.size()));
            for (const QPointF &p : stroke.points)
                line << QPointF(mirrorX ? AreaSize - p.x() : p.x(),
                                mirrorY ? AreaSize - p.y() : p.y());
            // Cut where the plotted pixels end, before the square's growth.
            return ShownPieces(line);
        };
        // A line starts on the mid-plane and, unless it leaves the area,
        // comes back to it: there the image as traced and its mirror image
        // about the mid-plane are one line, drawn as one path through the
        // mid-plane rather than two that stop short of it.
        const auto onMidPlane = [](QPointF p) { return std::abs(p.x() - CentreColumn) <= 1.5; };
        for (const bool mirrorY : {false, true}) {
            const QPointF offset(grow, mirrorY ? -grow : grow);
            const QPointF mirroredOffset(-grow, offset.y());
            std::vector<QPolygonF> traced = image(false, mirrorY);
            std::vector<QPolygonF> mirrored = image(true, mirrorY);
            for (QPolygonF &piece : traced)
                piece.translate(offset);
            for (QPolygonF &piece : mirrored)
                piece.translate(mirroredOffset);
            // Where a stroke begins or ends on the mid-plane (a line in grey
            // levels is several strokes), its two images meet there.
            const bool both = !traced.empty() && !mirrored.empty();
            const bool startJoins =
                both && onMidPlane(traced.front().front()) && onMidPlane(mirrored.front().front());
            const bool endJoins =
                both && onMidPlane(traced.back().back()) && onMidPlane(mirrored.back().back());
            const auto reversed = [](const QPolygonF &piece) {
                return QPolygonF(QList<QPointF>(piece.rbegin(), piece.rend()));
            };
            if (startJoins && endJoins && traced.size() == 1 && mirrored.size() == 1) {
                // The whole line inside the area: one closed path.
                painter.save();
                painter.setBrush(Qt::NoBrush);
                painter.drawPolygon(reversed(mirrored.front()) << traced.front());
                painter.restore();
                continue;
            }
            if (startJoins) {
                traced.front() = reversed(mirrored.front()) << traced.front();
                mirrored.erase(mirrored.begin());
            }
            if (endJoins && !mirrored.empty()) {
                traced.back() << reversed(mirrored.back());
                mirrored.pop_back();
            }
            for (const std::vector<QPolygonF> *pieces : {&traced, &mirrored})
                for (const QPolygonF &piece : *pieces) {
                    if (piece.size() == 1)
                        painter.drawPoint(piece.front());
                    else
                        painter.drawPolyline(piece);
                }
        }
        return;
    }
    if (stroke.width == 1) {
        DrawLine(painter, stroke,
                 QPolygonF(QList<QPointF>(stroke.points.begin(), stroke.points.end())));
        return;
    }
    // A wider pen adds its pixels below a flat line and right of a steep
    // one, so each segment's centre moves half the extra width that way. The
    // line stays one path through its points (a strength curve's unrounded
    // values): where it turns from flat to steep, the point between moves by
    // the mean of its two segments' shifts, and the path has no jog there.
    const double shift = (stroke.width - 1) / 2.0;
    const auto shiftOf = [shift](QPointF a, QPointF b) {
        return std::abs(b.x() - a.x()) >= std::abs(b.y() - a.y()) ? QPointF(0, shift)
                                                                  : QPointF(shift, 0);
    };
    const std::vector<QPointF> &points = stroke.points;
    QPolygonF path;
    path.reserve(static_cast<qsizetype>(points.size()));
    for (std::size_t k = 0; k < points.size(); ++k) {
        QPointF offset(0, shift);
        if (points.size() > 1) {
            const QPointF before = k > 0 ? shiftOf(points[k - 1], points[k]) : QPointF();
            const QPointF after =
                k + 1 < points.size() ? shiftOf(points[k], points[k + 1]) : before;
            offset = k > 0 ? (before + after) / 2 : after;
        }
        path << points[k] + offset;
    }
    DrawLine(painter, stroke, path);
}

} // namespace

void PaintVectorPicture(QPainter &painter, const DrawingArea &area,
                        const VectorPictureExtras &extras)
{
    const VectorRecord &record = area.vectorRecord();
    const QRectF picture(0, 0, AreaSize, AreaSize);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);

    // The caption strip is paper, whatever the background of the picture.
    painter.fillRect(QRectF(0, AreaSize, AreaSize, VectorCaptionHeight), Qt::white);
    if (!extras.caption.isEmpty()) {
        painter.setPen(Qt::black);
        // A caption of many settings (the colour map, opposite currents and
        // the arrows together) is set smaller until it fits the strip.
        QFont font = extras.captionFont;
        const qreal room = AreaSize - 8;
        const qreal width = QFontMetricsF(font, painter.device()).horizontalAdvance(extras.caption);
        if (width > room && font.pixelSize() > 0)
            font.setPixelSize(std::max(8, static_cast<int>(font.pixelSize() * room / width)));
        painter.setFont(font);
        painter.drawText(QRectF(4, AreaSize, AreaSize - 8, VectorCaptionHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, extras.caption);
    }

    painter.setClipRect(picture);
    const QColor background = BackgroundColour(record.background);
    painter.fillRect(picture, background);
    if (!extras.colourMap.isNull()) {
        // One image pixel per area pixel, as on the screen: no smoothing.
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(picture, extras.colourMap);
        painter.restore();
    }
    int leftEdge = record.leftEdge;
    int rightEdge = record.rightEdge;
    std::optional<CurrentMarks> marks = record.marks;
    if (record.coilPictures)
        PaintCoils(painter, leftEdge, rightEdge);

    // The record replayed in its order. Pixel (c, r) is the unit square from
    // (c, r) to (c + 1, r + 1), so a position that rounds to it is drawn half
    // a unit further right and down.
    const std::size_t itemCount = extras.colourMapAlone ? 0 : record.items.size();
    for (std::size_t k = 0; k < itemCount; ++k) {
        const VectorItem &item = record.items[k];
        if (const auto *arrow = std::get_if<VectorArrow>(&item)) {
            std::vector<const VectorArrow *> images{arrow};
            while (k + 1 < record.items.size()) {
                const auto *next = std::get_if<VectorArrow>(&record.items[k + 1]);
                if (!next || next->group != arrow->group)
                    break;
                images.push_back(next);
                ++k;
            }
            painter.save();
            painter.translate(0.5, 0.5);
            PaintArrows(painter, images, background);
            painter.restore();
            continue;
        }
        if (const auto *placement = std::get_if<CoilPlacement>(&item)) {
            if (!record.coilPictures)
                continue;
            // The old places and the new ones repainted from the background
            // up, as the pixels are.
            EraseCoils(painter, leftEdge, rightEdge, marks, background);
            leftEdge = placement->leftEdge;
            rightEdge = placement->rightEdge;
            marks = placement->marks;
            EraseCoils(painter, leftEdge, rightEdge, marks, background);
            PaintCoils(painter, leftEdge, rightEdge);
            continue;
        }
        painter.save();
        painter.translate(0.5, 0.5);
        if (const auto *mark = std::get_if<VectorMark>(&item)) {
            // The pixel disc reaches half a pixel beyond its radius.
            painter.setPen(Qt::NoPen);
            painter.setBrush(Colour(mark->color));
            painter.drawEllipse(mark->centre, mark->radius + 0.5, mark->radius + 0.5);
        } else if (const auto *ring = std::get_if<VectorRing>(&item)) {
            // The pixel ring reaches half a pixel beyond its radii either way.
            QPainterPath band;
            band.addEllipse(ring->centre, ring->outer + 0.5, ring->outer + 0.5);
            band.addEllipse(ring->centre, ring->inner - 0.5, ring->inner - 0.5);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Colour(ring->color));
            painter.drawPath(band);
        } else {
            PaintStroke(painter, std::get<VectorStroke>(item));
        }
        painter.restore();
    }

    // The marks go with the coil pictures.
    if (record.coilPictures)
        PaintCurrentMarks(painter, leftEdge, rightEdge, marks);

    // What goes over the views, in the same area coordinates.
    if (extras.scene)
        extras.scene->paint(painter);

    painter.restore();
}

} // namespace koax
