// SPDX-License-Identifier: MIT
// The tube view in the settings model: what its operations leave on the area
// and say, the CSV file's head and the beam's points against closed forms
// (the circle of radius sqrt(2 U m_e / e) / B, e/m = 8 U / (B^2 D^2)) and
// literals, and the caption and the name offered.

#include "model/export_files.h"
#include "model/settings_model.h"
#include "model/settings_table.h"

#include "field/coil_pictures.h"
#include "pictures/beam_tube_view.h"
#include "pictures/field_strength_view.h"
#include "tests/oracle/elliptic_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace koax {
namespace {

// CODATA 2018, written down here: e / m_e in C/kg.
constexpr double AcceptedChargeToMass = 1.75882001076e11;

std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> Split(const std::string &line)
{
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, ';');)
        fields.push_back(field);
    return fields;
}

double Number(std::string text)
{
    std::replace(text.begin(), text.end(), ',', '.');
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    double value = 0;
    in >> value;
    EXPECT_TRUE(in && in.eof()) << text;
    return value;
}

// The number of a head row by its name; NaN if there is none.
double HeadValue(const std::vector<std::string> &lines, const std::string &name,
                 const std::string &unit)
{
    for (const std::string &line : lines) {
        const std::vector<std::string> fields = Split(line);
        if (fields.size() == 3 && fields[0] == name) {
            EXPECT_EQ(fields[2], unit) << name;
            return Number(fields[1]);
        }
        if (line.empty())
            break;
    }
    ADD_FAILURE() << "no row " << name;
    return std::nan("");
}

