// SPDX-License-Identifier: MIT
#pragma once

// The display group of the Extras panel: numbers, units and a legend for the
// strength view ("Achsen beschriften"), one millitesla scale for every radius,
// number of turns and current ("feste Skala"), thick field lines and curves
// ("dicke Linien"), and the button of the presentation mode.
//
// All off, every pixel and text is as without the group.

#include "field/readout.h"
#include "pictures/drawing_area.h"
#include "pictures/field_strength_view.h"

#include <QObject>

#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;

namespace koax {

class PaintBox;

class DisplayOptions : public QObject
{
    Q_OBJECT

public:
    // What the group reads from the window, and what it asks of it.
    struct Inputs {
        std::function<SliderPositions()> sliders;
        std::function<std::string()> separator;
        std::function<bool()> strengthView; // true in the field-strength view
        std::function<Background()> background;
        std::function<void()> curvesChanged;     // the strength curves must be drawn again
        std::function<void()> probeLabelChanged; // the probe label's text changes
        std::function<void()> presentation;      // the presentation button
    };

    DisplayOptions(QWidget *panel, PaintBox *area, Inputs inputs);

    // The group's controls in their tab order.
    std::vector<QWidget *> tabChain() const;

    // "Achsen beschriften", and "feste Skala" (in effect only with it).
    bool labelled() const;
    bool fixedScale() const;
    // The width of field lines and curves: 1, or with "dicke Linien" 2 (3 on a
    // screen of twice the density or more).
    int lineWidth() const;
    // How the strength view draws its curves for the settings.
    StrengthStyle strengthStyle(const SliderPositions &sliders) const;
    // The probe label: signed while the axes are labelled.
    std::string probeLabelText(int probePosition, const std::string &separator) const;

    // The window calls these when what the group shows depends on changes.
    void readoutChanged(); // radius, turns or current
    void viewChanged();    // field lines or strength

    QPushButton *presentationButton() const { return m_presentation; }

private:
    void paintLabels(QPainter &painter) const;

    PaintBox *m_area = nullptr;
    Inputs m_inputs;

    QLabel *m_caption = nullptr;
    QCheckBox *m_labelBox = nullptr;       // "Achsen beschriften"
    QCheckBox *m_fixedBox = nullptr;       // "feste Skala"
    QCheckBox *m_thickBox = nullptr;       // "dicke Linien"
    QPushButton *m_presentation = nullptr; // "Präsentation (F11)"
};

// The width of thick lines on a screen of the given device pixel ratio.
int ThickLineWidth(double devicePixelRatio);

} // namespace koax
