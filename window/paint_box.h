// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

namespace koax {

class DrawingArea;

// The drawing surface over the 600 x 600 drawing area. It holds nothing of its
// own: the area's retained image (background, coil pictures and whatever the
// views drew since the last refresh) is all it shows, copied 1:1.
class PaintBox : public QWidget
{
    Q_OBJECT

public:
    explicit PaintBox(const DrawingArea *area, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const DrawingArea *m_area = nullptr;
};

} // namespace koax
