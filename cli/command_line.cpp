// SPDX-License-Identifier: MIT
#include "cli/command_line.h"

#include "field/number_text.h"
#include "measurements/measurement_reader.h"
#include "model/export_files.h"
#include "model/measurement_texts.h"
#include "model/settings_file.h"
#include "model/settings_model.h"
#include "model/settings_table.h"
#include "video/video_writer.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <csignal>
#include <cstdio>
#include <optional>

#include <unistd.h>

namespace koax {

namespace {

// Turns the program's arguments into a saved picture, table of values or video, without opening a
// window. ParseCommandLine checks the whole line and returns a request; RunCommandLine switches on
// its action, prints help, version or an error, or starts RunExport or RunVideoCommand and turns
// the outcome into an exit status. Inside the parsing, Reader fetches the values and keeps just
// the first error, so later steps can run on harmlessly until one common check. The order counts
// there: settings file, then view, then the remaining options in table order. Errors are meant to
// be one sentence on stderr, which is why longer messages go through OneLine.
const QString ExportOption = QStringLiteral("export");
const QString VersionOption = QStringLiteral("version");
const QString VideoOption = QStringLiteral("video");
const QString FromOption = QStringLiteral("von");
const QString ToOption = QStringLiteral("bis");
const QString FramesOption = QStringLiteral("bilder");
const QString FrameRateOption = QStringLiteral("bildrate");
const QString SettingsFileOption = QStringLiteral("einstellungen");
const QString LanguageOption = QStringLiteral("sprache");

// The measured values of a file for the radius set, or why not (one line).
std::optional<QString> ReadMeasurementFile(const QString &path, const QString &separator,
                                           int radiusCm, MeasurementSeries &points)
{
    QFile file(path);
    // A missing path and a folder get sentences of their own before the file is opened, so the
    // system's error text is left for the remaining causes, such as missing rights.
    if (!QFileInfo::exists(path))
        return CommandLineTexts::tr("Die Datei „%1“ mit Messwerten gibt es nicht.").arg(path);
    if (QFileInfo(path).isDir())
        return CommandLineTexts::tr("„%1“ ist ein Ordner, keine Datei mit Messwerten.").arg(path);
    if (!file.open(QIODevice::ReadOnly))
        return CommandLineTexts::tr("Die Datei „%1“ mit Messwerten lässt sich nicht lesen (%2).")
            .arg(path, file.errorString());
    // One byte over the limit is enough for the reader to refuse the file.
    const QByteArray bytes = file.read(static_cast<qint64>(MaxMeasurementBytes) + 1);
    // The view points into bytes without copying, so bytes has to live until the reader returns.
    // The accepted positions depend on the radius, so the caller must have settled radiusCm
    // before.
    const MeasurementReadResult read = ReadMeasurements(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
        DrawnPositionRange(radiusCm));
    if (!read.errors.empty()) {
        QString text = CommandLineTexts::tr("Die Messwerte in „%1“ wurden nicht übernommen: %2")
                           .arg(path, MeasurementErrorText(read.errors.front(), separator));
        // Only the first error is quoted and the rest are counted, to keep the message to one
        // line: with three errors, more is 2 and the text ends with "Dazu 2 weitere Fehler."
        const int more = static_cast<int>(read.errors.size()) - 1;
        if (more == 1)
            text += QLatin1Char(' ') + CommandLineTexts::tr("Dazu ein weiterer Fehler.");
        else if (more > 1)
            text += QLatin1Char(' ') + CommandLineTexts::tr("Dazu %1 weitere Fehler.")
                                           .arg(QString::fromStdString(FormatInteger(more)));
        return text;
    }
    // No errors and no points, as an empty file may give, is refused too, so a successful return
    // means there is at least one point.
    if (read.points.empty())
        return CommandLineTexts::tr("Die Datei „%1“ enthält keine Messwerte.").arg(path);
    // The caller's series is written only here, after all checks; on each failure path it keeps
    // what it held.
    points = read.points;
    return std::nullopt;
}

QString Dashed(const QString &name)
{
    // The parser reports unknown names without their dashes, so they are put back for the message:
    // "x" becomes "-x", "foo" becomes "--foo".
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// The name under which an option of the table was given, its former name
// where that was used; empty if neither was.
QString GivenName(const QCommandLineParser &parser, const SettingOption &option)
{
    // The current name wins if both were given; ParseCommandLine reports that pair as a conflict
    // by itself.
    if (parser.isSet(option.name))
        return option.name;
    if (!option.formerName.isEmpty() && parser.isSet(option.formerName))
        return option.formerName;
    return {};
}

// A decimal text with at most two decimals, a comma or a point before them,
// as a whole number of hundredths: "1,25" and "1.25" are 125, "-0,5" is -50.
// Read digit by digit, so that no binary rounding enters.
std::optional<int> ReadHundredths(const QString &text)
{
    // Six digits at most before the separator keep the result within int: the largest is 999999 *
    // 100 + 99 = 99999999. A digit is required on both sides of a separator, so ",5" and "1," do
    // not match.
    static const QRegularExpression form(
        QStringLiteral("^([+-]?)([0-9]{1,6})(?:[.,]([0-9]{1,2}))?$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    // The third group is empty where no decimals were written. Padding on the right gives the
    // digits their place value: "1,5" has "5", which becomes "50" and gives 150; "2" gets "00" and
    // gives 200.
    QString decimals = match.captured(3);
    while (decimals.size() < 2)
        decimals += QLatin1Char('0');
    const int value = match.captured(2).toInt() * 100 + decimals.toInt();
    // The sign is applied to the finished sum. Taken with the whole part it would be lost for
    // "-0,5", as -0 is 0.
    return match.captured(1) == QLatin1String("-") ? -value : value;
}

std::optional<int> ReadInteger(const QString &text)
{
    // The pattern decides alone what counts as a number: "12a" and "1.0" are refused, and six
    // digits cannot overflow the conversion below.
    static const QRegularExpression form(QStringLiteral("^[+-]?[0-9]{1,6}$"));
    if (!form.match(text.trimmed()).hasMatch())
        return std::nullopt;
    return text.trimmed().toInt();
}

// One of the words a choice takes, compared without regard to case; the
// spellings with umlaut and sharp s are taken as well.
std::optional<int> ReadChoice(const QString &text, const QList<QStringList> &words)
{
    // The result is the index of the inner list, so all spellings in one entry mean the same
    // choice: with {{a, b}, {c}}, "B" gives 0 and "c" gives 1. That index is what an option's
    // apply() receives, so reordering the entries changes their meaning.
    for (qsizetype i = 0; i < words.size(); ++i)
        for (const QString &word : words[i])
            if (text.trimmed().compare(word, Qt::CaseInsensitive) == 0)
                return static_cast<int>(i);
    return std::nullopt;
}

// The settings as read so far, and the first error.
class Reader
{
public:
    Reader(const QCommandLineParser &parser, const QString &separator)
        : m_parser(parser), m_separator(separator)
    {}

    // The error text doubles as the failure flag, so a sentence passed to fail() must not be
    // empty.
    bool failed() const { return !m_error.isEmpty(); }
    const QString &error() const { return m_error; }
    void fail(const QString &sentence)
    {
        // Later errors are dropped, since they may only follow from the first and one sentence is
        // to be shown.
        if (m_error.isEmpty())
            m_error = sentence;
    }

    // A value in hundredths (decimal, at most two decimals) between minimum
    // and maximum, in unit; nothing if the option is not given.
    std::optional<int> hundredths(const QString &option, int minimum, int maximum,
                                  const QString &unit)
    {
        // An empty result has three causes: an earlier failure, an option not given, or a bad
        // value. A caller that has to tell them apart asks failed(); one that only wants to keep a
        // default need not.
        if (failed() || !m_parser.isSet(option))
            return std::nullopt;
        const QString text = m_parser.value(option);
        const std::optional<int> value = ReadHundredths(text);
        if (!value) {
            fail(CommandLineTexts::tr("„%1“ ist kein Wert für --%2: erwartet wird eine Zahl mit "
                                      "höchstens zwei Nachkommastellen, etwa %3.")
                     .arg(text, option, HundredthsText(125, m_separator)));
            return std::nullopt;
        }
        // Both bounds are inclusive and in hundredths like the value. With a maximum of 400, "4"
        // is 400 and passes, "4,01" is 401 and does not.
        if (*value < minimum || *value > maximum) {
            fail(OutOfRange(text, option, HundredthsText(minimum, m_separator),
                            HundredthsText(maximum, m_separator), unit));
            return std::nullopt;
        }
        return value;
    }

    // A whole number between minimum and maximum, in unit.
    std::optional<int> integer(const QString &option, int minimum, int maximum, const QString &unit)
    {
        // Follows the same contract as hundredths(): nothing is read after a failure, and an empty
        // result leaves the caller's default in place.
        if (failed() || !m_parser.isSet(option))
            return std::nullopt;
        const QString text = m_parser.value(option);
        const std::optional<int> value = ReadInteger(text);
        if (!value) {
            fail(CommandLineTexts::tr("„%1“ ist kein Wert für --%2: erwartet wird eine ganze Zahl.")
                     .arg(text, option));
            return std::nullopt;
        }
        if (*value < minimum || *value > maximum) {
            fail(
                OutOfRange(text, option, QString::number(minimum), QString::number(maximum), unit));
            return std::nullopt;
        }
        return value;
    }

    // Up to count values in hundredths, "/" between them, each as for
    // hundredths(); an empty place is an empty field.
    std::optional<std::vector<std::optional<int>>>
    hundredthsList(const QString &option, int minimum, int maximum, const QString &unit, int count)
    {
        if (failed() || !m_parser.isSet(option))
            return std::nullopt;
        const QString text = m_parser.value(option);
        // Empty parts are kept by split(), which preserves the position of each field: "0,5//3"
        // gives 50, an empty field and 300.
        const QStringList parts = text.split(QLatin1Char('/'));
        std::vector<std::optional<int>> values;
        for (const QString &part : parts) {
            if (part.trimmed().isEmpty()) {
                values.emplace_back();
                continue;
            }
            const std::optional<int> value = ReadHundredths(part);
            if (!value || parts.size() > count) {
                fail(CommandLineTexts::tr("„%1“ ist kein Wert für --%2: erwartet werden bis zu %3 "
                                          "Zahlen mit höchstens zwei Nachkommastellen, durch / "
                                          "getrennt, etwa %4/%5.")
                         .arg(text, option)
                         .arg(count)
                         .arg(HundredthsText(50, m_separator), HundredthsText(300, m_separator)));
                return std::nullopt;
            }
            if (*value < minimum || *value > maximum) {
                // Quotes just the part that is out of range, whereas the message for a malformed
                // list quotes the whole text.
                fail(OutOfRange(part, option, HundredthsText(minimum, m_separator),
                                HundredthsText(maximum, m_separator), unit));
                return std::nullopt;
            }
            values.push_back(value);
        }
        return values;
    }

    // The index of the word given among words (the first of each entry is
    // the one the help names).
    std::optional<int> choice(const QString &option, const QList<QStringList> &words)
    {
        if (failed() || !m_parser.isSet(option))
            return std::nullopt;
        const QString text = m_parser.value(option);
        const std::optional<int> index = ReadChoice(text, words);
        if (!index) {
            QStringList names;
            for (const QStringList &entry : words)
                names << entry.first();
            // The last name is taken off so that it can stand behind "und": a, b, c reads "a, b
            // und c". takeLast() needs an element, so words must not be empty.
            const QString last = names.takeLast();
            fail(CommandLineTexts::tr("„%1“ ist kein Wert für --%2: möglich sind %3 und %4.")
                     .arg(text, option, names.join(QStringLiteral(", ")), last));
        }
        return index;
    }

private:
    static QString OutOfRange(const QString &text, const QString &option, const QString &minimum,
                              const QString &maximum, const QString &unit)
    {
        // All five texts go into one arg() call, which replaces the markers in a single pass; a
        // "%2" typed by the user therefore stays as typed. The unit brings its own leading space,
        // so a value without a unit leaves no gap before the full stop.
        return CommandLineTexts::tr(
                   "Der Wert „%1“ für --%2 liegt nicht im Bereich von %3 bis %4%5.")
            .arg(text.trimmed(), option, minimum, maximum,
                 unit.isEmpty() ? QString() : QStringLiteral(" ") + unit);
    }

    // Held by reference: the parser must outlive the reader and must have parsed its arguments
    // before the first value is asked for.
    const QCommandLineParser &m_parser;
    QString m_separator;
    QString m_error;
};

// Why the parser stopped, in German: the option it does not know, the value
// an option lacks or one given to a switch.
QString ParseError(const QCommandLineParser &parser, const QStringList &arguments,
                   const QList<QCommandLineOption> &options)
{
    // Expects a parser whose parse() has just failed. Unknown names are taken from it directly;
    // for the other causes the arguments are walked again below, because the parser offers those
    // only as finished text.
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return CommandLineTexts::tr("Die Option „%1“ gibt es nicht; „koaxring --help“ zeigt alle "
                                    "Optionen.")
            .arg(Dashed(unknown.first()));
    // Reduces an argument to its bare name, "--bis=3" to "bis", and looks it up. The pointer
    // returned leads into options, so that list must not change while it is in use.
    const auto optionNamed = [&options](QString argument) -> const QCommandLineOption * {
        while (argument.startsWith(QLatin1Char('-')))
            argument.remove(0, 1);
        argument = argument.section(QLatin1Char('='), 0, 0);
        for (const QCommandLineOption &option : options)
            if (option.names().contains(argument))
                return &option;
        return nullptr;
    };
    // Entry 0 is the program name, so the walk starts at 1.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--"))
            break;
        if (!argument.startsWith(QLatin1Char('-')))
            continue;
        const QCommandLineOption *option = optionNamed(argument);
        if (!option)
            continue;
        // An empty value name is how a QCommandLineOption marks a switch.
        const bool takesValue = !option->valueName().isEmpty();
        if (takesValue && !argument.contains(QLatin1Char('='))) {
            // An option in last place has nothing left to take. In "--von 1 --bis", --von consumes
            // the 1 and --bis is reported; without the step over the value, a negative number such
            // as "-1" would be looked up as an option.
            if (i + 1 == arguments.size())
                return CommandLineTexts::tr("Zur Option „%1“ fehlt der Wert.")
                    .arg(argument.section(QLatin1Char('='), 0, 0));
            ++i; // its value, whatever it looks like
        } else if (!takesValue && argument.contains(QLatin1Char('='))) {
            return CommandLineTexts::tr("Die Option „%1“ nimmt keinen Wert.")
                .arg(argument.section(QLatin1Char('='), 0, 0));
        }
    }
    // Reached if the walk finds neither cause; the parser's own wording is then the best there is.
    return parser.errorText();
}

// A message of several paragraphs (as a message box shows it) in one line: a
// paragraph that is no sentence, such as "Datei: …", goes in brackets behind
// the sentence before it.
QString OneLine(const QString &message)
{
    QStringList sentences;
    for (QString paragraph : message.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // simplified() also reduces a line of blanks to nothing, which SkipEmptyParts lets
        // through, hence the second test for emptiness.
        paragraph = paragraph.simplified();
        if (paragraph.isEmpty())
            continue;
        static const QRegularExpression sentenceEnd(QStringLiteral("[.!?…]$"));
        // Brackets need a finished sentence to attach to. A first paragraph without an end mark,
        // or one after another such paragraph, is kept as an entry of its own.
        if (!sentences.isEmpty() && !sentenceEnd.match(paragraph).hasMatch() &&
            sentenceEnd.match(sentences.last()).hasMatch()) {
            QString &previous = sentences.last();
            // The end mark is taken off and put back behind the bracket: "Fehler." and "Datei:
            // a.png" become "Fehler (Datei: a.png)." The result ends in a mark again, so a further
            // such paragraph is added as a second bracket.
            const QChar end = previous.back();
            previous.chop(1);
            previous += QStringLiteral(" (%1)").arg(paragraph) + end;
        } else {
            sentences << paragraph;
        }
    }
    return sentences.join(QLatin1Char(' '));
}

QString HelpDescription()
{
    // The start values here (0 to 4 radii, 201 frames, 25 per second) and the exit statuses are
    // plain text, while the option descriptions take theirs from DistanceSlider and VideoSweep().
    // A change of those defaults must be repeated here by hand.
    return CommandLineTexts::tr(
        "Magnetfeld zweier koaxialer Kreisspulen.\n"
        "\n"
        "Ohne Argumente öffnet koaxring sein Fenster. Mit --export DATEI schreibt es\n"
        "ohne Fenster und ohne Bildschirm das Bild (.png; .svg und .pdf als\n"
        "Vektorgrafik) oder die Messwerte der Feldstärke-Ansicht oder des\n"
        "Fadenstrahlrohrs (.csv), genau so, wie das Fenster sie für dieselben\n"
        "Einstellungen macht; die Feldlinien werden dafür zu Ende gezeichnet. Nicht\n"
        "angegebene Einstellungen stehen auf ihren Startwerten. Zahlen nehmen Komma\n"
        "oder Punkt (1,25 oder 1.25). Ohne --ansicht gilt für .csv die\n"
        "Feldstärke-Ansicht, sonst der Feldlinienverlauf.\n"
        "\n"
        "Mit --video DATEI schreibt es den Lauf des Abstands von --von bis --bis\n"
        "(Start 0 bis 4 Radien) als Video: .mp4 (H.264) oder .webp (animiert,\n"
        "verlustfrei), --bilder Bilder (Start 201), --bildrate je Sekunde (Start\n"
        "25); jedes Bild ist das Bild der Ansicht für seinen Abstand mit den\n"
        "übrigen Einstellungen und der Bildunterschrift.\n"
        "\n"
        "Exit-Status: 0 bei Erfolg, 1 wenn die Datei nicht geschrieben werden konnte,\n"
        "2 bei einer unbekannten Option oder einem ungültigen Wert; der Grund steht\n"
        "dann in einem Satz auf der Standardfehlerausgabe.");
}

} // namespace

// Scans the arguments, without the program name, for the language alone and notes in others
// whether anything else was given. "--sprache en" leaves others false; "--sprache=en --help" sets
// it. If the option is repeated, the last valid value stands.
LanguageRequest ReadLanguageOption(const QStringList &arguments)
{
    LanguageRequest request;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--")) {
            // After "--" there are no more options. The marker itself does not count as another
            // argument, only something behind it does.
            request.others = request.others || i + 1 < arguments.size();
            break;
        }
        // As the parser reads it: "-sprache" is "--sprache", "--sprache=en"
        // carries its value.
        QString name = argument;
        while (name.startsWith(QLatin1Char('-')))
            name.remove(0, 1);
        name = name.section(QLatin1Char('='), 0, 0);
        // The dashes were stripped from name, so the argument itself is tested for one; otherwise
        // the plain word "sprache" would pass as the option.
        if (!argument.startsWith(QLatin1Char('-')) || name != LanguageOption) {
            request.others = true;
            continue;
        }
        QString value;
        if (argument.contains(QLatin1Char('='))) {
            // Takes everything behind the first "=", further equals signs included.
            value = argument.section(QLatin1Char('='), 1);
        } else if (i + 1 < arguments.size()) {
            // Moves the index on to the value, which keeps it from being counted among the other
            // arguments in the next round.
            value = arguments[++i];
        } else {
            // An error ends the scan at once, so others then covers only the arguments before it.
            request.error = CommandLineTexts::tr("Zur Option „%1“ fehlt der Wert.").arg(argument);
            return request;
        }
        request.language = LanguageOfWord(value);
        if (!request.language) {
            request.error =
                CommandLineTexts::tr("„%1“ ist kein Wert für --%2: möglich sind %3 und %4.")
                    .arg(value, LanguageOption, LanguageWord(Language::German),
                         LanguageWord(Language::English));
            return request;
        }
    }
    return request;
}

// Each early return for an error sets only text and leaves the action at its initial value, which
// RunCommandLine treats as an error. The arguments come without the program name. Files named by
// --einstellungen and by measurement options are read here already, but nothing is written.
CommandLineRequest ParseCommandLine(const QStringList &arguments, const QString &programName,
                                    const QString &separator)
{
    // Qt's own help option, with its description in Qt's German catalogue
    // where that is installed. Not addHelpOption(): it also offers --help-all
    // for Qt's generic options (-platform, -style …), which this program does
    // not take.
    const QCommandLineOption helpOption(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("QCommandLineParser", "Displays help on commandline options."));
    const QCommandLineOption versionOption(
        VersionOption,
        QCoreApplication::translate("QCommandLineParser", "Displays version information."));
    // The list serves twice: the parser is built from it, and ParseError looks up in it whether an
    // option takes a value. The value name decides that, so it must be filled in for an option
    // with a value.
    QList<QCommandLineOption> options = {
        helpOption,
        versionOption,
        {ExportOption,
         CommandLineTexts::tr(
             "Schreibt das Bild oder die Messwerte in DATEI, ohne Fenster; die Endung wählt das "
             "Format: .png, .svg, .pdf oder .csv."),
         CommandLineTexts::tr("DATEI")},
        {SettingsFileOption,
         CommandLineTexts::tr(
             "Liest die Einstellungen aus DATEI (gespeichert mit „Einstellungen speichern …“); "
             "die übrigen Optionen gelten darüber."),
         CommandLineTexts::tr("DATEI")},
        {VideoOption,
         CommandLineTexts::tr(
             "Schreibt den Lauf des Abstands als Video in DATEI, ohne Fenster; die Endung wählt "
             "das Format: .mp4 oder .webp."),
         CommandLineTexts::tr("DATEI")},
        {FromOption,
         CommandLineTexts::tr(
             "Video: der Abstand des ersten Bildes in Radien, %1 bis %2 (Start %1).")
             .arg(HundredthsText(DistanceSlider.minimum, separator),
                  HundredthsText(DistanceSlider.maximum, separator)),
         CommandLineTexts::tr("RADIEN")},
        {ToOption,
         CommandLineTexts::tr(
             "Video: der Abstand des letzten Bildes in Radien, %1 bis %2 (Start %2).")
             .arg(HundredthsText(DistanceSlider.minimum, separator),
                  HundredthsText(DistanceSlider.maximum, separator)),
         CommandLineTexts::tr("RADIEN")},
        {FramesOption,
         CommandLineTexts::tr("Video: die Zahl der Bilder, %1 bis %2 (Start %3).")
             .arg(MinVideoFrames)
             .arg(MaxVideoFrames)
             .arg(VideoSweep().frames),
         CommandLineTexts::tr("ANZAHL")},
        {FrameRateOption,
         CommandLineTexts::tr("Video: Bilder je Sekunde, %1 bis %2 (Start %3).")
             .arg(MinVideoFrameRate)
             .arg(MaxVideoFrameRate)
             .arg(VideoSweep().frameRate),
         CommandLineTexts::tr("RATE")},
        {LanguageOption,
         CommandLineTexts::tr(
             "Die Sprache aller Texte: de (Deutsch) oder en (English); ohne die Option die "
             "zuletzt im Fenster gewählte, sonst Deutsch. Allein öffnet sie das Fenster."),
         CommandLineTexts::tr("SPRACHE")},
    };
    // Every setting's options, from the table; a former name is taken as well,
    // as an option of its own that the help leaves out.
    for (const SettingRow &row : SettingsTable())
        for (const SettingOption &option : row.options)
            for (const QString &name : {option.name, option.formerName}) {
                // An option that was never renamed has an empty former name, and a
                // QCommandLineOption needs a name.
                if (name.isEmpty())
                    continue;
                // The constructor without a value name makes a switch; passing the empty name's
                // counterpart makes the option consume the next argument.
                QCommandLineOption entry =
                    option.valueName.isEmpty()
                        ? QCommandLineOption(name, option.help(separator))
                        : QCommandLineOption(name, option.help(separator), option.valueName);
                if (name != option.name)
                    entry.setFlags(QCommandLineOption::HiddenFromHelp);
                options.append(entry);
            }

    QCommandLineParser parser;
    parser.setApplicationDescription(HelpDescription());
    // "-abstand" is "--abstand", not the letters a, b, s … one by one.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Names have to be unique across the fixed options and the table, since the parser refuses one
    // it already knows.
    parser.addOptions(options);

    CommandLineRequest request;
    // Done before the parser runs so that a wrong language is reported first. Only the error is
    // used here; the language found has no effect in this method.
    const LanguageRequest language = ReadLanguageOption(arguments);
    if (!language.error.isEmpty()) {
        request.text = language.error;
        return request;
    }
    // parse() takes the first entry for the program name and skips it; without it the first real
    // argument would be lost.
    const QStringList withName = QStringList{programName} + arguments;
    if (!parser.parse(withName)) {
        request.text = ParseError(parser, withName, options);
        return request;
    }
    // Help comes before version and before the checks on combinations, so "--help --bis 3" shows
    // the help although --bis needs --video. An unknown option or a missing value has already
    // ended the parsing above.
    if (parser.isSet(helpOption)) {
        request.action = CommandLineRequest::Action::Help;
        request.text = parser.helpText();
        return request;
    }
    if (parser.isSet(versionOption)) {
        request.action = CommandLineRequest::Action::Version;
        return request;
    }
    if (!parser.positionalArguments().isEmpty()) {
        request.text = CommandLineTexts::tr(
                           "Das Argument „%1“ gehört zu keiner Option; die Datei steht hinter "
                           "--export.")
                           .arg(parser.positionalArguments().first());
        return request;
    }
    const bool video = parser.isSet(VideoOption);
    // These four shape only the sweep, so without --video they are refused rather than silently
    // ignored.
    for (const QString &option : {FromOption, ToOption, FramesOption, FrameRateOption})
        if (!video && parser.isSet(option)) {
            request.text =
                CommandLineTexts::tr("Die Option „--%1“ wirkt nur zusammen mit --video DATEI.")
                    .arg(option);
            return request;
        }
    if (!video && !parser.isSet(ExportOption)) {
        // Only settings: the window takes none.
        QStringList given = parser.optionNames();
        given.removeAll(LanguageOption);
        request.text =
            given.isEmpty()
                ? CommandLineTexts::tr("Die Option --sprache allein öffnet das Fenster; auf der "
                                       "Kommandozeile wirkt sie zusammen mit --export, --video "
                                       "oder --help.")
                : CommandLineTexts::tr("Die Option „--%1“ wirkt nur zusammen mit --export DATEI.")
                      .arg(given.first());
        return request;
    }
    if (video && parser.isSet(ExportOption)) {
        request.text = CommandLineTexts::tr(
            "Die Optionen --export und --video schreiben je eine Datei; bitte nur "
            "eine von beiden.");
        return request;
    }

    // If the option is repeated, value() returns the last one given.
    request.file = parser.value(video ? VideoOption : ExportOption);
    // A reference into the request, so each apply() below writes straight into what is returned.
    Settings &settings = request.settings;
    // Lower case makes "BILD.PNG" match, and only the part after the last dot counts: "a.b.csv"
    // gives "csv".
    const QString suffix = QFileInfo(request.file).suffix().toLower();
    // From here on errors are gathered in the reader instead of returned. Steps that would report,
    // open a file or apply a value check failed() themselves, directly or through the reader's
    // methods, and the common exit stands after the loop over the options.
    Reader read(parser, separator);
    if (request.file.isEmpty())
        read.fail(video ? CommandLineTexts::tr("Hinter --video fehlt der Name der Datei.")
                        : CommandLineTexts::tr("Hinter --export fehlt der Name der Datei."));
    else if (video && !VideoFormatFor(request.file))
        read.fail(CommandLineTexts::tr(
                      "Die Endung der Datei „%1“ ist unbekannt: möglich sind .mp4 und .webp.")
                      .arg(request.file));
    else if (!video && !QStringList{"png", "svg", "pdf", "csv"}.contains(suffix))
        read.fail(CommandLineTexts::tr(
                      "Die Endung der Datei „%1“ ist unbekannt: möglich sind .png, .svg, .pdf und "
                      ".csv.")
                      .arg(request.file));
    // A settings file gives every setting first; the options given beside it
    // change what they name, wherever they stand on the line.
    const bool fromFile = parser.isSet(SettingsFileOption);
    if (fromFile && !read.failed()) {
        // The settings are replaced as a whole, so this must precede any apply(); done later, it
        // would wipe out the options from the command line.
        const SettingsFileRead opened = ReadSettingsFile(parser.value(SettingsFileOption));
        if (opened.settings)
            settings = *opened.settings;
        else
            read.fail(opened.error);
    }
    // The test is on the option's current name, so the distance is also refused when given under a
    // former name, and the message quotes the name that was typed.
    if (video) {
        // The sweep sets the distance of each frame.
        for (const SettingRow &row : SettingsTable())
            for (const SettingOption &option : row.options)
                if (!read.failed() && !GivenName(parser, option).isEmpty() &&
                    option.name.startsWith(QLatin1String("abstand")))
                    read.fail(CommandLineTexts::tr(
                                  "Die Option --%1 gilt nicht mit --video: den Abstand geben dort "
                                  "--von und --bis an.")
                                  .arg(GivenName(parser, option)));
        // Starts from the default sweep; what is not given keeps its start value. The distances
        // are hundredths of a radius, so "--von 1,5" stores 150.
        VideoSweep &sweep = request.sweep;
        if (const std::optional<int> from =
                read.hundredths(FromOption, DistanceSlider.minimum, DistanceSlider.maximum,
                                CommandLineTexts::tr("Radien")))
            sweep.from = *from;
        if (const std::optional<int> to =
                read.hundredths(ToOption, DistanceSlider.minimum, DistanceSlider.maximum,
                                CommandLineTexts::tr("Radien")))
            sweep.to = *to;
        if (const std::optional<int> frames =
                read.integer(FramesOption, MinVideoFrames, MaxVideoFrames, QString()))
            sweep.frames = *frames;
        if (const std::optional<int> rate =
                read.integer(FrameRateOption, MinVideoFrameRate, MaxVideoFrameRate, QString()))
            sweep.frameRate = *rate;
    }

    // The view first, since the other settings are read for it; without
    // --ansicht a CSV file is the strength view's (with the colour map the
    // field lines'), any other file the field lines'.
    const SettingRow &viewRow = SettingsTable().front();
    // Relies on the table's layout: the view must be its first row, with its option first in that
    // row. The loop that applies the settings skips this row for the same reason.
    const SettingOption &viewOption = viewRow.options.front();
    const std::optional<int> view = read.choice(viewOption.name, viewOption.words);
    const bool viewGiven = view.has_value();
    if (view)
        viewOption.apply(settings, *view);
    // The colour map's values are the field-line view's table ("nur
    // Farbkarte" is the map too).
    const bool colourMap = parser.isSet(QStringLiteral("farbkarte")) ||
                           parser.isSet(QStringLiteral("nur-farbkarte")) ||
                           (fromFile && (settings.colourMap || settings.colourMapAlone));
    // A settings file already carries a view, which stays unless --ansicht changes it. Without
    // either, a .csv gives the strength view, a .csv with --farbkarte the field lines, and a .png
    // the field lines.
    if (!viewGiven && !fromFile)
        settings.view =
            suffix == QLatin1String("csv") && !colourMap ? View::Strength : View::FieldLines;
    // Taken only now because the view is final from here on; the messages below name it.
    const QString viewName = ViewWord(settings.view);
    // A scale without a map would change nothing in the file.
    if (!read.failed() && parser.isSet(QStringLiteral("farbskala")) && !colourMap)
        read.fail(
            CommandLineTexts::tr("Die Option --farbskala wirkt nur zusammen mit --farbkarte oder "
                                 "--nur-farbkarte."));
    if (!read.failed() && settings.fieldLineView() && suffix == QLatin1String("csv") && !colourMap)
        read.fail(
            CommandLineTexts::tr("Messwerte (.csv) gibt es nur in den Ansichten feldstaerke und "
                                 "fadenstrahlrohr, nicht im Feldlinienverlauf."));
    // Each view's own settings sit on its own panel; another view's would
    // change nothing in the file.
    for (const SettingRow &row : SettingsTable())
        if (!SettingActsIn(row.views, settings.view) &&
            !(row.setsColourMap && colourMap && settings.fieldLineView()))
            for (const SettingOption &option : row.options)
                if (!read.failed() && !GivenName(parser, option).isEmpty()) {
                    // Names the views in which the option does work. The last branch catches
                    // whatever the tests before it do not match and names the tube view, so a new
                    // kind of SettingViews needs a branch of its own.
                    const QString where =
                        row.views == SettingViews::StrengthAndTube
                            ? CommandLineTexts::tr("in den Ansichten %1 und %2")
                                  .arg(ViewWord(View::Strength), ViewWord(View::Tube))
                        : row.views == SettingViews::FieldLinesAndStrength
                            ? CommandLineTexts::tr("in den Ansichten %1 und %2")
                                  .arg(ViewWord(View::FieldLines), ViewWord(View::Strength))
                            : CommandLineTexts::tr("in der Ansicht %1")
                                  .arg(ViewWord(
                                      row.views == SettingViews::FieldLines ? View::FieldLines
                                      : row.views == SettingViews::Strength ? View::Strength
                                                                            : View::Tube));
                    read.fail(CommandLineTexts::tr(
                                  "Die Option --%1 gilt nur %2, hier ist es die Ansicht %3.")
                                  .arg(GivenName(parser, option), where, viewName));
                }
    const auto same = [&read](const QString &one, const QString &other) {
        read.fail(CommandLineTexts::tr(
                      "Die Optionen --%1 und --%2 geben dasselbe an; bitte nur eine von beiden.")
                      .arg(one, other));
    };
    // Options in one row set the same thing, so at most one of them may be given, under one of its
    // names. Starting j behind i meets each pair once: for three options these are 0-1, 0-2 and
    // 1-2.
    for (const SettingRow &row : SettingsTable())
        for (std::size_t i = 0; i < row.options.size(); ++i) {
            const SettingOption &option = row.options[i];
            if (!read.failed() && !option.formerName.isEmpty() && parser.isSet(option.name) &&
                parser.isSet(option.formerName))
                same(option.name, option.formerName);
            for (std::size_t j = i + 1; j < row.options.size(); ++j)
                if (!read.failed() && !GivenName(parser, option).isEmpty() &&
                    !GivenName(parser, row.options[j]).isEmpty())
                    same(GivenName(parser, option), GivenName(parser, row.options[j]));
        }

    // Values are applied in table order, not in the order on the line. A row that depends on
    // another's value, as the measurement file does on the radius, must therefore stand behind it
    // in the table.
    for (const SettingRow &row : SettingsTable()) {
        // The view was applied above. Comparing addresses works as long as SettingsTable() hands
        // out the same table on each call.
        if (&row == &viewRow)
            continue;
        for (const SettingOption &option : row.options) {
            const QString given = GivenName(parser, option);
            if (given.isEmpty())
                continue;
            // Stays empty for lists and measurement files, which apply themselves inside the
            // switch; the common apply() at the end then passes them over.
            std::optional<int> value;
            switch (option.kind) {
            case OptionKind::Switch:
                // A switch has no text to read; being given is the whole value.
                value = 1;
                break;
            case OptionKind::Choice:
                value = read.choice(given, option.words);
                break;
            case OptionKind::Hundredths:
                value = read.hundredths(given, option.minimum, option.maximum, option.unit);
                break;
            case OptionKind::Integer:
                value = read.integer(given, option.minimum, option.maximum, option.unit);
                break;
            case OptionKind::HundredthsList:
                if (const std::optional<std::vector<std::optional<int>>> values =
                        read.hundredthsList(given, option.minimum, option.maximum, option.unit,
                                            option.maximumCount))
                    option.applyList(settings, *values);
                break;
            case OptionKind::MeasurementFile: {
                MeasurementSeries points;
                // Keeps a file from being opened once an error is known, since the reader's
                // methods are not involved in this case.
                if (read.failed())
                    break;
                if (const std::optional<QString> why = ReadMeasurementFile(
                        parser.value(given), separator, settings.sliders.radius, points))
                    read.fail(*why);
                else
                    option.applyPoints(settings, points);
                break;
            }
            }
            // A switch has its value of 1 even after a failure, so the value alone is not enough
            // to go by.
            if (value && !read.failed())
                option.apply(settings, *value);
        }
    }

    if (read.failed()) {
        request.text = read.error();
        return request;
    }
    // Set last, so that only a request that passed all checks carries an action that writes a
    // file.
    request.action = video ? CommandLineRequest::Action::Video : CommandLineRequest::Action::Export;
    return request;
}

// Holds back what is written to stderr meanwhile (by the C library's stream
// or straight to the descriptor): release(true) passes it on, release(false)
// drops it. Where the descriptor cannot be redirected, nothing is held.
class StderrHeld
{
public:
    StderrHeld()
    {
        // Text still in the stream's buffer belongs to the real stderr and would otherwise end up
        // in the temporary file.
        std::fflush(stderr);
        m_held = std::tmpfile();
        // Keeps a second descriptor for the real stderr, as dup2() below closes the first; it is
        // the only way back.
        m_saved = m_held ? ::dup(STDERR_FILENO) : -1;
        if (m_saved < 0 || ::dup2(::fileno(m_held), STDERR_FILENO) < 0)
            restore();
    }
    // A copy would close the same descriptor and file a second time.
    StderrHeld(const StderrHeld &) = delete;
    StderrHeld &operator=(const StderrHeld &) = delete;
    // If release() was not called, the held text is passed on rather than lost. After an explicit
    // release this does nothing more, because m_saved is -1 by then.
    ~StderrHeld() { release(true); }

