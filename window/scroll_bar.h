// SPDX-License-Identifier: MIT
#pragma once

#include <QScrollBar>

namespace koax {

// A slider as the window uses it: moves by 1 per arrow click, per click into
// the trough and per arrow key, and takes the keyboard focus (Qt's scroll bars
// take none by default).
//
// Qt's scroll bars invert their controls so that the wheel scrolls the way a
// page does; on a horizontal bar that also turns the Left and Right keys round.
// Here Left moves the thumb left and Right moves it right; Up, Page Up and Home
// go towards the minimum on both kinds, as the system's own scroll bars do.
// With the keyboard focus it shows a frame as the push buttons do (the style
// draws none on scroll bars).
class ScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit ScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace koax
