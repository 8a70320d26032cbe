// SPDX-License-Identifier: MIT
#include "window/picture_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

#include <cmath>

namespace koax {

namespace {

// A screen reader announces the box as a picture (a graphic), as it does a
// label that shows one, not as an empty pane.
QAccessibleInterface *AccessiblePicture(const QString &className, QObject *object)
{
    if (className == QLatin1String(PictureBox::staticMetaObject.className()) &&
        object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    static const bool accessibleAsPicture = (QAccessible::installFactory(AccessiblePicture), true);
    Q_UNUSED(accessibleAsPicture);
}

void PictureBox::setPixmap(const QPixmap &pixmap)
{
    m_pixmap = pixmap;
    update();
}

void PictureBox::clear()
{
    setPixmap(QPixmap());
}

// Drawn without smooth transformation: enlarged by the device pixel ratio, each
// pixel stays a square of one colour.
void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Enlarged by a factor that is not whole, smoothed as the drawing area is.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, m_scale != std::floor(m_scale));
    painter.scale(m_scale, m_scale);
    painter.drawPixmap(0, 0, m_pixmap);
}

void PictureBox::setScale(double factor)
{
    m_scale = factor;
    update();
}

} // namespace koax
