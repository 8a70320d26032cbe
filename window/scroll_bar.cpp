// SPDX-License-Identifier: MIT
#include "window/scroll_bar.h"

#include <QKeyEvent>

namespace koax {

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget *parent) : QScrollBar(orientation, parent)
{
    setSingleStep(1);
    setPageStep(1);
    setFocusPolicy(Qt::StrongFocus);
}

void ScrollBar::keyPressEvent(QKeyEvent *event)
{
    if (orientation() == Qt::Horizontal && event->modifiers() == Qt::NoModifier) {
        if (event->key() == Qt::Key_Left) {
            triggerAction(SliderSingleStepSub);
            return;
        }
        if (event->key() == Qt::Key_Right) {
            triggerAction(SliderSingleStepAdd);
            return;
        }
    }
    QScrollBar::keyPressEvent(event);
}

} // namespace koax
