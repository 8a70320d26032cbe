// SPDX-License-Identifier: MIT
// The labels of the homogeneity lines: for a range of coil distances, in both
// views, every level with lines has its label, the plates lie inside the area
// and apart, and each touches its own line, measured from the lines' points.

#include "field/coil_pair.h"
#include "field/homogeneity.h"
#include "field/pixel_scale.h"
#include "pictures/homogeneity_lines.h"
#include "pictures/homogeneity_style.h"
#include "pictures/picture_font.h"
#include "pictures/strength_labels.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

using namespace koax;

namespace {

// Builds one offscreen QGuiApplication per process, on the first call that finds none. Qt's fonts
// and font metrics need the application object, so each test here calls this before it touches a
// font.
void NeedGuiApplication()
{
    // An application that already exists is kept, since Qt allows only one at a time.
    if (QGuiApplication::instance())
        return;
    // QGuiApplication keeps a reference to argc and the argv pointers for its whole life, so they
    // are static like the application itself. Plain locals would dangle once this function
    // returns.
    static int argc = 1;
    static char name[] = "homogeneity_labels_test";
    static char *argv[] = {name, nullptr};
    // Must come before the constructor below, which reads the variable to choose its platform
    // plugin; this way the tests run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
}

// The distance in pixels from a rectangle of pixels to a point (0 inside).
double Distance(const QRect &box, QPointF p)
{
    // QRect::right() is the last column inside the box, so the outer edge is right() + 1. A box
    // with left 10 and width 5 has right() 14 and its edge at 15; a point at x = 18 then gives dx
    // = 3. Between the edges both differences are negative or zero and the 0.0 wins.
    const double dx = std::max({box.left() - p.x(), 0.0, p.x() - (box.right() + 1)});
    const double dy = std::max({box.top() - p.y(), 0.0, p.y() - (box.bottom() + 1)});
    return std::hypot(dx, dy);
}

// Looks at the contour points only, not at the segments between them. Since those points lie on
// the line, the result can overstate the distance to the drawn line but not understate it, which
// keeps an upper limit on it strict.
double DistanceToLines(const QRect &box, const HomogeneityLevel &level, int axisRow)
{
    double nearest = std::numeric_limits<double>::infinity();
    for (const Contour &contour : level.contours)
        for (const PlanePoint &point : contour)
            nearest = std::min(
                nearest, Distance(box, QPointF(300 + 100 * point.x, axisRow - 100 * point.y)));
    // Stays infinite for a level without points, so an upper limit checked against it fails
    // instead of passing unnoticed.
    return nearest;
}

} // namespace

// Outside the anonymous namespace, as GoogleTest's test classes derive from it.
struct HomogeneityLabelCase {
    int distance;
    // The picture row where the plane's y is 0; rows grow downwards, so a point with y = 0.5 lies
    // 50 pixels above it.
    int axisRow;
};

class HomogeneityLabels : public testing::TestWithParam<HomogeneityLabelCase>
{};

