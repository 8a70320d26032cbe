// SPDX-License-Identifier: MIT
// The settings model without a window: each operation leaves the area as the
// views, drawn directly on an area of their own, leave it for the same
// settings; an operation that changes nothing tells nobody; "sofort neu
// zeichnen" draws the picture once after its change; the settings table makes
// the caption, the names offered and the CSV head.

#include "model/settings_model.h"
#include "model/settings_table.h"

#include "field/coil_pictures.h"
#include "field/strength_scale.h"
#include "pictures/field_line_tracer.h"
#include "pictures/field_strength_view.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace koax {
namespace {

// An area with the coil pictures placed for the distance and the background
// set, with the current marks given.
DrawingArea BlankArea(int distance, Background background,
                      std::optional<CurrentMarks> marks = std::nullopt)
{
    DrawingArea area;
    area.setBackground(background);
    area.setCurrentMarks(marks);
    // The places of the two pictures follow from the distance alone, so areas for different
    // distances differ even when no line or curve is drawn on them.
    const CoilPictureEdges edges = CoilPictureLeftEdges(distance);
    area.placeCoilPictures(edges.left, edges.right);
    // Comes after the background, the marks and the coil places are set, so that the area handed
    // back shows the state they describe.
    area.refresh();
    return area;
}

// The first pixel where two areas differ, or "none".
std::string FirstDifference(const DrawingArea &a, const DrawingArea &b)
{
    // Goes row by row from the top, so the pixel named is the leftmost one of the topmost row that
    // differs. The result is a text so that a failed comparison with "none" prints the place.
    for (int row = 0; row < AreaSize; ++row)
        for (int column = 0; column < AreaSize; ++column)
            if (a.pixel(column, row) != b.pixel(column, row))
                return "(" + std::to_string(column) + ", " + std::to_string(row) + ")";
    return "none";
}

// Pairs operations on a model with a function that draws the same picture without it. Both are
// functions, so that the areas are made while the test runs and not while the cases are being
// registered.
struct OperationCase {
    const char *name;
    std::function<void(SettingsModel &)> operations;
    // The same picture, drawn by the views themselves.
    std::function<DrawingArea()> expected;
};

class ModelOperation : public testing::TestWithParam<OperationCase>
{};

// The area is compared straight after the operations, without processing events in between, so
// each of them must have brought the area up to date before it returns.
TEST_P(ModelOperation, LeavesTheAreaAsTheViewsDrawIt)
{
    // A fresh model for each case. The expected pictures therefore rest on its starting values:
    // distance 100, probe 102, white background, medium density, both currents in the same sense.
    // A change of these defaults shows up here as differing pixels.
    SettingsModel model;
    GetParam().operations(model);
    EXPECT_EQ(FirstDifference(model.area(), GetParam().expected()), "none");
}

// Draws the curves on a blank area. The distance counts hundredths of the radius, so 265 is 2,65
// R. The probe position 102 lies on the axis, and 10 is 0,90 R away from it. The caller names the
// curve's colour because it goes with the background: black on white, white on black.
DrawingArea Strength(int distance, int probe, Background background, QRgb curve,
                     StrengthStyle style = {})
{
    DrawingArea area = BlankArea(distance, background);
    DrawFieldStrength(area, distance, probe, curve, LoopField, style);
    return area;
}

// The expected side spells out the values a case leaves alone, such as the probe position 102. The
// names become parts of the test names and must be unique, without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Handlers, ModelOperation,
    testing::Values(
        OperationCase{"EnteringTheStrengthView",
                      [](SettingsModel &m) { m.setView(View::Strength); },
                      [] { return Strength(100, 102, Background::White, Black); }},
        OperationCase{"DistanceInTheStrengthView",
                      [](SettingsModel &m) {
                          m.setView(View::Strength);
                          // The distance changes while the curves are on display, so the model has
                          // to move the coil pictures and draw the curves anew; curves left from
                          // distance 100 would show as a difference.
                          m.setDistance(265);
                      },
                      [] { return Strength(265, 102, Background::White, Black); }},
        OperationCase{"ProbeOnBlack",
                      [](SettingsModel &m) {
                          m.setView(View::Strength);
                          // The background changes with the curve already drawn. The expected
                          // picture has a white curve, so the model must choose the curve's colour
                          // anew along with the background.
                          m.setBackground(Background::Black);
                          m.setProbe(10);
                      },
                      [] { return Strength(100, 10, Background::Black, White); }},
        OperationCase{"FixedScaleFollowsTheCurrent",
                      [](SettingsModel &m) {
                          m.setView(View::Strength);
                          m.setAxisLabels(true);
                          m.setFixedScale(true);
                          // The current comes last, when the fixed scale is already on. With that
                          // scale the height of the curve depends on the current, so this call
                          // must redraw the picture; a model that changed just the readout would
                          // leave the curve of 1 A.
                          m.setCurrent(250);
                      },
                      [] {
                          SliderPositions sliders;
                          // Counts hundredths of an ampere: 250 is 2,5 A, as the starting value
                          // 100 is 1 A. The other sliders keep their defaults, as they do in the
                          // model.
                          sliders.current = 250;
                          StrengthStyle style;
                          // The scale is taken from the same function the program uses, so this
                          // case checks that the model passes it on for the new current, not
                          // whether the scale itself is right.
                          style.pixelsPerSum = StrengthScaleFor(sliders, true).pixelsPerSum;
                          // The scale line's ticks at round values.
                          style.roundTickPixelsPerMillitesla = 5;
                          return Strength(100, 102, Background::White, Black, style);
                      }},
        OperationCase{"ThickCurves",
                      [](SettingsModel &m) {
                          m.setView(View::Strength);
                          m.setThickLines(true);
                      },
                      [] {
                          StrengthStyle style;
                          style.curveWidth = 2;
                          return Strength(100, 102, Background::White, Black, style);
                      }},
        OperationCase{"FieldLinesToTheEnd",
                      [](SettingsModel &m) {
                          // Density, background and distance are set before the drawing because a
                          // change of any of them erases a field-line picture. Done afterwards,
                          // they would leave a blank area.
                          m.setDensity(LineDensity::High);
                          m.setGreyLevels(true);
                          m.setBackground(Background::Black);
                          m.setDistance(237);
                          m.drawFieldLinesToEnd();
                      },
                      [] {
                          DrawingArea area = BlankArea(237, Background::Black);
                          DrawFieldLines(area, 237, LineDensity::High, true);
                          return area;
                      }},
        OperationCase{"DistanceErasesTheFieldLines",
                      [](SettingsModel &m) {
                          // Here the order is turned round: the picture is finished first, then
                          // the distance changes by one step. What remains is an area without
                          // lines, whose coil pictures already stand at the new distance.
                          m.drawFieldLinesToEnd();
                          m.setDistance(99);
                      },
                      [] { return BlankArea(99, Background::White); }},
        OperationCase{"LeavingTheStrengthView",
                      [](SettingsModel &m) {
                          m.setView(View::Strength);
                          // Going back leaves the field-line view empty. The curves must be gone,
                          // and no lines are drawn on their own, because redrawing at once is not
                          // switched on here.
                          m.setView(View::FieldLines);
                      },
                      [] { return BlankArea(100, Background::White); }},
        // The coils group: the strength view for the reversed current,
        // the field lines of opposite currents with their arrows and the
        // current marks (a dot above the axis for the left coil, a cross
        // for the reversed right one), and the erasing.
        OperationCase{"OppositeCurrentsInTheStrengthView",
                      [](SettingsModel &m) {
                          m.setView(View::Strength);
                          // The direction arrows stay off, so the expected area has no current
                          // marks although the right coil is reversed. The sense of the current
                          // shows in the curves alone.
                          m.setRightCoil(CurrentSense::Reverse);
                      },
                      [] {
                          StrengthStyle style;
                          style.rightCoil = CurrentSense::Reverse;
                          return Strength(100, 102, Background::White, Black, style);
                      }},
        OperationCase{"OppositeFieldLinesWithArrows",
                      [](SettingsModel &m) {
                          // Arrows, sense and distance are all set before the drawing, since each
                          // of these changes erases the field lines. The expected area needs the
                          // marks as well as the arrows: the marks belong to the area, the arrows
                          // to the options of the line drawing.
                          m.setDirectionArrows(true);
                          m.setRightCoil(CurrentSense::Reverse);
                          m.setDistance(173);
                          m.drawFieldLinesToEnd();
                      },
                      [] {
                          DrawingArea area =
                              BlankArea(173, Background::White,
                                        CurrentMarks{CurrentSense::Forward, CurrentSense::Reverse});
                          FieldLineOptions options;
                          options.rightCoil = CurrentSense::Reverse;
                          options.directionArrows = true;
                          DrawFieldLines(area, 173, LineDensity::Medium, options);
                          return area;
                      }},
        OperationCase{"SenseErasesTheFieldLines",
                      [](SettingsModel &m) {
                          m.drawFieldLinesToEnd();
                          // The lines drawn before belong to currents in the same sense and would
                          // be wrong for the new one, so they go. No marks appear, as the arrows
                          // are off.
                          m.setRightCoil(CurrentSense::Reverse);
                      },
                      [] { return BlankArea(100, Background::White); }},
        OperationCase{"ArrowsOffEraseTheMarks",
                      [](SettingsModel &m) {
                          m.setDirectionArrows(true);
                          m.drawFieldLinesToEnd();
                          // Two things have to go: the lines with their arrows, and the current
                          // marks on the area. Marks left behind would differ from the blank area,
                          // which is made without any.
                          m.setDirectionArrows(false);
                      },
                      [] { return BlankArea(100, Background::White); }},
        OperationCase{"MeasuredPointsFollowTheCurrent",
                      [](SettingsModel &m) {
                          m.setView(View::Strength);
                          m.setMeasurements({{5, 0.6, 0.05}, {-30, 0.2, std::nullopt}});
                          // The points are in place before the current changes. Their height in
                          // pixels depends on the scale for the current, so they have to be placed
                          // anew and not merely kept: expected is the scale for 2,5 A, not the one
                          // for 1 A at which they were entered.
                          m.setCurrent(250);
                      },
                      [] {
                          SliderPositions sliders;
                          sliders.current = 250;
                          StrengthStyle style;
                          style.measurements = {{5, 0.6, 0.05}, {-30, 0.2, std::nullopt}};
                          // The points carry x in cm while the picture is laid out in radii, so
                          // the style needs the radius: with 20 cm the point at x = 5 cm lies at
                          // 0,25 R and the one at -30 cm at -1,5 R.
                          style.radiusCm = 20;
                          style.pixelsPerMillitesla =
                              StrengthScaleFor(sliders, false).pixelsPerMillitesla;
                          return Strength(100, 102, Background::White, Black, style);
                      }},
        OperationCase{"ComparedDistancesBesideTheOneSet",
                      [](SettingsModel &m) {
                          m.setView(View::Strength);
                          // Sets the entry at index 2 before the comparison is switched on, so the
                          // value must be kept while it is not shown. The 200 in the expected list
                          // is not set by this case and comes from the model's own settings.
                          m.setComparedDistance(2, 400);
                          m.setCompareDistances(true);
                          m.setDistance(50);
                      },
                      [] {
                          StrengthStyle style;
                          style.comparedDistances = {50, 200, 400};
                          return Strength(50, 102, Background::White, Black, style);
                      }},
        OperationCase{"EverySettingAtOnce",
                      [](SettingsModel &m) {
                          Settings settings;
                          settings.view = View::Strength;
                          settings.background = Background::Black;
                          // In the order distance, probe, radius, turns, current: 4 R, probe 194,
                          // 5 cm, 50 turns, 0,1 A. The expected picture takes the first two and no
                          // more, because without a fixed scale the curves do not depend on R, n
                          // and I.
                          settings.sliders = {400, 194, 5, 50, 10};
                          m.setSettings(settings);
                      },
                      [] { return Strength(400, 194, Background::Black, White); }}),
    [](const auto &info) { return std::string(info.param.name); });

