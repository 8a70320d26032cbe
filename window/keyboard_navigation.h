// SPDX-License-Identifier: MIT
#pragma once

// The window's keyboard rules, which Qt's defaults do not give:
// - Tab and Shift+Tab go along the tab order, but past the controls that a shown
//   panel covers (the information page covers all but its own button, the note
//   the density choice), which can be neither seen nor clicked;
// - a group of choices is one stop, entered at its checked button (the arrow
//   keys move within the group);
// - Enter presses the focused push button, as Space does.

class QKeyEvent;
class QWidget;

namespace koax {

// Moves the focus inside window to the next (or previous) control by the rules
// above. Returns false, and moves nothing, when nothing in window has the focus.
bool MoveFocusAlongTabOrder(QWidget &window, bool next);

// Presses the focused push button of window if the key is Enter or Return
// without modifiers (the keypad's Enter included). Held down, it presses once.
// Returns true if the key was used.
bool PressFocusedButton(QWidget &window, const QKeyEvent &event);

} // namespace koax
