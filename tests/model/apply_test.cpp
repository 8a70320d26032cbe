// SPDX-License-Identifier: MIT
// The model's one door, field by field: a value that differs from the
// settings in one field only is told once, with that field's bit; it erases
// the field-line picture, draws it again with "sofort neu zeichnen" and starts
// a running drawing again exactly where the handlers always have. The
// expectations are written from the handlers, row by row.

#include "field/probe_curve.h"
#include "model/settings_model.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace koax {
namespace {

using Change = SettingsModel::Change;
using Changes = SettingsModel::Changes;

struct DoorCase {
    const char *name;
    // Changes one field of the settings.
    std::function<void(Settings &)> change;
    Changes told;  // none: the value is the same after the rules, nothing is told
    bool erases;   // the field-line picture is gone from the area
    bool live;     // with "sofort neu zeichnen" the picture is drawn again
    bool restarts; // a running drawing starts again without the live redraw
    // What else the change sets, by the rules that tie one setting to another.
    std::function<void(Settings &)> also = [](Settings &) {};
    View from = View::FieldLines;
    friend void PrintTo(const DoorCase &c, std::ostream *os) { *os << c.name; }
};

Settings Start(const DoorCase &c)
{
    Settings settings;
    settings.view = c.from;
    settings.viewOfChoices = c.from;
    return settings;
}

Settings Changed(const DoorCase &c, Settings settings)
{
    c.change(settings);
    return settings;
}

// The number of times a drawing starts or starts again when the change comes
// after its first 1000 steps.
int StartsWithChangeInsideADrawing(const DoorCase &c, bool live)
{
    SettingsModel model;
    model.setPictureShown(true);
    Settings start = Start(c);
    start.liveRedraw = live;
    model.apply(start);
    int starts = 0;
    QObject::connect(&model, &SettingsModel::fieldLinesStarting, [&starts] { ++starts; });
    model.drawing().setHandOverEverySteps(500);
    // A clock that runs a second ahead at each reading: a slow drawing, too,
    // takes its steps at once.
    std::int64_t nanoseconds = 0;
    model.drawing().setClock([&nanoseconds] { return nanoseconds += 1'000'000'000; });
    int handOvers = 0;
    std::function<void()> atHandOver = [&] {
        if (++handOvers == 3)
            model.apply(Changed(c, model.settings()));
        if (model.isDrawing())
            QMetaObject::invokeMethod(&model, atHandOver, Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(&model, atHandOver, Qt::QueuedConnection);
    model.drawFieldLines();
    QCoreApplication::processEvents();
    return starts;
}

// The pair's values along the probe line, which the measurement table shows
// beside the measured ones.
std::vector<double> ProbeValues(const Settings &settings)
{
    std::vector<double> values;
    for (const ProbeCurveSample &sample : ProbeCurve(settings.sliders))
        values.push_back(sample.pairMillitesla);
    return values;
}

class Door : public testing::TestWithParam<DoorCase>
{};

TEST_P(Door, EachFieldHasItsEffectsOnce)
{
    const DoorCase &c = GetParam();
    {
        SettingsModel model;
        model.apply(Start(c));
        model.drawFieldLinesToEnd();
        const std::size_t drawn = model.area().vectorRecord().items.size();
        std::vector<Changes> told;
        QObject::connect(&model, &SettingsModel::settingsChanged,
                         [&told](Changes what) { told.push_back(what); });
        Settings next = Changed(c, model.settings());
        model.apply(next);
        c.also(next);
        EXPECT_TRUE(model.settings() == next);
        if (c.told) {
            ASSERT_EQ(told.size(), 1u);
            EXPECT_EQ(told[0], c.told);
        } else {
            EXPECT_TRUE(told.empty());
        }
        // Where the values along the probe line differ, what is told makes
        // the window show them again.
        if (ProbeValues(Start(c)) != ProbeValues(next)) {
            EXPECT_TRUE(told.size() == 1 && (told[0] & SettingsModel::ChangesProbeValues));
        }
        // Erasing takes the traced lines out of the record with the pixels.
        EXPECT_EQ(model.area().vectorRecord().items.size() < drawn, c.erases);
        model.apply(next);
        EXPECT_EQ(told.size(), c.told ? 1u : 0u) << "the same value again";
    }
    {
        SettingsModel model;
        model.setPictureShown(true);
        Settings start = Start(c);
        start.liveRedraw = true;
        model.apply(start);
        QCoreApplication::processEvents();
        int starts = 0;
        QObject::connect(&model, &SettingsModel::fieldLinesStarting, [&starts] { ++starts; });
        model.apply(Changed(c, model.settings()));
        EXPECT_EQ(starts, 0) << "drawn inside the change";
        EXPECT_EQ(model.redrawPending(), c.live);
        QCoreApplication::processEvents();
        EXPECT_EQ(starts, c.live ? 1 : 0);
    }
    EXPECT_EQ(StartsWithChangeInsideADrawing(c, false), c.restarts ? 2 : 1);
    EXPECT_EQ(StartsWithChangeInsideADrawing(c, true), c.restarts || c.live ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    EveryField, Door,
    testing::Values(
        DoorCase{"BackToTheFieldLines", [](Settings &s) { s.view = View::FieldLines; },
                 Change::View, true, true, false,
                 [](Settings &s) { s.viewOfChoices = View::FieldLines; }, View::Strength},
        DoorCase{"TheStrengthView", [](Settings &s) { s.view = View::Strength; }, Change::View,
                 true, false, false, [](Settings &s) { s.viewOfChoices = View::Strength; }},
        DoorCase{"ViewOfChoicesFollowsTheView",
                 [](Settings &s) { s.viewOfChoices = View::Strength; },
                 {},
                 false,
                 false,
                 false,
                 [](Settings &s) { s.viewOfChoices = View::FieldLines; }},
        DoorCase{"Distance", [](Settings &s) { s.sliders.distance = 150; }, Change::Distance, true,
                 true, false},
        DoorCase{"Probe", [](Settings &s) { s.sliders.probe = 150; }, Change::Probe, true, false,
                 false},
        DoorCase{"Radius", [](Settings &s) { s.sliders.radius = 10; }, Change::Readout, false,
                 false, false},
        DoorCase{"Turns", [](Settings &s) { s.sliders.turns = 300; }, Change::Readout, false, false,
                 false},
        DoorCase{"Current", [](Settings &s) { s.sliders.current = 250; }, Change::Readout, false,
                 false, false},
        DoorCase{"RightCoil", [](Settings &s) { s.sliders.rightCoil = CurrentSense::Reverse; },
                 Change::RightCoil, true, true, true},
        DoorCase{"Density", [](Settings &s) { s.density = LineDensity::High; }, Change::Density,
                 true, true, false},
        DoorCase{"GreyLevels", [](Settings &s) { s.greyLevels = true; }, Change::GreyLevels, false,
                 false, false},
        DoorCase{"Background", [](Settings &s) { s.background = Background::Black; },
                 Change::Background, true, true, false},
        DoorCase{"AxisLabels", [](Settings &s) { s.axisLabels = true; }, Change::Labels, false,
                 false, false},
        DoorCase{"FixedScale", [](Settings &s) { s.fixedScale = true; }, Change::Labels, false,
                 false, false},
        DoorCase{"ThickLines", [](Settings &s) { s.thickLines = true; }, Change::LineWidth, true,
                 true, false},
        DoorCase{"LiveRedraw", [](Settings &s) { s.liveRedraw = !s.liveRedraw; },
                 Change::LiveRedraw, false, false, false},
        DoorCase{"SlowDrawing", [](Settings &s) { s.slowDrawing = true; }, Change::Pace, false,
                 false, false},
        DoorCase{"FieldMeter", [](Settings &s) { s.fieldMeter = true; }, Change::FieldMeter, false,
                 false, false},
        DoorCase{"Homogeneity", [](Settings &s) { s.homogeneity = true; }, Change::Homogeneity,
                 false, false, false},
        DoorCase{"Components", [](Settings &s) { s.components = true; }, Change::Curves, false,
                 false, false},
        DoorCase{"FirstMeasuredPointLabelsTheAxes",
                 [](Settings &s) {
                     s.measurements = {{1.5, 0.7, 0.02}};
                 },
                 {Change::Curves, Change::Labels},
                 false,
                 false,
                 false,
                 [](Settings &s) { s.axisLabels = true; }},
        DoorCase{"CompareDistances", [](Settings &s) { s.compareDistances = true; }, Change::Curves,
                 false, false, false},
        DoorCase{"ComparedDistance", [](Settings &s) { s.comparedDistances[2] = 400; },
                 Change::Curves, false, false, false},
        DoorCase{"Voltage", [](Settings &s) { s.voltage = 200; }, Change::Beam, false, false,
                 false},
        DoorCase{"MeasuredDiameter", [](Settings &s) { s.measuredDiameter = 900; },
                 Change::MeasuredDiameter, false, false, false},
        DoorCase{"DirectionArrows", [](Settings &s) { s.directionArrows = true; }, Change::Arrows,
                 true, true, false},
        // The map lies under the picture: the lines stay, nothing is drawn again.
        DoorCase{"ColourMap", [](Settings &s) { s.colourMap = true; }, Change::ColourMap, false,
                 false, false},
        DoorCase{"ColourScale", [](Settings &s) { s.colourScale = ColourScaleKind::Linear; },
                 Change::ColourMap, false, false, false},
        DoorCase{"ColourMapAlone", [](Settings &s) { s.colourMapAlone = true; }, Change::ColourMap,
                 false, false, false},
        DoorCase{"CoilPictures", [](Settings &s) { s.coilPictures = false; }, Change::CoilPictures,
                 true, true, false}),
    [](const auto &info) { return std::string(info.param.name); });

// "Spulen zeichnen" off: the side views leave the pictures out, the tube
// view (which has none) keeps them so when it is left, and on again they
// are back.
TEST(Door, CoilPicturesFollowTheirSwitchThroughTheTubeView)
{
    SettingsModel model;
    const QRgb background = model.area().pixel(0, 0);
    // At the start the coil pictures are all the area shows besides its
    // background: the first column on the axis row that is not background
    // is one of theirs.
    int column = 0;
    while (column < AreaSize && model.area().pixel(column, 300) == background)
        ++column;
    ASSERT_LT(column, AreaSize);
    Settings s = model.settings();
    s.coilPictures = false;
    model.apply(s);
    EXPECT_EQ(model.area().pixel(column, 300), background);
    for (const View view : {View::Tube, View::Strength, View::Tube, View::FieldLines}) {
        model.setView(view);
        EXPECT_FALSE(model.area().coilPicturesShown());
    }
    EXPECT_EQ(model.area().pixel(column, 300), background);
    s = model.settings();
    s.coilPictures = true;
    model.apply(s);
    EXPECT_NE(model.area().pixel(column, 300), background);
}

// A whole preset at once, with "sofort neu zeichnen" on: told once, with
// every bit of what differs, and the picture drawn again once, for all of it.
TEST(Door, APresetRedrawsLiveOnce)
{
    SettingsModel model;
    model.setPictureShown(true);
    model.setLiveRedraw(true);
    std::vector<Changes> told;
    QObject::connect(&model, &SettingsModel::settingsChanged,
                     [&told](Changes what) { told.push_back(what); });
    int starts = 0;
    QObject::connect(&model, &SettingsModel::fieldLinesStarting, [&starts] { ++starts; });
    Settings preset = model.settings();
    preset.sliders.distance = 173;
    preset.sliders.rightCoil = CurrentSense::Reverse;
    preset.density = LineDensity::Low;
    preset.thickLines = true;
    preset.directionArrows = true;
    model.setSettings(preset);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], Changes({Change::Distance, Change::RightCoil, Change::Density,
                                Change::LineWidth, Change::Arrows}));
    QCoreApplication::processEvents();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(model.drawing().starts(), 1);
}

} // namespace
} // namespace koax
