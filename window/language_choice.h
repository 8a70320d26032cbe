// SPDX-License-Identifier: MIT
#pragma once

// The language of the texts, chosen on the display page: "Deutsch" or
// "English". The choice is kept between starts (qt_translations.h) and takes
// effect at the next start: every text of the window, its pages, dialogs and
// help is made once, in the language installed when the program started, and
// a note below the choice says so as soon as it differs from that language.
// --sprache on the command line beats the choice kept.

#include "model/language.h"

#include <QObject>

class QLabel;
class QRadioButton;

namespace koax {

class ExtrasPage;

class LanguageChoice : public QObject
{
    Q_OBJECT

public:
    // The choice shows the language the program runs in.
    explicit LanguageChoice(ExtrasPage &page);

private:
    void choose(Language language);

    QRadioButton *m_german = nullptr;  // "Deutsch"
    QRadioButton *m_english = nullptr; // "English"
    QLabel *m_note = nullptr;
};

} // namespace koax