int SignificantDigits(const std::string &text)
{
    const std::string digits = text.substr(text.find_first_not_of("0,."));
    return static_cast<int>(
        std::count_if(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

Settings TubeSettings(int distance, int voltage)
{
    Settings settings;
    settings.view = View::Tube;
    settings.sliders.distance = distance;
    settings.voltage = voltage;
    return settings;
}

struct BeamCase {
    const char *name;
    int distance;
    int current;
    int voltage;
    bool closes; // the beam's circle stays in the bulb
};

class TubeValues : public testing::TestWithParam<BeamCase>
{};

// The CSV head: U, B at the centre beside the textbook value of a Helmholtz
// pair at d = R, the homogeneous circle's diameter from B by its closed
// form, the traced beam's diameter as the height of the highest point listed
// below the head, each with at least four significant digits; the points from
// the gun's muzzle (0, -5 cm) on, inside the bulb, on the circle where it
// closes at d = R.
TEST_P(TubeValues, HeadAndPointsAgreeWithTheClosedForms)
{
    const BeamCase &c = GetParam();
    Settings settings = TubeSettings(c.distance, c.voltage);
    settings.sliders.current = c.current;
    SettingsModel model;
    model.setSettings(settings);
    const std::vector<std::string> lines = Lines(ValuesTable(model, ";"));

    EXPECT_EQ(lines[0], "Größe;Wert;Einheit");
    EXPECT_EQ(lines[1], "Radius R;20;cm");
    EXPECT_EQ(lines[2], "Windungszahl n;154;");
    EXPECT_EQ(lines[4].substr(0, 19), "Abstand der Spulen;");
    EXPECT_EQ(lines[5], "Beschleunigungsspannung U;" + std::to_string(c.voltage) + ";V");
    for (int row : {6, 7, 8})
        EXPECT_GE(SignificantDigits(Split(lines[row])[1]), 4) << lines[row];
    EXPECT_EQ(lines[9], "");
    EXPECT_EQ(lines[10], "waagerecht in cm;senkrecht in cm");
    EXPECT_EQ(lines[11], "0,000;-5,000");

    const double tesla = HeadValue(lines, "Flussdichte in der Mitte", "mT") / 1000;
    if (c.distance == 100) {
        // (4/5)^(3/2) mu0 n I / R; the 100-sample sum lies within 1e-5 of it.
        const double textbook = oracle::PairCentre(0.2, 154 * (c.current / 100.0), 0.1);
        EXPECT_NEAR(tesla / textbook, 1, 1e-5);
    }
    const double homogeneous = HeadValue(lines, "Durchmesser (homogenes Feld)", "cm");
    const double radius = std::sqrt(2 * c.voltage / AcceptedChargeToMass) / tesla;
    // To the diameter's last decimal and the field's six.
    EXPECT_NEAR(homogeneous, 200 * radius, 5e-5 + 5e-6 * homogeneous);

    double highest = -1e9;
    for (std::size_t k = 11; k < lines.size(); ++k) {
        const std::vector<std::string> point = Split(lines[k]);
        ASSERT_EQ(point.size(), 2u) << lines[k];
        const double right = Number(point[0]), up = Number(point[1]);
        EXPECT_LE(std::hypot(right, up), 8.0005) << lines[k];
        highest = std::max(highest, up);
        if (c.closes && c.distance == 100) {
            EXPECT_NEAR(std::hypot(right, up + 5 - homogeneous / 2), homogeneous / 2,
                        0.01 * homogeneous / 2)
                << lines[k];
        }
    }
    const double traced = HeadValue(lines, "Durchmesser der Bahn", "cm");
    EXPECT_NEAR(traced, highest + 5, 0.0011);
    if (c.distance == 100) {
        EXPECT_NEAR(traced / homogeneous, 1, 0.01);
    }
    if (c.closes) {
        const std::vector<std::string> last = Split(lines.back());
        EXPECT_NEAR(Number(last[0]), 0, 0.1);
        EXPECT_NEAR(Number(last[1]), -5, 0.1);
    }
}

INSTANTIATE_TEST_SUITE_P(Beams, TubeValues,
                         testing::Values(BeamCase{"Start", 100, 100, 100, true},
                                         BeamCase{"TenCentimetresAt300V", 100, 169, 300, true},
                                         BeamCase{"SmallAt50V", 100, 250, 50, true},
                                         BeamCase{"ThreeRadiiApart", 300, 100, 100, false}),
                         [](const auto &info) { return std::string(info.param.name); });

// A typed diameter adds its rows: the diameter, e/m = 8 U / (B^2 D^2) from
// the head's own U and B, and its deviation from the accepted value in %;
// none without a typed diameter.
TEST(TubeValues, MeasuredDiameterGivesTheChargeToMass)
{
    SettingsModel model;
    model.setSettings(TubeSettings(100, 150));
    const std::vector<std::string> plain = Lines(ValuesTable(model, ";"));
    EXPECT_EQ(plain[9], "");
    model.setMeasuredDiameter(1234);
    const std::vector<std::string> lines = Lines(ValuesTable(model, ";"));
    EXPECT_EQ(lines[9], "Gemessener Durchmesser;12,34;cm");
    const double tesla = HeadValue(lines, "Flussdichte in der Mitte", "mT") / 1000;
    const double expected = 8 * 150 / (tesla * tesla * 0.1234 * 0.1234);
    EXPECT_NEAR(HeadValue(lines, "e/m aus dem gemessenen Durchmesser", "C/kg") / expected, 1, 1e-5);
    EXPECT_NEAR(HeadValue(lines, "Abweichung vom anerkannten Wert", "%"),
                (expected / AcceptedChargeToMass - 1) * 100, 0.0051);
    EXPECT_EQ(lines[12], "");
}

// Caption and names: the view, the coils and U; the probe line has no part.
// (B at d = 3 R: mu0 n I / R / 3.25^(3/2) = 0.165 mT.)
TEST(TubeTable, CaptionAndNames)
{
    SettingsModel model;
    Settings settings = TubeSettings(300, 250);
    settings.sliders.probe = 40;
    model.setSettings(settings);
    EXPECT_EQ(PictureCaption(model).toStdString(),
              "Fadenstrahlrohr   Abstand der Spulen 3,00 R   R = 20 cm   n = 154   I = 1 A   "
              "B = 0,165 mT   U = 250 V");
    EXPECT_EQ(SuggestedPictureName(model).toStdString(),
              "koaxring-fadenstrahlrohr-abstand-3,00-spannung-250.png");
    EXPECT_EQ(SuggestedTableName(model).toStdString(),
              "koaxring-fadenstrahlrohr-abstand-3,00-spannung-250.csv");
}

// The tube's operations: the area as the tube view draws it for the
// settings, and each change said once; leaving the view gives back the
// pictures of the view of the radio buttons.
TEST(TubeModel, OperationsDrawTheTubeAndSayWhatChanged)
{
    SettingsModel model;
    std::vector<SettingsModel::Changes> told;
    QObject::connect(&model, &SettingsModel::settingsChanged,
                     [&told](SettingsModel::Changes what) { told.push_back(what); });
    model.setView(View::Strength);
    model.setTubeView(true);
    model.setVoltage(200);
    {
        BeamTubeSettings at200;
        at200.voltage = 200;
        DrawingArea drawn;
        DrawBeamTube(drawn, ComputeBeamTube(at200));
        EXPECT_TRUE(model.area().image() == drawn.image());
    }
    model.setVoltage(200);
    model.setDistance(150);
    model.setThickLines(true);
    model.setMeasuredDiameter(900);
    ASSERT_EQ(told.size(), 6u);
    EXPECT_EQ(told[1], SettingsModel::Change::View);
    EXPECT_EQ(told[2], SettingsModel::Change::Beam);
    EXPECT_EQ(told[5], SettingsModel::Change::MeasuredDiameter);

    BeamTubeSettings tube;
    tube.voltage = 200;
    tube.sliders.distance = 150;
    DrawingArea expected;
    const CoilPictureEdges edges = CoilPictureLeftEdges(150);
    expected.placeCoilPictures(edges.left, edges.right);
    DrawBeamTube(expected, ComputeBeamTube(tube), {BeamColor, 2});
    EXPECT_TRUE(model.area().image() == expected.image());
    EXPECT_FALSE(model.area().coilPicturesShown());

    model.setTubeView(false);
    EXPECT_EQ(model.settings().view, View::Strength);
    DrawingArea strength;
    strength.placeCoilPictures(edges.left, edges.right);
    strength.refresh();
    StrengthStyle style;
    style.curveWidth = 2;
    DrawFieldStrength(strength, 150, 102, Black, LoopField, style);
    EXPECT_TRUE(model.area().image() == strength.image());

    // A radio button's view leaves the tube for that view.
    model.setTubeView(true);
    model.setView(View::FieldLines);
    EXPECT_EQ(model.settings().view, View::FieldLines);
    EXPECT_TRUE(model.area().coilPicturesShown());
}

// The tube has no field lines: "Zeichnen" draws none over it.
TEST(TubeModel, NoFieldLinesOverTheTube)
{
    SettingsModel model;
    model.setTubeView(true);
    const QImage before = model.area().image();
    model.drawFieldLines();
    model.drawFieldLinesToEnd();
    EXPECT_TRUE(model.area().image() == before);
}

} // namespace
} // namespace koax
