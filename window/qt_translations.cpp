// SPDX-License-Identifier: MIT
#include "window/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace koax {

bool InstallQtTranslations(QCoreApplication &application)
{
    auto *translator = new QTranslator(&application);
    // qtbase holds the texts of the widgets, dialogs and menus the program uses.
    const bool loaded =
        translator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!loaded || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

} // namespace koax
