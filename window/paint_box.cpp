// SPDX-License-Identifier: MIT
#include "window/paint_box.h"

#include "pictures/drawing_area.h"

#include <QBackingStore>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace koax {

PaintBox::PaintBox(const DrawingArea *area, QWidget *parent) : QWidget(parent), m_area(area)
{
    // Every pixel comes from the image, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The area's pixels go 1:1 into the logical pixels of the surface. On a denser
// screen (a device pixel ratio of 2) the painter enlarges them; without smooth
// transformation each becomes a sharp 2 x 2 square, so single-pixel field lines
// stay single lines instead of grey smears.
//
// Enlarged by a factor of the presentation mode, the same holds at whole
// factors; at any other the squares would differ by a screen pixel from one
// another, so the picture is smoothed instead.
void PaintBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (m_scale == 1) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(event->rect(), image(), event->rect());
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, m_scale != std::floor(m_scale));
        painter.scale(m_scale, m_scale);
        const QRect exposed = painter.transform()
                                  .inverted()
                                  .mapRect(QRectF(event->rect()))
                                  .toAlignedRect()
                                  .adjusted(-1, -1, 1, 1) &
                              image().rect();
        painter.drawImage(exposed, image(), exposed);
    }
    if (m_layer)
        m_layer(painter);
    if (m_overlay)
        m_overlay(painter, paintingOnScreen());
}

void PaintBox::paintPicture(QPainter &painter) const
{
    painter.drawImage(0, 0, image());
    if (m_layer)
        m_layer(painter);
    if (m_overlay)
        m_overlay(painter, false);
}

const QImage &PaintBox::image() const
{
    return m_source ? m_source() : m_area->image();
}

void PaintBox::setScale(double factor)
{
    m_scale = factor;
    update();
}

void PaintBox::updateArea(const QRect &areaRect)
{
    if (m_scale == 1) {
        update(areaRect);
        return;
    }
    const QRectF scaled(areaRect.x() * m_scale, areaRect.y() * m_scale, areaRect.width() * m_scale,
                        areaRect.height() * m_scale);
    update(scaled.toAlignedRect().adjusted(-1, -1, 1, 1));
}

QPoint PaintBox::areaPoint(QPointF point) const
{
    if (m_scale == 1)
        return point.toPoint();
    return QPoint(static_cast<int>(std::floor(point.x() / m_scale)),
                  static_cast<int>(std::floor(point.y() / m_scale)));
}

// Qt paints a widget for the screen into its window's backing store and for
// QWidget::render into the device given there; either way the painting is
// redirected, to the store's own device or to the other one.
bool PaintBox::paintingOnScreen() const
{
    const QPaintDevice *target = redirected(nullptr);
    QBackingStore *store = window()->backingStore();
    return !target || (store && target == store->paintDevice());
}

} // namespace koax
