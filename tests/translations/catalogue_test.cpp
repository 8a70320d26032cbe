// SPDX-License-Identifier: MIT
// The catalogues against the code. lupdate, run over the program's sources as
// the build runs it, must find exactly the texts that translations/koaxring_de.ts
// and koaxring_en.ts hold: a new text missing from them, or one they keep after
// the code dropped it, fails and is named. lupdate passes over a text handed
// to tr() in a variable without a word, so the sources are also read for
// tr() and translate() calls whose text is not a literal.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// A message as lupdate tells messages apart.
QString Key(const QString &context, const QString &source, const QString &comment, bool numerus)
{
    // A context Menu, source Open, comment verb and numerus set give Menu: „Open“ (verb) [%n]. The
    // same string serves as the set element that is compared and as the line shown when a check
    // fails, so a change here alters both.
    QString key = context + QStringLiteral(": „") + source + QStringLiteral("“");
    // An absent comment and an empty one give the same key.
    if (!comment.isEmpty())
        key += QStringLiteral(" (%1)").arg(comment);
    if (numerus)
        key += QStringLiteral(" [%n]");
    return key;
}

// The error is empty after a complete read. After an XML error the sets may hold the messages read
// up to that point, so the error has to be looked at first.
struct Catalogue {
    QString error;
    // Being sets, they count a key that occurs twice once.
    QSet<QString> current;
    QSet<QString> dropped; // marked obsolete or vanished
};

// Walks the file as a stream and gathers each message's parts in local variables until its end
// tag, where they become one key.
Catalogue Read(const QString &path)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        catalogue.error = path + QStringLiteral(": ") + file.errorString();
        return catalogue;
    }
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    QString comment;
    QString translationType;
    bool numerus = false;
    // atEnd() also turns true after a parse error, so a malformed file ends the loop and is told
    // below.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            // The context's name comes before its messages and stays in force until the next
            // context replaces it.
            if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                // Without the reset, a message that has no comment element would take over the
                // comment of the one before it.
                source.clear();
                comment.clear();
                translationType.clear();
                numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            } else if (name == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (name == QLatin1String("comment")) {
                comment = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                // Only the attribute is read here: the translation of a numerus message has child
                // elements, on which readElementText() would raise an error.
                translationType = xml.attributes().value(QLatin1String("type")).toString();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            const QString key = Key(context, source, comment, numerus);
            // Any other type, unfinished among them, counts as current: these tests ask whether a
            // text is present, not whether it is translated.
            if (translationType == QLatin1String("obsolete") ||
                translationType == QLatin1String("vanished"))
                catalogue.dropped.insert(key);
            else
                catalogue.current.insert(key);
        }
    }
    if (xml.hasError())
        catalogue.error = path + QStringLiteral(": ") + xml.errorString();
    return catalogue;
}

QString Listed(QStringList keys)
{
    // A QSet has no fixed order; sorting gives the same message for the same keys on each run.
    keys.sort();
    return QStringLiteral("\n    ") + keys.join(QStringLiteral("\n    "));
}

