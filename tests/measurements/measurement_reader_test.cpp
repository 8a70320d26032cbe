// SPDX-License-Identifier: MIT
// Reading measured values: what is typed, pasted or saved reads back
// unchanged; spreadsheet files as Excel and LibreOffice write them read as
// the numbers in them; each kind of bad row and bad file is refused with its
// code while the good rows are kept.
#include "measurements/measurement_reader.h"
#include "measurements/measurement_writer.h"

#include "field/probe_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace koax {

void PrintTo(const MeasuredPoint &p, std::ostream *os)
{
    *os << "{" << p.xCm << ", " << p.millitesla << ", ";
    if (p.uncertaintyMillitesla)
        *os << *p.uncertaintyMillitesla;
    else
        *os << "-";
    *os << "}";
}

namespace {

// The strength view draws -3 R ... 3 R; at the start radius of 20 cm that is
// -60 ... 60 cm.
const PositionRange Range20 = DrawnPositionRange(20);

const std::string Bom = "\xEF\xBB\xBF";

// Values as a class writes them, and the awkward ones: the range's ends, a
// negative zero, a value with all seventeen digits, tiny and large ones.
const MeasurementSeries Measured{
    {-60, 0.0149863, std::nullopt},    {-12.5, 0.412, 0.01},
    {-0.0, 0.6923659151436389, 0.005}, {0.1, 1e-7, 0},
    {7.25, 0, std::nullopt},           {59.99999999999999, 200.71, 2.5},
    {60, 1234567.875, 1e-300},
};

struct RoundTripCase {
    const char *name;
    bool file; // the CSV file, else the table with fieldSeparator
    const char *fieldSeparator;
    const char *decimalSeparator;
    bool dropByteOrderMark; // as another program that writes no mark would save it
};

void PrintTo(const RoundTripCase &c, std::ostream *os)
{
    *os << c.name;
}

class MeasurementRoundTrip : public testing::TestWithParam<RoundTripCase>
{};

TEST_P(MeasurementRoundTrip, ReadsBackUnchanged)
{
    const RoundTripCase &c = GetParam();
    std::string text = c.file ? MeasurementCsvFile(Measured, c.decimalSeparator)
                              : MeasurementTable(Measured, c.fieldSeparator, c.decimalSeparator);
    ASSERT_EQ(text.starts_with(Bom), c.file);
    if (c.dropByteOrderMark)
        text.erase(0, Bom.size());
    const MeasurementReadResult read = ReadMeasurements(text, Range20);
    EXPECT_TRUE(read.errors.empty()) << read.errors.front().line;
    EXPECT_EQ(read.headerRow, 1);
    ASSERT_EQ(read.points, Measured);
    EXPECT_TRUE(std::signbit(read.points[2].xCm));
}

INSTANTIATE_TEST_SUITE_P(Formats, MeasurementRoundTrip,
                         testing::Values(RoundTripCase{"GermanFile", true, "", ",", false},
                                         RoundTripCase{"PointFile", true, "", ".", false},
                                         RoundTripCase{"GermanFileWithoutMark", true, "", ",",
                                                       true},
                                         RoundTripCase{"PointFileWithoutMark", true, "", ".", true},
                                         RoundTripCase{"PastedWithComma", false, "\t", ",", false},
                                         RoundTripCase{"PastedWithPoint", false, "\t", ".", false}),
                         testing::PrintToStringParamName());

// The file's bytes, as the curve export writes its own: the mark, the header
// with names and units, ";" and "," for a comma, "," and "." for a point, an
// empty last field where no dB is given.
TEST(MeasurementWriter, WritesTheCurveExportsForm)
{
    const MeasurementSeries points{{-12.5, 0.412, 0.01}, {0, 0.692, std::nullopt}};
    EXPECT_EQ(MeasurementCsvFile(points, ","),
              "\xEF\xBB\xBFx in cm;B in mT;\u0394B in mT\n-12,5;0,412;0,01\n0;0,692;\n");
    EXPECT_EQ(MeasurementCsvFile(points, "."),
              "\xEF\xBB\xBFx in cm,B in mT,\u0394B in mT\n-12.5,0.412,0.01\n0,0.692,\n");
    EXPECT_EQ(MeasurementTable({}, "\t", ","), "x in cm\tB in mT\t\u0394B in mT\n");
}

// Rows typed into the table's cells: the same numbers as in a file, and what
// is saved from them reopens as typed.
TEST(MeasurementCells, TypedRowsReadAndRoundTrip)
{
    struct Typed {
        const char *x, *b, *db;
        MeasuredPoint expected;
    };
    const Typed typed[] = {
        {"\u221212,5", "0,412", "0,01", {-12.5, 0.412, 0.01}},
        {" 3.25 ", "1e-1", "", {3.25, 0.1, std::nullopt}},
        {"+0", "0,692", "  ", {0, 0.692, std::nullopt}},
        {"-60", ",5", "5.", {-60, 0.5, 5}},
    };
    MeasurementSeries points;
    int row = 0;
    for (const Typed &t : typed) {
        const auto read = ReadMeasuredCells(t.x, t.b, t.db, ++row, Range20);
        ASSERT_TRUE(std::holds_alternative<MeasuredPoint>(read)) << t.x;
        EXPECT_EQ(std::get<MeasuredPoint>(read), t.expected) << t.x;
        points.push_back(std::get<MeasuredPoint>(read));
    }
    for (const char *decimal : {",", "."})
        EXPECT_EQ(ReadMeasurements(MeasurementCsvFile(points, decimal), Range20).points, points);

    const auto bad = ReadMeasuredCells("12,5", "abc", "", 7, Range20);
    ASSERT_TRUE(std::holds_alternative<MeasurementError>(bad));
    const MeasurementError &error = std::get<MeasurementError>(bad);
    EXPECT_EQ(error.row, 7);
    EXPECT_EQ(error.problem, MeasurementProblem::NotANumber);
    EXPECT_EQ(error.column, MeasurementColumn::FluxDensity);
    EXPECT_EQ(error.field, "abc");
    EXPECT_EQ(error.line, "12,5\tabc");
}

// Text as spreadsheets and people write it, read as the numbers in it.
struct ForeignCase {
    const char *name;
    std::string text;
    MeasurementSeries expected;
};

void PrintTo(const ForeignCase &c, std::ostream *os)
{
    *os << c.name;
}

class ForeignText : public testing::TestWithParam<ForeignCase>
{};

TEST_P(ForeignText, ReadsTheNumbersInIt)
{
    const MeasurementReadResult read = ReadMeasurements(GetParam().text, Range20);
    EXPECT_TRUE(read.errors.empty()) << read.errors.front().line;
    EXPECT_EQ(read.points, GetParam().expected);
}

const MeasurementSeries TwoPoints{{-12.5, 0.412, 0.01}, {0, 0.692, std::nullopt}};

INSTANTIATE_TEST_SUITE_P(
    Spreadsheets, ForeignText,
    testing::Values(
        // Excel under German settings: "CSV UTF-8 (durch Trennzeichen getrennt)".
        ForeignCase{"ExcelGerman",
                    Bom + "x in cm;B in mT;\u0394B in mT\r\n-12,5;0,412;0,01\r\n0;0,692;\r\n",
                    TwoPoints},
        // LibreOffice with "," between quoted fields, and a decimal comma
        // inside the quotes.
        ForeignCase{"LibreOfficeQuoted",
                    "\"x\",\"B\",\"dB\"\n\"-12.5\",\"0,412\",\"0.01\"\n0,.692\n", TwoPoints},
        // Cells copied from a spreadsheet, no header, the last row unended.
        ForeignCase{"PastedCells", "-12,5\t0,412\t0,01\n0\t0,692", TwoPoints},
        // Empty rows, rows of empty cells, and empty columns right of the data.
        ForeignCase{"EmptyCellsAndRows", "\n;;;\n-12,5;0,412;0,01;;\n\n0;0,692;;\n;;\n", TwoPoints},
        // Old Mac line ends, an exponent, signs.
        ForeignCase{"CarriageReturnsAndExponents", "-1.25E+1,4.12e-1,+1E-2\r+0.0,6.92E-1\r",
                    TwoPoints},
        // A number too small for a double is zero.
        ForeignCase{"Underflow", "1;1e-400", {{1, 0, std::nullopt}}}),
    testing::PrintToStringParamName());

// One bad row between good ones: its code, row and value; the good rows kept.
struct BadRowCase {
    const char *name;
    const char *row; // the bad row; the text is a header, a good row, it, a good row
    MeasurementProblem problem;
    MeasurementColumn column;
    std::string field; // as reported
};

void PrintTo(const BadRowCase &c, std::ostream *os)
{
    *os << c.name;
}

class BadRow : public testing::TestWithParam<BadRowCase>
{};

TEST_P(BadRow, IsRefusedWithItsCodeAndTheGoodRowsKept)
{
    const BadRowCase &c = GetParam();
    const std::string text =
        std::string("x in cm;B in mT;\u0394B in mT\n-12,5;0,412;0,01\n") + c.row + "\n0;0,692\n";
    const MeasurementReadResult read = ReadMeasurements(text, Range20);
    EXPECT_FALSE(read.refused);
    EXPECT_EQ(read.points, TwoPoints);
    ASSERT_EQ(read.errors.size(), 1u);
    const MeasurementError &error = read.errors.front();
    EXPECT_EQ(error.row, 3);
    EXPECT_EQ(error.problem, c.problem);
    EXPECT_EQ(error.column, c.column);
    EXPECT_EQ(error.field, c.field);
    EXPECT_EQ(error.line, c.row);
}

using P = MeasurementProblem;
using C = MeasurementColumn;

INSTANTIATE_TEST_SUITE_P(
    Rows, BadRow,
    testing::Values(
        BadRowCase{"OneValue", "5", P::WrongFieldCount, C::None, ""},
        BadRowCase{"FourValues", "1;2;3;4", P::WrongFieldCount, C::None, ""},
        BadRowCase{"EmptyX", ";0,5", P::MissingValue, C::Position, ""},
        BadRowCase{"EmptyBBeforeDeltaB", "1;;0,1", P::MissingValue, C::FluxDensity, ""},
        BadRowCase{"Word", "abc;0,5", P::NotANumber, C::Position, "abc"},
        BadRowCase{"DigitGrouping", "1;1.234,5", P::NotANumber, C::FluxDensity, "1.234,5"},
        BadRowCase{"Unit", "1;0,5 mT", P::NotANumber, C::FluxDensity, "0,5 mT"},
        BadRowCase{"TextAfterQuote", "\"1\"x;0,5", P::NotANumber, C::Position, "1x"},
        BadRowCase{"Infinite", "1;inf", P::NotFinite, C::FluxDensity, "inf"},
        BadRowCase{"BeyondDouble", "1;1e999", P::NotFinite, C::FluxDensity, "1e999"},
        BadRowCase{"NaNDeltaB", "1;0,5;NaN", P::NotFinite, C::Uncertainty, "NaN"},
        BadRowCase{"LeftOfRange", "-60,01;0,5", P::PositionOutOfRange, C::Position, "-60,01"},
        BadRowCase{"RightOfRange", "75;0,5", P::PositionOutOfRange, C::Position, "75"},
        BadRowCase{"NegativeB", "1;-0,5", P::NegativeFluxDensity, C::FluxDensity, "-0,5"},
        BadRowCase{"NegativeBTypographic", "1;\u22120,5", P::NegativeFluxDensity, C::FluxDensity,
                   "\u22120,5"},
        BadRowCase{"NegativeDeltaB", "1;0,5;-0,1", P::NegativeUncertainty, C::Uncertainty, "-0,1"}),
    testing::PrintToStringParamName());

// Texts that are refused as a whole, with the row of the first offending
// byte: nothing of them is read.
struct BadTextCase {
    const char *name;
    std::string text;
    MeasurementProblem problem;
    int row;
};

void PrintTo(const BadTextCase &c, std::ostream *os)
{
    *os << c.name;
}

class BadText : public testing::TestWithParam<BadTextCase>
{};

TEST_P(BadText, IsRefusedAsAWhole)
{
    const BadTextCase &c = GetParam();
    const MeasurementReadResult read = ReadMeasurements(c.text, Range20);
    EXPECT_TRUE(read.refused);
    EXPECT_TRUE(read.points.empty());
    ASSERT_EQ(read.errors.size(), 1u);
    EXPECT_EQ(read.errors.front().problem, c.problem);
    EXPECT_EQ(read.errors.front().row, c.row);
}

const std::string GoodRows = "1;0,5\r\n2;0,6\n";

// The head of the program's own probe curve export ("Messwerte speichern …"
// at the start values), as the file begins.
const std::string CurveExportHead =
    "Größe;Wert;Einheit\nRadius R;20;cm\nWindungszahl n;154;\nStromstärke I;1;A\n"
    "Abstand der Spulen;1,00;R\nAbstand der Messlinie von der Achse;0,00;R\n"
    "Flussdichte zwischen den Spulen (x=0);0,692;mT\n\n"
    "x in cm;x in R;B linke Spule in mT;B rechte Spule in mT;B beide Spulen in mT\n"
    "-60,00;-3,00;0,00219757;0,00133446;0,00353203\n";

INSTANTIATE_TEST_SUITE_P(
    Texts, BadText,
    testing::Values(
        BadTextCase{"NulByte", GoodRows + std::string("3;0,7\0\n", 6), P::NulByte, 3},
        BadTextCase{"Bell", GoodRows + "\a", P::ControlCharacter, 3},
        BadTextCase{"Delete", "1;0,5\x7f", P::ControlCharacter, 1},
        BadTextCase{"Latin1", GoodRows + "\xB5T;1\n", P::InvalidUtf8, 3},
        BadTextCase{"OverlongSlash", GoodRows + "\xC0\xAF", P::InvalidUtf8, 3},
        BadTextCase{"Surrogate", "\xED\xA0\x80", P::InvalidUtf8, 1},
        BadTextCase{"AboveUnicode", "1;2\n\xF4\x90\x80\x80", P::InvalidUtf8, 2},
        BadTextCase{"CutSequence", GoodRows + "1;\xE2\x88", P::InvalidUtf8, 3},
        BadTextCase{"Utf16LittleEndian", "\xFF\xFE" + std::string("1\0;\0", 4), P::Utf16, 0},
        BadTextCase{"TooLarge", std::string(MaxMeasurementBytes + 1, '\n'), P::TooLarge, 0},
        // The program's own probe curve export, opened by mistake.
        BadTextCase{"CurveExport", Bom + CurveExportHead, P::CurveTable, 0}),
    testing::PrintToStringParamName());

// 1 MiB is read; the limit is on the bytes, the mark included.
TEST(MeasurementLimits, AMebibyteIsRead)
{
    std::string text = Bom + "1;0,5\n";
    text += std::string(MaxMeasurementBytes - text.size(), '\n');
    const MeasurementReadResult read = ReadMeasurements(text, Range20);
    EXPECT_FALSE(read.refused);
    EXPECT_EQ(read.points, (MeasurementSeries{{1, 0.5, std::nullopt}}));
}

// 10 000 rows after the header are read; the next one is reported, and
// nothing after it is read.
TEST(MeasurementLimits, RowsBeyondTenThousandAreNotRead)
{
    std::string text = "x;B\n";
    for (int k = 0; k < MaxMeasurementRows + 2; ++k)
        text += "1;" + std::to_string(k) + "\n";
    const MeasurementReadResult read = ReadMeasurements(text, Range20);
    EXPECT_FALSE(read.refused);
    ASSERT_EQ(read.points.size(), static_cast<std::size_t>(MaxMeasurementRows));
    EXPECT_EQ(read.points.back().millitesla, MaxMeasurementRows - 1);
    ASSERT_EQ(read.errors.size(), 1u);
    EXPECT_EQ(read.errors.front().problem, P::TooManyRows);
    EXPECT_EQ(read.errors.front().row, MaxMeasurementRows + 2);
    EXPECT_EQ(read.errors.front().line, "1;10000");
}

// Only the first row can be a header; a header row further down is a row
// of words.
TEST(MeasurementHeader, OnlyTheFirstRowIsAHeader)
{
    const MeasurementReadResult read = ReadMeasurements("\n\nx;B\nx;B\n1;2\n", Range20);
    EXPECT_EQ(read.headerRow, 3);
    EXPECT_EQ(read.header, "x;B");
    EXPECT_EQ(read.points, (MeasurementSeries{{1, 2, std::nullopt}}));
    ASSERT_EQ(read.errors.size(), 1u);
    EXPECT_EQ(read.errors.front().row, 4);
    EXPECT_EQ(read.errors.front().problem, P::NotANumber);
}

// The range is the radius's: 3 R either way, the ends included.
TEST(MeasurementRange, IsThreeRadiiEitherWay)
{
    for (const int radius : {5, 20, 30}) {
        const PositionRange range = DrawnPositionRange(radius);
        EXPECT_EQ(range.lowCm, -3 * radius);
        EXPECT_EQ(range.highCm, 3 * radius);
        const double edge = 3 * radius;
        const double outside = std::nextafter(edge, 1e9);
        for (const double x : {-edge, edge})
            EXPECT_TRUE(std::holds_alternative<MeasuredPoint>(
                ReadMeasuredCells(std::to_string(x), "1", "", 1, range)));
        const MeasurementReadResult read =
            ReadMeasurements(MeasurementTable({{outside, 1, std::nullopt}}, ";", ","), range);
        ASSERT_EQ(read.errors.size(), 1u);
        EXPECT_EQ(read.errors.front().problem, P::PositionOutOfRange);
        EXPECT_EQ(read.errors.front().value, outside);
        EXPECT_EQ(read.errors.front().range.highCm, edge);
    }
}

} // namespace
} // namespace koax
