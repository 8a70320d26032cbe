// SPDX-License-Identifier: MIT
#pragma once

// The language of the program's texts: German, which the program is written
// in, or English, through its translation catalogue. The words are the ones
// --sprache takes and the remembered choice keeps; they are never translated.

#include <QMetaType>
#include <QString>

#include <optional>

namespace koax {

enum class Language { German, English };

inline QString LanguageWord(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("de");
}

// The language of a word, without regard to case; nothing for any other word.
inline std::optional<Language> LanguageOfWord(const QString &word)
{
    for (const Language language : {Language::German, Language::English})
        if (word.trimmed().compare(LanguageWord(language), Qt::CaseInsensitive) == 0)
            return language;
    return std::nullopt;
}

} // namespace koax

// So that a language can travel in a QVariant, as in a table of test cases.
Q_DECLARE_METATYPE(koax::Language)
