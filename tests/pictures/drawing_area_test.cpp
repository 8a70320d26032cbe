// SPDX-License-Identifier: MIT
#include "pictures/drawing_area.h"

#include "field/coil_pair.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

namespace koax {
namespace {

// Compares a DrawingArea's image, record and changed rectangle with expected values, mostly pixel
// by pixel. CoilPattern is the reference for the coil picture: CoilPixel looks a colour up in it,
// and ExpectCoilAt uses that to check a whole block inside an area. The line tests work by
// difference instead: they keep a copy of the image, draw, and compare the set of changed pixels
// with a list written out by hand. Tests build their own areas, so no drawing carries over from
// one test to another.
constexpr QRgb DarkGrey = 0xff747474;  // (116, 116, 116)
constexpr QRgb Red = 0xffd30101;       // (211, 1, 1)
constexpr QRgb LightGrey = 0xffa7a7a7; // (167, 167, 167)
constexpr QRgb BrightRed = 0xffff3535; // (255, 53, 53)

// The coil picture by rows: the colour of the even and of the odd columns.
struct CoilRows {
    // Both rows are inclusive, so a single row has first equal to last.
    int first, last;
    QRgb even, odd;
};
// The row ranges must join without gaps from 0 to 207, because CoilPixel reports a failure for a
// row that none of them covers. The long run 7 ... 200 is the body; the seven rows at either end
// alternate between plain and striped.
const std::vector<CoilRows> CoilPattern = {
    {0, 0, DarkGrey, DarkGrey},     {1, 1, DarkGrey, Red},          {2, 2, DarkGrey, DarkGrey},
    {3, 3, DarkGrey, Red},          {4, 4, DarkGrey, DarkGrey},     {5, 5, DarkGrey, Red},
    {6, 6, DarkGrey, DarkGrey},     {7, 200, LightGrey, BrightRed}, {201, 201, DarkGrey, DarkGrey},
    {202, 202, DarkGrey, Red},      {203, 203, DarkGrey, DarkGrey}, {204, 204, DarkGrey, Red},
    {205, 205, DarkGrey, DarkGrey}, {206, 206, DarkGrey, Red},      {207, 207, DarkGrey, DarkGrey},
};

// Takes the first range that holds the row, then chooses by the parity of the column counted
// within the picture, not within the area. Column 8 of row 102 falls in 7 ... 200 and is even, so
// it is LightGrey.
QRgb CoilPixel(int column, int row)
{
    for (const CoilRows &rows : CoilPattern)
        if (row >= rows.first && row <= rows.last)
            return column % 2 == 0 ? rows.even : rows.odd;
    // ADD_FAILURE records the failure and goes on; the fatal gtest macros return without a value
    // and so cannot be used in a function that returns a colour.
    ADD_FAILURE() << "row " << row << " outside the coil picture";
    return 0;
}

// Checks that the 9 x 208 block with the given window left edge shows the coil.
void ExpectCoilAt(const DrawingArea &area, int leftEdge)
{
    // Despite its name the edge is the last column of the block: edge 254 covers columns 246 ...
    // 254, and the rows are 198 ... 405. A mismatch leaves only this helper, so the calling test
    // carries on with its next check.
    for (int row = 0; row < CoilPictureHeight; ++row)
        for (int column = 0; column < CoilPictureWidth; ++column)
            ASSERT_EQ(area.pixel(leftEdge - 8 + column, 198 + row), CoilPixel(column, row))
                << "edge " << leftEdge << ", picture pixel (" << column << ", " << row << ")";
}

TEST(CoilPicture, NineByTwoHundredEightPixelsRowByRow)
{
    const QImage &picture = DrawingArea::coilPicture();
    // The size has to be settled first, since the loops below read every pixel up to (8, 207).
    ASSERT_EQ(picture.size(), QSize(9, 208));
    for (int row = 0; row < 208; ++row)
        for (int column = 0; column < 9; ++column)
            ASSERT_EQ(picture.pixel(column, row), CoilPixel(column, row))
                << "(" << column << ", " << row << ")";
}

TEST(DrawingArea, StartsWhiteWithTheCoilsOfTheStartDistance)
{
    DrawingArea area;
    EXPECT_EQ(area.image().size(), QSize(600, 600));
    EXPECT_EQ(area.image().format(), QImage::Format_RGB32);
    EXPECT_EQ(area.background(), Background::White);
    // Edges 254 and 354 put the middle columns at 250 and 350, which is 50 pixels either side of
    // column 300, a distance of 100.
    ExpectCoilAt(area, 254);
    ExpectCoilAt(area, 354);
    // Just outside the pictures: columns 245 and 255, rows 197 and 406.
    for (const auto &[column, row] : std::vector<std::pair<int, int>>{{245, 300},
                                                                      {255, 300},
                                                                      {250, 197},
                                                                      {250, 406},
                                                                      {345, 198},
                                                                      {355, 405},
                                                                      {0, 0},
                                                                      {599, 599}})
        EXPECT_EQ(area.pixel(column, row), White) << column << ", " << row;
}

// The parameter is the coil distance in pixels; the test derives both edges from it.
class CoilPicturePlacement : public testing::TestWithParam<int>
{};

TEST_P(CoilPicturePlacement, PicturesSitAtTheLeftEdgesOfTheGeometry)
{
    const int pd = GetParam();
    const CoilPictureEdges edges = CoilPictureLeftEdges(pd);
    DrawingArea area;
    area.placeCoilPictures(edges.left, edges.right);
    EXPECT_EQ(area.leftPictureEdge(), edges.left);
    EXPECT_EQ(area.rightPictureEdge(), edges.right);
    ExpectCoilAt(area, edges.left);
    ExpectCoilAt(area, edges.right);
    // The picture's middle column is the coil centre, 300 -/+ P_d / 2 (rounded).
    EXPECT_NEAR(edges.left - 8 + 4, 300 - pd / 2.0, 0.5);
    // The tolerance of 0.5 admits either rounding of an odd distance: for 1 the exact right centre
    // is 300.5, so 300 and 301 both pass.
    EXPECT_NEAR(edges.right - 8 + 4, 300 + pd / 2.0, 0.5);
    // The start places show the background again, outside the new pictures.
    const auto onPicture = [](int column, int edge) {
        // Mirrors the column range of ExpectCoilAt: nine columns ending at the edge, both ends
        // included.
        return column >= edge - 8 && column <= edge;
    };
    // These are the outermost columns of the two start pictures, so a leftover at either side
    // would show. At distance 100 the new pictures cover all four and nothing is checked here; at
    // 400 they lie at 96 ... 104 and 496 ... 504, and all four are checked.
    for (int column : {246, 254, 346, 354})
        if (!onPicture(column, edges.left) && !onPicture(column, edges.right)) {
            EXPECT_EQ(area.pixel(column, 300), White) << column;
        }
    // Only the outer sides are probed, because the inner ones may lie under the other picture. At
    // distance 0 both edges are 304, and columns 295 and 305 must be white.
    EXPECT_EQ(area.pixel(edges.left - 9, 300), White);
    EXPECT_EQ(area.pixel(edges.right + 1, 300), White);
}

// Even and odd positions, overlapping pictures, and one of the eleven positions
// where the extended-precision error decides the edge.
INSTANTIATE_TEST_SUITE_P(Distances, CoilPicturePlacement, testing::Values(0, 1, 3, 100, 287, 400),
                         [](const auto &info) { return "Pd" + std::to_string(info.param); });

TEST(DrawingArea, MovingTheCoilsRepaintsOnlyTheirOldAndNewPlaces)
{
    DrawingArea area;
    area.setPixel(10, 10, Gray);
    area.setPixel(250, 300, Gray); // on the left coil at its start place
    area.setPixel(104, 300, Gray); // where the left coil goes at P_d = 400
    area.placeCoilPictures(104, 504);
    EXPECT_EQ(area.pixel(10, 10), Gray);
    // The old place gets the plain background, so what was drawn over the coil there is lost too.
    EXPECT_EQ(area.pixel(250, 300), White);
    // Row 300 is picture row 300 - 198 = 102, and column 104 is picture column 8. The new picture
    // must cover the grey pixel drawn there before.
    EXPECT_EQ(area.pixel(104, 300), CoilPixel(8, 102));
    ExpectCoilAt(area, 104);
    ExpectCoilAt(area, 504);
}

TEST(DrawingArea, RefreshAndBackgroundSwitchEraseTheDrawing)
{
    DrawingArea area;
    // This copy already holds the coil pictures at their start places, so comparing with it also
    // proves that they are repainted.
    const QImage blank = area.image();
    area.setPixel(20, 30, Gray);
    // Lies on the left coil, so a refresh that cleared only the background around the coils would
    // fail.
    area.setPixel(250, 300, Gray);
    area.refresh();
    EXPECT_EQ(area.image(), blank);

    area.setPixel(20, 30, Gray);
    area.setBackground(Background::Black);
    EXPECT_EQ(area.background(), Background::Black);
    EXPECT_EQ(area.pixel(20, 30), Black);
    EXPECT_EQ(area.pixel(0, 0), Black);
    EXPECT_EQ(area.pixel(599, 599), Black);
    ExpectCoilAt(area, 254);
    ExpectCoilAt(area, 354);

    area.setPixel(20, 30, Gray);
    area.setBackground(Background::White);
    // Switching there and back must restore the first image exactly, without the pixel drawn while
    // the background was black.
    EXPECT_EQ(area.image(), blank);
}

// Hidden, the coil pictures leave the background (and a record without them)
// and do not show where they are placed; shown again, they sit at the edges
// last placed, as on an area that had them all along.
TEST(DrawingArea, HiddenCoilPicturesStayHiddenUntilShown)
{
    DrawingArea area;
    area.setPixel(20, 30, Gray);
    area.setCoilPicturesShown(false);
    EXPECT_FALSE(area.coilPicturesShown());
    EXPECT_FALSE(area.vectorRecord().coilPictures);
    QImage white(AreaSize, AreaSize, QImage::Format_RGB32);
    white.fill(White);
    // The whole image must be white, so hiding the coils also erases the pixel drawn at (20, 30).
    EXPECT_EQ(area.image(), white);
    area.placeCoilPictures(104, 504);
    EXPECT_EQ(area.image(), white);
    EXPECT_TRUE(area.vectorRecord().items.empty());
    area.setBackground(Background::Black);
    EXPECT_EQ(area.pixel(250, 300), Black);
    // Column 100 is inside the left picture's new place, 96 ... 104, so this shows that repainting
    // the background does not bring the hidden coils back.
    EXPECT_EQ(area.pixel(100, 300), Black);

    area.setCoilPicturesShown(true);
    EXPECT_TRUE(area.vectorRecord().coilPictures);
    // A second area that never hid its coils serves as the reference; it gets the same background
    // and edges.
    DrawingArea placed;
    placed.setBackground(Background::Black);
    placed.placeCoilPictures(104, 504);
    placed.refresh();
    EXPECT_EQ(area.image(), placed.image());
    ExpectCoilAt(area, 104);
    ExpectCoilAt(area, 504);
}

TEST(DrawingArea, SetPixelClipsOutsideColumnsAndRowsZeroTo599)
{
    struct Case {
        int column, row;
        bool visible;
    };
    for (const Case c :
         {Case{0, 0, true}, Case{599, 0, true}, Case{0, 599, true}, Case{599, 599, true},
          Case{600, 10, false}, Case{10, 600, false}, Case{-1, 10, false}, Case{10, -1, false},
          Case{600, 600, false}, Case{100000, -100000, false}}) {
        // A fresh area for each case keeps an earlier visible pixel from hiding a wrong one.
        DrawingArea area;
        const QImage blank = area.image();
        area.setPixel(c.column, c.row, 0x123456); // no alpha given: stored opaque
        if (c.visible) {
            EXPECT_EQ(area.pixel(c.column, c.row), 0xff123456) << c.column << ", " << c.row;
        } else {
            // The whole image is compared because a missing column check could put the pixel
            // elsewhere: in a row-by-row buffer, (600, 10) would land on (0, 11).
            EXPECT_EQ(area.image(), blank) << c.column << ", " << c.row;
        }
    }
}

// The pixels of one drawn line, with their colours.
using Pixel = std::tuple<int, int, QRgb>;

// Finds pixels by their colour before and after, so one repainted in its old colour goes
// unnoticed. Lines must therefore use colours that differ from what lies beneath them. Order and
// repeated painting do not show, since the result is a set.
std::set<Pixel> ChangedPixels(const DrawingArea &area, const QImage &before)
{
    std::set<Pixel> changed;
    for (int row = 0; row < 600; ++row)
        for (int column = 0; column < 600; ++column)
            if (area.pixel(column, row) != before.pixel(column, row))
                changed.insert({column, row, area.pixel(column, row)});
    return changed;
}

// Differs from white and from the four coil colours, so a line pixel counts as changed even on a
// coil, as where the area's diagonal crosses both pictures.
constexpr QRgb Pen = 0xffff0000;

// The main diagonal of the area, (0, 0) ... (599, 599).
std::set<Pixel> AreaDiagonal()
{
    std::set<Pixel> pixels;
    for (int k = 0; k < 600; ++k)
        pixels.insert({k, k, Pen});
    return pixels;
}
// Used for the gaps of dotted lines; as it is not white, a painted gap can be told from one left
// out.
constexpr QRgb Brush = 0xff0000ff;

struct LineCase {
    // Becomes part of the test's name, so it must be unique in the suite and made of letters,
    // digits or underscores.
    const char *name;
    std::vector<QPoint> polyline; // move to the first point, line to the others
    int width;
    PenStyle style;
    std::set<Pixel> pixels;
};

class Lines : public testing::TestWithParam<LineCase>
{};

TEST_P(Lines, DrawExactlyTheseClippedPixelsWithoutTheEndPoint)
{
    const LineCase &c = GetParam();
    DrawingArea area;
    // Taken before any drawing, so the coils already in the image do not count as changes.
    const QImage before = area.image();
    area.setPenColor(Pen);
    area.setBrushColor(Brush);
    area.setPenWidth(c.width);
    area.setPenStyle(c.style);
    area.moveTo(c.polyline.front().x(), c.polyline.front().y());
    // Each lineTo goes on from where the last one ended. In "Polyline" the corner (2, 0) is left
    // out by the first piece but drawn as the start of the second.
    for (std::size_t k = 1; k < c.polyline.size(); ++k)
        area.lineTo(c.polyline[k].x(), c.polyline[k].y());
    EXPECT_EQ(ChangedPixels(area, before), c.pixels);
}

const PenStyle Solid = PenStyle::Solid;
const PenStyle Dotted = PenStyle::Dotted;

// In "Steep" the exact columns are 10, 9.67, 9.33, 9, 8.67 and 8.33, which round to 10, 10, 9, 9,
// 9 and 8. The coordinate differences in "EndPointsFarOutside" are 4000000000, more than a 32-bit
// int holds. "WholeLineOutside" comes close to the area: at column 599 its exact row is about
// -2.3, so even the second row of the wide line, -1, stays above it.
INSTANTIATE_TEST_SUITE_P(
    Bresenham, Lines,
    testing::Values(
        LineCase{"Rightwards",
                 {{2, 5}, {6, 5}},
                 1,
                 Solid,
                 {{2, 5, Pen}, {3, 5, Pen}, {4, 5, Pen}, {5, 5, Pen}}},
        LineCase{"Leftwards",
                 {{6, 5}, {2, 5}},
                 1,
                 Solid,
                 {{6, 5, Pen}, {5, 5, Pen}, {4, 5, Pen}, {3, 5, Pen}}},
        LineCase{"Upwards", {{3, 9}, {3, 6}}, 1, Solid, {{3, 9, Pen}, {3, 8, Pen}, {3, 7, Pen}}},
        LineCase{"Diagonal", {{0, 0}, {3, 3}}, 1, Solid, {{0, 0, Pen}, {1, 1, Pen}, {2, 2, Pen}}},
        // Exact rows 0, 0.5, 1, 1.5: the halves go towards the start point.
        LineCase{"Shallow",
                 {{0, 0}, {4, 2}},
                 1,
                 Solid,
                 {{0, 0, Pen}, {1, 0, Pen}, {2, 1, Pen}, {3, 1, Pen}}},
        LineCase{
            "Steep",
            {{10, 20}, {8, 14}},
            1,
            Solid,
            {{10, 20, Pen}, {10, 19, Pen}, {9, 18, Pen}, {9, 17, Pen}, {9, 16, Pen}, {8, 15, Pen}}},
        LineCase{"ZeroLength", {{7, 7}, {7, 7}}, 1, Solid, {}},
        // A polyline leaves out only its last point.
        LineCase{"Polyline",
                 {{0, 0}, {2, 0}, {2, 2}},
                 1,
                 Solid,
                 {{0, 0, Pen}, {1, 0, Pen}, {2, 0, Pen}, {2, 1, Pen}}},
        LineCase{"DottedGapsInBrushColour",
                 {{1, 5}, {6, 5}},
                 1,
                 Dotted,
                 {{1, 5, Pen}, {2, 5, Brush}, {3, 5, Pen}, {4, 5, Brush}, {5, 5, Pen}}},
        LineCase{"WideHorizontalAddsTheRowBelow",
                 {{2, 5}, {5, 5}},
                 2,
                 Solid,
                 {{2, 5, Pen}, {2, 6, Pen}, {3, 5, Pen}, {3, 6, Pen}, {4, 5, Pen}, {4, 6, Pen}}},
        LineCase{"WideVerticalAddsTheColumnRight",
                 {{3, 9}, {3, 7}},
                 2,
                 Solid,
                 {{3, 9, Pen}, {4, 9, Pen}, {3, 8, Pen}, {4, 8, Pen}}},
        LineCase{"ClippedAtTheLeft",
                 {{-5, 2}, {3, 2}},
                 1,
                 Solid,
                 {{0, 2, Pen}, {1, 2, Pen}, {2, 2, Pen}}},
        // The dot pattern counts from the start point, also where it is clipped.
        LineCase{"DottedClippedKeepsItsPattern",
                 {{-3, 2}, {3, 2}},
                 1,
                 Dotted,
                 {{0, 2, Brush}, {1, 2, Pen}, {2, 2, Brush}}},
        LineCase{"ClippedAtColumnAndRow600",
                 {{597, 598}, {603, 598}},
                 2,
                 Solid,
                 {{597, 598, Pen},
                  {597, 599, Pen},
                  {598, 598, Pen},
                  {598, 599, Pen},
                  {599, 598, Pen},
                  {599, 599, Pen}}},
        LineCase{"FarOffStartPoint",
                 {{300, -100000}, {300, 3}},
                 1,
                 Solid,
                 {{300, 0, Pen}, {300, 1, Pen}, {300, 2, Pen}}},
        LineCase{"EndPointsFarOutside",
                 {{-2000000000, -2000000000}, {2000000000, 2000000000}},
                 1,
                 Solid,
                 AreaDiagonal()},
        LineCase{"WholeLineOutside", {{-10, -10}, {700, -1}}, 2, Solid, {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DrawingArea, ReportsTheChangedPart)
{
    DrawingArea area;
    EXPECT_EQ(area.takeChangedRect(), QRect(0, 0, 600, 600));
    // Taking the rectangle also resets it, so a second call with no drawing between gives an empty
    // one.
    EXPECT_TRUE(area.takeChangedRect().isEmpty());
    area.setPixel(600, 3, Gray);
    EXPECT_TRUE(area.takeChangedRect().isEmpty());
    area.setPixel(5, 6, Gray);
    area.moveTo(40, 10);
    area.lineTo(30, 20);
    // Joins the single pixel with the line. The line's end point (30, 20) is not drawn, so the
    // bottom row is 19; the right column 40 comes from its start point.
    EXPECT_EQ(area.takeChangedRect(), QRect(QPoint(5, 6), QPoint(40, 19)));
    area.placeCoilPictures(252, 356);
    // Spans old and new places of both pictures: the left one moves from 246 ... 254 to 244 ...
    // 252, the right one from 346 ... 354 to 348 ... 356.
    EXPECT_EQ(area.takeChangedRect(), QRect(QPoint(244, 198), QPoint(356, 405)));
}

} // namespace
} // namespace koax
