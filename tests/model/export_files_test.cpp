// SPDX-License-Identifier: MIT
// The files the program writes, from the model: the probe curve's table.
#include "model/export_files.h"

#include "field/number_text.h"
#include "field/probe_curve.h"
#include "model/settings_model.h"

#include "csv_number.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

namespace koax {
namespace {

// Splits a line into its fields.
std::vector<std::string> Fields(const std::string &line, char separator)
{
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, separator))
        fields.push_back(field);
    if (!line.empty() && line.back() == separator)
        fields.emplace_back();
    return fields;
}

// A number as a spreadsheet reads it with that decimal separator.
struct TableCase {
    const char *name;
    char field;
    char decimal;
};

class ValuesTableFormat : public testing::TestWithParam<TableCase>
{};

// The table a spreadsheet reads: the settings, an empty line, the header and
// 600 lines whose numbers read back as the samples, to their six digits.
TEST_P(ValuesTableFormat, ReadsBackAsTheSamples)
{
    const TableCase c = GetParam();
    const SliderPositions sliders{100, 153, 20, 154, 100};
    const std::vector<ProbeCurveSample> samples = ProbeCurve(sliders);
    const std::string field(1, c.field), decimal(1, c.decimal);
    SettingsModel model;
    Settings settings;
    settings.view = View::Strength;
    settings.sliders = sliders;
    model.setSettings(settings);
    model.setDecimalSeparator(decimal);
    const std::string table = ValuesTable(model, field);

    std::vector<std::string> lines;
    std::istringstream in(table);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 7u + 1 + 1 + 600);
    ASSERT_EQ(table.back(), '\n');

    const auto row = [&](const char *a, const std::string &b, const char *unit) {
        return std::string(a) + field + b + field + unit;
    };
    EXPECT_EQ(lines[0], row("Größe", "Wert", "Einheit"));
    EXPECT_EQ(lines[1], row("Radius R", "20", "cm"));
    EXPECT_EQ(lines[2], row("Windungszahl n", "154", ""));
    EXPECT_EQ(lines[3], row("Stromstärke I", "1", "A"));
    EXPECT_EQ(lines[4], row("Abstand der Spulen", "1" + decimal + "00", "R"));
    EXPECT_EQ(lines[5], row("Abstand der Messlinie von der Achse", "0" + decimal + "50", "R"));
    EXPECT_EQ(lines[6], row("Flussdichte zwischen den Spulen (x=0)",
                            FormatFixed(FluxDensityMillitesla(sliders), 5, 3, decimal), "mT"));
    EXPECT_EQ(lines[7], "");
    EXPECT_EQ(lines[8], "x in cm" + field + "x in R" + field + "B linke Spule in mT" + field +
                            "B rechte Spule in mT" + field + "B beide Spulen in mT");
    for (int i = 0; i < 600; ++i) {
        const std::vector<std::string> cells = Fields(lines[9 + i], c.field);
        ASSERT_EQ(cells.size(), 5u) << lines[9 + i];
        const ProbeCurveSample &s = samples[i];
        EXPECT_DOUBLE_EQ(test::CsvNumber(cells[0], c.decimal), s.positionCm);
        EXPECT_DOUBLE_EQ(test::CsvNumber(cells[1], c.decimal), s.positionRadii);
        EXPECT_NEAR(test::CsvNumber(cells[2], c.decimal) / s.leftMillitesla, 1, 5e-6);
        EXPECT_NEAR(test::CsvNumber(cells[3], c.decimal) / s.rightMillitesla, 1, 5e-6);
        EXPECT_NEAR(test::CsvNumber(cells[4], c.decimal) / s.pairMillitesla, 1, 5e-6);
    }
    EXPECT_EQ(lines[9 + 300].substr(0, 10),
              "0" + decimal + "00" + field + "0" + decimal + "00" + field);
}

INSTANTIATE_TEST_SUITE_P(Formats, ValuesTableFormat,
                         testing::Values(TableCase{"GermanSpreadsheet", ';', ','},
                                         TableCase{"PointSpreadsheet", ',', '.'},
                                         TableCase{"PastedCells", '\t', ','}),
                         [](const auto &info) { return std::string(info.param.name); });

