// SPDX-License-Identifier: MIT
// The settings file: a value with every field away from its start comes back
// whole, and each kind of bad file is refused with its sentence, the model's
// settings as they were.

#include "model/settings_file.h"
#include "model/settings_model.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace koax {
namespace {

// Every field away from its start value (and from the type's default).
Settings EveryFieldChanged()
{
    Settings s;
    s.view = View::Tube;
    s.viewOfChoices = View::Strength;
    // Filled by position, so the order of the members matters: the first, 237, is the one the file
    // writes as "abstand-position".
    s.sliders = {237, 150, 12, 321, 275, CurrentSense::Reverse};
    s.density = LineDensity::High;
    s.greyLevels = true;
    s.background = Background::Black;
    s.axisLabels = true;
    s.fixedScale = true;
    s.thickLines = true;
    s.colourMap = true;
    s.colourScale = ColourScaleKind::Linear;
    s.colourMapAlone = true;
    s.liveRedraw = true;
    s.slowDrawing = true;
    s.fieldMeter = true;
    s.homogeneity = true;
    s.components = true;
    // The three points differ in what they could lose on the way. 2.0000000000000004 is the next
    // double above 2, so it comes back equal only if the text carries enough digits
    // (2.000000000000000 would read as 2). The second point has no uncertainty, written as null,
    // while the third has an uncertainty of 0, and the two must stay distinct.
    s.measurements = {{-3.25, 1.5, 0.125}, {0.1, 2.0000000000000004, std::nullopt}, {35.5, 0, 0}};
    s.compareDistances = true;
    // An empty place and a distance of 0 are different values; a reader that took 0 for "none"
    // would fail the comparison.
    s.comparedDistances = {std::nullopt, 333, 0};
    s.voltage = 275;
    s.measuredDiameter = 1234;
    s.directionArrows = true;
    // This switch starts as true, so here false is the changed value.
    s.coilPictures = false;
    return s;
}

// The round trip runs through the text alone, without a disk or a model, so a failure here lies in
// the writer or the reader.
TEST(SettingsFile, EveryFieldComesBack)
{
    const Settings written = EveryFieldChanged();
    const Settings start;
    // The value is away from the start in every field the comparison sees.
    EXPECT_NE(written.view, start.view);
    EXPECT_NE(written.measurements, start.measurements);
    const SettingsFileRead read = ReadSettingsText(SettingsFileText(written));
    // Stops the test before the empty optional is dereferenced below, and prints the reader's own
    // sentence.
    ASSERT_TRUE(read.settings) << read.error.toStdString();
    EXPECT_EQ(*read.settings, written);
    // An optional compared with a plain value is equal only when it holds one, so a refused text
    // fails here too.
    EXPECT_EQ(ReadSettingsText(SettingsFileText(start)).settings, start);
}

// The round trip would also pass if writer and reader changed a key or word together; these
// literal parts pin the text that files already saved depend on.
TEST(SettingsFile, IsReadableJsonWithWordsAndVersions)
{
    const QByteArray text = SettingsFileText(EveryFieldChanged());
    for (const char *part :
         {"\"format\": 1,", "\"programm\": \"1.0.0\"", "\"ansicht\": \"fadenstrahlrohr\"",
          "\"strom-rechts\": \"gegensinnig\"", "\"dichte\": \"hoch\"",
          "\"hintergrund\": \"schwarz\"", "\"farbskala\": \"linear\"", "\"delta-b\": null",
          "\"abstand-position\": 237"})
        EXPECT_TRUE(text.contains(part)) << part;
}

// A switch added after the first files is written only away from its start
// value: the start's file is as it always was, and such a file is read with
// the start value.
TEST(SettingsFile, AddedSwitchOnlyAwayFromItsStart)
{
    EXPECT_FALSE(SettingsFileText(Settings()).contains("spulen-zeichnen"));
    EXPECT_TRUE(SettingsFileText(EveryFieldChanged()).contains("\"spulen-zeichnen\": false"));
    Settings off;
    off.coilPictures = false;
    QByteArray text = SettingsFileText(off);
    // Takes the key out of the text in place. If the text did not match exactly, comma included,
    // nothing would be removed, the switch would be read as false and the check below would fail.
    const SettingsFileRead read = ReadSettingsText(text.replace("\"spulen-zeichnen\": false,", ""));
    ASSERT_TRUE(read.settings) << read.error.toStdString();
    EXPECT_TRUE(read.settings->coilPictures);
    EXPECT_EQ(ReadSettingsText(SettingsFileText(off)).settings, off);
}

TEST(SettingsFile, SavedAndOpenedThroughTheModel)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stunde.koaxring"));
    // Four fields are set anew before saving; the others keep their changed values, so the
    // comparison at the end still covers them in the model.
    Settings wanted = EveryFieldChanged();
    wanted.view = View::Strength;
    wanted.viewOfChoices = View::Strength;
    wanted.liveRedraw = false;
    wanted.slowDrawing = false;
    // Saving and opening both return an empty result on success and a sentence on failure, hence
    // the EXPECT_FALSE for a good outcome.
    ASSERT_FALSE(SaveSettings(path, wanted));
    SettingsModel model;
    int told = 0;
    QObject::connect(&model, &SettingsModel::settingsChanged, [&told] { ++told; });
    EXPECT_FALSE(OpenSettings(model, path));
    EXPECT_EQ(model.settings(), wanted);
    // The opened settings arrive as one change: a signal for each field would count higher.
    EXPECT_EQ(told, 1);
}

