// SPDX-License-Identifier: MIT
#include "model/settings_file.h"

#include "field/beam_tube.h"
#include "field/slider_ranges.h"
#include "measurements/measurement_reader.h"
#include "model/settings_model.h"
#include "model/settings_table.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QStringList>

#include <climits>
#include <cmath>
#include <utility>
#include <vector>

namespace koax {

namespace {

// The words of a choice, in the order of its enum's values; the command
// line's words where it has the setting.
template <typename Enum> struct Words {
    // Kept as a list and searched from the front; its order is also the order in which an error
    // sentence offers the words.
    std::vector<std::pair<Enum, QString>> words;

    // A value without an entry gives an empty string, which word() would refuse on reading.
    // ChoiceViewWords has no entry for View::Tube, so viewOfChoices must hold one of the other two
    // views when it is saved.
    QString of(Enum value) const
    {
        for (const auto &[choice, word] : words)
            if (choice == value)
                return word;
        return {};
    }
    // For the error sentences: ScaleWords gives „logarithmisch“, „linear“.
    QString list() const
    {
        QStringList names;
        for (const auto &entry : words)
            names << QStringLiteral("„%1“").arg(entry.second);
        return names.join(QStringLiteral(", "));
    }
};

// These words are stored in the files and compared exactly, so changing one makes files already
// saved with it unreadable. They are not translated, which lets a file be read whatever language
// the program runs in.
const Words<View> ViewWords{{{View::FieldLines, QStringLiteral("feldlinien")},
                             {View::Strength, QStringLiteral("feldstaerke")},
                             {View::Tube, QStringLiteral("fadenstrahlrohr")}}};
// The radio buttons offer the field lines and the strength only.
const Words<View> ChoiceViewWords{{{View::FieldLines, QStringLiteral("feldlinien")},
                                   {View::Strength, QStringLiteral("feldstaerke")}}};
const Words<LineDensity> DensityWords{{{LineDensity::Low, QStringLiteral("niedrig")},
                                       {LineDensity::Medium, QStringLiteral("mittel")},
                                       {LineDensity::High, QStringLiteral("hoch")}}};
const Words<Background> BackgroundWords{
    {{Background::White, QStringLiteral("weiss")}, {Background::Black, QStringLiteral("schwarz")}}};
const Words<ColourScaleKind> ScaleWords{
    {{ColourScaleKind::Logarithmic, QStringLiteral("logarithmisch")},
     {ColourScaleKind::Linear, QStringLiteral("linear")}}};
const Words<CurrentSense> SenseWords{{{CurrentSense::Forward, QStringLiteral("gleichsinnig")},
                                      {CurrentSense::Reverse, QStringLiteral("gegensinnig")}}};

// The keys, one place for the writer and the reader. (The switches' keys are
// the settings table's.)
const QString FormatKey = QStringLiteral("format");
const QString ProgramKey = QStringLiteral("programm");
const QString ViewKey = QStringLiteral("ansicht");
const QString ViewOfChoicesKey = QStringLiteral("ansicht-der-auswahl");
const QString DistanceKey = QStringLiteral("abstand-position");
const QString ProbeKey = QStringLiteral("messlinie-position");
const QString RadiusKey = QStringLiteral("radius");
const QString TurnsKey = QStringLiteral("windungen");
const QString CurrentKey = QStringLiteral("strom-position");
const QString RightCoilKey = QStringLiteral("strom-rechts");
const QString DensityKey = QStringLiteral("dichte");
const QString BackgroundKey = QStringLiteral("hintergrund");
const QString ColourScaleKey = QStringLiteral("farbskala");
const QString MeasurementsKey = QStringLiteral("messwerte");
// This key and the next two belong to the objects inside the list of measurements, not to the
// file's outer object.
const QString PositionKey = QStringLiteral("x");
const QString FluxKey = QStringLiteral("b");
const QString UncertaintyKey = QStringLiteral("delta-b");
const QString ComparedKey = QStringLiteral("verglichene-abstaende");
const QString VoltageKey = QStringLiteral("spannung");
const QString DiameterKey = QStringLiteral("durchmesser-position");

// A text from the file as a sentence quotes it: on one line (every control
// character and line separator a space) and at most 40 characters long.
QString Quoted(const QString &text)
{
    constexpr qsizetype Longest = 40;
    // One character more than the limit is kept, so that the size check below can tell a text of
    // exactly 40 characters, shown whole, from a longer one, which is cut and gets the ellipsis.
    QString line = text.left(Longest + 1);
    // Each character is replaced by one space, so the length stays the same for the check that
    // follows.
    for (QChar &c : line)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
            c.category() == QChar::Separator_Paragraph)
            c = QLatin1Char(' ');
    if (line.size() > Longest) {
        line.truncate(Longest);
        line += QChar(0x2026);
    }
    return line;
}

QString Number(double value)
{
    // 17 significant digits tell any two doubles apart, so a value just past a limit is not shown
    // as the limit itself. The price is that 0.1 appears as 0.10000000000000001.
    return QString::number(value, 'g', 17);
}

// Reads one object's fields; the first fault stops it, and its sentence names
// the field as the file spells it.
class FieldReader
{
public:
    // The second argument says where the object stands and is appended to each field name in a
    // sentence; it is empty for the file's outer object.
    FieldReader(const QJsonObject &object, QString where) : m_object(object), m_where(where) {}

