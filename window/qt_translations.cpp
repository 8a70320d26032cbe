// SPDX-License-Identifier: MIT
#include "window/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QSettings>
#include <QTranslator>

namespace koax {

namespace {

// Holds the language last asked for, even when its catalogue could not be loaded.
Language Installed = Language::German;
// The translators of the last call, removed by the next.
QPointer<QTranslator> QtTranslator;
// A QPointer turns null when its translator is deleted, so a later call never meets a dangling
// pointer.
QPointer<QTranslator> ProgramTranslator;

const QString LanguageKey = QStringLiteral("sprache");

QSettings UserSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("koaxring"),
                     QStringLiteral("koaxring"));
}

// A translator loaded from the file, installed; nullptr if it cannot be.
QTranslator *InstallLoaded(QCoreApplication &application, QTranslator *translator, bool loaded)
{
    // Takes over the translator: one that fails to load or install is deleted here, so callers
    // need not clean up.
    if (!loaded || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    translator->setParent(&application);
    return translator;
}

} // namespace

bool InstallTranslations(QCoreApplication &application, Language language)
{
    // Both are checked because the previous call may have installed the other language; otherwise
    // its texts would stay in effect.
    for (QTranslator *old : {QtTranslator.data(), ProgramTranslator.data()})
        if (old) {
            QCoreApplication::removeTranslator(old);
            delete old;
        }
    Installed = language;
    if (language == Language::German) {
        // qtbase holds the texts of the widgets, dialogs and menus the program
        // uses.
        auto *translator = new QTranslator;
        // The locale is fixed, not the user's; load tries the longer name first, qtbase_de_DE,
        // then falls back to shorter ones such as qtbase_de.
        const bool loaded = translator->load(QLocale(QLocale::German, QLocale::Germany),
                                             QStringLiteral("qtbase"), QStringLiteral("_"),
                                             QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        QtTranslator = InstallLoaded(application, translator, loaded);
        // Converts to false when InstallLoaded returned nullptr.
        return QtTranslator;
    }
    auto *translator = new QTranslator;
    const bool loaded = translator->load(QStringLiteral(":/i18n/koaxring_en.qm"));
    ProgramTranslator = InstallLoaded(application, translator, loaded);
    return ProgramTranslator;
}

bool InstallQtTranslations(QCoreApplication &application)
{
    return InstallTranslations(application, Language::German);
}

Language InterfaceLanguage()
{
    return Installed;
}

std::optional<Language> RememberedLanguage()
{
    // A key never written reads as an empty string, so LanguageOfWord decides that case too.
    return LanguageOfWord(UserSettings().value(LanguageKey).toString());
}

bool RememberLanguage(Language language)
{
    QSettings settings = UserSettings();
    settings.setValue(LanguageKey, LanguageWord(language));
    // setValue alone may leave the value in memory; sync writes it now, so that status can report
    // a failed write.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace koax