// What an operation changed, as the model says it; the same value again
// says nothing.
TEST(ModelChanges, EachOperationTellsWhatChangedOnce)
{
    SettingsModel model;
    std::vector<SettingsModel::Changes> told;
    // The lambda is called directly inside each setter, so the list holds the changes in the order
    // of the calls and no events need processing before it is read.
    QObject::connect(&model, &SettingsModel::settingsChanged,
                     [&told](SettingsModel::Changes what) { told.push_back(what); });
    // Ten calls, five of which change something. Three repeat the value just set, and two set what
    // already holds at the start: grey levels off and arrows off.
    model.setDistance(150);
    model.setDistance(150);
    model.setCurrent(300);
    model.setView(View::Strength);
    model.setView(View::Strength);
    model.setGreyLevels(false);
    model.setRightCoil(CurrentSense::Reverse);
    model.setRightCoil(CurrentSense::Reverse);
    model.setDirectionArrows(false);
    model.setDirectionArrows(true);
    // Ends the test on a wrong count, since the lines after it index the list.
    ASSERT_EQ(told.size(), 5u);
    EXPECT_EQ(told[0], SettingsModel::Change::Distance);
    // A change of the current is told as a change of the readout, unlike the distance, which has a
    // flag of its own. A listener that acts on the distance is not called on to do so for the
    // current.
    EXPECT_EQ(told[1], SettingsModel::Change::Readout);
    EXPECT_EQ(told[2], SettingsModel::Change::View);
    EXPECT_EQ(told[3], SettingsModel::Change::RightCoil);
    EXPECT_EQ(told[4], SettingsModel::Change::Arrows);
    // Staying silent on a repeated value must not lose it: the settings still hold what was set
    // last.
    EXPECT_EQ(model.settings().sliders.rightCoil, CurrentSense::Reverse);
    EXPECT_TRUE(model.settings().directionArrows);
    EXPECT_EQ(model.settings().sliders.distance, 150);
    EXPECT_EQ(model.settings().sliders.current, 300);
}

