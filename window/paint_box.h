// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <functional>

class QPainter;

namespace koax {

class DrawingArea;

// The drawing surface over the 600 x 600 drawing area. It holds nothing of its
// own: the area's retained image (background, coil pictures and whatever the
// views drew since the last refresh) is all it shows, copied 1:1.
//
// An overlay may paint over the image afterwards (measuring aids); it never
// reaches the retained image. It is told whether the painting goes to the
// screen or into a rendering of the window (the clipboard copy), so that marks
// that only point, like a crosshair, stay off the copy.
class PaintBox : public QWidget
{
    Q_OBJECT

public:
    using Overlay = std::function<void(QPainter &painter, bool onScreen)>;

    explicit PaintBox(const DrawingArea *area, QWidget *parent = nullptr);

    void setOverlay(Overlay overlay) { m_overlay = std::move(overlay); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool paintingOnScreen() const;

    const DrawingArea *m_area = nullptr;
    Overlay m_overlay;
};

} // namespace koax