    // Holds the sentence of the first fault. Once it is set, value() returns nothing, so the typed
    // readers that build on it leave their targets alone and a caller can read field after field
    // without checking each time.
    std::optional<QString> error;

    bool failed() const { return error.has_value(); }
    bool has(const QString &key) const { return m_object.contains(key); }

    // The common entry of the typed readers: nothing after an earlier fault, and nothing plus a
    // new fault for a missing key. A key that is present with the value null is not missing; it
    // comes back as a null value for the caller to judge.
    std::optional<QJsonValue> value(const QString &key)
    {
        if (failed())
            return std::nullopt;
        const auto found = m_object.constFind(key);
        if (found == m_object.constEnd()) {
            fail(SettingsFileTexts::tr("Das Feld %1 fehlt.").arg(name(key)));
            return std::nullopt;
        }
        return *found;
    }

    // Strict about the type: the number 1 and the text "true" are both refused.
    void boolean(const QString &key, bool &target)
    {
        const std::optional<QJsonValue> v = value(key);
        if (!v)
            return;
        if (!v->isBool())
            return fail(
                SettingsFileTexts::tr("Das Feld %1 muss true oder false sein.").arg(name(key)));
        target = v->toBool();
    }

    void integer(const QString &key, int minimum, int maximum, int &target)
    {
        const std::optional<QJsonValue> v = value(key);
        if (v)
            integerValue(*v, name(key), minimum, maximum, target);
    }

    // Separate from integer() so that the entries of a list, which have no key of their own, go
    // through the same checks; the caller supplies the name for the sentence.
    void integerValue(const QJsonValue &v, const QString &named, int minimum, int maximum,
                      int &target)
    {
        const double number = v.toDouble();
        if (!v.isDouble() || !std::isfinite(number) || number != std::floor(number))
            return fail(SettingsFileTexts::tr("Das Feld %1 muss eine ganze Zahl sein.").arg(named));
        // Compared while still a double, so that a number like 1e300 is refused here and never
        // reaches the cast to int, where it would not fit.
        if (number < minimum || number > maximum)
            return fail(SettingsFileTexts::tr("Das Feld %1 ist %2, möglich sind %3 bis %4.")
                            .arg(named, Number(number))
                            .arg(minimum)
                            .arg(maximum));
        target = static_cast<int>(number);
    }