// The measured points stay through the view, the distance and R, n, I; the
// first one switches the labelled axes on (their mT scale is the points'),
// and taking them away leaves the labels as they are.
TEST(MeasuredPoints, StayThroughEveryChange)
{
    SettingsModel model;
    std::vector<SettingsModel::Changes> told;
    QObject::connect(&model, &SettingsModel::settingsChanged,
                     [&told](SettingsModel::Changes what) { told.push_back(what); });
    // One point with an uncertainty and one without, so the comparison further down also covers
    // whether the optional value is kept.
    const MeasurementSeries points{{1.5, 0.7, 0.02}, {-10, 0.5, std::nullopt}};
    model.setMeasurements(points);
    ASSERT_EQ(told.size(), 1u);
    // Both flags arrive in one signal. Two signals, one for the points and one for the labels,
    // would let a listener see a state in between, with points but no labelled axes.
    EXPECT_EQ(told[0], SettingsModel::Change::Curves | SettingsModel::Change::Labels);
    EXPECT_TRUE(model.settings().axisLabels);
    // Goes through both views, the distance and the three readout values, and then compares the
    // whole series. The points are entered data and not a result of the settings, so none of these
    // changes may drop or rescale them.
    model.setView(View::Strength);
    model.setDistance(200);
    model.setRadius(10);
    model.setTurns(300);
    model.setCurrent(50);
    model.setView(View::FieldLines);
    EXPECT_EQ(model.settings().measurements, points);
    model.setMeasurements({points.front()});
    // Now the labels are already on, so the flag for them must not come again, although the series
    // has changed.
    EXPECT_EQ(told.back(), SettingsModel::Change::Curves);
    // An empty series takes the points away. The labels are not restored to their earlier state:
    // once switched on by the first point they are an ordinary setting.
    model.setMeasurements({});
    EXPECT_TRUE(model.settings().axisLabels);
    EXPECT_TRUE(model.settings().measurements.empty());
}

