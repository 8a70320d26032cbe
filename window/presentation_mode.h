// SPDX-License-Identifier: MIT
#pragma once

// The presentation mode: the window full screen, its whole content laid out
// again, enlarged by one factor (the largest that lets it fit the screen) and
// centred. Every control's geometry and font are scaled, so the controls stay
// ordinary widgets that take the mouse and the keyboard as before; the drawing
// area shows its 600 x 600 pixels enlarged, as sharp squares at a whole factor
// and smoothed at any other. Leaving restores every geometry, font and the
// window's state as they were.

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <vector>

namespace koax {

// The largest factor by which content of the given size fits the screen.
double PresentationFactor(QSize screen, QSize content);

// A rectangle scaled by the factor with its edges rounded, so that widgets
// that touch still touch.
QRect ScaledRect(const QRect &rect, double factor);

class PresentationMode
{
public:
    explicit PresentationMode(QWidget &window) : m_window(window) {}

    bool active() const { return m_active; }
    double factor() const { return m_active ? m_factor : 1.0; }
    // Where a rectangle of the normal layout lies while presenting.
    QRect map(const QRect &rect) const;

    void enter();
    void leave();
    void toggle() { m_active ? leave() : enter(); }

    // The size of the window's content in the normal layout: its controls and
    // the margin left of and above them, repeated on the right and below.
    QSize contentSize() const;

private:
    struct Saved {
        QPointer<QWidget> widget;
        QRect geometry;
        bool ownFont = false;
        QFont font;
        QString text; // of a label that sizes itself to its text
    };

    void scale(double factor);

    QWidget &m_window;
    bool m_active = false;
    double m_factor = 1;
    QPoint m_offset;
    Qt::WindowStates m_state;
    QRect m_geometry;
    std::vector<Saved> m_saved;
    QFont m_windowFont;
    bool m_windowOwnFont = false;
};

} // namespace koax
