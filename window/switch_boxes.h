// SPDX-License-Identifier: MIT
#pragma once

// The check boxes of the settings' switches, bound by the settings table: a
// row that is a switch names its box by objectName, a click on the box sets
// the switch through the model's door, and the box follows every change of
// the model (a box set by the model does not call it back, its value being
// the model's already). What a group shows beside its box (a box enabled or
// not, the field meter's reading) stays the group's.

class QWidget;

namespace koax {

class SettingsModel;

// Binds the boxes found among window's children; call once, after every
// group has made its controls.
void BindSwitchBoxes(QWidget &window, SettingsModel &model);

} // namespace koax
