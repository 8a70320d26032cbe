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

void PaintBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), m_area->image(), event->rect());
}

} // namespace koax
