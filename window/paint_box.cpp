// SPDX-License-Identifier: MIT
#include "window/paint_box.h"

#include "pictures/drawing_area.h"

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
}

} // namespace koax
