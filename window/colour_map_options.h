// SPDX-License-Identifier: MIT
#pragma once

// The colour map's controls on the "Darstellung" page: "Farbkarte" (|B| as
// colours under the field lines), the scale ("logarithmisch", the start, or
// "linear") and "nur Farbkarte" (the map without the field lines). The map
// follows the coils at once; "Zeichnen" is needed only for the lines. Off,
// every pixel and text is as without the group.

#include "model/settings_model.h"

#include <QObject>

class QCheckBox;
class QRadioButton;

namespace koax {

class ExtrasPage;

class ColourMapOptions : public QObject
{
    Q_OBJECT

public:
    ColourMapOptions(ExtrasPage &page, SettingsModel &model);

private:
    void modelChanged(SettingsModel::Changes what);

    SettingsModel &m_model;
    QCheckBox *m_mapBox = nullptr;         // "Farbkarte"
    QRadioButton *m_logarithmic = nullptr; // "logarithmisch"
    QRadioButton *m_linear = nullptr;      // "linear"
    QCheckBox *m_aloneBox = nullptr;       // "nur Farbkarte"
};

} // namespace koax