// "sofort neu zeichnen": after a change of the distance the picture is drawn
// once, when the change's own handling is over; without a window that shows
// it, or in the strength view, nothing is drawn.
TEST(LiveRedraw, DrawsThePictureOnceAfterTheDistanceChanged)
{
    for (const bool shown : {true, false}) {
        SettingsModel model;
        // Stands in for the window: the model is told whether its picture can be seen. With false
        // the distance change still erases and moves the coils, but no drawing follows.
        model.setPictureShown(shown);
        model.setLiveRedraw(true);
        int starts = 0;
        QObject::connect(&model, &SettingsModel::fieldLinesStarting, [&starts] { ++starts; });
        model.setDistance(180);
        // A second change before any event is processed. The two must share one redraw, and that
        // one has to use 181; a redraw for each change would count two starts.
        model.setDistance(181);
        EXPECT_EQ(starts, 0) << "drawn inside the change";
        // Lets the redraw that was put off run. The area is compared directly afterwards, so the
        // drawing has to be finished when this returns.
        QCoreApplication::processEvents();
        EXPECT_EQ(starts, shown ? 1 : 0) << shown;
        // Without a window shown the expected area stays without lines, but it is still the area
        // for distance 181.
        DrawingArea expected = BlankArea(181, Background::White);
        if (shown)
            DrawFieldLines(expected, 181, LineDensity::Medium, false);
        EXPECT_EQ(FirstDifference(model.area(), expected), "none") << shown;
    }
    SettingsModel strength;
    strength.setPictureShown(true);
    strength.setLiveRedraw(true);
    strength.setView(View::Strength);
    strength.setDistance(120);
    QCoreApplication::processEvents();
    // Both are checked: nothing waits for a later turn of the event loop, and nothing was started
    // in this one. The first alone would also hold after a redraw that had already run.
    EXPECT_FALSE(strength.redrawPending());
    EXPECT_EQ(strength.drawing().starts(), 0);
}

// "sofort neu zeichnen" after every change that erases the field-line
// picture: each one is followed by the whole picture at its new settings,
// drawn once.
struct ClearingCase {
    const char *name;
    std::function<void(SettingsModel &)> change;
    int distance;
    LineDensity density;
    Background background;
    int lineWidth;
    CurrentSense rightCoil = CurrentSense::Forward;
    bool arrows = false;
    // Keeps GoogleTest's messages to the case's name; without it the functions and enum values
    // would be printed as raw bytes.
    friend void PrintTo(const ClearingCase &c, std::ostream *os) { *os << c.name; }
};

class LiveRedrawAfter : public testing::TestWithParam<ClearingCase>
{};