// One refused file and the sentence expected for it. The bytes come either from the start value's
// text with "from" replaced by "to", or from "whole".
struct BadFile {
    const char *name;
    // The start value's text, changed: a key's text replaced, or other bytes.
    QByteArray from;
    QByteArray to;
    QByteArray whole; // the file's bytes instead, where given
    // A flag of its own, because empty bytes are a case in themselves (the file without content)
    // and cannot mean "not given".
    bool useWhole;
    QString sentence;
    // GoogleTest finds this through the argument's type and prints the case's name instead of the
    // raw bytes.
    friend void PrintTo(const BadFile &c, std::ostream *os) { *os << c.name; }
};

BadFile Replace(const char *name, const char *from, const char *to, const char *sentence)
{
    return {name, from, to, {}, false, QString::fromUtf8(sentence)};
}

// Takes a QByteArray so that a length can be given: the binary case has zero bytes within its 16,
// and a plain C string would end at the first.
BadFile Whole(const char *name, QByteArray bytes, const char *sentence)
{
    return {name, {}, {}, std::move(bytes), true, QString::fromUtf8(sentence)};
}

class BadFiles : public testing::TestWithParam<BadFile>
{};

TEST_P(BadFiles, AreRefusedWithTheirSentenceAndNothingChanges)
{
    const BadFile &c = GetParam();
    QByteArray bytes = c.whole;
    if (!c.useWhole) {
        bytes = SettingsFileText(Settings());
        // Guards the case itself: if the text were no longer found, the file would stay valid and
        // the failure would point at the reader.
        ASSERT_TRUE(bytes.contains(c.from)) << c.from.toStdString();
        // Replaces every occurrence, so "from" has to be text that singles out the one field
        // meant.
        bytes.replace(c.from, c.to);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kaputt.koaxring"));
    {
        // The inner block closes the file, which writes out its buffer, before the model opens it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    SettingsModel model;
    // The model is moved away from its start first, so that a refusal which reset it to the start
    // values would show. The settings are then read back, and the comparison uses what the model
    // really holds.
    Settings before = model.settings();
    before.sliders.distance = 180;
    before.density = LineDensity::Low;
    before.measurements = {{1, 2, std::nullopt}};
    model.apply(before);
    before = model.settings();
    int told = 0;
    // Connected after apply, so that only signals from opening the file are counted.
    QObject::connect(&model, &SettingsModel::settingsChanged, [&told] { ++told; });
    // A file wrongly accepted gives an empty string here, which fails the comparison. Both places
    // are filled in one arg call, so a percent sign in the path is not taken for a placeholder.
    EXPECT_EQ(OpenSettings(model, path).value_or(QString()).toStdString(),
              QStringLiteral("Die Einstellungen aus „%1“ wurden nicht übernommen: %2")
                  .arg(path, c.sentence)
                  .toStdString());
    EXPECT_EQ(model.settings(), before);
    EXPECT_EQ(told, 0);
    EXPECT_FALSE(ReadSettingsText(bytes).settings);
}

// Numbers lie just past their limit, such as 401 for 0 to 400 and 49 for 50 to 300. A file with
// format 3 and nothing else gets the format's sentence, not one about a missing field, so the
// format is judged first. The damaged text is 26 bytes long, the position its sentence names. The
// long word is cut after 40 characters, its line breaks turned into spaces. The tube's word is
// valid for "ansicht" but refused for "ansicht-der-auswahl".
INSTANTIATE_TEST_SUITE_P(
    SettingsFile, BadFiles,
    testing::Values(
        Whole("Empty", "", "Die Datei ist leer."),
        Whole("Damaged", "{\"format\": 1, \"programm\": ",
              "Die Datei ist kein gültiges JSON: ein Objekt endet nicht (bei Byte 26)."),
        Whole("BinaryGarbage", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
              "Die Datei ist kein gültiges JSON: ein ungültiger Wert (bei Byte 1)."),
        Whole("NoObject", "[1, 2]", "Die Datei enthält kein JSON-Objekt mit Einstellungen."),
        Replace("NewerFormat", "\"format\": 1,", "\"format\": 2,",
                "Die Datei hat das Format 2 (von Koaxring 1.0.0); diese Version liest Format 1."),
        Whole("NewerFormatWithoutProgram", "{\"format\": 3}",
              "Die Datei hat das Format 3; diese Version liest Format 1."),
        Replace("MissingField", "\"dichte\": \"mittel\",", "", "Das Feld „dichte“ fehlt."),
        Replace("MissingFormat", "\"format\": 1,", "", "Das Feld „format“ fehlt."),
        Replace("WrongTypeBoolean", "\"graustufen\": false", "\"graustufen\": 0",
                "Das Feld „graustufen“ muss true oder false sein."),
        Replace("WrongTypeInteger", "\"radius\": 20", "\"radius\": \"20\"",
                "Das Feld „radius“ muss eine ganze Zahl sein."),
        Replace("NotWhole", "\"windungen\": 154", "\"windungen\": 154.5",
                "Das Feld „windungen“ muss eine ganze Zahl sein."),
        Replace("WrongTypeList", "\"messwerte\": [\n    ]", "\"messwerte\": {}",
                "Das Feld „messwerte“ muss eine Liste sein."),
        Replace("OutOfRange", "\"abstand-position\": 100", "\"abstand-position\": 401",
                "Das Feld „abstand-position“ ist 401, möglich sind 0 bis 400."),
        Replace("VoltageOutOfRange", "\"spannung\": 100", "\"spannung\": 49",
                "Das Feld „spannung“ ist 49, möglich sind 50 bis 300."),
        Replace("ComparedOutOfRange", "200,", "-1,",
                "Das Feld „verglichene-abstaende“ an der 2. Stelle ist -1, möglich sind 0 bis "
                "400."),
        Replace("PointOutOfRange", "\"messwerte\": [\n    ]",
                "\"messwerte\": [{\"x\": 1, \"b\": 2, \"delta-b\": null}, {\"x\": 61, \"b\": 2, "
                "\"delta-b\": null}]",
                "Das Feld „x“ im 2. Messwert ist 61, möglich sind -60 bis 60."),
        Replace("PointMissingValue", "\"messwerte\": [\n    ]",
                "\"messwerte\": [{\"x\": 1, \"delta-b\": 0.5}]",
                "Das Feld „b“ im 1. Messwert fehlt."),
        Replace("NegativeUncertainty", "\"messwerte\": [\n    ]",
                "\"messwerte\": [{\"x\": 1, \"b\": 2, \"delta-b\": -0.5}]",
                "Das Feld „delta-b“ im 1. Messwert ist -0.5, möglich sind Werte ab 0."),
        Replace("UnknownWord", "\"dichte\": \"mittel\"", "\"dichte\": \"dicht\"",
                "Das Feld „dichte“ hat das unbekannte Wort „dicht“, möglich sind „niedrig“, "
                "„mittel“, „hoch“."),
        // A word from the file is quoted on one line, and not at any length.
        Replace("UnknownWordOverLines", "\"dichte\": \"mittel\"",
                "\"dichte\": \"mit\\ntel\\u2028und noch viel mehr Text, der nicht in den Satz "
                "passt\"",
                "Das Feld „dichte“ hat das unbekannte Wort „mit tel und noch viel mehr Text, der "
                "nic…“, möglich sind „niedrig“, „mittel“, „hoch“."),
        Replace("TubeAsChoice", "\"ansicht-der-auswahl\": \"feldlinien\"",
                "\"ansicht-der-auswahl\": \"fadenstrahlrohr\"",
                "Das Feld „ansicht-der-auswahl“ hat das unbekannte Wort „fadenstrahlrohr“, "
                "möglich sind „feldlinien“, „feldstaerke“.")),
    [](const testing::TestParamInfo<BadFile> &info) { return std::string(info.param.name); });

TEST(SettingsFile, AMissingFileIsNamed)
{
    SettingsModel model;
    const Settings before = model.settings();
    // This sentence stands alone, without the "wurden nicht übernommen" frame that a file with bad
    // content gets.
    EXPECT_EQ(OpenSettings(model, QStringLiteral("/nicht/da.koaxring")),
              QStringLiteral("Die Datei „/nicht/da.koaxring“ gibt es nicht."));
    EXPECT_EQ(model.settings(), before);
}

} // namespace
} // namespace koax
