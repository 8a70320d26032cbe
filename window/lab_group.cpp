// SPDX-License-Identifier: MIT
#include "window/lab_group.h"

#include "field/number_text.h"
#include "field/readout.h"
#include "window/extras_panel.h"
#include "window/form_style.h"
#include "window/measurement_table.h"
#include "window/typed_number_field.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace koax {

// Builds the controls for the measured values, the field components and the compared distances,
// and keeps them in step with the settings model. Typed distances go from the line edits through
// their typed fields into the model. The way back runs over settingsChanged to modelChanged, which
// rewrites the three distance fields and the count from the model's settings. The table is created
// on the first click of its button and reused afterwards, so table() is null until then.
LabGroup::LabGroup(ExtrasPage &page, QWidget *window, SettingsModel &model)
    : QObject(page.widget()), m_model(model)
{
    QWidget *panel = page.widget();
    const QFont regular13 = UiFont(13, false);

    m_tableButton = MakeButton(panel, "MeasurementTableButton", tr("Messwerttabelle …"), {});
    m_tableButton->setAccessibleName(m_tableButton->text());
    m_tableButton->setAccessibleDescription(
        tr("Öffnet die Tabelle der Messwerte: x in cm, B in mT, ΔB in mT, mit dem Wert des "
           "Modells und der Abweichung"));
    page.addButton(m_tableButton);
    m_count = MakeLabel(panel, "MeasurementCount", QString(), {}, true);
    m_count->setFont(regular13);
    m_count->setAccessibleName(tr("Anzahl der Messwerte"));
    page.addText(m_count, 36);

    m_componentsBox = MakeChoice<QCheckBox>(panel, "Components", tr("Komponenten"), {});
    m_componentsBox->setAccessibleName(m_componentsBox->text());
    m_componentsBox->setAccessibleDescription(
        tr("Die axiale und die radiale Komponente des Felds längs der Messlinie"));
    page.addChoice(m_componentsBox);

    m_compareBox = MakeChoice<QCheckBox>(panel, "CompareDistances", tr("Abstände vergleichen"), {});
    m_compareBox->setAccessibleName(m_compareBox->text());
    m_compareBox->setAccessibleDescription(
        tr("Die Kurve beider Spulen auch für die Abstände darunter, in Radien"));
    page.addChoice(m_compareBox);

    // Asked for at each call rather than stored, so the typed fields follow a separator that is
    // changed later.
    const auto separator = [this] { return m_model.decimalSeparator(); };
    for (int i = 0; i < 3; ++i) {
        const QString name = QStringLiteral("ComparedDistance%1").arg(i + 1);
        QLineEdit *edit = MakeEdit(panel, qPrintable(name), {}, regular13);
        edit->setObjectName(name);
        edit->setAccessibleName(tr("Verglichener Abstand %1 in Radien").arg(i + 1));
        edit->setFocusPolicy(Qt::StrongFocus);
        page.addText(edit, 24, 24);
        m_distanceEdits[static_cast<std::size_t>(i)] = edit;
        auto *field = new TypedNumberField(
            edit, window,
            {DistanceSlider.minimum, DistanceSlider.maximum, 2, QStringLiteral("R"),
             tr("Der Abstand")},
            [this, i](long long units) { m_model.setComparedDistance(i, static_cast<int>(units)); },
            [this, i] { showComparedDistance(i); }, separator);
        // An emptied field is a valid entry: it stores nullopt, which showComparedDistance shows
        // as empty text again.
        field->allowEmpty([this, i] { m_model.setComparedDistance(i, std::nullopt); });
        m_distanceFields[static_cast<std::size_t>(i)] = field;
    }

    connect(m_tableButton, &QPushButton::clicked, this, [this, panel] {
        // Made when first asked for: until then the window is as without it.
        // Docked in the page below its last row, where it covers no control
        // and leaves the drawing and the right column free at 1024 x 768.
        if (!m_table) {
            m_table = new MeasurementTable(m_model, panel);
            // Makes the table an ordinary child of the panel instead of a window of its own, so
            // the geometry below is in the panel's coordinates. Changing the flags hides a widget,
            // hence show() comes afterwards.
            m_table->setWindowFlags(Qt::Widget);
            const QRect last = m_distanceEdits.back()->geometry();
            // QRect::bottom() is the last row inside the rectangle, so 1 is added: an edit at y
            // 300 with height 24 has bottom 323, and the first free row is 324.
            const int top = last.bottom() + 1 + 2 * ExtrasPage::Margin;
            m_table->setGeometry(2, top, panel->width() - 4, panel->height() - top - 4);
        }
        m_table->show();
        m_table->raise();
        m_table->table()->setFocus(Qt::OtherFocusReason);
    });
    connect(&m_model, &SettingsModel::settingsChanged, this, &LabGroup::modelChanged);
    // The signal reports only later changes, so this first call fills the count and the distances
    // from the settings already in the model.
    modelChanged(SettingsModel::Change::Curves);
}

// Tests the change flags as a mask. The separator counts as well as the curves, because the
// distances are written with it; other changes leave the texts alone.
void LabGroup::modelChanged(SettingsModel::Changes what)
{
    using Change = SettingsModel::Change;
    if (what & (Change::Curves | Change::Separator)) {
        for (int i = 0; i < 3; ++i)
            showComparedDistance(i);
        showCount();
    }
}

void LabGroup::showCount()
{
    const std::size_t count = m_model.settings().measurements.size();
    if (count == 0)
        m_count->setText(tr("keine Messwerte"));
    else if (count == 1)
        m_count->setText(tr("1 Messwert, in der Ansicht Feldstärke"));
    else
        m_count->setText(tr("%1 Messwerte, in der Ansicht Feldstärke")
                             .arg(QString::fromStdString(FormatInteger(static_cast<int>(count)))));
}

void LabGroup::showComparedDistance(int index)
{
    QLineEdit *edit = m_distanceEdits[static_cast<std::size_t>(index)];
    const std::optional<int> position =
        m_model.settings().comparedDistances[static_cast<std::size_t>(index)];
    const QString text =
        position ? QString::fromStdString(DistanceLabelText(*position, m_model.decimalSeparator()))
                       .trimmed()
                 : QString();
    // QLineEdit::setText moves the cursor to the end and drops the selection and undo history, so
    // equal text is left untouched.
    if (edit->text() != text)
        edit->setText(text);
    // setText clears the modified flag itself, but it is skipped when the texts are equal; the
    // flag a user's typing set must then be cleared here.
    edit->setModified(false);
}

} // namespace koax
