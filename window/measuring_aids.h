// SPDX-License-Identifier: MIT
#pragma once

// The measuring group of the Extras panel: a field meter that reads the flux
// density under the mouse (or a point moved with the arrow keys), the lines
// round the centre inside which the field stays within 1 %, 5 % and 10 % of
// its centre value, and the textbook value of a Helmholtz pair beside the
// program's own centre value.
//
// Everything is drawn over the drawing area by PaintBox's overlay, never into
// the retained picture: switched off, every pixel is as before.

#include "field/homogeneity.h"
#include "field/readout.h"

#include <QObject>
#include <QPoint>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QPainter;
class QWidget;

namespace koax {

class PaintBox;

class MeasuringAids : public QObject
{
    Q_OBJECT

public:
    // What the group reads from the window.
    struct Inputs {
        std::function<SliderPositions()> sliders;
        std::function<std::string()> separator;
        std::function<bool()> strengthView; // true in the field-strength view
    };

    // Builds the group's controls on the panel at its group top and draws over
    // the area's surface.
    MeasuringAids(QWidget *panel, int top, PaintBox *area, Inputs inputs);

    // The group's controls in their tab order.
    std::vector<QWidget *> tabChain() const;

    // The window calls these when what they show depends on changes.
    void distanceChanged(); // the distance slider: contours, note, textbook
    void readoutChanged();  // radius, turns or current: meter and textbook
    void viewChanged();     // field lines or strength: axis row, textbook
    void textsChanged();    // the decimal separator

    // True while "Homogenitätsbereich" shows its lines.
    bool homogeneityShown() const;

    // The meter's point in area pixels, if it has one; for the keyboard and tests.
    std::optional<QPoint> meterPoint() const { return m_point; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void meterToggled(bool on);
    void homogeneityToggled(bool on);
    void moveMeterTo(std::optional<QPoint> point);
    void showMeterReading();
    void showHomogeneityNote();
    void showTextbookValue();
    void paintOverlay(QPainter &painter, bool onScreen);
    void paintContours(QPainter &painter);
    int axisRow() const;
    QRect crosshairRect() const;

    PaintBox *m_area = nullptr;
    Inputs m_inputs;

    QLabel *m_caption = nullptr;
    QCheckBox *m_meterBox = nullptr;       // "Feldmesser"
    QLabel *m_meterReading = nullptr;      // the meter's readout
    QCheckBox *m_homogeneityBox = nullptr; // "Homogenitätsbereich"
    QLabel *m_homogeneityNote = nullptr;   // extent of the 1 % region
    QLabel *m_textbook = nullptr;          // textbook value beside the program's

    std::optional<QPoint> m_point;
    bool m_pointerInside = false;
    std::vector<HomogeneityLevel> m_contours;
    int m_contoursDistance = -1;
};

} // namespace koax
