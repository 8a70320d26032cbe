// SPDX-License-Identifier: MIT
#include "window/colour_map_options.h"

#include "window/extras_panel.h"
#include "window/form_style.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>

namespace koax {

// Builds the colour map's controls and keeps the scale choice in step with the model. A click on a
// scale button sets the model's colour scale, and modelChanged then checks the matching button and
// enables the dependent controls according to whether the map is on. The constructor does not call
// modelChanged itself, so the state set here stands until the first change of the colour map is
// signalled.
ColourMapOptions::ColourMapOptions(ExtrasPage &page, SettingsModel &model)
    : QObject(page.widget()), m_model(model)
{
    QWidget *panel = page.widget();
    page.addSpace(8);
    m_mapBox = MakeChoice<QCheckBox>(panel, "ColourMap", tr("Farbkarte"), {});
    m_mapBox->setAccessibleName(m_mapBox->text());
    m_mapBox->setAccessibleDescription(
        tr("Die Flussdichte |B| als Farben unter den Feldlinien, mit Farbskala in mT"));
    page.addChoice(m_mapBox);
    m_logarithmic =
        MakeChoice<QRadioButton>(panel, "ColourScaleLogarithmic", tr("logarithmisch"), {}, true);
    m_logarithmic->setAccessibleName(m_logarithmic->text());
    m_logarithmic->setAccessibleDescription(tr("Jede Zehnerpotenz von |B| gleich viele Farben"));
    page.addChoice(m_logarithmic, 16);
    m_linear = MakeChoice<QRadioButton>(panel, "ColourScaleLinear", tr("linear"), {});
    m_linear->setAccessibleName(m_linear->text());
    m_linear->setAccessibleDescription(tr("Gleiche Schritte von |B| gleich viele Farben"));
    page.addChoice(m_linear, 16);
    // The group keeps these two buttons exclusive between themselves, apart from other radio
    // buttons on the same panel.
    auto *scale = new QButtonGroup(this);
    scale->addButton(m_logarithmic);
    scale->addButton(m_linear);
    m_aloneBox = MakeChoice<QCheckBox>(panel, "ColourMapAlone", tr("nur Farbkarte"), {});
    m_aloneBox->setAccessibleName(m_aloneBox->text());
    m_aloneBox->setAccessibleDescription(tr("Die Farbkarte ohne die Feldlinien"));
    page.addChoice(m_aloneBox, 16);
    for (QWidget *choice : {static_cast<QWidget *>(m_logarithmic), static_cast<QWidget *>(m_linear),
                            static_cast<QWidget *>(m_aloneBox)})
        choice->setEnabled(false);

    // One connection serves both buttons: in an exclusive pair, linear being released means
    // logarithmic was chosen.
    connect(m_linear, &QRadioButton::toggled, this, [this](bool checked) {
        m_model.setColourScale(checked ? ColourScaleKind::Linear : ColourScaleKind::Logarithmic);
    });
    connect(&m_model, &SettingsModel::settingsChanged, this, &ColourMapOptions::modelChanged);
}

void ColourMapOptions::modelChanged(SettingsModel::Changes what)
{
    if (!(what & SettingsModel::Change::ColourMap))
        return;
    const Settings &settings = m_model.settings();
    // Checking one button makes the group release the other, so neither is unchecked by hand.
    const bool linear = settings.colourScale == ColourScaleKind::Linear;
    (linear ? m_linear : m_logarithmic)->setChecked(true);
    // The choice stays while another view is shown; the map comes back with
    // the field lines.
    m_logarithmic->setEnabled(settings.colourMap);
    m_linear->setEnabled(settings.colourMap);
    m_aloneBox->setEnabled(settings.colourMap);
}

} // namespace koax
