// SPDX-License-Identifier: MIT
#include "window/keyboard_navigation.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace koax {

namespace {

// A control is covered when, at its middle, another control of the window that
// is not its own child lies on top.
bool IsCovered(const QWidget &window, const QWidget *control)
{
    const QWidget *top = window.childAt(control->mapTo(&window, control->rect().center()));
    return top && top != control && !control->isAncestorOf(top);
}

// The group a choice belongs to: the button group of a radio button where it
// has one (a page may hold several groups), otherwise the panel of an
// exclusive radio button, as Qt's arrow keys group them.
const QObject *GroupOf(const QWidget *widget)
{
    const auto *choice = qobject_cast<const QRadioButton *>(widget);
    if (choice && choice->group())
        return choice->group();
    return choice && choice->autoExclusive() ? choice->parentWidget() : nullptr;
}

QList<QAbstractButton *> MembersOf(const QObject *group)
{
    if (const auto *buttons = qobject_cast<const QButtonGroup *>(group))
        return buttons->buttons();
    QList<QAbstractButton *> members;
    for (auto *member : group->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly))
        if (!member->group())
            members << member;
    return members;
}

} // namespace

bool MoveFocusAlongTabOrder(QWidget &window, bool next)
{
    QWidget *from = window.focusWidget();
    if (!from)
        return false;
    const QObject *fromGroup = GroupOf(from);
    for (QWidget *candidate = from;;) {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (candidate == from)
            return true;
        if (!window.isAncestorOf(candidate) || !(candidate->focusPolicy() & Qt::TabFocus) ||
            !candidate->isVisibleTo(&window) || !candidate->isEnabled() ||
            IsCovered(window, candidate))
            continue;
        if (const QObject *group = GroupOf(candidate)) {
            if (group == fromGroup)
                continue;
            for (QAbstractButton *member : MembersOf(group))
                if (member->isChecked() && member->isVisibleTo(&window) &&
                    !IsCovered(window, member))
                    candidate = member;
        }
        candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
}

// Qt's own push buttons answer Enter only as the default button of a dialog;
// in the window the key comes up unused.
bool PressFocusedButton(QWidget &window, const QKeyEvent &event)
{
    auto *button = qobject_cast<QPushButton *>(window.focusWidget());
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    if (!button || !enter || (event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    if (!event.isAutoRepeat())
        button->click();
    return true;
}

} // namespace koax
