// SPDX-License-Identifier: MIT
#include "window/form_style.h"

#include "window/scroll_bar.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>

namespace koax {

// The system's own palette, every role set, for the controls whose looks are
// the system's: the window's white text must not reach a scroll bar's arrows.
QPalette SystemPalette()
{
    const QPalette system = QGuiApplication::palette();
    QPalette palette;
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            palette.setBrush(g, r, system.brush(g, r));
        }
    return palette;
}

void SetBackground(QWidget *widget, const QColor &color)
{
    QPalette palette;
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// A panel: a raised bevel one pixel wide, no caption.
QFrame *MakePanel(QWidget *parent, const char *name, const QRect &geometry, const QColor &color)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setGeometry(geometry);
    SetBackground(panel, color);
    return panel;
}

// A label: opaque in its parent's colour, text at the top left. Labels that do
// not wrap size themselves to their text (see SetLabelText); wrapping ones keep
// their box and break between words.
QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, const QRect &geometry,
                  bool wordWrap)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAutoFillBackground(true);
    label->setWordWrap(wordWrap);
    label->setGeometry(geometry);
    label->setText(text);
    return label;
}

QScrollBar *MakeSlider(QWidget *parent, const char *name, Qt::Orientation orientation,
                       const QRect &geometry, SliderRange range)
{
    auto *slider = new ScrollBar(orientation, parent);
    slider->setObjectName(QLatin1String(name));
    slider->setGeometry(geometry);
    slider->setRange(range.minimum, range.maximum);
    slider->setValue(range.start);
    slider->setPalette(SystemPalette());
    return slider;
}

// A read-only text field: flat, one thin border.
QLineEdit *MakeEdit(QWidget *parent, const char *name, const QRect &geometry, const QFont &font,
                    const QColor &background, const QColor &text)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(geometry);
    edit->setReadOnly(true);
    edit->setFont(font);
    edit->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid black; padding: 0px 1px; "
                                       "background: %1; color: %2; }")
                            .arg(background.name(), text.name()));
    return edit;
}

} // namespace koax