    // The limits themselves are allowed. A maximum of HUGE_VAL means there is no upper limit.
    void real(const QString &key, double minimum, double maximum, double &target)
    {
        const std::optional<QJsonValue> v = value(key);
        if (!v)
            return;
        const double number = v->toDouble();
        if (!v->isDouble() || !std::isfinite(number))
            return fail(SettingsFileTexts::tr("Das Feld %1 muss eine Zahl sein.").arg(name(key)));
        // Without a finite maximum the sentence names only the smallest value, as there is no
        // "bis" to print.
        if (number < minimum || number > maximum)
            return fail(std::isfinite(maximum)
                            ? SettingsFileTexts::tr("Das Feld %1 ist %2, möglich sind %3 bis %4.")
                                  .arg(name(key), Number(number), Number(minimum), Number(maximum))
                            : SettingsFileTexts::tr("Das Feld %1 ist %2, möglich sind Werte ab %3.")
                                  .arg(name(key), Number(number), Number(minimum)));
        target = number;
    }

    // The word must match exactly, including its case. The target changes only on a match, and the
    // loop's return then skips the fault below.
    template <typename Enum> void word(const QString &key, const Words<Enum> &words, Enum &target)
    {
        const std::optional<QJsonValue> v = value(key);
        if (!v)
            return;
        if (!v->isString())
            return fail(SettingsFileTexts::tr("Das Feld %1 muss eines der Wörter %2 sein.")
                            .arg(name(key), words.list()));
        for (const auto &[choice, text] : words.words)
            if (text == v->toString()) {
                target = choice;
                return;
            }
        // The word comes from the file and may be long or contain line breaks, hence Quoted(); the
        // allowed words are listed after it.
        fail(SettingsFileTexts::tr("Das Feld %1 hat das unbekannte Wort „%2“, möglich sind %3.")
                 .arg(name(key), Quoted(v->toString()), words.list()));
    }

    // Nothing can mean a missing field, a wrong type or an earlier fault; in all three cases error
    // is set.
    std::optional<QJsonArray> array(const QString &key)
    {
        const std::optional<QJsonValue> v = value(key);
        if (!v)
            return std::nullopt;
        if (!v->isArray()) {
            fail(SettingsFileTexts::tr("Das Feld %1 muss eine Liste sein.").arg(name(key)));
            return std::nullopt;
        }
        return v->toArray();
    }

    // Keeps the first fault, since later ones could merely follow from it.
    void fail(const QString &sentence)
    {
        if (!failed())
            error = sentence;
    }

