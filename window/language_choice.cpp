// SPDX-License-Identifier: MIT
#include "window/language_choice.h"

#include "window/extras_panel.h"
#include "window/form_style.h"
#include "window/qt_translations.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>

namespace koax {

// Offers German and English as two radio buttons on the page, with the interface's present
// language checked. Checking the other one calls choose, which stores the language and reports
// below the buttons; the texts on screen stay as they are until the next start.
LanguageChoice::LanguageChoice(ExtrasPage &page) : QObject(page.widget())
{
    setObjectName(QStringLiteral("LanguageChoice"));
    QWidget *panel = page.widget();
    const QFont regular13 = UiFont(13, false);

    page.addSpace(8);
    auto *label = MakeLabel(panel, "LanguageLabel", tr("Sprache"), {}, true);
    label->setFont(regular13);
    page.addText(label, 16);
    const bool english = InterfaceLanguage() == Language::English;
    // The languages' names stand in their own languages.
    m_german =
        MakeChoice<QRadioButton>(panel, "LanguageGerman", QStringLiteral("Deutsch"), {}, !english);
    m_english =
        MakeChoice<QRadioButton>(panel, "LanguageEnglish", QStringLiteral("English"), {}, english);
    const QString description = tr("Die Sprache der Texte; sie gilt ab dem nächsten Start");
    for (QRadioButton *choice : {m_german, m_english}) {
        choice->setAccessibleName(choice->text());
        choice->setAccessibleDescription(description);
        choice->setToolTip(description);
        page.addChoice(choice, 16);
    }
    auto *group = new QButtonGroup(this);
    group->addButton(m_german);
    group->addButton(m_english);
    m_note = MakeLabel(panel, "LanguageNote", QString(), {}, true);
    m_note->setFont(regular13);
    m_note->setAccessibleName(tr("Hinweis zur Sprache"));
    page.addText(m_note, 32);

    // Switching toggles both buttons, one off and one on; acting only on the checked one stores
    // the choice once. Connected after the initial state is set, so building the group stores
    // nothing.
    connect(m_german, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            choose(Language::German);
    });
    connect(m_english, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            choose(Language::English);
    });
}

// Stores first, so a failure to save outranks the other notes. With German running, choosing
// English shows the restart note, and going back to German stores that and clears it.
void LanguageChoice::choose(Language language)
{
    if (!RememberLanguage(language))
        m_note->setText(tr("Die Wahl ließ sich nicht speichern."));
    else if (language != InterfaceLanguage())
        m_note->setText(tr("Gilt ab dem nächsten Start."));
    else
        m_note->clear();
}

} // namespace koax