    void release(bool passOn)
    {
        if (m_saved < 0) {
            restore();
            return;
        }
        // The flush must come before the descriptor is switched back, so that buffered text still
        // reaches the temporary file and can be passed on or dropped with the rest.
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        if (passOn) {
            // The redirected descriptor shares its file position with m_held, which therefore
            // stands at the end of what was written.
            std::rewind(m_held);
            char buffer[4096];
            // Copies in blocks until nothing is left: 5000 bytes go as 4096 and 904, and the
            // following read of 0 ends the loop.
            for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, m_held)) > 0;)
                std::fwrite(buffer, 1, n, stderr);
            std::fflush(stderr);
        }
        restore();
    }

private:
    void restore()
    {
        // Closes what is open and marks both members as empty, so it may be called repeatedly. It
        // does not point stderr back; release() has to do that first, while m_saved is still open.
        if (m_saved >= 0)
            ::close(m_saved);
        m_saved = -1;
        if (m_held)
            std::fclose(m_held);
        m_held = nullptr;
    }

    std::FILE *m_held = nullptr;
    // Not negative only while stderr is redirected; release() goes by this.
    int m_saved = -1;
};

bool RunExport(const QString &file, const Settings &settings, const QString &decimalSeparator,
               QString *error)
{
    SettingsModel model;
    model.setDecimalSeparator(decimalSeparator.toStdString());
    model.setSettings(settings);
    // The saved picture shows the model as it stands, so the lines have to be complete before it
    // is written.
    if (settings.fieldLineView())
        model.drawFieldLinesToEnd();
    // Anything but .csv is treated as a picture. The comparison ignores case like the parsing
    // does, so "WERTE.CSV" is a table in both places.
    const bool table =
        QFileInfo(file).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0;
    // The PNG encoder reports a failed write on stderr by itself
    // ("libpng error: Write Error"); the sentence below says it once.
    StderrHeld held;
    const std::optional<WriteFailure> failure =
        table ? SaveValues(file, model) : SavePicture(file, model);
    // After a success, whatever a library wrote is passed on; after a failure it is dropped in
    // favour of the message below.
    held.release(!failure);
    // error may be null; the caller then learns of the failure from the return value alone.
    if (failure && error)
        *error = OneLine(failure->message);
    return !failure;
}

