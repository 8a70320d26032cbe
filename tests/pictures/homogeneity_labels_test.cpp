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

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

using namespace koax;

namespace {

void NeedGuiApplication()
{
    if (QGuiApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "homogeneity_labels_test";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
}

// The distance in pixels from a rectangle of pixels to a point (0 inside).
double Distance(const QRect &box, QPointF p)
{
    const double dx = std::max({box.left() - p.x(), 0.0, p.x() - (box.right() + 1)});
    const double dy = std::max({box.top() - p.y(), 0.0, p.y() - (box.bottom() + 1)});
    return std::hypot(dx, dy);
}

double DistanceToLines(const QRect &box, const HomogeneityLevel &level, int axisRow)
{
    double nearest = std::numeric_limits<double>::infinity();
    for (const Contour &contour : level.contours)
        for (const PlanePoint &point : contour)
            nearest = std::min(
                nearest, Distance(box, QPointF(300 + 100 * point.x, axisRow - 100 * point.y)));
    return nearest;
}

} // namespace

// Outside the anonymous namespace, as GoogleTest's test classes derive from it.
struct HomogeneityLabelCase {
    int distance;
    int axisRow;
};

class HomogeneityLabels : public testing::TestWithParam<HomogeneityLabelCase>
{};

TEST_P(HomogeneityLabels, EachBesideItsOwnLineAndApart)
{
    NeedGuiApplication();
    const HomogeneityLabelCase param = GetParam();
    const std::array<double, 3> levels{0.01, 0.05, 0.10};
    const std::vector<HomogeneityLevel> lines =
        HomogeneityContours(DrawnCoilPair(param.distance), levels);
    const std::vector<HomogeneityLabel> labels =
        PlaceHomogeneityLabels(lines, {Background::White, 2, param.axisRow}, UiFont(11, false));

    std::size_t withLines = 0;
    for (const HomogeneityLevel &level : lines)
        withLines += level.contours.empty() ? 0 : 1;
    ASSERT_EQ(labels.size(), withLines);
    const std::array<const char *, 3> texts{"1 %", "5 %", "10 %"};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const HomogeneityLabel &label = labels[i];
        SCOPED_TRACE(label.text.toStdString());
        EXPECT_EQ(label.text.toStdString(), texts[label.level]);
        EXPECT_TRUE(QRect(0, 0, AreaSize, AreaSize).contains(label.box));
        // Tall enough for its letters, and at most a few pixels off its line.
        EXPECT_GE(label.box.height(), 12);
        EXPECT_LE(DistanceToLines(label.box, lines[label.level], param.axisRow), 4.0);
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
                             return "d" + std::to_string(info.param.distance) + "_row" +
                                    std::to_string(info.param.axisRow);
                         });