// The expected picture is drawn from the case's own values and not from the model's settings, so a
// setting that was stored but not used for the redraw is noticed.
TEST_P(LiveRedrawAfter, EveryChangeThatErasesThePicture)
{
    const ClearingCase &c = GetParam();
    SettingsModel model;
    model.setPictureShown(true);
    model.setLiveRedraw(true);
    int starts = 0;
    // Connected before the change is made, so a start inside the setter would be counted as well.
    QObject::connect(&model, &SettingsModel::fieldLinesStarting, [&starts] { ++starts; });
    c.change(model);
    QCoreApplication::processEvents();
    // One start even for the case that changes the view twice, as the redraw waits until the
    // change is handled.
    EXPECT_EQ(starts, 1);
    std::optional<CurrentMarks> marks;
    // The marks go with the arrows and not with the sense: a reversed coil without arrows has
    // none, while currents in the same sense with arrows have two equal ones.
    if (c.arrows)
        marks = CurrentMarks{CurrentSense::Forward, c.rightCoil};
    DrawingArea expected = BlankArea(c.distance, c.background, marks);
    FieldLineOptions options;
    options.lineWidth = c.lineWidth;
    options.rightCoil = c.rightCoil;
    options.directionArrows = c.arrows;
    DrawFieldLines(expected, c.distance, c.density, options);
    EXPECT_EQ(FirstDifference(model.area(), expected), "none");
}

// Each case departs from the starting picture, which is distance 100, medium density, white and
// one pixel wide, in the one value it changes. The case that enters the strength view and goes
// back departs in none, but the curves have erased the lines in between.
INSTANTIATE_TEST_SUITE_P(
    Changes, LiveRedrawAfter,
    testing::Values(
        ClearingCase{"Distance", [](SettingsModel &m) { m.setDistance(140); }, 140,
                     LineDensity::Medium, Background::White, 1},
        ClearingCase{"Density", [](SettingsModel &m) { m.setDensity(LineDensity::Low); }, 100,
                     LineDensity::Low, Background::White, 1},
        ClearingCase{"Background", [](SettingsModel &m) { m.setBackground(Background::Black); },
                     100, LineDensity::Medium, Background::Black, 1},
        ClearingCase{"ThickLines", [](SettingsModel &m) { m.setThickLines(true); }, 100,
                     LineDensity::Medium, Background::White, 2},
        ClearingCase{"BackToTheFieldLines",
                     [](SettingsModel &m) {
                         m.setView(View::Strength);
                         m.setView(View::FieldLines);
                     },
                     100, LineDensity::Medium, Background::White, 1},
        ClearingCase{"RightCoil", [](SettingsModel &m) { m.setRightCoil(CurrentSense::Reverse); },
                     100, LineDensity::Medium, Background::White, 1, CurrentSense::Reverse},
        ClearingCase{"DirectionArrows", [](SettingsModel &m) { m.setDirectionArrows(true); }, 100,
                     LineDensity::Medium, Background::White, 1, CurrentSense::Forward, true}),
    [](const auto &info) { return std::string(info.param.name); });

// A change of the right coil's sense inside a running drawing: the drawing
// starts again from its first line, and the picture is that of the new sense
// alone, not lines of the other sense begun before.
TEST(RightCoil, StartsARunningDrawingAgain)
{
    SettingsModel model;
    int starts = 0;
    QObject::connect(&model, &SettingsModel::fieldLinesStarting, [&starts] { ++starts; });
    // Makes the drawing hand over to the event loop every 500 steps, so that the change can be
    // placed at a known point inside the first picture.
    model.drawing().setHandOverEverySteps(500);
    int handOvers = 0;
    // Counts the hand-overs and makes the change in the third. The test for equality makes it
    // happen once; with "at least three" each later change would rest on the setter ignoring a
    // repeated value.
    std::function<void()> atHandOver = [&] {
        // After the first 1000 steps of the first picture.
        if (++handOvers == 3)
            model.setRightCoil(CurrentSense::Reverse);
        // Puts itself in the queue again while the drawing runs, which gives one look for each
        // hand-over. When the drawing is over it stops, so no call is left going round in the
        // event loop.
        if (model.isDrawing())
            QMetaObject::invokeMethod(&model, atHandOver, Qt::QueuedConnection);
    };
    // Queued before the drawing starts, because drawFieldLines() does not return until the picture
    // is finished. The call then runs when the drawing first hands over.
    QMetaObject::invokeMethod(&model, atHandOver, Qt::QueuedConnection);
    model.drawFieldLines();
    // The first start and the one after the change. A drawing that went on with the new sense
    // would count one and leave lines of both kinds.
    EXPECT_EQ(starts, 2);
    DrawingArea expected = BlankArea(100, Background::White);
    FieldLineOptions options;
    options.rightCoil = CurrentSense::Reverse;
    DrawFieldLines(expected, 100, LineDensity::Medium, options);
    EXPECT_EQ(FirstDifference(model.area(), expected), "none");
}

