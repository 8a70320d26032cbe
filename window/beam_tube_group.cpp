// SPDX-License-Identifier: MIT
#include "window/beam_tube_group.h"

#include "field/beam_tube.h"
#include "field/number_text.h"
#include "field/physical_constants.h"
#include "field/pixel_scale.h"
#include "model/model_scene.h"
#include "model/settings_table.h"
#include "window/extras_panel.h"
#include "window/form_style.h"
#include "window/typed_number_field.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>

namespace koax {

namespace {

// A signed number as the page writes it: the minus sign U+2212, a plus sign
// before a positive value.
QString Signed(const std::string &text)
{
    // Gets a text already formatted with ASCII signs and digits, and changes only its front:
    // "-3,20" gets the typographic minus, "1,25" becomes "+1,25".
    QString signedText = QString::fromStdString(text);
    if (signedText.startsWith(QLatin1Char('-')))
        return signedText.replace(0, 1, QChar(0x2212));
    // A text counts as zero when it has no digit other than 0; separators are ignored. So "0,00"
    // gets no plus sign, while "0,01" does. The test runs on the rounded text, so a small positive
    // deviation that rounds to zero also stays unsigned.
    const bool zero = std::all_of(signedText.cbegin(), signedText.cend(),
                                  [](QChar c) { return !c.isDigit() || c == QLatin1Char('0'); });
    return zero ? signedText : QLatin1Char('+') + signedText;
}

} // namespace

// Builds the page's controls from top to bottom, connects them to the model and then fills them
// from it. A user's change goes to the model first; its settingsChanged signal brings it back
// through modelChanged, which rewrites the texts. The group is a child of the page's widget and
// goes with it, while the model is held by reference and must outlive the group.
BeamTubeGroup::BeamTubeGroup(ExtrasPage &page, SettingsModel &model)
    : QObject(page.widget()), m_model(model)
{
    QWidget *panel = page.widget();
    const QFont regular13 = UiFont(13, false);

    m_shownBox = MakeChoice<QCheckBox>(panel, "TubeShown", tr("Fadenstrahlrohr zeigen"), {});
    m_shownBox->setAccessibleName(m_shownBox->text());
    m_shownBox->setAccessibleDescription(
        tr("Zeigt das Fadenstrahlrohr zwischen den Spulen, entlang der Achse gesehen, mit dem "
           "Elektronenstrahl im Feld der Spulen"));
    page.addChoice(m_shownBox);

    m_voltageLabel = MakeLabel(panel, "VoltageLabel", QString(), {}, true);
    m_voltageLabel->setFont(regular13);
    page.addText(m_voltageLabel, 32);
    m_voltageSlider = MakeSlider(panel, "VoltageSlider", Qt::Horizontal, {}, VoltageSlider);
    m_voltageSlider->setAccessibleName(tr("Beschleunigungsspannung U"));
    page.addText(m_voltageSlider, 16);
    page.addSpace(4);

    m_readout = MakeLabel(panel, "TubeReadout", QString(), {}, true);
    m_readout->setFont(regular13);
    m_readout->setAccessibleName(tr("Anzeige des Fadenstrahlrohrs"));
    page.addText(m_readout, 144);

    QLabel *diameterLabel =
        MakeLabel(panel, "MeasuredDiameterLabel", tr("gemessener Durchmesser D in cm:"), {}, true);
    diameterLabel->setFont(regular13);
    page.addText(diameterLabel, 32);
    m_diameterEdit = MakeEdit(panel, "MeasuredDiameter", {}, regular13);
    m_diameterEdit->setAccessibleName(tr("gemessener Durchmesser D in cm"));
    page.addText(m_diameterEdit, 22, 88);
    diameterLabel->setBuddy(m_diameterEdit);
    // The field hands over whole units at two decimals, which the model keeps as hundredths of a
    // centimetre: 9,50 cm is 950. The separator is fetched through a callback rather than copied,
    // so a later change of it reaches the field too.
    m_diameterField = new TypedNumberField(
        m_diameterEdit, panel->window(),
        {MeasuredDiameterRange.minimum, MeasuredDiameterRange.maximum, 2, QStringLiteral("cm"),
         tr("Der Durchmesser D")},
        [this](long long units) { m_model.setMeasuredDiameter(static_cast<int>(units)); },
        [this] { showDiameter(); }, [this] { return m_model.decimalSeparator(); });

    m_chargeToMass = MakeLabel(panel, "ChargeToMass", QString(), {}, true);
    m_chargeToMass->setFont(regular13);
    m_chargeToMass->setAccessibleName(tr("e/m aus dem gemessenen Durchmesser"));
    page.addText(m_chargeToMass, 96);

    // The controls and the model are connected in both directions. This does not run in circles,
    // because a check box or scroll bar signals only when its state really changes, so setting it
    // to the value it already has ends the round.
    connect(m_shownBox, &QCheckBox::toggled, &m_model, &SettingsModel::setTubeView);
    connect(m_voltageSlider, &QScrollBar::valueChanged, &m_model, &SettingsModel::setVoltage);
    connect(&m_model, &SettingsModel::settingsChanged, this, &BeamTubeGroup::modelChanged);
    // The complement of an empty flag set has all bits on, so each branch of modelChanged runs
    // once and the labels created empty get their first texts.
    modelChanged(~SettingsModel::Changes());
}

QString BeamTubeGroup::diameterMessage() const
{
    return m_diameterField->message();
}

// The readout follows every change: the beam depends on the coils, their
// distance and currents and on U, and the model keeps it until they change.
void BeamTubeGroup::modelChanged(SettingsModel::Changes what)
{
    using Change = SettingsModel::Change;
    const Settings &settings = m_model.settings();
    if (what & Change::View)
        m_shownBox->setChecked(settings.tubeView());
    if (what & Change::Beam)
        m_voltageSlider->setValue(settings.voltage);
    showVoltage();
    showReadout();
    // Writing the field replaces what is being typed in it. It is therefore rewritten only when
    // the stored diameter or the separator changes; moving the voltage slider leaves a half-typed
    // number alone.
    if (what & (Change::MeasuredDiameter | Change::Separator))
        showDiameter();
    // Not tied to a flag, since e/m depends on U and B as well as on the typed diameter.
    showChargeToMass();
}

void BeamTubeGroup::showVoltage()
{
    m_voltageLabel->setText(
        tr("Beschleunigungsspannung\nU = %1 V")
            .arg(QString::fromStdString(FormatInteger(m_model.settings().voltage))));
}

void BeamTubeGroup::showReadout()
{
    const BeamTube &tube = m_model.beamTube();
    const std::string &sep = m_model.decimalSeparator();
    // Lengths arrive in metres and are shown in centimetres with two decimals: 0.095 becomes
    // "9,50" with a comma as separator.
    const auto cm = [&sep](double metres) {
        return QString::fromStdString(FormatFixed(metres * 100, 15, 2, sep));
    };
    // A copy of the slider positions with the probe moved to the axis, so that the readout gives B
    // at the centre wherever the user has put the probe line. The model's own probe stays where it
    // is.
    SliderPositions centre = m_model.settings().sliders;
    centre.probe = ProbeAxisPosition;
    QString text = tr("U = %1 V\nB (Mitte) = %2 mT")
                       .arg(QString::fromStdString(FormatInteger(m_model.settings().voltage)),
                            QString::fromStdString(ReadoutTexts(centre, sep).fluxDensity));
    // With a radial field there is neither a homogeneous circle nor a traced path to report, so
    // the sentence about it takes the place of all the lines below.
    if (tube.field == MidPlaneField::Radial) {
        m_readout->setText(text + QLatin1Char('\n') + RadialFieldSentence());
        return;
    }
    text +=
        tr("\nhomogenes Feld:\nr = %1 cm, D = %2 cm")
            .arg(cm(tube.homogeneousRadius.value_or(0)), cm(tube.homogeneousDiameter.value_or(0)));
    // The same tracedDiameter is worded by how the beam ended: a diameter only for a closed path,
    // otherwise the highest point above the gun. There is no default branch, so a new BeamEnd
    // value needs its own case or the line about the path is missing.
    switch (tube.path.end) {
    case BeamEnd::Closed:
        text += tr("\nBahn: D = %1 cm").arg(cm(tube.path.tracedDiameter));
        break;
    case BeamEnd::Glass:
        text += tr("\nBahn: trifft das Glas,\nhöchster Punkt %1 cm über der Kanone")
                    .arg(cm(tube.path.tracedDiameter));
        break;
    case BeamEnd::StepLimit:
    case BeamEnd::OnWire:
        text += tr("\nBahn: schließt sich nicht,\nhöchster Punkt %1 cm über der Kanone")
                    .arg(cm(tube.path.tracedDiameter));
        break;
    case BeamEnd::GunInWinding:
        text += tr("\nBahn: keine, die Kanone sitzt\nauf dem Draht der Spulen");
        break;
    }
    if (tube.coilsThroughBulb)
        text += QLatin1Char('\n') + CoilsThroughBulbSentence();
    m_readout->setText(text);
}

void BeamTubeGroup::showDiameter()
{
    // Zero stands for no measurement and leaves the field empty instead of showing "0,00".
    const int diameter = m_model.settings().measuredDiameter;
    m_diameterEdit->setText(
        diameter > 0 ? HundredthsText(diameter, QString::fromStdString(m_model.decimalSeparator()))
                     : QString());
    m_diameterEdit->setModified(false);
}

void BeamTubeGroup::showChargeToMass()
{
    const std::string &sep = m_model.decimalSeparator();
    // Scales to units of 10¹¹ C/kg before rounding: 1.75882e11 with three decimals reads
    // "1,759·10¹¹ C/kg".
    const auto times1e11 = [&sep](double value, int decimals) {
        return QString::fromStdString(FormatFixed(value / 1e11, 15, decimals, sep)) +
               QStringLiteral("·10¹¹ C/kg");
    };
    // Tested before the typed diameter is used, so a diameter left over from another setting
    // yields no e/m where the beam has no circle.
    if (m_model.beamTube().field == MidPlaneField::Radial) {
        m_chargeToMass->setText(tr("e/m: ohne Kreisbahn kein Wert"));
        return;
    }
    const std::optional<double> value = m_model.measuredChargeToMass();
    if (!value) {
        m_chargeToMass->setText(tr("e/m = 8 U / (B² D²):\nden gemessenen Durchmesser eingeben"));
        return;
    }
    // By the formula shown, U = 200 V, B = 1 mT and D = 9.5 cm give 1600 / (10⁻⁶ · 0.009025),
    // about 1.773·10¹¹ C/kg. The accepted value has two more decimals than the measured one. The
    // deviation is computed from the unrounded value, not from the text.
    m_chargeToMass->setText(
        tr("e/m = 8 U / (B² D²)\n= %1\nanerkannt (CODATA 2018):\n%2\nAbweichung: %3 %")
            .arg(times1e11(*value, 3), times1e11(ElectronChargeToMass, 5),
                 Signed(FormatFixed(ChargeToMassDeviationPercent(*value), 15, 2, sep))));
}

} // namespace koax
