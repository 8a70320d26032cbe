// SPDX-License-Identifier: MIT
#include "window/drawing_options.h"

#include "window/extras_panel.h"
#include "window/field_line_drawing.h"
#include "window/form_style.h"

#include <QCheckBox>

#include <utility>

namespace koax {

DrawingOptions::DrawingOptions(QWidget *panel, FieldLineDrawing &drawing, Inputs inputs)
    : QObject(panel), m_drawing(drawing), m_inputs(std::move(inputs))
{
    m_liveBox = MakeChoice<QCheckBox>(panel, "LiveRedraw", QStringLiteral("sofort neu zeichnen"),
                                      ExtrasPanel::DisplayRow(3));
    m_liveBox->setAccessibleName(m_liveBox->text());
    m_liveBox->setAccessibleDescription(
        QStringLiteral("Zeichnet die Feldlinien bei jeder Änderung des Abstands sofort neu"));
    m_slowBox = MakeChoice<QCheckBox>(panel, "SlowDrawing", QStringLiteral("langsam zeichnen"),
                                      ExtrasPanel::DisplayRow(4));
    m_slowBox->setAccessibleName(m_slowBox->text());
    m_slowBox->setAccessibleDescription(
        QStringLiteral("Die Feldlinien wachsen langsam, Schritt für Schritt; „Zeichnen“ "
                       "während des Zeichnens zeichnet das Bild schnell"));
    connect(m_slowBox, &QCheckBox::toggled, this, &DrawingOptions::slowToggled);
}

std::vector<QWidget *> DrawingOptions::tabChain() const
{
    return {m_liveBox, m_slowBox};
}

void DrawingOptions::distanceChanged()
{
    if (!m_liveBox->isChecked() || !m_inputs.fieldLinesShown())
        return;
    if (m_drawing.running()) {
        // Taken up at the drawing's next hand-over, however many changes
        // come before it.
        m_drawing.restart();
        return;
    }
    if (m_redrawPending)
        return;
    // Not inside the slider's signal: the drawing handles events, and a
    // handler must not run a whole drawing nested in another one's call.
    m_redrawPending = true;
    QMetaObject::invokeMethod(this, &DrawingOptions::redraw, Qt::QueuedConnection);
}

void DrawingOptions::redraw()
{
    m_redrawPending = false;
    // A drawing begun since the change draws the newest distance already; a
    // change of view, the box or a closed window since then cancel it.
    if (m_drawing.running() || !m_liveBox->isChecked() || !m_inputs.fieldLinesShown())
        return;
    m_drawing.run();
}

void DrawingOptions::slowToggled(bool on)
{
    // A running drawing takes its next steps at the new pace.
    m_drawing.setStepsPerSecond(on ? SlowStepsPerSecond : 0);
}

int DrawingOptions::picturesBegun() const
{
    return m_drawing.starts();
}

void DrawingOptions::setPaceClock(std::function<std::int64_t()> nanoseconds)
{
    m_drawing.setClock(std::move(nanoseconds));
}

} // namespace koax
