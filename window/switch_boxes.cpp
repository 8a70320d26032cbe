// SPDX-License-Identifier: MIT
#include "window/switch_boxes.h"

#include "model/settings_model.h"
#include "model/settings_table.h"

#include <QCheckBox>

namespace koax {

// Walks the settings table once, giving each switch's box the model's value before connecting the
// two in both directions.
void BindSwitchBoxes(QWidget &window, SettingsModel &model)
{
    for (const SettingRow &row : SettingsTable()) {
        // The size test also ensures that front() below has an element.
        if (!row.flag || row.controls.size() != 1)
            continue;
        auto *box = window.findChild<QCheckBox *>(row.controls.front());
        // Every switch has its box; one missing is a fault of the program.
        Q_ASSERT(box);
        if (!box)
            continue;
        bool Settings::*const flag = row.flag;
        box->setChecked(model.settings().*flag);
        QObject::connect(box, &QCheckBox::toggled, &model,
                         [&model, flag](bool on) { model.setSwitch(flag, on); });
        // setChecked emits toggled only when the state differs, so a value the box already shows
        // goes no further; box as context ends the connection when it is destroyed.
        QObject::connect(&model, &SettingsModel::settingsChanged, box,
                         [&model, box, flag] { box->setChecked(model.settings().*flag); });
    }
}

} // namespace koax