// Computes the contours, places their labels and then checks each label against the contour
// points, not against positions reported by the placement.
TEST_P(HomogeneityLabels, EachBesideItsOwnLineAndApart)
{
    NeedGuiApplication();
    const HomogeneityLabelCase param = GetParam();
    // The order matters: a label's level is an index into the lines made from this array, and the
    // expected texts below follow the same order.
    const std::array<double, 3> levels{0.01, 0.05, 0.10};
    const std::vector<HomogeneityLevel> lines =
        HomogeneityContours(DrawnCoilPair(param.distance), levels);
    const std::vector<HomogeneityLabel> labels =
        PlaceHomogeneityLabels(lines, {Background::White, 2, param.axisRow}, UiFont(11, false));

    // A level whose contours are empty must get no label, so the expected number is counted from
    // the lines and not fixed at three.
    std::size_t withLines = 0;
    for (const HomogeneityLevel &level : lines)
        withLines += level.contours.empty() ? 0 : 1;
    ASSERT_EQ(labels.size(), withLines);
    const std::array<const char *, 3> texts{"1 %", "5 %", "10 %"};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const HomogeneityLabel &label = labels[i];
        SCOPED_TRACE(label.text.toStdString());
        // Indexed by label.level, not by i: if the first level had no lines, labels[0] would
        // belong to level 1 and have to read "5 %".
        EXPECT_EQ(label.text.toStdString(), texts[label.level]);
        EXPECT_TRUE(QRect(0, 0, AreaSize, AreaSize).contains(label.box));
        // Tall enough for its letters, and at most a few pixels off its line.
        EXPECT_GE(label.box.height(), 12);
        EXPECT_LE(DistanceToLines(label.box, lines[label.level], param.axisRow), 4.0);
        // Starting at i + 1 tests each pair once, as overlap is symmetric. Boxes that merely
        // adjoin share no pixel and pass.
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(label.box.intersects(labels[j].box)) << labels[j].text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Distances, HomogeneityLabels,
                         testing::Values(HomogeneityLabelCase{100, FieldLineAxisRow},
                                         HomogeneityLabelCase{100, StrengthAxisRow},
                                         HomogeneityLabelCase{0, FieldLineAxisRow},
                                         HomogeneityLabelCase{60, StrengthAxisRow},
                                         HomogeneityLabelCase{140, FieldLineAxisRow},
                                         HomogeneityLabelCase{200, FieldLineAxisRow},
                                         HomogeneityLabelCase{400, FieldLineAxisRow}),
                         [](const auto &info) {
                             // The row is part of the name because distance 100 occurs with both
                             // axis rows, and GoogleTest requires unique names within a suite.
                             return "d" + std::to_string(info.param.distance) + "_row" +
                                    std::to_string(info.param.axisRow);
                         });

// Each label nearer to its own line than to any other, and on no other line;
// and where the strength view's axes are labelled, no line under a tick number:
// the numbers look exactly as they do without the lines. The lines are the
// contour points of field/homogeneity; the numbers' boxes are measured here
// from the tick rows and the letters' widths.
struct LabelClearanceCase {
    int distance;
    bool strengthView;
    bool axisLabels;
    // Takes effect only together with axisLabels in the clearance test, where the strength labels
    // are otherwise not made at all.
    bool fixedScale;
    bool black;
};

class HomogeneityLabelClearance : public testing::TestWithParam<LabelClearanceCase>
{};

namespace {

// The distance from the box to the nearest point of the lines, with a point
// halfway along each segment, so that a line crossing the box counts as 0.
double DistanceToLine(const QRect &box, const std::vector<Contour> &contours, int axisRow)
{
    double nearest = std::numeric_limits<double>::infinity();
    const auto pixel = [axisRow](PlanePoint p) {
        return QPointF(300 + 100 * p.x, axisRow - 100 * p.y);
    };
    for (const Contour &contour : contours)
        for (std::size_t k = 0; k < contour.size(); ++k) {
            const QPointF a = pixel(contour[k]);
            // The last point is paired with itself, so a contour of a single point still counts,
            // and no segment is added from the end back to the start.
            const QPointF b = k + 1 < contour.size() ? pixel(contour[k + 1]) : a;
            // Samples both ends and the quarter points: a segment from x = 0 to x = 8 is measured
            // at 0, 2, 4, 6 and 8.
            for (int s = 0; s <= 4; ++s)
                nearest = std::min(nearest, Distance(box, a + (b - a) * (s / 4.0)));
        }
    return nearest;
}

} // namespace

