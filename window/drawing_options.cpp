// SPDX-License-Identifier: MIT
#include "window/drawing_options.h"

#include "window/extras_panel.h"
#include "window/form_style.h"

#include <QCheckBox>

#include <utility>

namespace koax {

// Builds two check boxes for the field-line drawing and hands a pace clock through to the model's
// drawing. The object is a child of the page's widget, so Qt deletes it with that widget; the
// model is held by reference and must outlive its use here.
DrawingOptions::DrawingOptions(ExtrasPage &page, SettingsModel &model)
    : QObject(page.widget()), m_model(model)
{
    m_liveBox = MakeChoice<QCheckBox>(page.widget(), "LiveRedraw", tr("sofort neu zeichnen"), {});
    // Taken from the visible label, so the two agree in every translation.
    m_liveBox->setAccessibleName(m_liveBox->text());
    m_liveBox->setAccessibleDescription(
        tr("Zeichnet die Feldlinien bei jeder Änderung des Abstands sofort neu"));
    page.addChoice(m_liveBox);
    m_slowBox = MakeChoice<QCheckBox>(page.widget(), "SlowDrawing", tr("langsam zeichnen"), {});
    m_slowBox->setAccessibleName(m_slowBox->text());
    m_slowBox->setAccessibleDescription(
        tr("Die Feldlinien wachsen langsam, Schritt für Schritt; „Zeichnen“ "
           "während des Zeichnens zeichnet das Bild schnell"));
    page.addChoice(m_slowBox);
}

void DrawingOptions::setPaceClock(std::function<std::int64_t()> nanoseconds)
{
    // No copy is kept here; the clock goes to the drawing that the model shares with its other
    // users.
    m_model.drawing().setClock(std::move(nanoseconds));
}

} // namespace koax
