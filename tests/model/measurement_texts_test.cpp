// SPDX-License-Identifier: MIT
// The German sentence for every reason, as the reader reports it for a row
// or a text: the row named, numbers with the separator passed in and a
// typographic minus.
#include "model/measurement_texts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace koax {
namespace {

// The text is a std::string rather than a C string because one case holds a zero byte, which has
// to count as content. The separator is used for printing the numbers in the sentence; the texts
// read bring their own decimal marks.
struct MessageCase {
    const char *name;
    std::string text; // what is read, with the range of R = 20 cm
    MeasurementSource source;
    const char *separator;
    std::string sentence;
};

// GoogleTest finds this by the argument's type and also builds the test's name from it through
// PrintToStringParamName, so a case's name must be unique and made of ASCII letters and digits.
void PrintTo(const MessageCase &c, std::ostream *os)
{
    *os << c.name;
}

class MeasurementMessage : public testing::TestWithParam<MessageCase>
{};

// Reads the text as the program does and words the one error found, so a case covers both the row
// number counted by the reader and the sentence made from it.
TEST_P(MeasurementMessage, NamesTheRowAndTheReason)
{
    const MessageCase &c = GetParam();
    // With R = 20 cm the range runs from -60 to 60 cm, as the two out-of-range sentences state it.
    const MeasurementReadResult read = ReadMeasurements(c.text, DrawnPositionRange(20));
    // An assertion that ends the test, since front() on an empty list is undefined. It also holds
    // the reader to one report where a text breaks off, as with 10001 rows.
    ASSERT_EQ(read.errors.size(), 1u);
    EXPECT_EQ(MeasurementErrorText(read.errors.front(), QString::fromLatin1(c.separator), c.source)
                  .toStdString(),
              c.sentence);
}

// Makes the text for the row limit: 10001 times the four bytes of "1;1\n" are 40004 bytes, far
// below 1 MiB, so the number of rows is what stops the reading and not the size.
std::string Repeated(const std::string &row, int times)
{
    std::string text;
    for (int k = 0; k < times; ++k)
        text += row;
    return text;
}

const auto File = MeasurementSource::File;
const auto Pasted = MeasurementSource::Pasted;

INSTANTIATE_TEST_SUITE_P(
    Sentences, MeasurementMessage,
    testing::Values(
        MessageCase{"NotANumber", "x;B\n1;2\n2;3\nabc;1", File, ",",
                    "Zeile 4: „abc“ ist keine Zahl."},
        MessageCase{"LongWordCut", "1;" + std::string(39, 'a') + "\u00e4b", File, ",",
                    "Zeile 1: „" + std::string(39, 'a') + "…“ ist keine Zahl."},
        MessageCase{"OneValue", "1;2\n5", File, ",",
                    "Zeile 2: 1 Wert statt zwei oder drei (x in cm, B in mT, \u0394B in mT)."},
        MessageCase{"FourValues", "1;2;3;4", File, ",",
                    "Zeile 1: 4 Werte statt zwei oder drei (x in cm, B in mT, \u0394B in mT)."},
        MessageCase{"MissingB", "1;;0,1", File, ",", "Zeile 1: B fehlt."},
        MessageCase{"NotFinite", "1;0,5;inf", File, ",", "Zeile 1: „inf“ ist keine endliche Zahl."},
        MessageCase{"OutOfRangeComma", "-75,5;1", File, ",",
                    "Zeile 1: x = \u221275,5 cm liegt außerhalb des gezeichneten Bereichs von "
                    "\u221260 bis 60 cm."},
        MessageCase{"OutOfRangePoint", "60.25,1", File, ".",
                    "Zeile 1: x = 60.25 cm liegt außerhalb des gezeichneten Bereichs von "
                    "\u221260 bis 60 cm."},
        MessageCase{"NegativeB", "1;-0,5", File, ",",
                    "Zeile 1: B = \u22120,5 mT ist negativ; bitte den Betrag von B eintragen."},
        MessageCase{"NegativeDeltaB", "1;0,5;-0,125", File, ",",
                    "Zeile 1: \u0394B = \u22120,125 mT ist negativ; bitte die Unsicherheit ohne "
                    "Vorzeichen eintragen."},
        MessageCase{"TooManyRows", Repeated("1;1\n", 10001), File, ",",
                    "Zeile 10001: mehr als 10000 Zeilen mit Messwerten; diese und die folgenden "
                    "Zeilen wurden nicht gelesen."},
        MessageCase{"TooLargeFile", std::string((1 << 20) + 1, ' '), File, ",",
                    "Die Datei ist größer als 1 MiB und wurde nicht gelesen."},
        MessageCase{"TooLargePasted", std::string((1 << 20) + 1, ' '), Pasted, ",",
                    "Der eingefügte Text ist größer als 1 MiB und wurde nicht gelesen."},
        MessageCase{"Utf16", "\xFF\xFE", File, ",",
                    "Die Datei ist in UTF-16 geschrieben und wurde nicht gelesen; bitte als CSV "
                    "in UTF-8 speichern."},
        MessageCase{"NulByteFile", std::string("1;2\n\0", 5), File, ",",
                    "Zeile 2: Die Datei enthält ein Nullbyte; sie ist keine Textdatei und wurde "
                    "nicht gelesen."},
        MessageCase{"ControlPasted", "\x1b[0m", Pasted, ",",
                    "Zeile 1: Der eingefügte Text enthält ein Steuerzeichen; er ist kein Text und "
                    "wurde nicht gelesen."},
        MessageCase{"InvalidUtf8", "\r\n\xFF", File, ",",
                    "Zeile 2: Die Datei ist kein UTF-8-Text und wurde nicht gelesen."},
        MessageCase{"CurveTable", "Größe;Wert;Einheit\nRadius R;20;cm\n", File, ",",
                    "Die Datei ist eine Feldstärkekurve (aus „Messwerte speichern“ oder "
                    "„Messwerte kopieren“), keine Messreihe; sie wurde nicht gelesen."}),
    testing::PrintToStringParamName());

} // namespace
} // namespace koax