bool RunVideo(const QString &file, const Settings &settings, const VideoSweep &sweep,
              const QString &decimalSeparator, const std::function<bool(int)> &progress,
              QString *error, bool *cancelled)
{
    const VideoSnapshot snapshot{settings, decimalSeparator.toStdString()};
    const VideoOutcome outcome = WriteVideo(file, snapshot, sweep, progress);
    // Written on each call if the pointer is given, whereas error is touched only on a failure, so
    // the caller should start with an empty text.
    if (cancelled)
        *cancelled = outcome.cancelled;
    if (outcome.failure && error)
        *error = OneLine(outcome.failure->message);
    return outcome.written();
}

namespace {

// Ctrl+C or a TERM during a video: the frame being drawn is finished, the
// temporary file removed, and the program ends by the signal as it would
// have without this.
volatile std::sig_atomic_t StopSignal = 0;

extern "C" void RememberStopSignal(int signal)
{
    // Only stores the number, since very little else is permitted inside a signal handler. The
    // progress callback looks at it between frames.
    StopSignal = signal;
}

int RunVideoCommand(const CommandLineRequest &request, const QString &separator)
{
    // The running count is shown only on a terminal; in a log file or pipe the carriage returns
    // would just pile up.
    const bool terminal = ::isatty(STDERR_FILENO) == 1;
    const int frames = request.sweep.frames;
    // Called with the number of frames done. "\r" moves back to the start of the line, so each
    // count overwrites the one before, and the last frame adds the line break.
    const auto progress = [terminal, frames](int done) {
        if (terminal) {
            std::fprintf(stderr, "\r%s",
                         qUtf8Printable(
                             CommandLineTexts::tr("Video: Bild %1 von %2").arg(done).arg(frames)));
            if (done == frames)
                std::fputc('\n', stderr);
            std::fflush(stderr);
        }
        // False asks the writer to stop, which is how a stored signal reaches it.
        return StopSignal == 0;
    };
    using Handler = void (*)(int);
    // signal() returns the handler that was in place, kept here to be put back after the video.
    const Handler interrupt = std::signal(SIGINT, RememberStopSignal);
    const Handler terminate = std::signal(SIGTERM, RememberStopSignal);
    // A signal the program was started to ignore (a background job's SIGINT,
    // nohup) stays ignored.
    if (interrupt == SIG_IGN)
        std::signal(SIGINT, SIG_IGN);
    if (terminate == SIG_IGN)
        std::signal(SIGTERM, SIG_IGN);
    QString error;
    bool cancelled = false;
    const bool written = RunVideo(request.file, request.settings, request.sweep, separator,
                                  progress, &error, &cancelled);
    // Must happen before the raise() below, which would otherwise only call RememberStopSignal
    // again instead of ending the program.
    std::signal(SIGINT, interrupt);
    std::signal(SIGTERM, terminate);
    if (cancelled) {
        // The count was left without a line break, so one is added before the message.
        if (terminal)
            std::fputc('\n', stderr);
        std::fprintf(
            stderr, "koaxring: %s\n",
            qUtf8Printable(CommandLineTexts::tr("Das Video wurde abgebrochen; es wurde keine Datei "
                                                "geschrieben.")));
        // Flushed now because the process may end in the next statement.
        std::fflush(stderr);
        std::raise(static_cast<int>(StopSignal));
        // Reached only if the restored handling of the signal lets the program go on.
        return ExitNotWritten;
    }
    if (!written) {
        std::fprintf(stderr, "koaxring: %s\n", qUtf8Printable(error));
        return ExitNotWritten;
    }
    return ExitSuccess;
}

} // namespace

