// SPDX-License-Identifier: MIT
#include "window/measuring_aids.h"

#include "field/centre_field.h"
#include "field/field_meter.h"
#include "field/number_text.h"
#include "field/pixel_scale.h"
#include "pictures/homogeneity_style.h"
#include "window/form_style.h"
#include "window/paint_box.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <array>

namespace koax {

namespace {

// Across the axis the strength view's readout counts 102 pixels of probe
// offset per radius (so that on its probe line the meter shows Edit5's value).
constexpr double StrengthAcrossPixelsPerRadius = ProbePositionsPerRadius;

constexpr int CrosshairArm = 6;

QString Text(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

MeasuringAids::MeasuringAids(QWidget *panel, int top, PaintBox *area, Inputs inputs)
    : QObject(panel), m_area(area), m_inputs(std::move(inputs))
{
    const QFont regular13 = UiFont(13, false);

    m_caption =
        MakeLabel(panel, "MeasuringCaption", QStringLiteral("Messhilfen"), {8, top, 193, 16});
    m_caption->setFont(UiFont(13, true));

    m_meterBox = MakeChoice<QCheckBox>(panel, "FieldMeter", QStringLiteral("Feldmesser"),
                                       {8, top + 24, 193, 17});
    m_meterBox->setAccessibleName(m_meterBox->text());
    m_meterBox->setAccessibleDescription(
        QStringLiteral("Zeigt die Flussdichte an der Stelle der Maus in der Zeichenfläche"));
    m_meterReading =
        MakeLabel(panel, "FieldMeterReading", QString(), {24, top + 44, 177, 112}, true);
    m_meterReading->setFont(regular13);
    m_meterReading->setAccessibleName(QStringLiteral("Anzeige des Feldmessers"));

    m_homogeneityBox = MakeChoice<QCheckBox>(
        panel, "HomogeneityRegion", QStringLiteral("Homogenitätsbereich"), {8, top + 160, 193, 17});
    m_homogeneityBox->setAccessibleName(m_homogeneityBox->text());
    m_homogeneityBox->setAccessibleDescription(
        QStringLiteral("Linien, auf denen die Flussdichte um 1 %, 5 % und 10 % vom Wert in "
                       "der Mitte abweicht"));
    m_homogeneityNote =
        MakeLabel(panel, "HomogeneityNote", QString(), {24, top + 180, 177, 32}, true);
    m_homogeneityNote->setFont(regular13);
    m_homogeneityNote->setAccessibleName(QStringLiteral("Ausdehnung des 1-%-Bereichs"));

    m_textbook = MakeLabel(panel, "TextbookValue", QString(), {8, top + 216, 193, 112}, true);
    m_textbook->setFont(regular13);
    m_textbook->setAccessibleName(QStringLiteral("Lehrbuchwert und Wert des Programms"));

    connect(m_meterBox, &QCheckBox::toggled, this, &MeasuringAids::meterToggled);
    connect(m_homogeneityBox, &QCheckBox::toggled, this, &MeasuringAids::homogeneityToggled);

    m_area->installEventFilter(this);
    m_area->setOverlay(
        [this](QPainter &painter, bool onScreen) { paintOverlay(painter, onScreen); });

    viewChanged();
}

std::vector<QWidget *> MeasuringAids::tabChain() const
{
    // The area itself is a stop only while the meter is on (its arrow keys).
    return {m_meterBox, m_area, m_homogeneityBox};
}

void MeasuringAids::distanceChanged()
{
    if (m_homogeneityBox->isChecked()) {
        showHomogeneityNote();
        m_area->update();
    }
    showTextbookValue();
    showMeterReading();
}

void MeasuringAids::readoutChanged()
{
    showTextbookValue();
    showMeterReading();
}

void MeasuringAids::viewChanged()
{
    m_textbook->setVisible(m_inputs.strengthView());
    showTextbookValue();
    showMeterReading();
    if (m_homogeneityBox->isChecked())
        m_area->update();
}

void MeasuringAids::textsChanged()
{
    showMeterReading();
    if (m_homogeneityBox->isChecked())
        showHomogeneityNote();
    showTextbookValue();
}

void MeasuringAids::meterToggled(bool on)
{
    // A point of the area the keyboard can move: the area takes the focus by
    // Tab or a click while the meter is on, and never otherwise, so the
    // window's own tab order stays as it was.
    m_area->setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
    m_area->setMouseTracking(on);
    if (!on) {
        if (m_area->hasFocus())
            m_meterBox->setFocus();
        moveMeterTo(std::nullopt);
        return;
    }
    // The point comes with the mouse's next move or the focus.
    m_pointerInside = m_area->underMouse();
}

void MeasuringAids::homogeneityToggled(bool on)
{
    if (on)
        showHomogeneityNote();
    else
        m_homogeneityNote->clear();
    m_area->update();
}

void MeasuringAids::moveMeterTo(std::optional<QPoint> point)
{
    if (point)
        point = QPoint(std::clamp(point->x(), 0, AreaSize - 1),
                       std::clamp(point->y(), 0, AreaSize - 1));
    if (point == m_point)
        return;
    if (m_point)
        m_area->updateArea(crosshairRect());
    m_point = point;
    if (m_point)
        m_area->updateArea(crosshairRect());
    showMeterReading();
}

void MeasuringAids::showMeterReading()
{
    if (!m_meterBox->isChecked() || !m_point) {
        m_meterReading->clear();
        return;
    }
    const bool strength = m_inputs.strengthView();
    MeterPoint point;
    point.along = m_point->x() - CentreColumn;
    point.across = axisRow() - m_point->y();
    point.acrossPixelsPerRadius = strength ? StrengthAcrossPixelsPerRadius : PixelsPerRadius;
    const SliderPositions sliders = m_inputs.sliders();
    const FieldMeterReading reading = FieldMeterAt(sliders, point);
    const std::string sep = m_inputs.separator();

    const auto radii = [&](double value) { return FormatFixed(value, 5, 2, sep) + " R"; };
    const auto cm = [&](double value) { return FormatFixed(value, 5, 1, sep) + " cm"; };
    const std::string text = "x = " + radii(reading.xRadii) + " = " + cm(reading.xCm) + "\n" +
                             "y = " + radii(reading.yRadii) + " = " + cm(reading.yCm) + "\n" +
                             "|B| = " + FluxDensityWithUnit(reading.magnitude, sep) + "\n" +
                             "axial: " + FluxDensityWithUnit(reading.axial, sep) + "\n" +
                             "radial: " + FluxDensityWithUnit(reading.radial, sep) + "\n" +
                             "Richtung: " + FormatFixed(reading.directionDegrees, 4, 1, sep) +
                             "°\n" + "R = " + FormatInteger(sliders.radius) +
                             " cm, n = " + FormatInteger(sliders.turns) +
                             ", I = " + FormatGeneral(sliders.current / 100.0L, sep) + " A";
    m_meterReading->setText(Text(text));
}

void MeasuringAids::showHomogeneityNote()
{
    const HomogeneityExtent extent =
        HomogeneityExtentOf(DrawnCoilPair(m_inputs.sliders().distance), 0.01);
    const std::string sep = m_inputs.separator();
    m_homogeneityNote->setText(Text("1 %: ±" + FormatFixed(extent.alongAxis, 3, 2, sep) +
                                    " R längs, ±" + FormatFixed(extent.acrossAxis, 3, 2, sep) +
                                    " R quer"));
}

void MeasuringAids::showTextbookValue()
{
    if (!m_inputs.strengthView())
        return;
    const CentreField centre = CentreFieldOf(m_inputs.sliders());
    const std::string sep = m_inputs.separator();
    const std::string program = FluxDensityWithUnit(centre.programMillitesla, sep);
    std::string text;
    if (centre.textbookApplies) {
        text = "Lehrbuchwert (d = R):\nB0 = (4/5)^(3/2) μ0 n I / R\n   = " +
               FluxDensityWithUnit(centre.textbookMillitesla, sep) +
               "\nProgramm (Mitte): " + program +
               "\nDifferenz: " + FormatFixed(centre.differencePercent, 5, 3, sep) +
               " %\nk = B/I = " + FormatFixed(centre.coilConstant, 5, 3, sep) + " mT/A";
    } else {
        text = "Die Formel B0 = (4/5)^(3/2) μ0 n I / R gilt nur für d = R.\nProgramm (Mitte): " +
               program;
    }
    m_textbook->setText(Text(text));
}

bool MeasuringAids::homogeneityShown() const
{
    return m_homogeneityBox->isChecked();
}

int MeasuringAids::axisRow() const
{
    return m_inputs.strengthView() ? StrengthAxisRow : FieldLineAxisRow;
}

QRect MeasuringAids::crosshairRect() const
{
    return QRect(m_point->x() - CrosshairArm, m_point->y() - CrosshairArm, 2 * CrosshairArm + 1,
                 2 * CrosshairArm + 1);
}

bool MeasuringAids::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_area || !m_meterBox->isChecked())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove:
        m_pointerInside = true;
        moveMeterTo(m_area->areaPoint(static_cast<QMouseEvent *>(event)->position()));
        break;
    case QEvent::Enter:
        m_pointerInside = true;
        break;
    case QEvent::Leave:
        m_pointerInside = false;
        if (!m_area->hasFocus())
            moveMeterTo(std::nullopt);
        break;
    case QEvent::FocusIn:
        if (!m_point)
            moveMeterTo(QPoint(CentreColumn, axisRow()));
        break;
    case QEvent::FocusOut:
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
        if (key->modifiers() & ~Qt::KeypadModifier)
            return QObject::eventFilter(watched, event);
        moveMeterTo(m_point.value_or(QPoint(CentreColumn, axisRow())) + step);
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void MeasuringAids::paintOverlay(QPainter &painter, bool onScreen)
{
    if (m_homogeneityBox->isChecked())
        paintContours(painter);
    // The crosshair only points; it belongs to the screen, not to the picture.
    if (onScreen && m_meterBox->isChecked() && m_point) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(QColor(255, 0, 0), 1));
        const QPoint p = *m_point;
        painter.drawLine(p.x() - CrosshairArm, p.y(), p.x() + CrosshairArm, p.y());
        painter.drawLine(p.x(), p.y() - CrosshairArm, p.x(), p.y() + CrosshairArm);
    }
}