    // The outer object gives „radius“, a measurement's object „x“ im 3. Messwert.
    QString name(const QString &key) const
    {
        return m_where.isEmpty() ? QStringLiteral("„%1“").arg(key)
                                 : QStringLiteral("„%1“ %2").arg(key, m_where);
    }

private:
    // Held by value, so a reader can be made from a temporary, as ReadMeasurements does with
    // entry.toObject().
    QJsonObject m_object;
    QString m_where;
};

// Takes over the list only as a whole: at the first fault points keeps what it had and read
// carries the sentence. The radius is needed because the range of allowed positions depends on it.
void ReadMeasurements(FieldReader &read, int radiusCm, MeasurementSeries &points)
{
    const std::optional<QJsonArray> list = read.array(MeasurementsKey);
    if (!list)
        return;
    // Checked before any entry is read, so a list that is too long costs no further work.
    if (list->size() > MaxMeasurementRows)
        return read.fail(
            SettingsFileTexts::tr("Das Feld „%1“ hat %2 Messwerte, höchstens %3 sind möglich.")
                .arg(MeasurementsKey)
                .arg(list->size())
                .arg(MaxMeasurementRows));
    const PositionRange range = DrawnPositionRange(radiusCm);
    // Collected apart from points, so that a fault in a later entry leaves no half-read series
    // behind.
    MeasurementSeries read_points;
    for (qsizetype i = 0; i < list->size() && !read.failed(); ++i) {
        // Counted from 1 for the reader: the entry at index 2 is "im 3. Messwert".
        const QString where = SettingsFileTexts::tr("im %1. Messwert").arg(i + 1);
        const QJsonValue entry = list->at(i);
        if (!entry.isObject())
            return read.fail(SettingsFileTexts::tr(
                                 "Der %1. Messwert im Feld „%2“ muss ein Objekt mit „%3“, „%4“ "
                                 "und „%5“ sein.")
                                 .arg(i + 1)
                                 .arg(MeasurementsKey, PositionKey, FluxKey, UncertaintyKey));
        // Each entry has a reader of its own, which knows the position for its sentences; its
        // fault is handed on to the outer reader below.
        FieldReader point(entry.toObject(), where);
        MeasuredPoint measured;
        point.real(PositionKey, range.lowCm, range.highCm, measured.xCm);
        // The flux density is a magnitude, so 0 is the smallest value and there is no largest.
        point.real(FluxKey, 0, HUGE_VAL, measured.millitesla);
        // The key must be there, and null says that no uncertainty was given, which is how the
        // writer stores it. The optional then stays empty, which is different from an uncertainty
        // of 0.
        if (const std::optional<QJsonValue> uncertainty = point.value(UncertaintyKey);
            uncertainty && !uncertainty->isNull()) {
            double value = 0;
            point.real(UncertaintyKey, 0, HUGE_VAL, value);
            // If real() refused the number, value is still 0, but the check of point.failed()
            // below returns before the point is added.
            measured.uncertaintyMillitesla = value;
        }
        if (point.failed())
            return read.fail(*point.error);
        read_points.push_back(measured);
    }
    // Reached only when every entry was read without fault; an empty list gives an empty series.
    points = std::move(read_points);
}

// What Qt's JSON parser found, in German (Qt's own texts are English where
// no translation of Qt is installed, as in a program without a window).
QString JsonFault(QJsonParseError::ParseError error)
{
    // The caller adds the byte position, so these are fragments that fit after a colon, not whole
    // sentences.
    switch (error) {
    case QJsonParseError::UnterminatedObject:
        return SettingsFileTexts::tr("ein Objekt endet nicht");
    case QJsonParseError::MissingNameSeparator:
        return SettingsFileTexts::tr("ein Doppelpunkt fehlt");
    case QJsonParseError::UnterminatedArray:
        return SettingsFileTexts::tr("eine Liste endet nicht");
    case QJsonParseError::MissingValueSeparator:
        return SettingsFileTexts::tr("ein Komma fehlt");
    case QJsonParseError::IllegalValue:
        return SettingsFileTexts::tr("ein ungültiger Wert");
    case QJsonParseError::TerminationByNumber:
        return SettingsFileTexts::tr("die Datei endet mitten in einer Zahl");
    case QJsonParseError::IllegalNumber:
        return SettingsFileTexts::tr("eine ungültige Zahl");
    case QJsonParseError::IllegalEscapeSequence:
        return SettingsFileTexts::tr("ein ungültiges Escape-Zeichen");
    case QJsonParseError::IllegalUTF8String:
        return SettingsFileTexts::tr("kein gültiges UTF-8");
    case QJsonParseError::UnterminatedString:
        return SettingsFileTexts::tr("ein Text endet nicht");
    case QJsonParseError::MissingObject:
        return SettingsFileTexts::tr("ein Objekt wurde erwartet");
    case QJsonParseError::DeepNesting:
        return SettingsFileTexts::tr("zu tief verschachtelt");
    case QJsonParseError::DocumentTooLarge:
        return SettingsFileTexts::tr("zu groß");
    case QJsonParseError::GarbageAtEnd:
        return SettingsFileTexts::tr("weitere Zeichen nach dem Ende");
    case QJsonParseError::NoError:
        break;
    }
    // For NoError, which the caller does not pass, and for any code not named above.
    return SettingsFileTexts::tr("ein Fehler");
}

// Starts from the default settings and overwrites them field by field. After a fault the remaining
// reads do nothing and the result is a mixture of read and default values, so the caller must
// check read.failed() before using it.
Settings ReadObject(FieldReader &read)
{
    Settings s;
    read.word(ViewKey, ViewWords, s.view);
    read.word(ViewOfChoicesKey, ChoiceViewWords, s.viewOfChoices);
    // The limits are those of the sliders, so a position the window could not show is refused
    // instead of being moved to the nearest end.
    read.integer(DistanceKey, DistanceSlider.minimum, DistanceSlider.maximum, s.sliders.distance);
    read.integer(ProbeKey, ProbeSlider.minimum, ProbeSlider.maximum, s.sliders.probe);
    read.integer(RadiusKey, RadiusSlider.minimum, RadiusSlider.maximum, s.sliders.radius);
    read.integer(TurnsKey, TurnsSlider.minimum, TurnsSlider.maximum, s.sliders.turns);
    read.integer(CurrentKey, CurrentSlider.minimum, CurrentSlider.maximum, s.sliders.current);
    read.word(RightCoilKey, SenseWords, s.sliders.rightCoil);
    read.word(DensityKey, DensityWords, s.density);
    read.word(BackgroundKey, BackgroundWords, s.background);
    read.word(ColourScaleKey, ScaleWords, s.colourScale);
    // Must come after the sliders, because the positions are checked against the radius just read.
    // After a fault the radius may still be the default, which would be the wrong measure.
    if (!read.failed())
        ReadMeasurements(read, s.sliders.radius, s.measurements);
    if (const std::optional<QJsonArray> compared = read.array(ComparedKey)) {
        // The list must have exactly as many entries as there are fields. The loop below relies on
        // it: after a fault it does not run, so its index cannot leave the array.
        if (compared->size() != static_cast<qsizetype>(s.comparedDistances.size()))
            read.fail(SettingsFileTexts::tr(
                          "Das Feld „%1“ muss eine Liste von %2 Abständen sein (null für ein "
                          "leeres Feld).")
                          .arg(ComparedKey)
                          .arg(s.comparedDistances.size()));
        for (qsizetype i = 0; i < compared->size() && !read.failed(); ++i) {
            std::optional<int> &target = s.comparedDistances[static_cast<std::size_t>(i)];
            const QJsonValue entry = compared->at(i);
            // The array starts with default distances in it, so a null has to clear the field;
            // skipping it would bring back 50 or 200 where the file has an empty field.
            if (entry.isNull()) {
                target.reset();
                continue;
            }
            int position = 0;
            read.integerValue(
                entry, SettingsFileTexts::tr("„%1“ an der %2. Stelle").arg(ComparedKey).arg(i + 1),
                DistanceSlider.minimum, DistanceSlider.maximum, position);
            // Also assigned after a refused entry, then with 0; that does no harm because the
            // fault ends the loop and the settings are dropped.
            target = position;
        }
    }
    read.integer(VoltageKey, VoltageSlider.minimum, VoltageSlider.maximum, s.voltage);
    // The switches come from the table that SettingsFileText also goes through, so a new row with
    // a flag and a key is both written and read without a change here.
    for (const SettingRow &row : SettingsTable()) {
        if (!row.flag || row.fileKey.isEmpty())
            continue;
        // A key marked fileKeyAdded may be absent, and the switch then keeps its default. The
        // writer leaves such a key out as long as the switch has that value. Other keys are
        // required and are reported by boolean() if missing.
        if (row.fileKeyAdded && !read.failed() && !read.has(row.fileKey))
            continue;
        read.boolean(row.fileKey, s.*row.flag);
    }
    // 0: no diameter typed.
    if (const std::optional<QJsonValue> diameter = read.value(DiameterKey)) {
        // 0 lies below the range, which starts at 10, and so has to be let through first. A 5 goes
        // on to integer() and is refused; 10 to 1300 are taken.
        if (diameter->isDouble() && diameter->toDouble() == 0)
            s.measuredDiameter = 0;
        else
            read.integer(DiameterKey, MeasuredDiameterRange.minimum, MeasuredDiameterRange.maximum,
                         s.measuredDiameter);
    }
    return s;
}

} // namespace

