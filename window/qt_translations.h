// SPDX-License-Identifier: MIT
#pragma once

class QCoreApplication;

namespace koax {

// Makes the texts that Qt itself supplies (the context menus of the sliders and
// text fields, "Hier scrollen", "Kopieren", "Alles auswählen", the standard
// dialogs' buttons) German, as every text of the program is: it loads Qt's own
// German catalogue from Qt's translations folder (Debian's
// qt6-translations-l10n) into the application.
//
// The interface is German whatever the user's locale, so Qt's texts are German
// under every locale too, rather than a German window with, say, a French
// context menu; numbers still follow the locale's decimal separator. Where the
// catalogue is not installed, Qt's English texts stay and nothing is reported:
// the program works the same, only those few texts are English.
//
// Returns whether the catalogue was loaded. The translator lives as long as the
// application.
bool InstallQtTranslations(QCoreApplication &application);

} // namespace koax
