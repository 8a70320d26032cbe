// SPDX-License-Identifier: MIT
#include "window/display_options.h"

#include "window/extras_panel.h"
#include "window/form_style.h"

#include <QCheckBox>
#include <QPushButton>

namespace koax {

int ThickLineWidth(double devicePixelRatio)
{
    // Where the screen shows every area pixel as 2 x 2 or more, one more pixel
    // keeps the line heavy on a projector's larger picture.
    return devicePixelRatio >= 2 ? 3 : 2;
}

DisplayOptions::DisplayOptions(ExtrasPage &page, SettingsModel &model)
    : QObject(page.widget()), m_model(model)
{
    QWidget *panel = page.widget();
    m_labelBox = MakeChoice<QCheckBox>(panel, "AxisLabels", tr("Achsen beschriften"), {});
    m_labelBox->setAccessibleName(m_labelBox->text());
    m_labelBox->setAccessibleDescription(
        tr("Zahlen in mT an der Skala, x-Achse in Radien und cm, Legende"));
    page.addChoice(m_labelBox);
    m_fixedBox = MakeChoice<QCheckBox>(panel, "FixedScale", tr("feste Skala"), {});
    m_fixedBox->setAccessibleName(m_fixedBox->text());
    m_fixedBox->setAccessibleDescription(
        tr("Eine mT-Skala für jeden Radius, jede Windungszahl und jede Stromstärke"));
    page.addChoice(m_fixedBox, 16);
    // A fixed scale without numbers would look like a broken picture (a curve
    // three pixels high at the start values), so it goes with the labels.
    m_fixedBox->setEnabled(false);
    m_thickBox = MakeChoice<QCheckBox>(panel, "ThickLines", tr("dicke Linien"), {});
    m_thickBox->setAccessibleName(m_thickBox->text());
    m_thickBox->setAccessibleDescription(tr("Feldlinien und Kurven mehrere Pixel breit"));
    page.addChoice(m_thickBox);

    connect(&m_model, &SettingsModel::settingsChanged, this, &DisplayOptions::modelChanged);
}

void DisplayOptions::addPresentationButton(ExtrasPage &page)
{
    m_presentation = MakeButton(page.widget(), "Presentation", tr("Präsentation (F11)"), {});
    // The smaller bold face of the export group's buttons, as in the rest of
    // the panel.
    m_presentation->setFont(UiFont(11, true));
    m_presentation->setAccessibleDescription(
        tr("Das ganze Fenster bildschirmfüllend vergrößert; Esc beendet"));
    page.addSpace(8);
    page.addButton(m_presentation);
}

void DisplayOptions::modelChanged(SettingsModel::Changes what)
{
    const Settings &settings = m_model.settings();
    if (what & SettingsModel::Change::Labels)
        m_fixedBox->setEnabled(settings.axisLabels);
}

} // namespace koax