// The code with comments blanked and the insides of string and character
// literals replaced by 'x', line breaks kept, so that a call can be found by
// its shape and its line counted.
QString Skeleton(const QString &code)
{
    // The result has the length of the code, so a position found in one is the same place in the
    // other. textsAreLiterals() relies on this.
    QString out = code;
    const qsizetype n = code.size();
    // Covers from up to, but not including, to.
    const auto blank = [&out](qsizetype from, qsizetype to, QChar with) {
        for (qsizetype i = from; i < to; ++i)
            if (out[i] != QLatin1Char('\n'))
                out[i] = with;
    };
    // Lets the apostrophes in 1'000'000 be told from the start of a character literal.
    const auto identifierChar = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
    qsizetype i = 0;
    while (i < n) {
        const QChar c = code[i];
        const QChar next = i + 1 < n ? code[i + 1] : QChar();
        // Each branch jumps past the whole comment or literal, so a quote in a comment opens no
        // literal and slashes in a literal open no comment.
        if (c == u'/' && next == u'/') {
            qsizetype end = code.indexOf(QLatin1Char('\n'), i);
            end = end < 0 ? n : end;
            blank(i, end, QLatin1Char(' '));
            i = end;
        } else if (c == u'/' && next == u'*') {
            // The search starts behind the opening two characters, so that their star cannot also
            // close the comment.
            qsizetype end = code.indexOf(QLatin1String("*/"), i + 2);
            end = end < 0 ? n : end + 2;
            blank(i, end, QLatin1Char(' '));
            i = end;
        } else if (c == u'"' && i > 0 && code[i - 1] == u'R') {
            // A raw literal: R"delimiter( ... )delimiter".
            const qsizetype open = code.indexOf(QLatin1Char('('), i);
            // For R"x(ab)x" the closing text is )x", so a quote or bracket inside the literal does
            // not end it.
            const QString close =
                QLatin1Char(')') + code.mid(i + 1, open - i - 1) + QLatin1Char('"');
            qsizetype end = open < 0 ? -1 : code.indexOf(close, open);
            end = end < 0 ? n : end + close.size();
            blank(i + 1, end - 1, QLatin1Char('x'));
            i = end;
        } else if (c == u'"' || (c == u'\'' && !(i > 0 && identifierChar(code[i - 1])))) {
            // A backslash takes the next character with it, so \" does not close the literal. The
            // scan also stops at a line break, which limits an unclosed quote to its line.
            qsizetype j = i + 1;
            while (j < n && code[j] != c && code[j] != u'\n')
                j += code[j] == u'\\' ? 2 : 1;
            // A backslash as the very last character carries j to n + 1, hence the min.
            blank(i + 1, std::min(j, n), QLatin1Char('x'));
            i = j + 1;
        } else {
            ++i;
        }
    }
    return out;
}

} // namespace

// Qt Test runs initTestCase() first and skips the other tests if it fails, so they can count on
// m_sources and m_found being filled. A function ending in _data supplies the rows for the test of
// the same name.
class CatalogueTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void catalogueHoldsEveryText_data();
    void catalogueHoldsEveryText();
    void catalogueHoldsNoDroppedText_data();
    void catalogueHoldsNoDroppedText();
    void textsAreLiterals();
    void cataloguesAreInTheResources();

private:
    QTemporaryDir m_dir;
    QStringList m_sources;
    QSet<QString> m_found;
};

void CatalogueTest::initTestCase()
{
    QFile list(QStringLiteral(KOAX_TRANSLATED_SOURCES));
    QVERIFY2(list.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(list.fileName()));
    m_sources = QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // With an empty list textsAreLiterals() would pass without having read a file.
    QVERIFY(m_sources.size() > 100);

    QVERIFY(m_dir.isValid());
    // A new file in an empty folder has no earlier messages for lupdate to merge, so it holds just
    // what this run finds.
    const QString found = m_dir.filePath(QStringLiteral("found.ts"));
    QProcess lupdate;
    // Puts what lupdate writes to its error channel into the output shown on failure.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // The @ makes lupdate read the source paths from the list file.
    lupdate.start(QStringLiteral(KOAX_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-I"), QStringLiteral(KOAX_SOURCE_DIR),
                   QLatin1Char('@') + list.fileName(), QStringLiteral("-ts"), found});
    // -1 waits without a time limit; the result is false if lupdate could not be started.
    QVERIFY2(lupdate.waitForFinished(-1), qPrintable(lupdate.errorString()));
    const QString output = QString::fromLocal8Bit(lupdate.readAll());
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             qPrintable(output));
    const Catalogue catalogue = Read(found);
    QVERIFY2(catalogue.error.isEmpty(), qPrintable(catalogue.error));
    m_found = catalogue.current;
    // With nothing found, no text could be missing from a catalogue and catalogueHoldsEveryText()
    // would pass.
    QVERIFY(m_found.size() > 400);
}

void CatalogueTest::catalogueHoldsEveryText_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("German") << QStringLiteral("koaxring_de.ts");
    QTest::newRow("English") << QStringLiteral("koaxring_en.ts");
}