// A change of "dicke Linien" erases the field-line picture, as a density
// change does: the next picture is the thin one alone, not thin lines over
// thick ones.
TEST(ThickLines, EraseTheFieldLinePicture)
{
    SettingsModel model;
    model.setThickLines(true);
    model.drawFieldLinesToEnd();
    // No redraw at once is switched on, so after this the area must be blank; the thin picture
    // comes with the next drawing. Thick lines that stayed would show beside the thin ones, which
    // cover just part of their width.
    model.setThickLines(false);
    EXPECT_EQ(FirstDifference(model.area(), BlankArea(100, Background::White)), "none");
    model.drawFieldLinesToEnd();
    DrawingArea thin = BlankArea(100, Background::White);
    DrawFieldLines(thin, 100, LineDensity::Medium, false);
    EXPECT_EQ(FirstDifference(model.area(), thin), "none");
}

// "Zeichnen" with "langsam zeichnen" on grows the picture on an empty area,
// not over the finished one; without it, "Zeichnen" draws over the picture.
TEST(SlowDrawing, StartsFromAnEmptyArea)
{
    for (const bool slow : {true, false}) {
        SettingsModel model;
        // A finished picture has to be there first, since the two ways of drawing differ just in
        // what they do with it.
        model.drawFieldLinesToEnd();
        model.setSlowDrawing(slow);
        // The clock stands still: a slow drawing takes no step; the look at
        // the first hand-over ends the drawing.
        model.drawing().setClock([] { return std::int64_t{0}; });
        // Hands over as often as possible, so the look below comes at the very beginning of the
        // drawing.
        model.drawing().setHandOverEverySteps(1);
        // Starts empty and not as "none", so the test fails if the queued look does not run.
        std::string seen;
        QMetaObject::invokeMethod(
            &model,
            [&] {
                // For the slow drawing the old picture must be gone at the first look. For the
                // quick one it must be there in full: the same lines drawn over it change no
                // pixel, however far the drawing has come.
                DrawingArea picture = BlankArea(100, Background::White);
                if (!slow)
                    DrawFieldLines(picture, 100, LineDensity::Medium, false);
                seen = FirstDifference(model.area(), picture);
                // Needed for the slow drawing to end at all: with a clock that stands still it
                // takes no step, and drawFieldLines() below would not return.
                model.stopDrawing();
            },
            Qt::QueuedConnection);
        model.drawFieldLines();
        EXPECT_EQ(seen, "none") << slow;
    }
}

// The separator is a string because the Arabic one takes two bytes in UTF-8. The name offered for
// the table is not listed, as it follows from the picture's. An empty head leaves the table's name
// and head unchecked, which is used for the views other than the strength view.
struct SettingsTableCase {
    const char *name;
    Settings settings;
    std::string separator;
    const char *caption;
    const char *pictureName;
    std::vector<std::vector<const char *>> csvHead;
};

// Empty braces as the argument give the sliders at their starting values. The five numbers are
// distance, probe position, radius in cm, turns and current in hundredths of an ampere.
Settings StrengthSettings(SliderPositions sliders)
{
    Settings settings;
    settings.view = View::Strength;
    settings.sliders = sliders;
    return settings;
}

// Leaves the view at its default, which is that of the field lines, and the readout sliders too,
// since the caption of this view names neither R, n nor I.
Settings FieldLineSettings(int distance, LineDensity density)
{
    Settings settings;
    settings.sliders.distance = distance;
    settings.density = density;
    return settings;
}

// Takes settings and gives back a changed copy, so it can be put around the helpers above without
// touching the settings of another case.
Settings Coils(Settings settings, CurrentSense rightCoil, bool arrows)
{
    settings.sliders.rightCoil = rightCoil;
    settings.directionArrows = arrows;
    return settings;
}

// The display options, "Homogenitätsbereich" and "Spulen zeichnen" off.
Settings Displayed(Settings settings)
{
    settings.axisLabels = true;
    settings.fixedScale = true;
    settings.thickLines = true;
    settings.homogeneity = true;
    // The one option here that is named when it is off: the pictures are shown by default, and the
    // caption then says "ohne Spulen".
    settings.coilPictures = false;
    return settings;
}

// Applied last, around Displayed(), so that the case shows which of the options the tube view
// leaves out of its caption.
Settings TubeView(Settings settings)
{
    settings.view = View::Tube;
    return settings;
}

class SettingsTableOutputs : public testing::TestWithParam<SettingsTableCase>
{};

