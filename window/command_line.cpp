// SPDX-License-Identifier: MIT
#include "window/command_line.h"

#include "field/number_text.h"
#include "field/pixel_scale.h"
#include "window/export_actions.h"
#include "window/tform1.h"

#include <QCheckBox>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>

#include <cstdio>
#include <optional>

#include <unistd.h>

namespace koax {

namespace {

// The options, by name. Each setting has one; the distance and the probe can
// be given as a value in radii or as the slider's position, which reaches the
// probe rows that no two-decimal value in radii hits (102 rows per radius).
const QString ExportOption = QStringLiteral("export");
const QString ViewOption = QStringLiteral("ansicht");
const QString DistanceOption = QStringLiteral("abstand");
const QString DistancePositionOption = QStringLiteral("abstand-position");
const QString DensityOption = QStringLiteral("dichte");
const QString GreyOption = QStringLiteral("graustufen");
const QString BackgroundOption = QStringLiteral("hintergrund");
const QString ProbeOption = QStringLiteral("sonde");
const QString ProbePositionOption = QStringLiteral("sonde-position");
const QString RadiusOption = QStringLiteral("radius");
const QString TurnsOption = QStringLiteral("windungen");
const QString CurrentOption = QStringLiteral("strom");
const QString VersionOption = QStringLiteral("version");

// The probe slider's row of the axis and its rows per radius.
constexpr int AxisRow = ProbeAxisPosition;
constexpr int RowsPerRadius = ProbePositionsPerRadius;

QString Dashed(const QString &name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// A number of hundredths written with two decimals in the given separator.
QString Hundredths(int hundredths, const QString &separator)
{
    return QString::fromStdString(
        FormatFixed(static_cast<long double>(hundredths) / 100, 15, 2, separator.toStdString()));
}

// A decimal text with at most two decimals, a comma or a point before them,
// as a whole number of hundredths: "1,25" and "1.25" are 125, "-0,5" is -50.
// Read digit by digit, so that no binary rounding enters.
std::optional<int> ReadHundredths(const QString &text)
{
    static const QRegularExpression form(
        QStringLiteral("^([+-]?)([0-9]{1,6})(?:[.,]([0-9]{1,2}))?$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    QString decimals = match.captured(3);
    while (decimals.size() < 2)
        decimals += QLatin1Char('0');
    const int value = match.captured(2).toInt() * 100 + decimals.toInt();
    return match.captured(1) == QLatin1String("-") ? -value : value;
}

std::optional<int> ReadInteger(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^[+-]?[0-9]{1,6}$"));
    if (!form.match(text.trimmed()).hasMatch())
        return std::nullopt;
    return text.trimmed().toInt();
}

// One of the words a choice takes, compared without regard to case; the
// spellings with umlaut and sharp s are taken as well.
std::optional<int> ReadChoice(const QString &text, const QList<QStringList> &words)
{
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

    bool failed() const { return !m_error.isEmpty(); }
    const QString &error() const { return m_error; }
    void fail(const QString &sentence)
    {
        if (m_error.isEmpty())
            m_error = sentence;
    }

    // A value in hundredths (decimal, at most two decimals) between minimum
    // and maximum, in unit; nothing if the option is not given.
    std::optional<int> hundredths(const QString &option, int minimum, int maximum,
                                  const QString &unit)
    {
        if (failed() || !m_parser.isSet(option))
            return std::nullopt;
        const QString text = m_parser.value(option);
        const std::optional<int> value = ReadHundredths(text);
        if (!value) {
            fail(QStringLiteral("„%1“ ist kein Wert für --%2: erwartet wird eine Zahl mit "
                                "höchstens zwei Nachkommastellen, etwa %3.")
                     .arg(text, option, Hundredths(125, m_separator)));
            return std::nullopt;
        }
        if (*value < minimum || *value > maximum) {
            fail(OutOfRange(text, option, Hundredths(minimum, m_separator),
                            Hundredths(maximum, m_separator), unit));
            return std::nullopt;
        }
        return value;
    }

    // A whole number between minimum and maximum, in unit.
    std::optional<int> integer(const QString &option, int minimum, int maximum, const QString &unit)
    {
        if (failed() || !m_parser.isSet(option))
            return std::nullopt;
        const QString text = m_parser.value(option);
        const std::optional<int> value = ReadInteger(text);
        if (!value) {
            fail(QStringLiteral("„%1“ ist kein Wert für --%2: erwartet wird eine ganze Zahl.")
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
            const QString last = names.takeLast();
            fail(QStringLiteral("„%1“ ist kein Wert für --%2: möglich sind %3 und %4.")
                     .arg(text, option, names.join(QStringLiteral(", ")), last));
        }
        return index;
    }

private:
    static QString OutOfRange(const QString &text, const QString &option, const QString &minimum,
                              const QString &maximum, const QString &unit)
    {
        return QStringLiteral("Der Wert „%1“ für --%2 liegt nicht im Bereich von %3 bis %4%5.")
            .arg(text.trimmed(), option, minimum, maximum,
                 unit.isEmpty() ? QString() : QStringLiteral(" ") + unit);
    }

    const QCommandLineParser &m_parser;
    QString m_separator;
    QString m_error;
};

// Why the parser stopped, in German: the option it does not know, the value
// an option lacks or one given to a switch.
QString ParseError(const QCommandLineParser &parser, const QStringList &arguments,
                   const QList<QCommandLineOption> &options)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return QStringLiteral("Die Option „%1“ gibt es nicht; „koaxring --help“ zeigt alle "
                              "Optionen.")
            .arg(Dashed(unknown.first()));
    const auto optionNamed = [&options](QString argument) -> const QCommandLineOption * {
        while (argument.startsWith(QLatin1Char('-')))
            argument.remove(0, 1);
        argument = argument.section(QLatin1Char('='), 0, 0);
        for (const QCommandLineOption &option : options)
            if (option.names().contains(argument))
                return &option;
        return nullptr;
    };
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--"))
            break;
        if (!argument.startsWith(QLatin1Char('-')))
            continue;
        const QCommandLineOption *option = optionNamed(argument);
        if (!option)
            continue;
        const bool takesValue = !option->valueName().isEmpty();
        if (takesValue && !argument.contains(QLatin1Char('='))) {
            if (i + 1 == arguments.size())
                return QStringLiteral("Zur Option „%1“ fehlt der Wert.")
                    .arg(argument.section(QLatin1Char('='), 0, 0));
            ++i; // its value, whatever it looks like
        } else if (!takesValue && argument.contains(QLatin1Char('='))) {
            return QStringLiteral("Die Option „%1“ nimmt keinen Wert.")
                .arg(argument.section(QLatin1Char('='), 0, 0));
        }
    }
    return parser.errorText();
}

// A message of several paragraphs (as a message box shows it) in one line: a
// paragraph that is no sentence, such as "Datei: …", goes in brackets behind
// the sentence before it.
QString OneLine(const QString &message)
{
    QStringList sentences;
    for (QString paragraph : message.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        paragraph = paragraph.simplified();
        if (paragraph.isEmpty())
            continue;
        static const QRegularExpression sentenceEnd(QStringLiteral("[.!?…]$"));
        if (!sentences.isEmpty() && !sentenceEnd.match(paragraph).hasMatch() &&
            sentenceEnd.match(sentences.last()).hasMatch()) {
            QString &previous = sentences.last();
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
    return QStringLiteral(
        "Magnetfeld zweier koaxialer Kreisspulen.\n"
        "\n"
        "Ohne Argumente öffnet koaxring sein Fenster. Mit --export DATEI schreibt es\n"
        "ohne Fenster und ohne Bildschirm das Bild (.png; .svg und .pdf als\n"
        "Vektorgrafik) oder die Messwerte der Feldstärke-Ansicht (.csv), genau so,\n"
        "wie das Fenster sie für dieselben Einstellungen macht; die Feldlinien werden\n"
        "dafür zu Ende gezeichnet. Nicht angegebene Einstellungen stehen auf ihren\n"
        "Startwerten. Zahlen nehmen Komma oder Punkt (1,25 oder 1.25). Ohne\n"
        "--ansicht gilt für .csv die Feldstärke-Ansicht, sonst der Feldlinienverlauf.\n"
        "\n"
        "Exit-Status: 0 bei Erfolg, 1 wenn die Datei nicht geschrieben werden konnte,\n"
        "2 bei einer unbekannten Option oder einem ungültigen Wert; der Grund steht\n"
        "dann in einem Satz auf der Standardfehlerausgabe.");
}

} // namespace

CommandLineRequest ParseCommandLine(const QStringList &arguments, const QString &programName,
                                    const QString &separator)
{
    const auto range = [&separator](int minimum, int maximum) {
        return QStringLiteral("%1 bis %2")
            .arg(Hundredths(minimum, separator), Hundredths(maximum, separator));
    };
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
    const QList<QCommandLineOption> options = {
        helpOption,
        versionOption,
        {ExportOption,
         QStringLiteral("Schreibt das Bild oder die Messwerte in DATEI, ohne Fenster; die "
                        "Endung wählt das Format: .png, .svg, .pdf oder .csv."),
         QStringLiteral("DATEI")},
        {ViewOption,
         QStringLiteral("Die Ansicht: feldlinien (Feldlinienverlauf, Start) oder feldstaerke "
                        "(Feldstärke)."),
         QStringLiteral("ANSICHT")},
        {DistanceOption,
         QStringLiteral("Abstand der Spulen in Radien, %1, höchstens zwei Nachkommastellen "
                        "(Start %2).")
             .arg(range(DistanceSlider.minimum, DistanceSlider.maximum),
                  Hundredths(DistanceSlider.start, separator)),
         QStringLiteral("RADIEN")},
        {DistancePositionOption,
         QStringLiteral("Der Abstand als Stellung des Schiebereglers, 0 bis 400 (Hundertstel "
                        "Radius)."),
         QStringLiteral("STELLUNG")},
        {DensityOption, QStringLiteral("Dichte der Feldlinien: niedrig, mittel (Start) oder hoch."),
         QStringLiteral("DICHTE")},
        {GreyOption, QStringLiteral("Feldlinien in Graustufen nach der Feldstärke.")},
        {BackgroundOption, QStringLiteral("Hintergrundfarbe: weiss (Start) oder schwarz."),
         QStringLiteral("FARBE")},
        {ProbeOption,
         QStringLiteral("Feldstärke-Ansicht: Abstand der Sondenlinie von der Achse in Radien, "
                        "%1, positiv oberhalb der Achse (Start %2).")
             .arg(range(-(AxisRow - ProbeSlider.minimum) * 100 / RowsPerRadius,
                        (ProbeSlider.maximum - AxisRow) * 100 / RowsPerRadius),
                  Hundredths(0, separator)),
         QStringLiteral("RADIEN")},
        {ProbePositionOption,
         QStringLiteral("Die Sondenlinie als Stellung ihres Schiebereglers, 10 (oben) bis 194 "
                        "(unten), 102 ist die Achse."),
         QStringLiteral("STELLUNG")},
        {RadiusOption,
         QStringLiteral("Feldstärke-Ansicht: Radius R der Spulen in cm, 5 bis 30 "
                        "(Start 20)."),
         QStringLiteral("CM")},
        {TurnsOption,
         QStringLiteral("Feldstärke-Ansicht: Windungszahl n jeder Spule, 50 bis "
                        "400 (Start 154)."),
         QStringLiteral("ANZAHL")},
        {CurrentOption,
         QStringLiteral("Feldstärke-Ansicht: Stromstärke I in A, %1, höchstens zwei "
                        "Nachkommastellen (Start %2).")
             .arg(range(CurrentSlider.minimum, CurrentSlider.maximum),
                  Hundredths(CurrentSlider.start, separator)),
         QStringLiteral("AMPERE")},
    };

    QCommandLineParser parser;
    parser.setApplicationDescription(HelpDescription());
    // "-abstand" is "--abstand", not the letters a, b, s … one by one.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(options);

    CommandLineRequest request;
    const QStringList withName = QStringList{programName} + arguments;
    if (!parser.parse(withName)) {
        request.text = ParseError(parser, withName, options);
        return request;
    }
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
        request.text = QStringLiteral("Das Argument „%1“ gehört zu keiner Option; die Datei "
                                      "steht hinter --export.")
                           .arg(parser.positionalArguments().first());
        return request;
    }
    if (!parser.isSet(ExportOption)) {
        // Only settings: the window takes none.
        request.text = QStringLiteral("Die Option „--%1“ wirkt nur zusammen mit --export DATEI.")
                           .arg(parser.optionNames().first());
        return request;
    }

    ExportSettings &settings = request.settings;
    settings.file = parser.value(ExportOption);
    const QString suffix = QFileInfo(settings.file).suffix().toLower();
    Reader read(parser, separator);
    if (settings.file.isEmpty())
        read.fail(QStringLiteral("Hinter --export fehlt der Name der Datei."));
    else if (!QStringList{"png", "svg", "pdf", "csv"}.contains(suffix))
        read.fail(QStringLiteral("Die Endung der Datei „%1“ ist unbekannt: möglich sind .png, "
                                 ".svg, .pdf und .csv.")
                      .arg(settings.file));

    const std::optional<int> view =
        read.choice(ViewOption, {{"feldlinien"}, {"feldstaerke", "feldstärke"}});
    settings.strengthView = view ? *view == 1 : suffix == QLatin1String("csv");
    const QString viewName =
        settings.strengthView ? QStringLiteral("feldstaerke") : QStringLiteral("feldlinien");
    if (!read.failed() && !settings.strengthView && suffix == QLatin1String("csv"))
        read.fail(QStringLiteral("Messwerte (.csv) gibt es nur in der Ansicht feldstaerke, "
                                 "nicht im Feldlinienverlauf."));
    // Each view's own settings sit on its own panel; the other view's would
    // change nothing in the file.
    const QStringList ownOptions = settings.strengthView
                                       ? QStringList{ProbeOption, ProbePositionOption, RadiusOption,
                                                     TurnsOption, CurrentOption}
                                       : QStringList{DensityOption, GreyOption};
    for (const QString &option : {DensityOption, GreyOption, ProbeOption, ProbePositionOption,
                                  RadiusOption, TurnsOption, CurrentOption})
        if (!read.failed() && parser.isSet(option) && !ownOptions.contains(option))
            read.fail(QStringLiteral("Die Option --%1 gilt nur in der Ansicht %2, hier ist es "
                                     "die Ansicht %3.")
                          .arg(option,
                               settings.strengthView ? QStringLiteral("feldlinien")
                                                     : QStringLiteral("feldstaerke"),
                               viewName));
    for (const auto &[value, position] : {std::pair{DistanceOption, DistancePositionOption},
                                          std::pair{ProbeOption, ProbePositionOption}})
        if (!read.failed() && parser.isSet(value) && parser.isSet(position))
            read.fail(QStringLiteral("Die Optionen --%1 und --%2 geben dasselbe an; bitte nur "
                                     "eine von beiden.")
                          .arg(value, position));

    const std::optional<int> background =
        read.choice(BackgroundOption, {{"weiss", "weiß"}, {"schwarz"}});
    settings.blackBackground = background && *background == 1;
    if (const std::optional<int> density =
            read.choice(DensityOption, {{"niedrig"}, {"mittel"}, {"hoch"}}))
        settings.density = *density == 0   ? LineDensity::Low
                           : *density == 1 ? LineDensity::Medium
                                           : LineDensity::High;
    settings.greyLevels = parser.isSet(GreyOption);
    // Position P_d is the distance in hundredths of a radius.
    if (const auto distance = read.hundredths(DistanceOption, DistanceSlider.minimum,
                                              DistanceSlider.maximum, QStringLiteral("Radien")))
        settings.distance = *distance;
    if (const auto position = read.integer(DistancePositionOption, DistanceSlider.minimum,
                                           DistanceSlider.maximum, QString()))
        settings.distance = *position;
    // 102 rows per radius, upwards from the axis row 102; a value between two
    // rows takes the nearer one, a tie the one farther from the axis. Every
    // two-decimal value lands within half a row, so the probe label shows it
    // again.
    const int probeReach = (AxisRow - ProbeSlider.minimum) * 100 / RowsPerRadius;
    if (const auto probe =
            read.hundredths(ProbeOption, -probeReach, probeReach, QStringLiteral("Radien"))) {
        const int scaled = *probe * RowsPerRadius;
        const int rows = (scaled + (scaled < 0 ? -50 : 50)) / 100;
        settings.probe = AxisRow - rows;
    }
    if (const auto position =
            read.integer(ProbePositionOption, ProbeSlider.minimum, ProbeSlider.maximum, QString()))
        settings.probe = *position;
    if (const auto radius = read.integer(RadiusOption, RadiusSlider.minimum, RadiusSlider.maximum,
                                         QStringLiteral("cm")))
        settings.radius = *radius;
    if (const auto turns =
            read.integer(TurnsOption, TurnsSlider.minimum, TurnsSlider.maximum, QString()))
        settings.turns = *turns;
    // P_I is the current in hundredths of an ampere.
    if (const auto current = read.hundredths(CurrentOption, CurrentSlider.minimum,
                                             CurrentSlider.maximum, QStringLiteral("A")))
        settings.current = *current;

    if (read.failed()) {
        request.text = read.error();
        return request;
    }
    request.action = CommandLineRequest::Action::Export;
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
        std::fflush(stderr);
        m_held = std::tmpfile();
        m_saved = m_held ? ::dup(STDERR_FILENO) : -1;
        if (m_saved < 0 || ::dup2(::fileno(m_held), STDERR_FILENO) < 0)
            restore();
    }
    StderrHeld(const StderrHeld &) = delete;
    StderrHeld &operator=(const StderrHeld &) = delete;
    ~StderrHeld() { release(true); }

    void release(bool passOn)
    {
        if (m_saved < 0) {
            restore();
            return;
        }
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        if (passOn) {
            std::rewind(m_held);
            char buffer[4096];
            for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, m_held)) > 0;)
                std::fwrite(buffer, 1, n, stderr);
            std::fflush(stderr);
        }
        restore();
    }

private:
    void restore()
    {
        if (m_saved >= 0)
            ::close(m_saved);
        m_saved = -1;
        if (m_held)
            std::fclose(m_held);
        m_held = nullptr;
    }