QString ProgramVersion()
{
    // KOAX_VERSION has to be defined as a string literal by the build, since QStringLiteral
    // accepts nothing else.
    return QStringLiteral(KOAX_VERSION);
}

// The counterpart of ReadObject: apart from the added switches, every key it requires must be
// inserted here. QJsonObject keeps its keys sorted, so the order of these calls does not show in
// the file.
QByteArray SettingsFileText(const Settings &s)
{
    QJsonObject object;
    object.insert(FormatKey, SettingsFileFormat);
    object.insert(ProgramKey, ProgramVersion());
    object.insert(ViewKey, ViewWords.of(s.view));
    object.insert(ViewOfChoicesKey, ChoiceViewWords.of(s.viewOfChoices));
    object.insert(DistanceKey, s.sliders.distance);
    object.insert(ProbeKey, s.sliders.probe);
    object.insert(RadiusKey, s.sliders.radius);
    object.insert(TurnsKey, s.sliders.turns);
    object.insert(CurrentKey, s.sliders.current);
    object.insert(RightCoilKey, SenseWords.of(s.sliders.rightCoil));
    object.insert(DensityKey, DensityWords.of(s.density));
    object.insert(BackgroundKey, BackgroundWords.of(s.background));
    object.insert(ColourScaleKey, ScaleWords.of(s.colourScale));
    QJsonArray points;
    // A missing uncertainty is written as null rather than left out, because the reader requires
    // the key in each point.
    for (const MeasuredPoint &point : s.measurements)
        points.append(QJsonObject{{PositionKey, point.xCm},
                                  {FluxKey, point.millitesla},
                                  {UncertaintyKey, point.uncertaintyMillitesla
                                                       ? QJsonValue(*point.uncertaintyMillitesla)
                                                       : QJsonValue(QJsonValue::Null)}});
    object.insert(MeasurementsKey, points);
    QJsonArray compared;
    // Empty fields are written as null too, so the list keeps its full length and each distance
    // its place: the default gives 50, 200, null.
    for (const std::optional<int> &position : s.comparedDistances)
        compared.append(position ? QJsonValue(*position) : QJsonValue(QJsonValue::Null));
    object.insert(ComparedKey, compared);
    object.insert(VoltageKey, s.voltage);
    object.insert(DiameterKey, s.measuredDiameter);
    // Default settings to compare with. An added switch is written only when it differs from its
    // default, so a file in which it is unchanged looks as if the key did not exist.
    const Settings start;
    for (const SettingRow &row : SettingsTable())
        if (row.flag && !row.fileKey.isEmpty() &&
            (!row.fileKeyAdded || s.*row.flag != start.*row.flag))
            object.insert(row.fileKey, s.*row.flag);
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

// Checks from the outside in: content, JSON, object, format, then the fields. The result holds
// either settings or an error sentence, and the first check that fails decides the sentence.
SettingsFileRead ReadSettingsText(QByteArrayView bytes)
{
    SettingsFileRead result;
    // Caught beforehand so that a file of nothing but blanks and line breaks is called empty
    // instead of faulty JSON.
    if (bytes.trimmed().isEmpty()) {
        result.error = SettingsFileTexts::tr("Die Datei ist leer.");
        return result;
    }
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &parse);
    if (parse.error != QJsonParseError::NoError) {
        result.error = SettingsFileTexts::tr("Die Datei ist kein gültiges JSON: %1 (bei Byte %2).")
                           .arg(JsonFault(parse.error))
                           .arg(parse.offset);
        return result;
    }
    if (!document.isObject()) {
        result.error =
            SettingsFileTexts::tr("Die Datei enthält kein JSON-Objekt mit Einstellungen.");
        return result;
    }
    const QJsonObject object = document.object();
    // The location is empty, so the sentences name these fields by their key alone.
    FieldReader read(object, QString());
    int format = 0;
    // The upper limit is INT_MAX and not SettingsFileFormat, so that a higher format gets past the
    // range check and the sentence below can name the version that wrote the file. A format of 0
    // or a missing one is an ordinary fault.
    read.integer(FormatKey, 1, INT_MAX, format);
    if (!read.failed() && format > SettingsFileFormat) {
        // Taken straight from the object, because at this point the field may be missing or not a
        // text; the sentence then simply does without it.
        const QJsonValue program = object.value(ProgramKey);
        result.error =
            program.isString()
                ? SettingsFileTexts::tr(
                      "Die Datei hat das Format %1 (von Koaxring %2); diese Version liest Format "
                      "%3.")
                      .arg(format)
                      .arg(Quoted(program.toString()))
                      .arg(SettingsFileFormat)
                : SettingsFileTexts::tr(
                      "Die Datei hat das Format %1; diese Version liest Format %2.")
                      .arg(format)
                      .arg(SettingsFileFormat);
        // Returns before the other fields are looked at, since a higher format may have changed
        // their meaning and complaints about them would mislead.
        return result;
    }
    // The program's version is required to be a text but has no influence on how the file is read.
    if (const std::optional<QJsonValue> program = read.value(ProgramKey);
        program && !program->isString())
        read.fail(
            SettingsFileTexts::tr("Das Feld %1 muss ein Text sein.").arg(read.name(ProgramKey)));
    // Called even after a fault above: the reader then passes over everything and the first
    // sentence is kept.
    const Settings settings = ReadObject(read);
    if (read.failed())
        result.error = *read.error;
    else
        result.settings = settings;
    return result;
}

