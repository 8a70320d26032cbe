// SPDX-License-Identifier: MIT
#include "window/display_options.h"

#include "field/strength_scale.h"
#include "pictures/strength_labels.h"
#include "window/extras_panel.h"
#include "window/form_style.h"
#include "window/paint_box.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace koax {

int ThickLineWidth(double devicePixelRatio)
{
    // Where the screen shows every area pixel as 2 x 2 or more, one more pixel
    // keeps the line heavy on a projector's larger picture.
    return devicePixelRatio >= 2 ? 3 : 2;
}

DisplayOptions::DisplayOptions(QWidget *panel, PaintBox *area, Inputs inputs)
    : QObject(panel), m_area(area), m_inputs(std::move(inputs))
{
    m_caption = MakeLabel(panel, "DisplayCaption", QStringLiteral("Darstellung"),
                          {8, ExtrasPanel::DisplayTop, 193, 16});
    m_caption->setFont(UiFont(13, true));

    m_labelBox = MakeChoice<QCheckBox>(panel, "AxisLabels", QStringLiteral("Achsen beschriften"),
                                       ExtrasPanel::DisplayRow(0));
    m_labelBox->setAccessibleName(m_labelBox->text());
    m_labelBox->setAccessibleDescription(
        QStringLiteral("Zahlen in mT an der Skala, x-Achse in Radien und cm, Legende"));
    m_fixedBox = MakeChoice<QCheckBox>(panel, "FixedScale", QStringLiteral("feste Skala"),
                                       ExtrasPanel::DisplayRow(1, 16));
    m_fixedBox->setAccessibleName(m_fixedBox->text());
    m_fixedBox->setAccessibleDescription(
        QStringLiteral("Eine mT-Skala für jeden Radius, jede Windungszahl und jede Stromstärke"));
    // A fixed scale without numbers would look like a broken picture (a curve
    // three pixels high at the start values), so it goes with the labels.
    m_fixedBox->setEnabled(false);
    m_thickBox = MakeChoice<QCheckBox>(panel, "ThickLines", QStringLiteral("dicke Linien"),
                                       ExtrasPanel::DisplayRow(2));
    m_thickBox->setAccessibleName(m_thickBox->text());
    m_thickBox->setAccessibleDescription(
        QStringLiteral("Feldlinien und Kurven mehrere Pixel breit"));
    m_presentation = MakeButton(panel, "Presentation", QStringLiteral("Präsentation (F11)"),
                                ExtrasPanel::DisplayButton);
    // The smaller bold face of the export group's buttons, as in the rest of
    // the panel.
    m_presentation->setFont(UiFont(11, true));
    m_presentation->setAccessibleDescription(
        QStringLiteral("Das ganze Fenster bildschirmfüllend vergrößert; Esc beendet"));

    connect(m_labelBox, &QCheckBox::toggled, this, [this](bool on) {
        m_fixedBox->setEnabled(on);
        // The curves' scale changes with the labels only if the fixed scale is chosen.
        if (m_fixedBox->isChecked())
            m_inputs.curvesChanged();
        m_inputs.probeLabelChanged();
        m_area->update();
    });
    connect(m_fixedBox, &QCheckBox::toggled, this, [this] {
        m_inputs.curvesChanged();
        m_area->update();
    });
    // In the field-line view the width acts on the following steps, as the
    // grey levels do; the strength view draws its curves again.
    connect(m_thickBox, &QCheckBox::toggled, this, [this] {
        m_inputs.curvesChanged();
        m_area->update();
    });
    connect(m_presentation, &QPushButton::clicked, this, [this] { m_inputs.presentation(); });

    m_area->setPictureLayer([this](QPainter &painter) { paintLabels(painter); });
}

std::vector<QWidget *> DisplayOptions::tabChain() const
{
    return {m_labelBox, m_fixedBox, m_thickBox, m_presentation};
}

bool DisplayOptions::labelled() const
{
    return m_labelBox->isChecked();
}

bool DisplayOptions::fixedScale() const
{
    return labelled() && m_fixedBox->isChecked();
}

int DisplayOptions::lineWidth() const
{
    return m_thickBox->isChecked() ? ThickLineWidth(m_area->devicePixelRatioF()) : 1;
}

StrengthStyle DisplayOptions::strengthStyle(const SliderPositions &sliders) const
{
    StrengthStyle style;
    style.pixelsPerSum = StrengthScaleFor(sliders, fixedScale()).pixelsPerSum;
    style.curveWidth = lineWidth();
    return style;
}

std::string DisplayOptions::probeLabelText(int probePosition, const std::string &separator) const
{
    return labelled() ? SignedProbeLabelText(probePosition, separator)
                      : ProbeLabelText(probePosition, separator);
}

void DisplayOptions::readoutChanged()
{
    if (!m_inputs.strengthView())
        return;
    if (fixedScale())
        m_inputs.curvesChanged();
    if (labelled())
        m_area->update();
}

void DisplayOptions::viewChanged()
{
    if (labelled())
        m_area->update();
}

void DisplayOptions::paintLabels(QPainter &painter) const
{
    if (!labelled() || !m_inputs.strengthView())
        return;
    StrengthLabelSettings settings;
    settings.sliders = m_inputs.sliders();
    settings.fixedScale = fixedScale();
    settings.background = m_inputs.background();
    settings.curveWidth = lineWidth();
    settings.separator = m_inputs.separator();
    PaintStrengthLabels(painter, MakeStrengthLabels(settings), UiFont(13, false));
}

} // namespace koax
