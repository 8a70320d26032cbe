// SPDX-License-Identifier: MIT
// The colour map's pixels: the scale's colours against literal RGB values of
// the published viridis table, at points whose |B| is known in closed form,
// on either scale, alone and under lines; what the composed picture takes
// from the area and what from the map.

#include "pictures/colour_map.h"

#include "field/coil_pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace koax {
namespace {

// 8-bit channels of the table's entries, each rounded from the published
// fractions.
constexpr QRgb FirstColour = 0xff440154; // entry 0: 0.267004, 0.004874, 0.329415
constexpr QRgb LastColour = 0xfffde725;  // entry 255: 0.993248, 0.906157, 0.143936
constexpr QRgb Entry181 = 0xff48c16e;    // 0.281477, 0.755203, 0.432552
constexpr QRgb Entry88 = 0xff2f6b8e;     // 0.185556, 0.418570, 0.556753

SliderPositions MapStart(CurrentSense right = CurrentSense::Forward)
{
    SliderPositions s;
    s.rightCoil = right;
    return s;
}

// The Helmholtz pair's centre field at the start values, (4/5)^(3/2) mu0 n I
// / R = 0,692366 mT: on the logarithmic scale 0,001 ... 10 mT it lies at
// (log10 0,692366 + 3) / 4 = 0,7100 of the range, entry 181; on the linear
// scale 0 ... 2 mT at 0,3462, entry 88.
TEST(ColourMap, ScaleEndsFollowTheCoilsSet)
{
    const ColourScale log = ColourScaleFor(MapStart(), ColourScaleKind::Logarithmic);
    EXPECT_DOUBLE_EQ(log.low, 0.001);
    EXPECT_DOUBLE_EQ(log.high, 10);
    const ColourScale linear = ColourScaleFor(MapStart(), ColourScaleKind::Linear);
    EXPECT_EQ(linear.low, 0);
    EXPECT_DOUBLE_EQ(linear.high, 2);
    // Neither the distance nor the right coil's sense moves the ends.
    SliderPositions moved = MapStart(CurrentSense::Reverse);
    moved.distance = 331;
    EXPECT_EQ(ColourScaleFor(moved, ColourScaleKind::Logarithmic).high, log.high);
    // 400 turns and 5 A at 5 cm: B0 = 36,0 mT, so 0,1 ... 1000 mT and 0 ... 100 mT.
    const SliderPositions strong{100, 102, 5, 400, 500};
    EXPECT_DOUBLE_EQ(ColourScaleFor(strong, ColourScaleKind::Logarithmic).low, 0.1);
    EXPECT_DOUBLE_EQ(ColourScaleFor(strong, ColourScaleKind::Logarithmic).high, 1000);
    EXPECT_DOUBLE_EQ(ColourScaleFor(strong, ColourScaleKind::Linear).high, 100);
    const std::vector<double> ticks = log.ticks();
    ASSERT_EQ(ticks.size(), 5u);
    EXPECT_EQ(ColourScaleLabel(ticks[0], ","), QStringLiteral("0,001"));
    EXPECT_EQ(ColourScaleLabel(ticks[3], ","), QStringLiteral("1"));
    EXPECT_EQ(ColourScaleLabel(linear.ticks()[1], ","), QStringLiteral("0,5"));
}

struct MapPixelCase {
    const char *name;
    CurrentSense right;
    ColourScaleKind kind;
    ColourMapLook look;
    int column, row;
    QRgb expected;
};

void PrintTo(const MapPixelCase &c, std::ostream *os)
{
    *os << c.name;
}

class ColourMapPixels : public testing::TestWithParam<MapPixelCase>
{};

TEST_P(ColourMapPixels, HaveTheScalesColour)
{
    const MapPixelCase c = GetParam();
    const SliderPositions s = MapStart(c.right);
    const FieldMap map = ComputeFieldMap(s, 2);
    QImage image;
    PaintColourMapImage(image, map, ColourScaleFor(s, c.kind), c.look, 2);
    EXPECT_EQ(image.pixel(c.column, c.row), c.expected);
}

constexpr ColourMapLook LookAlone{true, Background::White};
constexpr ColourMapLook LookOnWhite{false, Background::White};
constexpr ColourMapLook LookOnBlack{false, Background::Black};

// Under lines three fifths of the colour and two fifths of the background:
// entry 181 (72, 193, 110) on white (145, 218, 168), on black (43, 116, 66);
// entry 0 (68, 1, 84) on white (143, 103, 152).
INSTANTIATE_TEST_SUITE_P(
    Points, ColourMapPixels,
    testing::Values(MapPixelCase{"CentreLogarithmic", CurrentSense::Forward,
                                 ColourScaleKind::Logarithmic, LookAlone, 300, 300, Entry181},
                    MapPixelCase{"CentreLinear", CurrentSense::Forward, ColourScaleKind::Linear,
                                 LookAlone, 300, 300, Entry88},
                    MapPixelCase{"CentreUnderLinesOnWhite", CurrentSense::Forward,
                                 ColourScaleKind::Logarithmic, LookOnWhite, 300, 300, 0xff91daa8},
                    MapPixelCase{"CentreUnderLinesOnBlack", CurrentSense::Forward,
                                 ColourScaleKind::Logarithmic, LookOnBlack, 300, 300, 0xff2b7442},
                    // With opposite currents the field vanishes at the centre: below the
                    // scale, its first colour.
                    MapPixelCase{"GradientCentre", CurrentSense::Reverse,
                                 ColourScaleKind::Logarithmic, LookAlone, 300, 300, FirstColour},
                    MapPixelCase{"GradientCentreUnderLines", CurrentSense::Reverse,
                                 ColourScaleKind::Linear, LookOnWhite, 300, 300, 0xff8f6798},
                    // One pixel beside the left coil's upper wire (column 250, row 200):
                    // far above 10 mT, the last colour.
                    MapPixelCase{"BesideTheWire", CurrentSense::Forward,
                                 ColourScaleKind::Logarithmic, LookAlone, 251, 200, LastColour},
                    MapPixelCase{"BesideTheWireOpposite", CurrentSense::Reverse,
                                 ColourScaleKind::Linear, LookAlone, 349, 401, LastColour}),
    [](const testing::TestParamInfo<MapPixelCase> &info) { return std::string(info.param.name); });

// Under lines the picture shows the area's drawn pixels and its coil
// pictures, elsewhere the map; the map alone hides the lines but not the
// coils.
TEST(ColourMap, ComposedPictureKeepsLinesAndCoils)
{
    DrawingArea area;
    const CoilPictureEdges edges = CoilPictureLeftEdges(100);
    area.placeCoilPictures(edges.left, edges.right);
    area.setPixel(100, 100, Black);
    const QRgb grey = 0xff606060;
    area.setPixel(120, 500, grey);
    QImage map(AreaSize, AreaSize, QImage::Format_RGB32);
    map.fill(Entry181);
    QImage shown;
    ComposeOverColourMap(shown, area, map, false, QRect(0, 0, AreaSize, AreaSize));
    EXPECT_EQ(shown.pixel(100, 100), Black);
    EXPECT_EQ(shown.pixel(120, 500), grey);
    EXPECT_EQ(shown.pixel(101, 100), Entry181);
    // The coil picture's middle column, 4 left of its left edge's number.
    const int coil = edges.left - CoilPictureEdgeOffset + CoilPictureWidth / 2;
    for (const int row : {CoilPictureRow, 300, CoilPictureRow + CoilPictureHeight - 1})
        EXPECT_EQ(shown.pixel(coil, row), area.pixel(coil, row)) << row;
    EXPECT_EQ(shown.pixel(coil, CoilPictureRow - 1), Entry181);

    ComposeOverColourMap(shown, area, map, true, QRect(0, 0, AreaSize, AreaSize));
    EXPECT_EQ(shown.pixel(100, 100), Entry181);
    EXPECT_EQ(shown.pixel(coil, 300), area.pixel(coil, 300));

    // On black the black background is what the map shows through.
    area.setBackground(Background::Black);
    area.setPixel(100, 100, White);
    ComposeOverColourMap(shown, area, map, false, QRect(0, 0, AreaSize, AreaSize));
    EXPECT_EQ(shown.pixel(100, 100), White);
    EXPECT_EQ(shown.pixel(100, 101), Entry181);
}

// The map's pixels do not depend on the threads that paint them.
TEST(ColourMap, PixelsAreTheSameOnAnyNumberOfThreads)
{
    const SliderPositions s = MapStart(CurrentSense::Reverse);
    const FieldMap map = ComputeFieldMap(s, 1);
    const ColourScale scale = ColourScaleFor(s, ColourScaleKind::Logarithmic);
    QImage one, two, eight;
    PaintColourMapImage(one, map, scale, LookOnWhite, 1);
    PaintColourMapImage(two, map, scale, LookOnWhite, 2);
    PaintColourMapImage(eight, map, scale, LookOnWhite, 8);
    EXPECT_EQ(one, two);
    EXPECT_EQ(one, eight);
}

} // namespace
} // namespace koax