TEST_P(SettingsTableOutputs, CaptionNamesAndCsvHead)
{
    const SettingsTableCase &c = GetParam();
    SettingsModel model;
    // Set apart from the settings, as the separator is not a part of them. It goes into the
    // caption, the names and the head alike.
    model.setDecimalSeparator(c.separator);
    model.setSettings(c.settings);
    EXPECT_EQ(PictureCaption(model).toStdString(), c.caption);
    EXPECT_EQ(SuggestedPictureName(model).toStdString(), c.pictureName);
    if (c.csvHead.empty())
        return;
    const std::string name = c.pictureName;
    // Cuts the four characters of ".png" and puts ".csv" in their place, so table and picture of
    // the same settings are offered under the same name. Every picture name in the list has to end
    // in ".png" for this.
    EXPECT_EQ(SuggestedTableName(model).toStdString(), name.substr(0, name.size() - 4) + ".csv");
    const std::vector<CsvHeadRow> head = CsvHead(model);
    // Ends the test on a different number of rows, because the loop uses one index for both lists.
    // The heading "Größe", "Wert", "Einheit" counts as row 0.
    ASSERT_EQ(head.size(), c.csvHead.size());
    for (std::size_t i = 0; i < head.size(); ++i) {
        EXPECT_EQ(head[i].name.toStdString(), c.csvHead[i][0]) << i;
        EXPECT_EQ(head[i].value.toStdString(), c.csvHead[i][1]) << i;
        EXPECT_EQ(head[i].unit.toStdString(), c.csvHead[i][2]) << i;
    }
}

