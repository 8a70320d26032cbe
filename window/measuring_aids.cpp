// SPDX-License-Identifier: MIT
#include "window/measuring_aids.h"

#include "field/centre_field.h"
#include "field/centre_gradient.h"
#include "field/field_meter.h"
#include "field/number_text.h"
#include "field/pixel_scale.h"
#include "pictures/beam_tube_view.h"
#include "window/extras_panel.h"
#include "window/form_style.h"
#include "window/paint_box.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace koax {

namespace {

// Across the axis the strength view's readout counts 102 pixels of probe
// offset per radius (so that on its probe line the meter shows Edit5's value).
constexpr double StrengthAcrossPixelsPerRadius = ProbePositionsPerRadius;

// Pixels on either side of the point: a line of the crosshair is 6 + 1 + 6 = 13 pixels long.
constexpr int CrosshairArm = 6;

} // namespace

// Puts three aids on the page in the order of the add calls: the field meter with its reading, the
// homogeneity region with its note, and the textbook value. As a child of the page's widget the
// object is deleted with it. What is shown follows the model's settings, through modelChanged(),
// and not the state of the boxes.
MeasuringAids::MeasuringAids(ExtrasPage &page, PaintBox *area, SettingsModel &model)
    : QObject(page.widget()), m_area(area), m_model(model)
{
    QWidget *panel = page.widget();
    const QFont regular13 = UiFont(13, false);

    m_meterBox = MakeChoice<QCheckBox>(panel, "FieldMeter", tr("Feldmesser"), {});
    m_meterBox->setAccessibleName(m_meterBox->text());
    m_meterBox->setAccessibleDescription(
        tr("Zeigt die Flussdichte an der Stelle der Maus in der Zeichenfläche"));
    page.addChoice(m_meterBox);
    m_meterReading = MakeLabel(panel, "FieldMeterReading", QString(), {}, true);
    m_meterReading->setFont(regular13);
    m_meterReading->setAccessibleName(tr("Anzeige des Feldmessers"));
    page.addText(m_meterReading, 112, 16);

    m_homogeneityBox =
        MakeChoice<QCheckBox>(panel, "HomogeneityRegion", tr("Homogenitätsbereich"), {});
    m_homogeneityBox->setAccessibleName(m_homogeneityBox->text());
    m_homogeneityBox->setAccessibleDescription(
        tr("Linien, auf denen die Flussdichte um 1 %, 5 % und 10 % vom Wert in "
           "der Mitte abweicht"));
    page.addChoice(m_homogeneityBox);
    m_homogeneityNote = MakeLabel(panel, "HomogeneityNote", QString(), {}, true);
    m_homogeneityNote->setFont(regular13);
    m_homogeneityNote->setAccessibleName(tr("Ausdehnung des 1-%-Bereichs"));
    page.addText(m_homogeneityNote, 32, 16);

    m_textbook = MakeLabel(panel, "TextbookValue", QString(), {}, true);
    m_textbook->setFont(regular13);
    m_textbook->setAccessibleName(tr("Lehrbuchwert und Wert des Programms"));
    page.addText(m_textbook, 128);

    connect(&m_model, &SettingsModel::settingsChanged, this, &MeasuringAids::modelChanged);

    // Mouse, focus and keys of the drawing area pass through eventFilter() first; the area needs
    // no knowledge of the meter.
    m_area->installEventFilter(this);
    // The area calls this when it paints. The function holds this object's pointer, so it must not
    // be called after the object is gone.
    m_area->setOverlay(
        [this](QPainter &painter, bool onScreen) { paintCrosshair(painter, onScreen); });

    // No change has been reported yet, so the textbook label's visibility is set here by hand.
    modelChanged(SettingsModel::Change::View);
}

// Several changes can arrive in one call, so the branches are separate ifs. The meter is switched
// first, so that the reading further down already finds the right point, or none.
void MeasuringAids::modelChanged(SettingsModel::Changes what)
{
    using Change = SettingsModel::Change;
    const Settings &settings = m_model.settings();
    if (what & Change::FieldMeter)
        meterSwitched(settings.fieldMeter);
    if (what & Change::Homogeneity) {
        if (settings.homogeneity)
            showHomogeneityNote();
        else
            m_homogeneityNote->clear();
    }
    if (what & Change::View)
        m_textbook->setVisible(settings.strengthView());
    // While the region is on, its note follows the settings it depends on; while it is off, the
    // note stays empty.
    if ((what & SettingsModel::ChangesRegionNote) && settings.homogeneity)
        showHomogeneityNote();
    // With opposite currents the field at the centre is zero and a deviation in percent of it has
    // no meaning, so the lines then refer to the gradient, and the description says so.
    if (what & Change::RightCoil)
        m_homogeneityBox->setAccessibleDescription(
            settings.sliders.rightCoil == CurrentSense::Reverse
                ? tr("Linien, auf denen der Feldgradient dBx/dx um 1 %, 5 % und 10 % vom Wert "
                     "in der Mitte abweicht")
                : tr("Linien, auf denen die Flussdichte um 1 %, 5 % und 10 % vom Wert in "
                     "der Mitte abweicht"));
    if (what & SettingsModel::ChangesReadings) {
        showTextbookValue();
        showMeterReading();
    }
}