// Finds out whether the path can be read at all, limits the size and leaves the content to
// ReadSettingsText. Each sentence it returns names the path.
SettingsFileRead ReadSettingsFile(const QString &path)
{
    SettingsFileRead result;
    const QFileInfo info(path);
    QFile file(path);
    // The order gives each cause its own sentence: a missing file and a folder are recognised
    // before open() is tried, whose message from the system would be less clear.
    if (!info.exists())
        result.error = SettingsFileTexts::tr("Die Datei „%1“ gibt es nicht.").arg(path);
    else if (info.isDir())
        result.error =
            SettingsFileTexts::tr("„%1“ ist ein Ordner, keine Datei mit Einstellungen.").arg(path);
    else if (!file.open(QIODevice::ReadOnly))
        result.error = SettingsFileTexts::tr("Die Datei „%1“ lässt sich nicht lesen (%2).")
                           .arg(path, file.errorString());
    // An empty error means that open() succeeded, as each of the other branches sets a sentence.
    if (!result.error.isEmpty())
        return result;
    // Asks for one byte more than allowed: if it arrives, the file is too large. At most that many
    // bytes are held in memory, however large the file is.
    const QByteArray bytes = file.read(MaxSettingsFileBytes + 1);
    if (bytes.size() > MaxSettingsFileBytes) {
        result.error = SettingsFileTexts::tr(
                           "Die Datei „%1“ ist größer als %2 MiB, keine Datei mit Einstellungen.")
                           .arg(path)
                           .arg(MaxSettingsFileBytes >> 20);
        return result;
    }
    result = ReadSettingsText(bytes);
    // The sentence about the content is placed inside one that names the file. Both parts are
    // filled in at once, so a "%2" in the path is not mistaken for a marker.
    if (!result.settings)
        result.error =
            SettingsFileTexts::tr("Die Einstellungen aus „%1“ wurden nicht übernommen: %2")
                .arg(path, result.error);
    return result;
}

// Returns the error sentence, or nothing on success. The model is touched only after the whole
// file has been read without fault, so a bad file leaves its settings as they were.
std::optional<QString> OpenSettings(SettingsModel &model, const QString &path)
{
    const SettingsFileRead read = ReadSettingsFile(path);
    if (!read.settings)
        return read.error;
    model.apply(*read.settings);
    return std::nullopt;
}

// Nothing returned means the file was written. The text is complete before WriteWhole is called
// with it.
std::optional<WriteFailure> SaveSettings(const QString &path, const Settings &settings)
{
    const QByteArray bytes = SettingsFileText(settings);
    // The writer holds bytes by reference, so it must have run by the time this function returns.
    // A short write counts as a failure, and so does the -1 that write() gives on an error.
    return WriteWhole(path, SettingsFileTexts::tr("Einstellungen speichern"),
                      SettingsFileTexts::tr("Die Einstellungen wurden nicht gespeichert."),
                      [&bytes](QIODevice &file) { return file.write(bytes) == bytes.size(); });
}

} // namespace koax
