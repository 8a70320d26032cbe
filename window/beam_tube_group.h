// SPDX-License-Identifier: MIT
#pragma once

// The fine-beam tube's page of the Extras panel: "Fadenstrahlrohr zeigen"
// puts the tube between the coils in the drawing area (the view along the
// axis, the beam traced in the pair's field); the accelerating voltage U on
// its slider; the readout (U, B at the centre, the homogeneous field's circle,
// the traced beam's diameter); a field for the diameter the class measured and
// the e/m that follows from it beside the accepted value. The controls set the
// model and follow it (settings_model.h); unused, the window is as before.

#include "model/settings_model.h"

#include <QObject>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QScrollBar;

namespace koax {

class ExtrasPage;
class TypedNumberField;

class BeamTubeGroup : public QObject
{
    Q_OBJECT

public:
    BeamTubeGroup(ExtrasPage &page, SettingsModel &model);

    // The sentence said about the typed diameter, empty after one taken as
    // typed.
    QString diameterMessage() const;

private:
    void modelChanged(SettingsModel::Changes what);
    void showVoltage();
    void showReadout();
    void showDiameter();
    void showChargeToMass();

    SettingsModel &m_model;
    QCheckBox *m_shownBox = nullptr;       // "Fadenstrahlrohr zeigen"
    QLabel *m_voltageLabel = nullptr;      // U with its value
    QScrollBar *m_voltageSlider = nullptr; // U, 50 ... 300 V
    QLabel *m_readout = nullptr;           // B, r, D of the circle and of the beam
    QLineEdit *m_diameterEdit = nullptr;   // the measured diameter in cm
    TypedNumberField *m_diameterField = nullptr;
    QLabel *m_chargeToMass = nullptr; // e/m from it, the accepted value, the deviation
};

} // namespace koax
