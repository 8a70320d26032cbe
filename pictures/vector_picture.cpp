// SPDX-License-Identifier: MIT
#include "pictures/vector_picture.h"

#include "field/homogeneity.h"
#include "pictures/homogeneity_style.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <array>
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

QRectF CoilRect(int leftEdge)
{
    return QRectF(leftEdge - CoilPictureEdgeOffset, CoilPictureRow, CoilPictureWidth,
                  CoilPictureHeight);
}

QPen StrokePen(const VectorStroke &stroke)
{
    QPen pen(Colour(stroke.color), stroke.width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    if (stroke.style == PenStyle::Dotted) {
        // Every other pixel on, starting with the first: dashes of one pixel,
        // the first reaching from the start pixel's left edge.
        pen.setDashPattern({1, 1});
        pen.setDashOffset(0.5);
    }
    return pen;
}

void PaintStroke(QPainter &painter, const VectorStroke &stroke)
{
    painter.setPen(StrokePen(stroke));
    if (stroke.mirrored) {
        // The four images the tracer plots: as traced, mirrored about the
        // mid-plane, about the axis, and about both.
        for (const auto &[mirrorX, mirrorY] : std::array<std::pair<bool, bool>, 4>{
                 {{false, false}, {true, false}, {false, true}, {true, true}}}) {
            QPolygonF line;
            line.reserve(static_cast<qsizetype>(stroke.points.size()));
            for (const QPointF &p : stroke.points)
                line << QPointF(mirrorX ? AreaSize - p.x() : p.x(),
                                mirrorY ? AreaSize - p.y() : p.y());
            if (line.size() == 1)
                painter.drawPoint(line.front());
            else
                painter.drawPolyline(line);
        }
        return;
    }
    if (stroke.width == 1) {
        painter.drawPolyline(stroke.points.data(), static_cast<int>(stroke.points.size()));
        return;
    }
    // A wider pen adds its pixels below a flat line and right of a steep
    // one, so each segment's centre moves half the extra width that way.
    for (std::size_t k = 1; k < stroke.points.size(); ++k) {
        const QPointF a = stroke.points[k - 1];
        const QPointF b = stroke.points[k];
        const bool flat = std::abs(b.x() - a.x()) >= std::abs(b.y() - a.y());
        const double shift = (stroke.width - 1) / 2.0;
        const QPointF offset = flat ? QPointF(0, shift) : QPointF(shift, 0);
        painter.drawLine(a + offset, b + offset);
    }
}

void PaintContours(QPainter &painter, int distancePosition, int axisRow)
{
    std::array<double, ContourStyles.size()> levels{};
    for (std::size_t i = 0; i < levels.size(); ++i)
        levels[i] = ContourStyles[i].level;
    const std::vector<HomogeneityLevel> contours = HomogeneityContours(distancePosition, levels);
    const auto place = [axisRow](PlanePoint point) {
        return QPointF(CentreColumn + point.x * PixelsPerRadius,
                       axisRow - point.y * PixelsPerRadius);
    };
    for (std::size_t i = 0; i < contours.size() && i < ContourStyles.size(); ++i) {
        painter.setPen(QPen(ContourGrey(), 1, ContourStyles[i].pen));
        std::optional<QPointF> top;
        for (const Contour &contour : contours[i].contours) {
            QPolygonF line;
            line.reserve(static_cast<qsizetype>(contour.size()));
            for (const PlanePoint &point : contour) {
                line << place(point);
                if (!top || line.back().y() < top->y())
                    top = line.back();
            }
            painter.drawPolyline(line);
        }
        if (top) {
            painter.setPen(ContourGrey());
            painter.drawText(*top + QPointF(3, -3), QString::fromLatin1(ContourStyles[i].label));
        }
    }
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
        painter.setFont(extras.captionFont);
        painter.drawText(QRectF(4, AreaSize, AreaSize - 8, VectorCaptionHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, extras.caption);
    }

    painter.setClipRect(picture);
    const QColor background = BackgroundColour(record.background);
    painter.fillRect(picture, background);
    int leftEdge = record.leftEdge;
    int rightEdge = record.rightEdge;
    PaintCoil(painter, leftEdge);
    PaintCoil(painter, rightEdge);

    // The record replayed in its order. Pixel (c, r) is the unit square from
    // (c, r) to (c + 1, r + 1), so a position that rounds to it is drawn half
    // a unit further right and down.
    for (const VectorItem &item : record.items) {
        if (const auto *placement = std::get_if<CoilPlacement>(&item)) {
            painter.fillRect(CoilRect(leftEdge), background);
            painter.fillRect(CoilRect(rightEdge), background);
            leftEdge = placement->leftEdge;
            rightEdge = placement->rightEdge;
            PaintCoil(painter, leftEdge);
            PaintCoil(painter, rightEdge);
            continue;
        }
        painter.save();
        painter.translate(0.5, 0.5);
        PaintStroke(painter, std::get<VectorStroke>(item));
        painter.restore();
    }

    // Additions that paint over the views (labelled axes and the like) go
    // here, in the same area coordinates.

    if (extras.homogeneityDistance)
        PaintContours(painter, *extras.homogeneityDistance, extras.axisRow);

    painter.restore();
}

} // namespace koax
