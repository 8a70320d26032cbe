// SPDX-License-Identifier: MIT
#pragma once

// The look of the window's controls, shared by the layout of the original
// panels and the Extras panel beside them: the greys, the fonts, the system
// look of buttons and sliders, and one maker per kind of control.

#include "field/slider_ranges.h"
#include "pictures/picture_font.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QPushButton>
#include <QRect>
#include <QString>

class QFrame;
class QLabel;
class QLineEdit;
class QScrollBar;
class QWidget;

namespace koax {

// The three greys of the layout.
inline const QColor Dark(78, 78, 78);      // client area, note panel
inline const QColor Mid(115, 115, 115);    // probe panel, information page, distance box
inline const QColor PanelGrey(64, 64, 64); // the control panels

// The system's own palette, every role set, for the controls whose looks are
// the system's: the window's white text must not reach a scroll bar's arrows.
QPalette SystemPalette();

void SetBackground(QWidget *widget, const QColor &color);

// A panel: a raised bevel one pixel wide, no caption.
QFrame *MakePanel(QWidget *parent, const char *name, const QRect &geometry, const QColor &color);

// A label: opaque in its parent's colour, text at the top left. Labels that do
// not wrap size themselves to their text (Form1Ui::SetLabelText); wrapping ones
// keep their box and break between words.
QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, const QRect &geometry,
                  bool wordWrap = false);

// A system push button: only its caption and its font's size and weight are
// ours; face and text colours stay the system's.
template <class Button = QPushButton>
Button *MakeButton(QWidget *parent, const char *name, const QString &caption, const QRect &geometry)
{
    auto *button = new Button(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    button->setPalette(SystemPalette());
    return button;
}

QScrollBar *MakeSlider(QWidget *parent, const char *name, Qt::Orientation orientation,
                       const QRect &geometry, SliderRange range);

// A read-only text field: flat, one thin border.
QLineEdit *MakeEdit(QWidget *parent, const char *name, const QRect &geometry, const QFont &font,
                    const QColor &background = Qt::white, const QColor &text = Qt::black);

// A radio button or check box, its caption right of the mark.
template <class Box>
Box *MakeChoice(QWidget *parent, const char *name, const QString &caption, const QRect &geometry,
                bool checked = false)
{
    auto *box = new Box(caption, parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    box->setChecked(checked);
    return box;
}

} // namespace koax