// Places the labels with or without the tick numbers' boxes to avoid, then compares each label's
// distance to its own line with its distance to the lines of the other levels.
TEST_P(HomogeneityLabelClearance, BesideItsOwnLine)
{
    NeedGuiApplication();
    const LabelClearanceCase param = GetParam();
    const int axisRow = param.strengthView ? StrengthAxisRow : FieldLineAxisRow;
    const std::array<double, 3> levels{0.01, 0.05, 0.10};
    const std::vector<HomogeneityLevel> lines =
        HomogeneityContours(DrawnCoilPair(param.distance), levels);
    const Background background = param.black ? Background::Black : Background::White;
    const QFont numbersFont = UiFont(13, false);

    StrengthLabels strength;
    // Stays empty when the axes are not labelled, so the placement then has no boxes to avoid.
    std::vector<QRect> keepClear;
    if (param.axisLabels) {
        StrengthLabelSettings settings;
        settings.sliders.distance = param.distance;
        settings.fixedScale = param.fixedScale;
        settings.background = background;
        strength = MakeStrengthLabels(settings);
        // Measured with the font passed here, so it has to be the one the numbers are painted with
        // for the boxes to fit them.
        keepClear = StrengthLabelTextBoxes(strength, numbersFont);
    }
    const HomogeneityLook look{background, 1, axisRow, keepClear};
    const std::vector<HomogeneityLabel> labels =
        PlaceHomogeneityLabels(lines, look, UiFont(11, false));

    std::size_t withLines = 0;
    for (const HomogeneityLevel &level : lines)
        withLines += level.contours.empty() ? 0 : 1;
    ASSERT_EQ(labels.size(), withLines);
    for (const HomogeneityLabel &label : labels) {
        SCOPED_TRACE(label.text.toStdString());
        const double own = DistanceToLine(label.box, lines[label.level].contours, axisRow);
        EXPECT_LE(own, 4.0);
        for (std::size_t j = 0; j < lines.size(); ++j) {
            // Levels without lines are skipped, as there is nothing to measure; their distance
            // would be infinite.
            if (j == label.level || lines[j].contours.empty())
                continue;
            const double other = DistanceToLine(label.box, lines[j].contours, axisRow);
            EXPECT_GT(other, 0.0) << "on the line of level " << j;
            // Strictly nearer: a plate 2 pixels from both lines fails, because a reader could not
            // tell which one it names.
            EXPECT_LT(own, other) << "nearer to the line of level " << j;
        }
    }
}

class TickNumbersClear : public testing::TestWithParam<LabelClearanceCase>
{};