// Makes the drawing area reachable for mouse and keyboard, or takes both away again together with
// the point.
void MeasuringAids::meterSwitched(bool on)
{
    // A point of the area the keyboard can move: the area takes the focus by
    // Tab or a click while the meter is on, and never otherwise, so the
    // window's own tab order stays as it was.
    const Qt::FocusPolicy policy = on ? Qt::StrongFocus : Qt::NoFocus;
    // The focus policy doubles as the record of the present state: if it is right already, nothing
    // is left to switch.
    if (m_area->focusPolicy() == policy)
        return;
    m_area->setFocusPolicy(policy);
    // Without tracking Qt reports mouse moves only while a button is held.
    m_area->setMouseTracking(on);
    if (!on) {
        // The area can no longer hold the focus sensibly, so it goes to the box that belongs to
        // the meter.
        if (m_area->hasFocus())
            m_meterBox->setFocus();
        // Cleared here because eventFilter() ignores the area's events once the setting is off,
        // the loss of focus included.
        moveMeterTo(std::nullopt);
        return;
    }
    // The stop right after the meter's box. (Qt keeps no place in the tab
    // order for a widget that takes no focus, so it is given here, each time.)
    QWidget::setTabOrder(m_meterBox, m_area);
    // The point comes with the mouse's next move or the focus.
    m_pointerInside = m_area->underMouse();
}

// The one place that changes m_point, so crosshair and reading stay in step. No value means no
// crosshair and an empty reading.
void MeasuringAids::moveMeterTo(std::optional<QPoint> point)
{
    // Keeps the point on the area: an arrow key at column 0 asks for -1, gets 0 again, and the
    // comparison below then ends the call without repainting.
    if (point)
        point = QPoint(std::clamp(point->x(), 0, AreaSize - 1),
                       std::clamp(point->y(), 0, AreaSize - 1));
    if (point == m_point)
        return;
    // The old place must be marked for repainting before m_point changes, since crosshairRect()
    // works from m_point; the new place follows after it.
    if (m_point)
        m_area->updateArea(crosshairRect());
    m_point = point;
    if (m_point)
        m_area->updateArea(crosshairRect());
    showMeterReading();
}

void MeasuringAids::showMeterReading()
{
    // Without a point there is nothing to read; this also covers the switched-off meter.
    if (!m_model.settings().fieldMeter || !m_point) {
        m_meterReading->clear();
        return;
    }
    const bool strength = m_model.settings().strengthView();
    MeterPoint point;
    // Pixels from the centre, positive to the right.
    point.along = m_point->x() - CentreColumn;
    // Rows count downwards on the screen; subtracting from the axis row makes points above the
    // axis positive.
    point.across = m_model.axisRow() - m_point->y();
    // The strength view has its own scale across the axis, while along the axis the same pixels
    // count in both views.
    point.acrossPixelsPerRadius = strength ? StrengthAcrossPixelsPerRadius : PixelsPerRadius;
    const SliderPositions &sliders = m_model.settings().sliders;
    if (m_model.settings().tubeView()) {
        // The tube lies in the mid-plane, seen along the axis: the point's
        // distance from the bulb's centre is its distance from the axis.
        point.along = 0;
        // A point 30 pixels right of and 40 above the centre lies 50 pixels from the axis. The
        // result has no sign, as all directions around the axis are alike.
        point.across = std::hypot(m_point->x() - CentreColumn, AreaSize / 2 - m_point->y());
        // The radius is in centimetres, so dividing by 100 gives metres: with R = 20 cm the scale
        // is 0.2 times the pixels per metre.
        point.acrossPixelsPerRadius = TubePixelsPerMetre * sliders.radius / 100.0;
    }
    const FieldMeterReading reading = FieldMeterAt(sliders, point);
    const std::string &sep = m_model.decimalSeparator();

    const auto number = [&](double value, int precision, int decimals) {
        return QString::fromStdString(WithMinusSign(FormatFixed(value, precision, decimals, sep)));
    };
    const auto flux = [&](double millitesla) {
        return QString::fromStdString(WithMinusSign(FluxDensityWithUnit(millitesla, sep)));
    };
    // The first call fills the nine placeholders %1 to %9 at once, the second the two then lowest,
    // %10 and %11. The order of the arguments must match the numbers. The current is kept in
    // hundredths of an ampere: 250 is shown as 2.5 A, with the separator in use.
    m_meterReading->setText(
        tr("x = %1 R = %2 cm\ny = %3 R = %4 cm\n|B| = %5\naxial: %6\nradial: %7\n"
           "Richtung: %8°\nR = %9 cm, n = %10, I = %11 A")
            .arg(number(reading.xRadii, 5, 2), number(reading.xCm, 5, 1),
                 number(reading.yRadii, 5, 2), number(reading.yCm, 5, 1), flux(reading.magnitude),
                 flux(reading.axial), flux(reading.radial), number(reading.directionDegrees, 4, 1),
                 QString::fromStdString(FormatInteger(sliders.radius)))
            .arg(QString::fromStdString(FormatInteger(sliders.turns)),
                 QString::fromStdString(FormatGeneral(sliders.current / 100.0L, sep))));
}

