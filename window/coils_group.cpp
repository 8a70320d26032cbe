// SPDX-License-Identifier: MIT
#include "window/coils_group.h"

#include "field/centre_gradient.h"
#include "model/settings_table.h"
#include "window/extras_panel.h"
#include "window/form_style.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace koax {

// Lays out the controls for the coils' currents and keeps them in step with the settings model.
// Choosing a sense or pressing the distance button calls a setter of the model, and the model's
// settingsChanged signal then leads to modelChanged, which updates the radio buttons, the note and
// the gradient. The gradient label sits on the readout panel, not on this page, so that panel has
// to exist before the group and stay while the model still sends changes. The model is held by
// reference and must outlive the group.
CoilsGroup::CoilsGroup(ExtrasPage &page, SettingsModel &model, QWidget *readoutPanel)
    : QObject(page.widget()), m_model(model)
{
    setObjectName(QStringLiteral("CoilsGroup"));
    QWidget *panel = page.widget();
    const QFont regular13 = UiFont(13, false);

    m_arrowsBox = MakeChoice<QCheckBox>(panel, "DirectionArrows", tr("Richtungspfeile"), {});
    m_arrowsBox->setAccessibleName(m_arrowsBox->text());
    m_arrowsBox->setAccessibleDescription(
        tr("Pfeile in Feldrichtung auf den Feldlinien und die Stromrichtung an den Spulen"));
    page.addChoice(m_arrowsBox);

    page.addSpace(8);
    auto *senseLabel =
        MakeLabel(panel, "RightCoilLabel", tr("Strom in der rechten Spule:"), {}, true);
    senseLabel->setFont(regular13);
    page.addText(senseLabel, 16);
    // This radio button and the next exclude each other as siblings on one panel, without a
    // QButtonGroup. A further ungrouped radio button on the same panel would join their choice.
    m_sameSense = MakeChoice<QRadioButton>(panel, "SameSense", tr("gleichsinnig"), {}, true);
    m_sameSense->setAccessibleName(m_sameSense->text());
    m_sameSense->setAccessibleDescription(
        tr("Der Strom in der rechten Spule fließt wie in der linken"));
    page.addChoice(m_sameSense, 16);
    m_oppositeSense = MakeChoice<QRadioButton>(panel, "OppositeSense", tr("gegensinnig"), {});
    m_oppositeSense->setAccessibleName(m_oppositeSense->text());
    m_oppositeSense->setAccessibleDescription(
        tr("Der Strom in der rechten Spule fließt umgekehrt: die Felder heben sich in der Mitte "
           "auf und wachsen von dort linear an"));
    page.addChoice(m_oppositeSense, 16);

    page.addSpace(8);
    m_uniformButton = MakeButton(panel, "MostUniformDistance", tr("Abstand = √3 · Radius"), {});
    // The smaller bold face of the panel's buttons.
    m_uniformButton->setFont(UiFont(11, true));
    m_uniformButton->setAccessibleDescription(
        tr("Der Abstand, bei dem der Feldgradient der gegensinnigen Spulen am gleichmäßigsten "
           "ist"));
    page.addButton(m_uniformButton);

    m_note = MakeLabel(panel, "CoilsNote", QString(), {}, true);
    m_note->setFont(regular13);
    m_note->setAccessibleName(tr("Hinweis zur Stromrichtung"));
    page.addText(m_note, 176);

    // Beside the flux density of the readout panel (Edit5 and its "mT"): the
    // gradient at the centre, with opposite currents only.
    m_gradient = MakeLabel(readoutPanel, "GradientReadout", QString(), {124, 236, 82, 30}, true);
    m_gradient->setFont(UiFont(11, false));
    m_gradient->setAccessibleName(tr("Feldgradient in der Mitte (x=0) in mT/m"));
    // Hidden until modelChanged finds opposite currents in the strength view; the label has no
    // text before that.
    m_gradient->hide();

    // Bound to its switch by the settings table (window/switch_boxes.h).
    auto *coilsBox = MakeChoice<QCheckBox>(panel, "CoilPictures", tr("Spulen zeichnen"), {});
    coilsBox->setAccessibleName(coilsBox->text());
    coilsBox->setAccessibleDescription(
        tr("Die Bilder der Spulen in der Zeichnung; ohne sie sieht man die Feldlinien auch "
           "dort, wo sie durch die Windungen gehen"));
    page.addSpace(8);
    page.addChoice(coilsBox);

    // When the choice moves, both buttons emit toggled, one with false and one with true. Only the
    // newly checked one writes to the model, so a change of sense is set once.
    connect(m_sameSense, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            m_model.setRightCoil(CurrentSense::Forward);
    });
    connect(m_oppositeSense, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            m_model.setRightCoil(CurrentSense::Reverse);
    });
    // Sets the distance only and leaves the sense of the current as it is.
    connect(m_uniformButton, &QPushButton::clicked, this,
            [this] { m_model.setDistance(MostUniformGradientDistance); });
    connect(&m_model, &SettingsModel::settingsChanged, this, &CoilsGroup::modelChanged);

    // Called once by hand, since no signal has arrived yet: it checks the button that fits the
    // model and fills the note, which was created empty.
    modelChanged({SettingsModel::Change::RightCoil, SettingsModel::Change::Arrows});
}

// Handles two separate matters: the choice and the note follow the right coil's sense, while the
// gradient follows whatever alters the readings.
void CoilsGroup::modelChanged(SettingsModel::Changes what)
{
    using Change = SettingsModel::Change;
    const Settings &settings = m_model.settings();
    const bool opposite = settings.sliders.rightCoil == CurrentSense::Reverse;
    // Only the wanted button is checked; the exclusive choice releases the other. Its toggled
    // signal sends the model the sense it already holds.
    if (what & Change::RightCoil) {
        (opposite ? m_oppositeSense : m_sameSense)->setChecked(true);
        // The sense the pictures show (CurrentOutOfDrawingAboveAxis): the left
        // coil's current comes out of the drawing above the axis, so by the
        // right-hand rule its field points to the right at its centre.
        m_note->setText(
            tr("Punkt: Strom aus der Zeichenebene heraus, Kreuz: hinein (technische "
               "Stromrichtung). Linke Spule: oben Punkt, unten Kreuz; ihr Feld zeigt in der "
               "Mitte nach rechts. %1 Feld und Strom folgen der Rechte-Hand-Regel.")
                .arg(opposite ? tr("Rechte Spule: oben Kreuz, unten Punkt.")
                              : tr("Rechte Spule: ebenso.")));
    }
    // For equal senses the field is symmetric about the centre, so dB/dx is zero there and the
    // label would say nothing. With opposite currents B itself vanishes at the centre and the
    // gradient is the useful figure.
    if (what & SettingsModel::ChangesReadings) {
        const bool shown = opposite && settings.strengthView();
        if (shown)
            m_gradient->setText(
                tr("G = |dB/dx|\n%1 mT/m")
                    .arg(GradientText(settings.sliders, m_model.decimalSeparator())));
        // Comes after the text is set, so the label does not appear with a value from earlier
        // settings.
        m_gradient->setVisible(shown);
    }
}

} // namespace koax