    std::FILE *m_held = nullptr;
    int m_saved = -1;
};

// The window, built but never shown, is set up through its own controls, so
// that the handlers a user's changes run draw the picture: the same pixels as
// on screen. It is TForm1's friend for that, rather than TForm1 offering a
// public "apply settings" that the window itself has no use for.
class CommandLineExport
{
public:
    static bool Run(const ExportSettings &settings, QString *error)
    {
        TForm1 form;
        QString message;
        form.m_export->setMessageHook([&message](const QString &text) { message = text; });
        // In the order a user who has just started the program would go:
        // the information page closed, the background, the view, then the
        // view's settings and, for field lines, "Zeichnen" last.
        form.Button8->click();
        (settings.blackBackground ? form.RadioButton7 : form.RadioButton6)->click();
        if (settings.strengthView) {
            form.RadioButton5->click();
            form.ScrollBar1->setValue(settings.distance);
            form.ScrollBar2->setValue(settings.probe);
            form.ScrollBar3->setValue(settings.radius);
            form.ScrollBar4->setValue(settings.turns);
            form.ScrollBar5->setValue(settings.current);
        } else {
            QRadioButton *density = settings.density == LineDensity::Low      ? form.RadioButton1
                                    : settings.density == LineDensity::Medium ? form.RadioButton2
                                                                              : form.RadioButton3;
            density->click();
            if (form.CheckBox1->isChecked() != settings.greyLevels)
                form.CheckBox1->click();
            form.ScrollBar1->setValue(settings.distance);
            // "Zeichnen" returns when the last line has ended.
            form.Button1->click();
        }
        const bool table =
            QFileInfo(settings.file).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) ==
            0;
        // The PNG encoder reports a failed write on stderr by itself
        // ("libpng error: Write Error"); the sentence below says it once.
        StderrHeld held;
        const bool written = table ? form.m_export->writeTableFile(settings.file)
                                   : form.m_export->writePictureFile(settings.file);
        held.release(written);
        if (!written && error)
            *error = message.isEmpty()
                         ? QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden.")
                               .arg(settings.file)
                         : OneLine(message);
        return written;
    }
};

bool RunExport(const ExportSettings &settings, QString *error)
{
    return CommandLineExport::Run(settings, error);
}

int RunCommandLine(const QStringList &arguments)
{
    const QString separator = QLocale().decimalPoint();
    const CommandLineRequest request =
        ParseCommandLine(arguments, QCoreApplication::applicationName(), separator);
    switch (request.action) {
    case CommandLineRequest::Action::Help:
        std::fputs(qUtf8Printable(request.text), stdout);
        return ExitSuccess;
    case CommandLineRequest::Action::Version:
        std::printf("%s %s\n", qUtf8Printable(QCoreApplication::applicationName()),
                    qUtf8Printable(QCoreApplication::applicationVersion()));
        return ExitSuccess;
    case CommandLineRequest::Action::Error:
        std::fprintf(stderr, "koaxring: %s\n", qUtf8Printable(request.text));
        return ExitBadUsage;
    case CommandLineRequest::Action::Export:
        break;
    }
    QString error;
    if (!RunExport(request.settings, &error)) {
        std::fprintf(stderr, "koaxring: %s\n", qUtf8Printable(error));
        return ExitNotWritten;
    }
    return ExitSuccess;
}

} // namespace koax