void MeasuringAids::showHomogeneityNote()
{
    const SliderPositions &sliders = m_model.settings().sliders;
    // 0.01 stands for the 1 % line. Distance and current sense go in, but not turns or current:
    // these scale the field everywhere alike and leave a relative deviation unchanged.
    const HomogeneityExtent extent =
        HomogeneityExtentOf(DrawnCoilPair(sliders.distance, sliders.rightCoil), 0.01);
    const std::string &sep = m_model.decimalSeparator();
    // With opposite currents the region is that of the gradient, which the
    // coils lying on each other (no field at all) do not have.
    if (!extent.defined) {
        // Returns before the extents are read, as they mean nothing here.
        m_homogeneityNote->setText(tr("Kein Feld: die Spulen liegen aufeinander."));
        return;
    }
    // The same two numbers, with a text that names the gradient as what they refer to.
    if (sliders.rightCoil == CurrentSense::Reverse) {
        m_homogeneityNote->setText(
            tr("1 % (Gradient): ±%1 R längs, ±%2 R quer")
                .arg(QString::fromStdString(FormatFixed(extent.alongAxis, 3, 2, sep)),
                     QString::fromStdString(FormatFixed(extent.acrossAxis, 3, 2, sep))));
        return;
    }
    m_homogeneityNote->setText(
        tr("1 %: ±%1 R längs, ±%2 R quer")
            .arg(QString::fromStdString(FormatFixed(extent.alongAxis, 3, 2, sep)),
                 QString::fromStdString(FormatFixed(extent.acrossAxis, 3, 2, sep))));
}

void MeasuringAids::showTextbookValue()
{
    // The label is hidden in the other views, so the calculation is spared.
    if (!m_model.settings().strengthView())
        return;
    // The field formula is for currents in the same sense; with opposite ones the gradient takes
    // its place.
    if (m_model.settings().sliders.rightCoil == CurrentSense::Reverse) {
        showTextbookGradient();
        return;
    }
    const CentreField centre = CentreFieldOf(m_model.settings().sliders);
    const std::string &sep = m_model.decimalSeparator();
    const QString program =
        QString::fromStdString(FluxDensityWithUnit(centre.programMillitesla, sep));
    // The factor (4/5)^(3/2), about 0.716, comes from putting the distance equal to the radius, so
    // at other distances only the program's value is shown. For n = 100, I = 1 A and R = 10 cm the
    // formula gives about 0.899 mT, that is k = 0.899 mT/A.
    if (centre.textbookApplies)
        m_textbook->setText(
            tr("Lehrbuchwert (d = R):\nB0 = (4/5)^(3/2) μ0 n I / R\n   = %1\nProgramm (Mitte): "
               "%2\nDifferenz: %3 %\nk = B/I = %4 mT/A")
                .arg(QString::fromStdString(FluxDensityWithUnit(centre.textbookMillitesla, sep)),
                     program,
                     QString::fromStdString(
                         WithMinusSign(FormatFixed(centre.differencePercent, 5, 3, sep))),
                     QString::fromStdString(FormatFixed(centre.coilConstant, 5, 3, sep))));
    else
        m_textbook->setText(tr("Die Formel B0 = (4/5)^(3/2) μ0 n I / R gilt nur für d = R.\n"
                               "Programm (Mitte): %1")
                                .arg(program));
}