// The table with components: two more columns after the flux densities,
// read back as the samples' signed components to their six digits; the
// table without them stays as it was.
TEST(ValuesTable, WithComponents)
{
    Settings settings;
    settings.view = View::Strength;
    settings.sliders = {100, 153, 20, 154, 100};
    const std::vector<ProbeCurveSample> samples = ProbeCurve(settings.sliders);
    SettingsModel model;
    model.setSettings(settings);
    const std::string plain = ValuesTable(model, ";");
    model.setComponents(true);
    const std::string table = ValuesTable(model, ";");
    std::istringstream in(table), plainIn(plain);
    std::string line, plainLine;
    for (int k = 0; k < 8; ++k) {
        std::getline(in, line);
        std::getline(plainIn, plainLine);
        EXPECT_EQ(line, plainLine);
    }
    std::getline(in, line);
    std::getline(plainIn, plainLine);
    EXPECT_EQ(line, plainLine + ";B axial in mT;B radial in mT");
    EXPECT_EQ(line, "x in cm;x in R;B linke Spule in mT;B rechte Spule in mT;B beide Spulen in "
                    "mT;B axial in mT;B radial in mT");
    int negativeRadial = 0;
    for (const ProbeCurveSample &sample : samples) {
        std::getline(in, line);
        std::getline(plainIn, plainLine);
        ASSERT_EQ(line.substr(0, plainLine.size() + 1), plainLine + ";");
        std::string rest = line.substr(plainLine.size() + 1);
        for (char &c : rest)
            if (c == ',')
                c = '.';
        std::istringstream numbers(rest);
        numbers.imbue(std::locale::classic());
        double axial = 0, radial = 0;
        char semicolon = 0;
        numbers >> axial >> semicolon >> radial;
        EXPECT_NEAR(axial, sample.axialMillitesla, 5e-6 * std::fabs(sample.axialMillitesla));
        EXPECT_NEAR(radial, sample.radialMillitesla, 5e-6 * std::fabs(sample.radialMillitesla));
        negativeRadial += radial < 0;
    }
    EXPECT_GT(negativeRadial, 0); // a signed column: the radial component is odd in x
}

// Measured values add a row to the head and, after the curve and an empty
// line, their own table: each point as entered beside the model's value at
// its x. At x = 0 the curve's own column 300 is that value; a point 10 %
// above it deviates by +10,00 %.
TEST(ValuesTable, WithMeasuredValues)
{
    Settings settings;
    settings.view = View::Strength;
    SettingsModel model;
    model.setSettings(settings);
    const std::string plain = ValuesTable(model, ";");
    const double centre = ProbeCurve(settings.sliders)[300].pairMillitesla;
    model.setMeasurements({{0, centre * 1.1, 0.02}, {-12.5, 0.25, std::nullopt}});
    const std::string table = ValuesTable(model, ";");

    std::istringstream in(table);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // The head: one row more, the measured values' number.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Messwerte;2;"), lines.end());
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[lines.size() - 4], "");
    EXPECT_EQ(lines[lines.size() - 3],
              "x in cm;B gemessen in mT;\u0394B in mT;B Modell in mT;Abweichung in %");
    const std::vector<std::string> first = Fields(lines[lines.size() - 2], ';');
    ASSERT_EQ(first.size(), 5u);
    EXPECT_EQ(first[0], "0");
    EXPECT_EQ(first[2], "0,02");
    EXPECT_EQ(first[3], FormatGeneral(centre, ",", 6));
    EXPECT_EQ(first[4], "10,00");
    EXPECT_EQ(lines.back().substr(0, 11), "-12,5;0,25;");
    // The curve's table before them is the same as without them, but for the
    // head's new row.
    EXPECT_EQ(table.size() - plain.size(),
              std::string("Messwerte;2;\n\n").size() + lines[lines.size() - 3].size() + 1 +
                  lines[lines.size() - 2].size() + 1 + lines.back().size() + 1);
}

} // namespace
} // namespace koax
