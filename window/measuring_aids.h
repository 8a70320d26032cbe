// SPDX-License-Identifier: MIT
#pragma once

// The measuring group of the Extras panel: a field meter that reads the flux
// density under the mouse (or a point moved with the arrow keys), the lines
// round the centre inside which the field stays within 1 %, 5 % and 10 % of
// its centre value, and the textbook value of a Helmholtz pair beside the
// program's own centre value. With opposite currents the lines and the
// textbook comparison are those of the gradient at the centre, dB_x/dx.
//
// The homogeneity lines belong to the picture (the model paints them over the
// area wherever the picture is shown or saved); the meter's crosshair only
// points and is painted over the screen alone. Switched off, every pixel is
// as before.

#include "model/settings_model.h"

#include <QObject>
#include <QPoint>

#include <optional>

class QCheckBox;
class QLabel;
class QPainter;
class QWidget;

namespace koax {

class ExtrasPage;
class PaintBox;

class MeasuringAids : public QObject
{
    Q_OBJECT

public:
    // Builds the group's controls on its page and draws over the area's
    // surface.
    MeasuringAids(ExtrasPage &page, PaintBox *area, SettingsModel &model);

    // The meter's point in area pixels, if it has one; for the keyboard and tests.
    std::optional<QPoint> meterPoint() const { return m_point; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void modelChanged(SettingsModel::Changes what);
    void meterSwitched(bool on);
    void moveMeterTo(std::optional<QPoint> point);
    void showMeterReading();
    void showHomogeneityNote();
    void showTextbookValue();
    void showTextbookGradient();
    void paintCrosshair(QPainter &painter, bool onScreen);
    QRect crosshairRect() const;

    PaintBox *m_area = nullptr;
    SettingsModel &m_model;

    QCheckBox *m_meterBox = nullptr;       // "Feldmesser"
    QLabel *m_meterReading = nullptr;      // the meter's readout
    QCheckBox *m_homogeneityBox = nullptr; // "Homogenitätsbereich"
    QLabel *m_homogeneityNote = nullptr;   // extent of the 1 % region
    QLabel *m_textbook = nullptr;          // textbook value beside the program's

    std::optional<QPoint> m_point;
    bool m_pointerInside = false;
};

} // namespace koax
