// SPDX-License-Identifier: MIT
#include "window/word_wrap_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace koax {

WordWrapButton::WordWrapButton(const QString &text, QWidget *parent) : QPushButton(text, parent) {}

void WordWrapButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws the face and the focus frame; the caption follows wrapped.
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect textRect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.drawItemText(textRect, Qt::AlignCenter | Qt::TextWordWrap, option.palette, isEnabled(),
                         caption, QPalette::ButtonText);
}

} // namespace koax
