// SPDX-License-Identifier: MIT
#pragma once

// The translation catalogues as Qt Linguist's .ts files hold them, read
// without the program: the German catalogue that lupdate makes from the
// sources and the English one translated from it. The window's language
// tests take their German and English texts from here.

#include <QFile>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <map>
#include <tuple>
#include <vector>

namespace koax::test {

struct TsMessage {
    QString context;
    QString source;
    QString comment;
    QStringList translations; // one, or one per plural form
    QString type;             // "unfinished", "vanished", "obsolete" or empty
    bool finished() const
    {
        if (!type.isEmpty() || translations.isEmpty())
            return false;
        for (const QString &translation : translations)
            if (translation.isEmpty())
                return false;
        return true;
    }
    bool current() const
    {
        return type != QLatin1String("vanished") && type != QLatin1String("obsolete");
    }
};

// The messages of a .ts file, in its order; *error says why there are none.
inline std::vector<TsMessage> ReadTsFile(const QString &path, QString *error)
{
    std::vector<TsMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage *message = nullptr;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("context")) {
            context.clear();
            message = nullptr;
        } else if (name == QLatin1String("name") && !message) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            messages.push_back({context, {}, {}, {}, {}});
            message = &messages.back();
        } else if (message && name == QLatin1String("source")) {
            message->source = xml.readElementText();
        } else if (message && name == QLatin1String("comment")) {
            message->comment = xml.readElementText();
        } else if (message && name == QLatin1String("translation")) {
            message->type = xml.attributes().value(QLatin1String("type")).toString();
            // A plural message holds its forms as numerusform elements.
            QString text;
            bool forms = false;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                    forms = true;
                    message->translations << xml.readElementText();
                } else if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
                    break;
            }
            if (!forms)
                message->translations << text;
        }
    }
    if (xml.hasError()) {
        *error =
            QStringLiteral("%1: %2 (line %3)").arg(path, xml.errorString()).arg(xml.lineNumber());
        messages.clear();
    }
    return messages;
}

using TsKey = std::tuple<QString, QString, QString>; // context, source, comment

inline TsKey KeyOf(const TsMessage &message)
{
    return {message.context, message.source, message.comment};
}

} // namespace koax::test