int RunCommandLine(const QStringList &arguments)
{
    // The default locale decides the decimal sign in messages as well as in the exported file, so
    // it has to be set before this call, as do the application's name and version.
    const QString separator = QLocale().decimalPoint();
    const CommandLineRequest request =
        ParseCommandLine(arguments, QCoreApplication::applicationName(), separator);
    switch (request.action) {
    case CommandLineRequest::Action::Help:
        // Help and version go to stdout, where they can be piped on; errors go to stderr.
        std::fputs(qUtf8Printable(request.text), stdout);
        return ExitSuccess;
    case CommandLineRequest::Action::Version:
        std::printf("%s %s\n", qUtf8Printable(QCoreApplication::applicationName()),
                    qUtf8Printable(QCoreApplication::applicationVersion()));
        return ExitSuccess;
    case CommandLineRequest::Action::Error:
        std::fprintf(stderr, "koaxring: %s\n", qUtf8Printable(request.text));
        return ExitBadUsage;
    case CommandLineRequest::Action::Video:
        return RunVideoCommand(request, separator);
    case CommandLineRequest::Action::Export:
        // Leaves the switch for the export below; the other actions return from within it.
        break;
    }
    QString error;
    if (!RunExport(request.file, request.settings, separator, &error)) {
        std::fprintf(stderr, "koaxring: %s\n", qUtf8Printable(error));
        return ExitNotWritten;
    }
    return ExitSuccess;
}

} // namespace koax
