// SPDX-License-Identifier: MIT
#pragma once

// The Extras panel: what the program offers beyond its original panels
// (saving, printing and exporting, measuring aids, display options), in the
// window's free space right of the control column and in the same style. Its
// controls are additions: with none of them used, the original window, its
// pixels and its behaviour stay as they are.
//
// The panel is divided into groups one below the other, each a caption and
// its controls; a group's controls sit at fixed positions inside its rows.

#include <QFrame>
#include <QRect>

namespace koax {

class ExtrasPanel : public QFrame
{
    Q_OBJECT

public:
    explicit ExtrasPanel(QWidget *parent = nullptr);

    // Where the panel sits in the window's client area: beside the right
    // column (which ends at x = 825), as tall as it.
    static constexpr QRect Geometry{832, 8, 209, 681};

    // The tops of the groups, in panel coordinates: saving and exporting,
    // measuring, and the display options.
    static constexpr int ExportTop = 8;
    static constexpr int MeasureTop = 184;
    static constexpr int DisplayTop = 520;

    // The display group: its caption at DisplayTop, then check boxes in rows
    // 22 pixels apart (an option of the row above indented), and one button
    // at the panel's foot.
    static constexpr QRect DisplayRow(int row, int indent = 0)
    {
        return {8 + indent, DisplayTop + 24 + 22 * row, 193 - indent, 17};
    }
    static constexpr QRect DisplayButton{40, 652, 129, 25};
};

} // namespace koax