void CatalogueTest::catalogueHoldsEveryText()
{
    QFETCH(QString, file);
    const Catalogue catalogue = Read(QStringLiteral(KOAX_TRANSLATIONS_DIR "/") + file);
    QVERIFY2(catalogue.error.isEmpty(), qPrintable(catalogue.error));
    // A text the catalogue keeps only as obsolete or vanished counts as missing too. With A and B
    // found, and A and C current in the catalogue, B is missing here and C is reported by
    // catalogueHoldsNoDroppedText().
    const QStringList missing = (m_found - catalogue.current).values();
    QVERIFY2(missing.isEmpty(),
             qPrintable(file +
                        QStringLiteral(" lacks texts of the code (cmake --build build --target "
                                       "update_translations adds them):") +
                        Listed(missing)));
}

void CatalogueTest::catalogueHoldsNoDroppedText_data()
{
    catalogueHoldsEveryText_data();
}

void CatalogueTest::catalogueHoldsNoDroppedText()
{
    QFETCH(QString, file);
    const Catalogue catalogue = Read(QStringLiteral(KOAX_TRANSLATIONS_DIR "/") + file);
    QVERIFY2(catalogue.error.isEmpty(), qPrintable(catalogue.error));
    // Joins the current entries that lupdate did not find with those the catalogue itself marks as
    // dropped.
    const QStringList dropped = ((catalogue.current - m_found) + catalogue.dropped).values();
    QVERIFY2(dropped.isEmpty(),
             qPrintable(file +
                        QStringLiteral(" holds texts the code no longer has (cmake --build build "
                                       "--target update_translations drops them):") +
                        Listed(dropped)));
}

// Searches the skeleton but quotes the code. There tr("Open") has become tr("xxxx") and passes,
// while tr(text) is reported. Since a literal's inside is all x, the pattern "x*" fits any
// one-line context, whatever characters it held.
void CatalogueTest::textsAreLiterals()
{
    // tr( or translate( followed by anything but a literal text (translate's
    // context first). A file with a table of texts marked for the tools
    // (QT_TRANSLATE_NOOP, QT_TR_NOOP) translates its entries where it uses them.
    static const QRegularExpression call(QStringLiteral(
        R"(\btr\s*\((?!\s*")|\bQ\w*Application::translate\s*\((?!\s*"x*"\s*,\s*"))"));
    static const QRegularExpression marked(QStringLiteral(R"(\bQT_(?:TRANSLATE|TR)_NOOP\b)"));
    QStringList found;
    for (const QString &path : std::as_const(m_sources)) {
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QString code = QString::fromUtf8(file.readAll());
        const QString skeleton = Skeleton(code);
        // The macro counts only outside comments and literals, and one use exempts the whole file.
        if (skeleton.contains(marked))
            continue;
        for (auto match = call.globalMatch(skeleton); match.hasNext();) {
            const qsizetype at = match.next().capturedStart();
            // On the first line lastIndexOf() gives -1, so the start becomes 0.
            const qsizetype lineStart = code.lastIndexOf(QLatin1Char('\n'), at) + 1;
            qsizetype lineEnd = code.indexOf(QLatin1Char('\n'), at);
            lineEnd = lineEnd < 0 ? code.size() : lineEnd;
            found << QStringLiteral("%1:%2: %3")
                         .arg(QDir(QStringLiteral(KOAX_SOURCE_DIR)).relativeFilePath(path))
                         .arg(code.left(at).count(QLatin1Char('\n')) + 1)
                         .arg(code.mid(lineStart, lineEnd - lineStart).trimmed());
        }
    }
    // Checked after the loop, so that one run names the calls of all files.
    QVERIFY2(found.isEmpty(),
             qPrintable(QStringLiteral("texts that lupdate cannot see (write the text as a literal "
                                       "at the call):") +
                        Listed(found)));
}

// Looks only for the compiled catalogues' presence under the paths built into this program; their
// content is not read.
void CatalogueTest::cataloguesAreInTheResources()
{
    for (const char *name : {":/i18n/koaxring_de.qm", ":/i18n/koaxring_en.qm"})
        QVERIFY2(QFileInfo(QLatin1String(name)).isFile(), name);
}

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(CatalogueTest)
#include "catalogue_test.moc"
