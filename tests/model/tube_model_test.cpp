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
    // A beam that reaches the glass says so in a row of its own before its
    // highest point.
    const std::size_t blank = c.closes ? 9 : 10;
    if (!c.closes) {
        EXPECT_EQ(lines[8], "Bahn;trifft das Glas;");
    }
    for (std::size_t row : {std::size_t{6}, std::size_t{7}, blank - 1})
        EXPECT_GE(SignificantDigits(Split(lines[row])[1]), 4) << lines[row];
    EXPECT_EQ(lines[blank], "");
    EXPECT_EQ(lines[blank + 1], "waagerecht in cm;senkrecht in cm");
    EXPECT_EQ(lines[blank + 2], "0,000;-5,000");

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
    for (std::size_t k = blank + 2; k < lines.size(); ++k) {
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
    // Only a closed path has a diameter; the height of any other's highest
    // point above the gun goes by that name.
    const std::string name =
        c.closes ? "Durchmesser der Bahn" : "Höchster Punkt der Bahn über der Kanone";
    const std::string other =
        c.closes ? "Höchster Punkt der Bahn über der Kanone" : "Durchmesser der Bahn";
    for (std::size_t k = 0; k < blank; ++k)
        EXPECT_NE(Split(lines[k])[0], other) << lines[k];
    const double traced = HeadValue(lines, name, "cm");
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

// The points of the table after the column names, across and up in cm.
std::vector<std::pair<double, double>> TracedPoints(const std::vector<std::string> &lines)
{
    const auto header = std::find(lines.begin(), lines.end(), "waagerecht in cm;senkrecht in cm");
    EXPECT_NE(header, lines.end());
    std::vector<std::pair<double, double>> points;
    for (auto line = header + (header == lines.end() ? 0 : 1); line < lines.end(); ++line) {
        const std::vector<std::string> fields = Split(*line);
        EXPECT_EQ(fields.size(), 2u) << *line;
        if (fields.size() == 2)
            points.emplace_back(Number(fields[0]), Number(fields[1]));
    }
    return points;
}

struct ResolutionCase {
    const char *name;
    int current; // P_I
    int voltage;
};

class TraceResolution : public testing::TestWithParam<ResolutionCase>
{};

// The beam is written as finely as it is traced: each step 0.25 mm long, or
// a 720th of a turn where that is shorter (a circle of less than 2.86 cm
// radius). With r from the textbook field of a Helmholtz pair: a wide circle
// gives points 0,025 cm apart (to the table's rounding of 0,0005 cm in each
// coordinate), as many steps as its circumference holds; a small one 720
// steps to the turn.
TEST_P(TraceResolution, PointsOneStepApart)
{
    const ResolutionCase &c = GetParam();
    Settings settings = TubeSettings(100, c.voltage);
    settings.sliders.current = c.current;
    SettingsModel model;
    model.setSettings(settings);
    const std::vector<std::string> lines = Lines(ValuesTable(model, ";"));
    const std::vector<std::pair<double, double>> points = TracedPoints(lines);
    ASSERT_GE(points.size(), 100u);

    const double tesla = std::pow(0.8, 1.5) * 4e-7 * M_PI * 154 * (c.current / 100.0) / 0.2;
    const double radiusCm = 100 * std::sqrt(2 * c.voltage / AcceptedChargeToMass) / tesla;
    const double turnStepCm = 2 * M_PI * radiusCm / 720;
    const std::size_t steps = points.size() - 1;
    if (turnStepCm > 0.025) {
        for (std::size_t k = 1; k < steps; ++k) {
            const double apart = std::hypot(points[k].first - points[k - 1].first,
                                            points[k].second - points[k - 1].second);
            ASSERT_NEAR(apart, 0.025, 0.0015) << k;
        }
        // The last step is cut short where the beam has turned once round.
        const double circumference = M_PI * HeadValue(lines, "Durchmesser der Bahn", "cm");
        EXPECT_NEAR(static_cast<double>(steps), circumference / 0.025, 2 + 0.002 * steps);
    } else {
        EXPECT_GE(steps, 720u);
        EXPECT_LE(steps, 722u);
    }
}

INSTANTIATE_TEST_SUITE_P(Beams, TraceResolution,
                         testing::Values(ResolutionCase{"WideCircleStepLength", 100, 100},
                                         ResolutionCase{"WidestAt300V", 169, 300},
                                         ResolutionCase{"SmallCircleStepTurn", 500, 50}),
                         [](const auto &info) { return std::string(info.param.name); });

struct WireCase {
    const char *name;
    int distance;
    int radius; // cm
    bool beam;
};

class GunOnTheWire : public testing::TestWithParam<WireCase>
{};

// The coils' rings through the glass at R = 5 cm: up to d = 0,09 R the gun's
// muzzle lies in their winding, and the table says there is no beam, gives
// no figure for one and lists no point; from 0,10 R on, and at R = 6 cm
// (1 cm beside the gun), a closed circle with its diameter and its points.
TEST_P(GunOnTheWire, NoBeamAndNoFigures)
{
    const WireCase &c = GetParam();
    Settings settings = TubeSettings(c.distance, 100);
    settings.sliders.radius = c.radius;
    SettingsModel model;
    model.setSettings(settings);
    const std::vector<std::string> lines = Lines(ValuesTable(model, ";"));
    const std::vector<std::pair<double, double>> points = TracedPoints(lines);
    const auto row = [&lines](const std::string &name) {
        return std::any_of(lines.begin(), lines.end(), [&name](const std::string &line) {
            return line.rfind(name + ";", 0) == 0;
        });
    };
    EXPECT_TRUE(row("Durchmesser (homogenes Feld)"));
    EXPECT_FALSE(row("Höchster Punkt der Bahn über der Kanone"));
    if (c.beam) {
        EXPECT_FALSE(row("Bahn"));
        EXPECT_GT(HeadValue(lines, "Durchmesser der Bahn", "cm"), 0.05);
        EXPECT_GE(points.size(), 720u);
        return;
    }
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Bahn;keine: die Kanone sitzt auf dem Draht der Spulen;"),
              lines.end());
    EXPECT_FALSE(row("Durchmesser der Bahn"));
    EXPECT_TRUE(points.empty());
    EXPECT_EQ(lines.back(), "waagerecht in cm;senkrecht in cm");
}

INSTANTIATE_TEST_SUITE_P(Coils, GunOnTheWire,
                         testing::Values(WireCase{"Together", 0, 5, false},
                                         WireCase{"NineHundredthsApart", 9, 5, false},
                                         WireCase{"TenHundredthsApart", 10, 5, true},
                                         WireCase{"OneCentimetreWider", 0, 6, true}),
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