// The pair with opposite currents: the gradient at the centre, not the field
// (which vanishes there), beside the textbook formula; the formula holds at
// every distance.
void MeasuringAids::showTextbookGradient()
{
    // Worked example of the formula shown: for d = R, h is R/2 and G = 1.5 / 1.25^(5/2) · μ0 n I /
    // R², about 0.859 μ0 n I / R².
    const CentreGradient gradient = CentreGradientOf(m_model.settings().sliders);
    const std::string &sep = m_model.decimalSeparator();
    const auto value = [&sep](double milliteslaPerMetre) {
        return QString::fromStdString(FormatGeneral(milliteslaPerMetre, sep, 5));
    };
    m_textbook->setText(
        tr("Lehrbuchwert (gegensinnig):\nG = 3 μ0 n I R² h / (R² + h²)^(5/2), h = d/2\n"
           "   = %1 mT/m\nProgramm: %2 mT/m\nDifferenz: %3 %\n%4")
            .arg(value(gradient.textbookMilliteslaPerMetre),
                 value(gradient.programMilliteslaPerMetre),
                 QString::fromStdString(FormatFixed(gradient.differencePercent, 5, 3, sep)),
                 gradient.mostUniform ? tr("d = √3 R: G am gleichmäßigsten.")
                                      : tr("Am gleichmäßigsten ist G bei d = √3 R.")));
}

// The square the crosshair covers, 13 pixels wide and high: for the point (100, 50) it starts at
// (94, 44). m_point must hold a value, so callers check it first.
QRect MeasuringAids::crosshairRect() const
{
    return QRect(m_point->x() - CrosshairArm, m_point->y() - CrosshairArm, 2 * CrosshairArm + 1,
                 2 * CrosshairArm + 1);
}

// Moves the point by mouse or arrow keys. m_pointerInside and the focus are the two reasons to
// keep it: the point goes when the last of them ends. Apart from the arrow keys, events are passed
// on to the area.
bool MeasuringAids::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_area || !m_model.settings().fieldMeter)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove:
        m_pointerInside = true;
        // areaPoint() turns the widget position into a point of the drawing area; moveMeterTo()
        // limits it to the area's edges.
        moveMeterTo(m_area->areaPoint(static_cast<QMouseEvent *>(event)->position()));
        break;
    case QEvent::Enter:
        m_pointerInside = true;
        break;
    case QEvent::Leave:
        m_pointerInside = false;
        // With the focus on the area the point stays for the arrow keys.
        if (!m_area->hasFocus())
            moveMeterTo(std::nullopt);
        break;
    case QEvent::FocusIn:
        // A point the mouse has set is kept; otherwise the keyboard starts in the centre, on the
        // axis.
        if (!m_point)
            moveMeterTo(QPoint(CentreColumn, m_model.axisRow()));
        break;
    case QEvent::FocusOut:
        // The mouse is still over the area and goes on showing its point.
        if (!m_pointerInside)
            moveMeterTo(std::nullopt);
        break;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        QPoint step;
        switch (key->key()) {
        case Qt::Key_Left:
            step = {-1, 0};
            break;
        case Qt::Key_Right:
            step = {1, 0};
            break;
        case Qt::Key_Up:
            step = {0, -1};
            break;
        case Qt::Key_Down:
            step = {0, 1};
            break;
        default:
            return QObject::eventFilter(watched, event);
        }
        // Arrow keys may carry the keypad modifier, on a numeric pad for instance, and still
        // count. With Shift, Ctrl or Alt they are left to others.
        if (key->modifiers() & ~Qt::KeypadModifier)
            return QObject::eventFilter(watched, event);
        // One pixel per key press, counted from the centre if there is no point yet.
        moveMeterTo(m_point.value_or(QPoint(CentreColumn, m_model.axisRow())) + step);
        // Used up here, so that the arrow key does not also move the focus to another control.
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// The crosshair only points; it belongs to the screen, not to the picture.
void MeasuringAids::paintCrosshair(QPainter &painter, bool onScreen)
{
    if (!onScreen || !m_model.settings().fieldMeter || !m_point)
        return;
    // The painter belongs to the caller, so pen and render hint are put back at the end.
    painter.save();
    // Smoothing could spread the thin lines over neighbouring pixels, outside the square that
    // crosshairRect() has repainted.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(255, 0, 0), 1));
    const QPoint p = *m_point;
    // Both ends are drawn, from 6 pixels before the point to 6 after it, which just fills
    // crosshairRect().
    painter.drawLine(p.x() - CrosshairArm, p.y(), p.x() + CrosshairArm, p.y());
    painter.drawLine(p.x(), p.y() - CrosshairArm, p.x(), p.y() + CrosshairArm);
    painter.restore();
}

} // namespace koax
