// SPDX-License-Identifier: MIT
#pragma once

// The coils group of the Extras panel: which way the field and the currents
// run, and the pair with opposite currents beside the one with equal senses.
// - "Richtungspfeile": arrowheads along every field line, pointing along the
//   field, and the current's direction on the coil pictures' wire
//   cross-sections (a dot for a current out of the drawing plane, a cross for
//   one into it);
// - "Strom in der rechten Spule:" "gleichsinnig" (as in the left coil, the
//   start) or "gegensinnig" (the gradient pair: no field at the centre, a
//   field that grows linearly from it);
// - "Abstand = √3 · Radius": the distance at which the gradient of the pair
//   with opposite currents is most uniform;
// - a note that says which sense of the current the pictures show.
// The controls set the model (settings_model.h) and follow it back. With the
// arrows off and the same sense, every pixel and text is as before.

#include "model/settings_model.h"

#include <QObject>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace koax {

class ExtrasPage;

class CoilsGroup : public QObject
{
    Q_OBJECT

public:
    // The group's controls on its page; the distance button sets the
    // distance, as "Abstand = Radius" does. With opposite currents the
    // readout panel shows the gradient at the centre beside the flux density.
    CoilsGroup(ExtrasPage &page, SettingsModel &model, QWidget *readoutPanel);

private:
    void modelChanged(SettingsModel::Changes what);

    SettingsModel &m_model;
    QCheckBox *m_arrowsBox = nullptr;        // "Richtungspfeile"
    QRadioButton *m_sameSense = nullptr;     // "gleichsinnig"
    QRadioButton *m_oppositeSense = nullptr; // "gegensinnig"
    QPushButton *m_uniformButton = nullptr;  // "Abstand = √3 · Radius"
    QLabel *m_note = nullptr;                // which sense the pictures show
    QLabel *m_gradient = nullptr;            // G beside the readout's flux density
};

} // namespace koax