// Paints the strength labels alone, copies that image, paints the homogeneity lines over the copy
// and requires identical pixels inside every number's box. The axis row is always the strength
// view's, so the case's strengthView and axisLabels only shape its name.
TEST_P(TickNumbersClear, NoLineUnderATickNumber)
{
    NeedGuiApplication();
    const LabelClearanceCase param = GetParam();
    const int axisRow = StrengthAxisRow;
    const std::array<double, 3> levels{0.01, 0.05, 0.10};
    const std::vector<HomogeneityLevel> lines =
        HomogeneityContours(DrawnCoilPair(param.distance), levels);
    const Background background = param.black ? Background::Black : Background::White;
    const QFont numbersFont = UiFont(13, false);
    StrengthLabelSettings settings;
    settings.sliders.distance = param.distance;
    settings.fixedScale = param.fixedScale;
    settings.background = background;
    const StrengthLabels strength = MakeStrengthLabels(settings);
    const HomogeneityLook look{background, 1, axisRow,
                               StrengthLabelTextBoxes(strength, numbersFont)};
    // The tick numbers' boxes: right-aligned 8 pixels left of the scale line
    // at the centre column, centred on the tick's row, with their rim.
    const QFontMetrics metrics(numbersFont);
    std::vector<QRect> numbers;
    for (const std::vector<TickLabel> *ticks : {&strength.ticks, &strength.ticksBelow})
        for (const TickLabel &tick : *ticks) {
            const int width = metrics.horizontalAdvance(tick.text);
            // For a text 20 wide, a font height of 16 and a tick at row 203, the box starts at
            // column 271 and row 194 and measures 22 by 18, covering columns 271 to 292 and rows
            // 194 to 211.
            numbers.emplace_back(300 - 8 - width - 1, tick.row - metrics.height() / 2 - 1,
                                 width + 2, metrics.height() + 2);
        }
    // Without any boxes the pixel comparison below would pass without comparing anything.
    ASSERT_FALSE(numbers.empty());
    // Whether the lines, as the field gives them, reach any number at all:
    // where they do, the case shows that they are cut there.
    bool reached = false;
    // Uses the contours as computed, before any painting, so a distance of 0 means an uncut line
    // would run through the number.
    for (const QRect &box : numbers)
        for (const HomogeneityLevel &level : lines)
            reached = reached || DistanceToLine(box, level.contours, axisRow) == 0;
    // Required only at this distance; at the others the lines may miss the numbers, and the pixel
    // comparison holds either way.
    if (param.distance == 100) {
        EXPECT_TRUE(reached) << "at d = R the lines cross the numbers";
    }

    const QColor ground = param.black ? QColor(Qt::black) : QColor(Qt::white);
    QImage alone(AreaSize, AreaSize, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so it is filled before anything is painted on it.
    alone.fill(ground);
    {
        // The inner scope ends the painter before the image is copied below.
        QPainter painter(&alone);
        PaintStrengthLabels(painter, strength, numbersFont);
    }
    // The copy shares its pixels until the second painter writes to it and then detaches, so the
    // reference image stays unchanged.
    QImage over = alone;
    {
        QPainter painter(&over);
        PaintHomogeneityLines(painter, lines, look, UiFont(11, false));
    }
    // A box may reach past the picture's edge, where QImage::pixel has no valid result, so only
    // positions inside the area are compared.
    for (const QRect &box : numbers)
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (QRect(0, 0, AreaSize, AreaSize).contains(x, y)) {
                    ASSERT_EQ(over.pixel(x, y), alone.pixel(x, y))
                        << "a line over the number at (" << x << ", " << y << ")";
                }
}

// Joins the distance with a suffix for each flag: {100, true, true, true, true} becomes
// "d100_strength_labels_fixed_black". Cases that differ in any field get different names, and only
// letters, digits and underscores appear, as GoogleTest demands.
std::string CaseName(const testing::TestParamInfo<LabelClearanceCase> &info)
{
    const LabelClearanceCase &c = info.param;
    return "d" + std::to_string(c.distance) + (c.strengthView ? "_strength" : "_lines") +
           (c.axisLabels ? "_labels" : "") + (c.fixedScale ? "_fixed" : "") +
           (c.black ? "_black" : "");
}

// Distance 100 runs through both views, with and without axis labels, on both scales and on a
// black ground; the other distances vary the shape of the lines.
INSTANTIATE_TEST_SUITE_P(DistancesAndViews, HomogeneityLabelClearance,
                         testing::Values(LabelClearanceCase{100, false, false, false, false},
                                         LabelClearanceCase{100, true, false, false, false},
                                         LabelClearanceCase{100, true, true, false, false},
                                         LabelClearanceCase{100, true, true, true, false},
                                         LabelClearanceCase{100, true, true, true, true},
                                         LabelClearanceCase{0, false, false, false, false},
                                         LabelClearanceCase{0, true, true, false, false},
                                         LabelClearanceCase{200, true, true, false, false},
                                         LabelClearanceCase{60, true, true, false, true},
                                         LabelClearanceCase{60, true, true, true, false},
                                         LabelClearanceCase{140, false, false, false, true},
                                         LabelClearanceCase{140, true, true, true, false},
                                         LabelClearanceCase{200, false, false, false, false},
                                         LabelClearanceCase{400, false, false, false, false},
                                         LabelClearanceCase{400, true, true, true, false}),
                         CaseName);

// The three cases at distance 100 are the ones that must show lines reaching the numbers, on
// either scale and on both grounds.
INSTANTIATE_TEST_SUITE_P(DistancesAndScales, TickNumbersClear,
                         testing::Values(LabelClearanceCase{100, true, true, false, false},
                                         LabelClearanceCase{100, true, true, true, false},
                                         LabelClearanceCase{100, true, true, true, true},
                                         LabelClearanceCase{0, true, true, false, false},
                                         LabelClearanceCase{60, true, true, false, true},
                                         LabelClearanceCase{140, true, true, true, false},
                                         LabelClearanceCase{200, true, true, false, false},
                                         LabelClearanceCase{400, true, true, true, false}),
                         CaseName);
