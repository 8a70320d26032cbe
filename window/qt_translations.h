// SPDX-License-Identifier: MIT
#pragma once

// The language of the texts. German is the program's own: its texts are
// written in it, and the texts that Qt itself supplies (the context menus of
// the sliders and text fields, "Hier scrollen", "Kopieren", "Alles auswählen",
// the standard dialogs' buttons) are made German from Qt's own German
// catalogue in Qt's translations folder (Debian's qt6-translations-l10n).
// English is the program's catalogue :/i18n/koaxring_en.qm, and Qt's texts in
// the English they are written in.
//
// The language is the same whatever the user's locale: German unless English
// is asked for, rather than a German window with, say, a French context menu;
// numbers still follow the locale's decimal separator. Where Qt's German
// catalogue is not installed, Qt's English texts stay and nothing is
// reported: the program works the same, only those few texts are English.

#include "model/language.h"

#include <optional>

class QCoreApplication;

namespace koax {

// Installs the translators of the language into the application, in place
// of those of an earlier call. Returns whether every catalogue it needs was
// loaded. The translators live as long as the application.
bool InstallTranslations(QCoreApplication &application, Language language);

// Qt's German texts, as InstallTranslations(application, Language::German).
// Returns whether Qt's catalogue was loaded.
bool InstallQtTranslations(QCoreApplication &application);

// The language installed last; German before any.
Language InterfaceLanguage();

// The choice made in the window, kept between starts (QSettings, in the
// user's configuration folder); nothing if none was made. RememberLanguage
// returns whether the choice was written.
std::optional<Language> RememberedLanguage();
bool RememberLanguage(Language language);

} // namespace koax
