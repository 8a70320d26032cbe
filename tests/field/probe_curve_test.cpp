// SPDX-License-Identifier: MIT
#include "field/probe_curve.h"

#include "field/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace koax {
namespace {

SliderPositions With(int distance, int probe, int radius, int turns, int current)
{
    return {distance, probe, radius, turns, current};
}

// The mid-plane column carries the readout's number, for the readout's own
// table of settings and texts.
struct MidPlaneCase {
    const char *name;
    SliderPositions sliders;
    const char *edit5;
};

class ProbeCurveMidPlane : public testing::TestWithParam<MidPlaneCase>
{};

TEST_P(ProbeCurveMidPlane, IsTheReadout)
{
    const MidPlaneCase c = GetParam();
    const std::vector<ProbeCurveSample> samples = ProbeCurve(c.sliders);
    ASSERT_EQ(samples.size(), 600u);
    const ProbeCurveSample &middle = samples[300];
    EXPECT_EQ(middle.positionRadii, 0.0);
    EXPECT_EQ(middle.pairMillitesla, FluxDensityMillitesla(c.sliders));
    EXPECT_EQ(FormatFixed(middle.pairMillitesla, 5, 3, ","), c.edit5);
}

INSTANTIATE_TEST_SUITE_P(
    ReadoutTable, ProbeCurveMidPlane,
    testing::Values(MidPlaneCase{"Start", {}, "0,692"},
                    MidPlaneCase{"SmallStrongCoil", With(100, 102, 5, 400, 500), "35,967"},
                    MidPlaneCase{"LargeWeakCoil", With(100, 102, 30, 50, 10), "0,015"},
                    MidPlaneCase{"Coincident", With(0, 102, 20, 154, 100), "0,968"},
                    MidPlaneCase{"FarApart", With(400, 102, 20, 154, 100), "0,087"},
                    MidPlaneCase{"ProbeTop", With(100, 10, 20, 154, 100), "0,392"},
                    MidPlaneCase{"ProbeBottom", With(100, 194, 20, 154, 100), "0,392"},
                    MidPlaneCase{"LargestOfAll", With(0, 10, 5, 400, 500), "200,710"},
                    MidPlaneCase{"SmallestOfAll", With(400, 10, 30, 50, 10), "0,001"}),
    [](const auto &info) { return std::string(info.param.name); });

// On the axis the 100-sample sum is exact: each coil gives the textbook
// mu0 n I R^2 / (2 (R^2 + a^2)^(3/2)) at axial distance a from its centre.
TEST(ProbeCurve, OnTheAxisEachCoilIsTheClosedForm)
{
    const double mu0 = 4e-7 * std::numbers::pi;
    for (const SliderPositions sliders :
         {With(100, 102, 20, 154, 100), With(265, 102, 5, 400, 500), With(0, 102, 30, 50, 10)}) {
        const double r = sliders.radius / 100.0;
        const double ni = sliders.turns * (sliders.current / 100.0);
        const double h = sliders.distance / 100.0 * r / 2;
        const auto coil = [&](double a) {
            return mu0 * ni * r * r / (2 * std::pow(r * r + a * a, 1.5)) * 1000;
        };
        for (const ProbeCurveSample &s : ProbeCurve(sliders)) {
            const double x = (s.column - 300) / 100.0 * r;
            EXPECT_NEAR(s.leftMillitesla / coil(x + h), 1, 1e-12) << s.column;
            EXPECT_NEAR(s.rightMillitesla / coil(x - h), 1, 1e-12) << s.column;
            EXPECT_NEAR(s.pairMillitesla / (coil(x + h) + coil(x - h)), 1, 1e-12) << s.column;
        }
    }
}

TEST(ProbeCurve, PositionsInRadiiAndCentimetres)
{
    const std::vector<ProbeCurveSample> samples = ProbeCurve(With(100, 102, 20, 154, 100));
    EXPECT_EQ(samples.front().column, 0);
    EXPECT_DOUBLE_EQ(samples.front().positionRadii, -3.0);
    EXPECT_DOUBLE_EQ(samples.front().positionCm, -60.0);
    EXPECT_DOUBLE_EQ(samples[350].positionRadii, 0.5);
    EXPECT_DOUBLE_EQ(samples[350].positionCm, 10.0);
    EXPECT_DOUBLE_EQ(samples.back().positionRadii, 2.99);
    EXPECT_DOUBLE_EQ(samples.back().positionCm, 59.8);
}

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
double Parse(std::string text, char decimal)
{
    for (char &c : text)
        if (c == decimal)
            c = '.';
        else if (c == 'E')
            c = 'e';
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << text;
    return value;
}

struct TableCase {
    const char *name;
    char field;
    char decimal;
};

class ProbeCurveTableFormat : public testing::TestWithParam<TableCase>
{};

// The table a spreadsheet reads: the settings, an empty line, the header and
// 600 lines whose numbers read back as the samples, to their six digits.
TEST_P(ProbeCurveTableFormat, ReadsBackAsTheSamples)
{
    const TableCase c = GetParam();
    const SliderPositions sliders = With(100, 153, 20, 154, 100);
    const std::vector<ProbeCurveSample> samples = ProbeCurve(sliders);
    const std::string field(1, c.field), decimal(1, c.decimal);
    const std::string table = ProbeCurveTable(sliders, samples, {field, decimal});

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
        EXPECT_DOUBLE_EQ(Parse(cells[0], c.decimal), s.positionCm);
        EXPECT_DOUBLE_EQ(Parse(cells[1], c.decimal), s.positionRadii);
        EXPECT_NEAR(Parse(cells[2], c.decimal) / s.leftMillitesla, 1, 5e-6);
        EXPECT_NEAR(Parse(cells[3], c.decimal) / s.rightMillitesla, 1, 5e-6);
        EXPECT_NEAR(Parse(cells[4], c.decimal) / s.pairMillitesla, 1, 5e-6);
    }
    EXPECT_EQ(lines[9 + 300].substr(0, 10),
              "0" + decimal + "00" + field + "0" + decimal + "00" + field);
}

INSTANTIATE_TEST_SUITE_P(Formats, ProbeCurveTableFormat,
                         testing::Values(TableCase{"GermanSpreadsheet", ';', ','},
                                         TableCase{"PointSpreadsheet", ',', '.'},
                                         TableCase{"PastedCells", '\t', ','}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace koax