// The flux density is read at the probe line: with both coils at one place, R = 5 cm, n = 400 and
// I = 5 A, it would be about 50,27 mT on the axis but is 200,710 mT at 0,90 R, close to the wire.
// The gradient has five digits in the caption and six in the head: 4,1542 and 4,15419. The
// region's limits 0,3137 and 0,3780 are rounded to 0,31 and 0,38. Display options appear in the
// caption but leave the names offered as they are, while the reversed current and the arrows are
// added to them.
INSTANTIATE_TEST_SUITE_P(
    Settings, SettingsTableOutputs,
    testing::Values(
        SettingsTableCase{"FieldLinesAtTheStart",
                          Settings{},
                          ",",
                          "Feldlinien   Abstand der Spulen 1,00 R   Liniendichte mittel",
                          "koaxring-abstand-1,00-mittel.png",
                          {}},
        SettingsTableCase{"FieldLinesWithAPoint",
                          FieldLineSettings(265, LineDensity::High),
                          ".",
                          "Feldlinien   Abstand der Spulen 2.65 R   Liniendichte hoch",
                          "koaxring-abstand-2.65-hoch.png",
                          {}},
        SettingsTableCase{
            "StrengthAtTheStart",
            StrengthSettings({}),
            ",",
            "Feldstärke   Abstand der Spulen 1,00 R   R = 20 cm   n = 154   I = 1 A   "
            "Messlinie 0,00 R   B = 0,692 mT",
            "koaxring-feldstaerke-abstand-1,00-messlinie-0,00.png",
            {{"Größe", "Wert", "Einheit"},
             {"Radius R", "20", "cm"},
             {"Windungszahl n", "154", ""},
             {"Stromstärke I", "1", "A"},
             {"Abstand der Spulen", "1,00", "R"},
             {"Abstand der Messlinie von der Achse", "0,00", "R"},
             {"Flussdichte zwischen den Spulen (x=0)", "0,692", "mT"}}},
        // An Arabic decimal separator stays in the texts, a comma in the name.
        SettingsTableCase{
            "StrengthEveryReadoutSlider",
            StrengthSettings({0, 10, 5, 400, 500}),
            "\u066b",
            "Feldstärke   Abstand der Spulen 0\u066b00 R   R = 5 cm   n = 400   I = 5 A   "
            "Messlinie 0\u066b90 R   B = 200\u066b710 mT",
            "koaxring-feldstaerke-abstand-0,00-messlinie-0,90.png",
            {{"Größe", "Wert", "Einheit"},
             {"Radius R", "5", "cm"},
             {"Windungszahl n", "400", ""},
             {"Stromstärke I", "5", "A"},
             {"Abstand der Spulen", "0\u066b00", "R"},
             {"Abstand der Messlinie von der Achse", "0\u066b90", "R"},
             {"Flussdichte zwischen den Spulen (x=0)", "200\u066b710", "mT"}}},
        // The coils group. The gradient's oracle is the closed form
        // G = 3 mu0 n I R^2 h / (R^2 + h^2)^(5/2), h = d / 2, worked out
        // beforehand: 4.1541944 mT/m for R = 0.2 m, n = 154, I = 1 A, d = R;
        // 645.57083 mT/m for R = 0.05 m, n = 400, I = 5 A, d = 1.73 R. On
        // the axis the field between coils with opposite currents is 0.
        SettingsTableCase{
            "FieldLinesOppositeWithArrows",
            Coils(FieldLineSettings(173, LineDensity::Medium), CurrentSense::Reverse, true),
            ",",
            "Feldlinien   Abstand der Spulen 1,73 R   Liniendichte mittel   Strom rechts "
            "gegensinnig   Richtungspfeile",
            "koaxring-abstand-1,73-mittel-gegensinnig-pfeile.png",
            {}},
        SettingsTableCase{
            "FieldLinesSameSenseWithArrows",
            Coils(FieldLineSettings(100, LineDensity::Low), CurrentSense::Forward, true),
            ",",
            "Feldlinien   Abstand der Spulen 1,00 R   Liniendichte niedrig   "
            "Richtungspfeile",
            "koaxring-abstand-1,00-niedrig-pfeile.png",
            {}},
        SettingsTableCase{
            "StrengthOpposite",
            Coils(StrengthSettings({}), CurrentSense::Reverse, false),
            ",",
            "Feldstärke   Abstand der Spulen 1,00 R   R = 20 cm   n = 154   I = 1 A   "
            "Messlinie 0,00 R   B = 0,000 mT   Strom rechts gegensinnig   G = 4,1542 mT/m",
            "koaxring-feldstaerke-abstand-1,00-messlinie-0,00-gegensinnig.png",
            {{"Größe", "Wert", "Einheit"},
             {"Radius R", "20", "cm"},
             {"Windungszahl n", "154", ""},
             {"Stromstärke I", "1", "A"},
             {"Abstand der Spulen", "1,00", "R"},
             {"Abstand der Messlinie von der Achse", "0,00", "R"},
             {"Flussdichte zwischen den Spulen (x=0)", "0,000", "mT"},
             {"Strom in der rechten Spule", "gegensinnig", ""},
             {"Feldgradient in der Mitte (x=0)", "4,15419", "mT/m"}}},
        SettingsTableCase{
            "StrengthOppositeMostUniformWithAPoint",
            Coils(StrengthSettings({173, 102, 5, 400, 500}), CurrentSense::Reverse, true),
            ".",
            "Feldstärke   Abstand der Spulen 1.73 R   R = 5 cm   n = 400   I = 5 A   "
            "Messlinie 0.00 R   B = 0.000 mT   Strom rechts gegensinnig   Richtungspfeile   "
            "G = 645.57 mT/m",
            "koaxring-feldstaerke-abstand-1.73-messlinie-0.00-gegensinnig-pfeile.png",
            {{"Größe", "Wert", "Einheit"},
             {"Radius R", "5", "cm"},
             {"Windungszahl n", "400", ""},
             {"Stromstärke I", "5", "A"},
             {"Abstand der Spulen", "1.73", "R"},
             {"Abstand der Messlinie von der Achse", "0.00", "R"},
             {"Flussdichte zwischen den Spulen (x=0)", "0.000", "mT"},
             {"Strom in der rechten Spule", "gegensinnig", ""},
             {"Feldgradient in der Mitte (x=0)", "645.571", "mT/m"}}},
        // Each named where it acts: the fixed scale only on the strength
        // view's axes, the labels, the homogeneity lines and the coil
        // pictures not in the tube view. The 1 % region of the Helmholtz pair
        // by the exact field (elliptic integrals, worked out beforehand):
        // |x| < 0.3137 R along the axis, |y| < 0.3780 R across it.
        SettingsTableCase{"FieldLinesDisplayed",
                          Displayed(Settings{}),
                          ",",
                          "Feldlinien   Abstand der Spulen 1,00 R   Liniendichte mittel   Achsen "
                          "beschriftet   dicke Linien   Homogenitätsbereich   ohne Spulen",
                          "koaxring-abstand-1,00-mittel.png",
                          {}},
        SettingsTableCase{
            "StrengthDisplayed",
            Displayed(StrengthSettings({})),
            ",",
            "Feldstärke   Abstand der Spulen 1,00 R   R = 20 cm   n = 154   I = 1 A   "
            "Messlinie 0,00 R   B = 0,692 mT   Achsen beschriftet   feste Skala   dicke Linien   "
            "Homogenitätsbereich   ohne Spulen",
            "koaxring-feldstaerke-abstand-1,00-messlinie-0,00.png",
            {{"Größe", "Wert", "Einheit"},
             {"Radius R", "20", "cm"},
             {"Windungszahl n", "154", ""},
             {"Stromstärke I", "1", "A"},
             {"Abstand der Spulen", "1,00", "R"},
             {"Abstand der Messlinie von der Achse", "0,00", "R"},
             {"Flussdichte zwischen den Spulen (x=0)", "0,692", "mT"},
             {"1-%-Bereich (längs / quer)", "±0,31 / ±0,38", "R"}}},
        SettingsTableCase{"TubeDisplayed",
                          TubeView(Displayed(Settings{})),
                          ",",
                          "Fadenstrahlrohr   Abstand der Spulen 1,00 R   R = 20 cm   n = 154   I = "
                          "1 A   B = 0,692 mT   dicke Linien   U = 100 V",
                          "koaxring-fadenstrahlrohr-abstand-1,00-spannung-100.png",
                          {}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace koax
