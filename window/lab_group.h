// SPDX-License-Identifier: MIT
#pragma once

// The lab group of the Extras panel ("Messreihe"): the class's own measured
// values over the strength curves, with the model's value and the deviation
// of each (the table, measurement_table.h); the axial and the radial
// component of the field along the probe line ("Komponenten"); and the
// combined curve for up to three more distances beside the one set
// ("Abstände vergleichen"), typed in radii. The controls set the model, which
// draws; with none of them used, every pixel is as before.

#include "model/settings_model.h"

#include <QObject>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace koax {

class ExtrasPage;
class MeasurementTable;
class TypedNumberField;

class LabGroup : public QObject
{
    Q_OBJECT

public:
    // Builds the group's controls on its page; window parents the table and
    // the typed fields' sentences.
    LabGroup(ExtrasPage &page, QWidget *window, SettingsModel &model);

    // The table, once "Messwerttabelle …" has opened it.
    MeasurementTable *table() const { return m_table; }

private:
    void modelChanged(SettingsModel::Changes what);
    void showCount();
    void showComparedDistance(int index);

    SettingsModel &m_model;
    MeasurementTable *m_table = nullptr;
    QPushButton *m_tableButton = nullptr; // "Messwerttabelle …"
    QLabel *m_count = nullptr;            // how many points are drawn
    QCheckBox *m_componentsBox = nullptr; // "Komponenten"
    QCheckBox *m_compareBox = nullptr;    // "Abstände vergleichen"
    std::array<QLineEdit *, 3> m_distanceEdits{};
    std::array<TypedNumberField *, 3> m_distanceFields{};
};

} // namespace koax