void MeasuringAids::paintContours(QPainter &painter)
{
    const int distance = m_inputs.sliders().distance;
    if (distance != m_contoursDistance) {
        std::array<double, ContourStyles.size()> levels{};
        for (std::size_t i = 0; i < levels.size(); ++i)
            levels[i] = ContourStyles[i].level;
        m_contours = HomogeneityContours(DrawnCoilPair(distance), levels);
        m_contoursDistance = distance;
    }
    const double axis = axisRow();
    const auto pixel = [axis](PlanePoint point) {
        return QPointF(CentreColumn + point.x * PixelsPerRadius, axis - point.y * PixelsPerRadius);
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QFont font = UiFont(11, false);
    painter.setFont(font);
    for (std::size_t i = 0; i < m_contours.size() && i < ContourStyles.size(); ++i) {
        painter.setPen(QPen(ContourGrey(), 1, ContourStyles[i].pen));
        std::optional<QPointF> top;
        for (const Contour &contour : m_contours[i].contours) {
            QPolygonF line;
            line.reserve(static_cast<qsizetype>(contour.size()));
            for (const PlanePoint &point : contour) {
                line << pixel(point);
                if (!top || pixel(point).y() < top->y())
                    top = pixel(point);
            }
            painter.drawPolyline(line);
        }
        // The label above the line's highest point, left of the mid-plane.
        if (top) {
            painter.setPen(ContourGrey());
            painter.drawText(top->toPoint() + QPoint(3, -3),
                             QString::fromLatin1(ContourStyles[i].label));
        }
    }
    painter.restore();
}

} // namespace koax
