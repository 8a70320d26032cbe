// SPDX-License-Identifier: MIT
#include "window/paint_box.h"

#include "pictures/drawing_area.h"

#include <QBackingStore>
#include <QPaintEvent>
#include <QPainter>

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
void PaintBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(event->rect(), m_area->image(), event->rect());
    if (m_overlay)
        m_overlay(painter, paintingOnScreen());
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
