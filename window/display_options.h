// SPDX-License-Identifier: MIT
#pragma once

// The display group of the Extras panel: numbers, units and a legend for the
// strength view ("Achsen beschriften"), one millitesla scale for every radius,
// number of turns and current ("feste Skala"), thick field lines and curves
// ("dicke Linien"), and the button of the presentation mode. The check boxes
// set the model; what they change is drawn by the model and the views.
//
// All off, every pixel and text is as without the group.

#include "model/settings_model.h"

#include <QObject>

class QCheckBox;
class QPushButton;

namespace koax {

class ExtrasPage;

class DisplayOptions : public QObject
{
    Q_OBJECT

public:
    // The check boxes on the page; the presentation button comes last, after
    // the drawing options (addPresentationButton).
    DisplayOptions(ExtrasPage &page, SettingsModel &model);

    // Puts the presentation button on the page, below what is there.
    void addPresentationButton(ExtrasPage &page);
    QPushButton *presentationButton() const { return m_presentation; }

private:
    void modelChanged(SettingsModel::Changes what);

    SettingsModel &m_model;
    QCheckBox *m_labelBox = nullptr;       // "Achsen beschriften"
    QCheckBox *m_fixedBox = nullptr;       // "feste Skala"
    QCheckBox *m_thickBox = nullptr;       // "dicke Linien"
    QPushButton *m_presentation = nullptr; // "Präsentation (F11)"
};

// The width of thick lines on a screen of the given device pixel ratio.
int ThickLineWidth(double devicePixelRatio);

} // namespace koax
