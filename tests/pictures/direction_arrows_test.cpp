// SPDX-License-Identifier: MIT
// "Richtungspfeile": the arrowheads on the field lines and the current marks
// on the coil pictures. The arrowheads point along the exact field (the
// elliptic closed form); they agree with the marks by the right-hand rule,
// and both with the field's sign at the centre as the field meter shows it;
// every traced line has at least one; the marks stay above every drawing;
// the vector picture paints both where the pixels are; and off, nothing of
// it is drawn.
#include "field/field_meter.h"
#include "pictures/direction_marks.h"
#include "pictures/field_line_tracer.h"
#include "pictures/field_strength_view.h"
#include "pictures/vector_picture.h"
#include "tests/oracle/elliptic_loop.h"

#include <QGuiApplication>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

namespace koax {
namespace {

constexpr CurrentSense Opposite = CurrentSense::Reverse;
constexpr CurrentSense Same = CurrentSense::Forward;

struct Picture {
    DrawingArea area;
    std::vector<TracedLine> lines;
    std::vector<VectorArrow> arrows;
};

// A picture with arrows and marks, as the window would draw it.
void Draw(Picture &picture, int distance, LineDensity density, CurrentSense right,
          bool greyLevels = false, Background background = Background::White, int width = 1)
{
    picture.area.setBackground(background);
    const CoilPictureEdges edges = CoilPictureLeftEdges(distance);
    picture.area.placeCoilPictures(edges.left, edges.right);
    picture.area.setCurrentMarks(CurrentMarks{Same, right});
    picture.lines = DrawFieldLines(picture.area, distance, density,
                                   FieldLineOptions{greyLevels, width, right, true});
    for (const VectorItem &item : picture.area.vectorRecord().items)
        if (const auto *arrow = std::get_if<VectorArrow>(&item))
            picture.arrows.push_back(*arrow);
}

struct Case {
    const char *name;
    int distance;
    LineDensity density;
    CurrentSense right;
};

const Case Cases[] = {
    {"SameStart", 100, LineDensity::Medium, Same},
    {"SameApartHigh", 300, LineDensity::High, Same},
    {"SameCloseLow", 30, LineDensity::Low, Same},
    {"OppositeStart", 100, LineDensity::Medium, Opposite},
    {"OppositeSqrt3High", 173, LineDensity::High, Opposite},
    {"OppositeApartLow", 360, LineDensity::Low, Opposite},
};

class Arrows : public testing::TestWithParam<Case>
{};

// Area pixels to plane metres, and the distance from the nearer wire in radii.
double MetresX(double column)
{
    return (column - 300) / 2000;
}
double MetresY(double row)
{
    return (row - 300) / 2000;
}

// Each arrowhead points along the presented field at its place, against the
// exact field; near the wires, where the lines curve tightly and the sum is
// coarse, to a few degrees, elsewhere to a hundredth of a degree.
TEST_P(Arrows, PointAlongTheExactField)
{
    const Case &c = GetParam();
    Picture picture;
    Draw(picture, c.distance, c.density, c.right);
    ASSERT_FALSE(picture.arrows.empty());
    const double h = static_cast<double>(HalfDistance(c.distance));
    for (const VectorArrow &arrow : picture.arrows) {
        const double x = MetresX(arrow.centre.x()), y = MetresY(arrow.centre.y());
        const oracle::PlaneField b = oracle::PairField(0.05, 1, h, c.right == Same, x, y);
        // Screen y grows downwards, as the plane's y does.
        const double angle = std::atan2(arrow.direction.x() * b.y - arrow.direction.y() * b.x,
                                        arrow.direction.x() * b.x + arrow.direction.y() * b.y);
        const double wire = std::min(std::hypot(x - h, std::fabs(y) - 0.05),
                                     std::hypot(x + h, std::fabs(y) - 0.05)) /
                            0.05;
        EXPECT_LT(std::fabs(angle), wire < 0.15  ? 0.05
                                    : wire < 0.3 ? 1e-4
                                                 : 1e-7)
            << "arrowhead at " << arrow.centre.x() << ", " << arrow.centre.y();
        EXPECT_NEAR(std::hypot(arrow.direction.x(), arrow.direction.y()), 1, 1e-12);
    }
}

// Every traced line with a step has an arrowhead, with its three mirror
// images: at least four per traced part, and always in fours.
TEST_P(Arrows, AtLeastOnePerLineInFours)
{
    const Case &c = GetParam();
    Picture picture;
    Draw(picture, c.distance, c.density, c.right);
    std::size_t traced = 0;
    for (const TracedLine &line : picture.lines)
        traced += line.steps > 0;
    EXPECT_EQ(picture.arrows.size() % 4, 0u);
    EXPECT_GE(picture.arrows.size(), 4 * traced);
    // The arrowheads' pixels are in the picture, in their colour, at the
    // pixels their unrounded centres round to (all but a few where a later
    // arrowhead's rim or a mark lies over them).
    int shown = 0;
    for (const VectorArrow &arrow : picture.arrows) {
        const int column = static_cast<int>(std::lround(arrow.centre.x()));
        const int row = static_cast<int>(std::lround(arrow.centre.y()));
        if (column < 0 || column >= AreaSize || row < 0 || row >= AreaSize) {
            ++shown;
            continue;
        }
        shown += picture.area.pixel(column, row) == arrow.color;
    }
    EXPECT_GE(shown, static_cast<int>(picture.arrows.size() * 95 / 100));
}

// The right-hand rule: round a wire whose current comes out of the drawing
// (a dot) the field runs anticlockwise as seen on the screen, round one into
// it (a cross) clockwise. Every arrowhead close to a wire, and nearer it than
// any other, turns round it the way its mark says; and every arrowhead inside
// a coil close to its plane points through it that way.
TEST_P(Arrows, TurnRoundTheWiresAsTheMarksSay)
{
    const Case &c = GetParam();
    Picture picture;
    Draw(picture, c.distance, c.density, c.right);
    const DrawingArea &area = picture.area;
    ASSERT_TRUE(area.currentMarks().has_value());
    const CurrentMarks marks = *area.currentMarks();
    struct Wire {
        QPointF centre;
        bool outOfDrawing;
    };
    std::vector<Wire> wires;
    for (const auto &[edge, sense] : {std::pair{area.leftPictureEdge(), marks.left},
                                      std::pair{area.rightPictureEdge(), marks.right}})
        for (const bool upper : {true, false}) {
            // The wire itself: its coil's column, 100 pixels off the axis.
            const QPoint mark = DrawingArea::currentMarkCentre(edge, upper);
            wires.push_back({QPointF(mark.x(), upper ? 200 : 400),
                             CurrentOutOfDrawingAboveAxis(sense) == upper});
        }
    // The marks: a dot on the upper cross-section of a forward coil.
    EXPECT_TRUE(wires[0].outOfDrawing);
    EXPECT_FALSE(wires[1].outOfDrawing);
    EXPECT_EQ(wires[2].outOfDrawing, c.right == Same);
    int checked = 0;
    for (const VectorArrow &arrow : picture.arrows)
        for (std::size_t w = 0; w < wires.size(); ++w) {
            const QPointF r = arrow.centre - wires[w].centre;
            const double distance = std::hypot(r.x(), r.y());
            bool nearest = distance < 45;
            for (std::size_t o = 0; o < wires.size(); ++o)
                if (o != w) {
                    const QPointF q = arrow.centre - wires[o].centre;
                    nearest = nearest && std::hypot(q.x(), q.y()) > 2 * distance;
                }
            if (!nearest)
                continue;
            // In the plane with y upwards, anticlockwise is a positive turn.
            const double turn = r.x() * -arrow.direction.y() - -r.y() * arrow.direction.x();
            EXPECT_EQ(turn > 0, wires[w].outOfDrawing)
                << "arrowhead at " << arrow.centre.x() << ", " << arrow.centre.y() << " by wire "
                << w;
            ++checked;
        }
    // Inside a coil, close to its plane, the field runs through it the way
    // its marks say: along +x for a dot above the axis and a cross below.
    for (const auto &[edge, sense] : {std::pair{area.leftPictureEdge(), marks.left},
                                      std::pair{area.rightPictureEdge(), marks.right}}) {
        const double column = DrawingArea::currentMarkCentre(edge, true).x();
        const bool alongX = CurrentOutOfDrawingAboveAxis(sense);
        for (const VectorArrow &arrow : picture.arrows)
            if (std::fabs(arrow.centre.x() - column) < 25 &&
                std::fabs(arrow.centre.y() - 300) < 80 && std::fabs(arrow.centre.x() - 300) > 8) {
                EXPECT_EQ(arrow.direction.x() > 0, alongX)
                    << "arrowhead at " << arrow.centre.x() << ", " << arrow.centre.y();
                ++checked;
            }
    }
    EXPECT_GE(checked, 4);
}

// The marks agree with the field's sign at the centre, as the field meter
// (and its sense, PresentedFieldSign) gives it: the straight currents of the
// four marked cross-sections, by Biot-Savart, give the field at the centre
// and at the coils' centres the sign the meter shows there; and the
// arrowheads on the axis point that way.
TEST_P(Arrows, AgreeWithTheFieldsSignAtTheCentre)
{
    const Case &c = GetParam();
    Picture picture;
    Draw(picture, c.distance, c.density, c.right);
    const DrawingArea &area = picture.area;
    ASSERT_TRUE(area.currentMarks().has_value());
    const CurrentMarks marks = *area.currentMarks();
    const SliderPositions sliders{c.distance, ProbeSlider.start, 20, 154, 100, c.right};
    // The field along the axis of four straight currents at the marks, in the
    // plane with y upwards: a current out of the drawing at (wx, wy) gives at
    // p a field along z x (p - w) / |p - w|^2.
    const auto marked = [&](double column) {
        double bx = 0;
        for (const auto &[edge, sense] : {std::pair{area.leftPictureEdge(), marks.left},
                                          std::pair{area.rightPictureEdge(), marks.right}})
            for (const bool upper : {true, false}) {
                const double out = CurrentOutOfDrawingAboveAxis(sense) == upper ? 1 : -1;
                const double rx = column - DrawingArea::currentMarkCentre(edge, upper).x();
                const double ry = 0 - (upper ? 100 : -100); // y upwards
                bx += out * -ry / (rx * rx + ry * ry);
            }
        return bx;
    };
    const double h = c.distance / 2.0; // pixels
    for (const double column : {300.0, 300 - h, 300 + h, 300 + h / 2}) {
        const double along = column - 300;
        const double meter = FieldMeterAt(sliders, {along, 0}).axial;
        if (std::fabs(meter) < 1e-9)
            continue; // the centre with opposite currents
        EXPECT_EQ(marked(column) > 0, meter > 0) << "column " << column;
    }
    if (c.right == Same) {
        EXPECT_GT(FieldMeterAt(sliders, {0, 0}).axial, 0);
    }
    int onAxis = 0;
    for (const VectorArrow &arrow : picture.arrows)
        if (std::fabs(arrow.centre.y() - 300) < 0.5) {
            const double along = arrow.centre.x() - 300;
            const double meter = FieldMeterAt(sliders, {along, 0}).axial;
            EXPECT_EQ(arrow.direction.x() > 0, meter > 0) << "at column " << arrow.centre.x();
            EXPECT_NEAR(std::fabs(arrow.direction.x()), 1, 1e-9);
            ++onAxis;
        }
    EXPECT_GE(onAxis, 2);
}

INSTANTIATE_TEST_SUITE_P(Pictures, Arrows, testing::ValuesIn(Cases),
                         [](const auto &info) { return std::string(info.param.name); });

// The arrowheads keep the grey levels, never fainter than their contrast
// limit, and stay visible on black and with thick lines: each sits on a rim
// of the background's colour.
TEST(Arrows, GreyLevelsBlackAndThickLines)
{
    for (const Background background : {Background::White, Background::Black})
        for (const int width : {1, 2, 3}) {
            Picture picture;
            Draw(picture, 173, LineDensity::High, Opposite, true, background, width);
            ASSERT_FALSE(picture.arrows.empty());
            const ArrowShape shape = ArrowShapeFor(width);
            for (const VectorArrow &arrow : picture.arrows) {
                const int g = qRed(arrow.color);
                EXPECT_TRUE(qGreen(arrow.color) == g && qBlue(arrow.color) == g);
                if (background == Background::White)
                    EXPECT_LE(g, 150);
                else
                    EXPECT_GE(g, 110);
                EXPECT_EQ(arrow.shape.length, shape.length);
            }
        }
    EXPECT_LT(ArrowShapeFor(1).length, ArrowShapeFor(2).length);
    EXPECT_LT(ArrowShapeFor(2).length, ArrowShapeFor(3).length);
}

// The arrowhead's pixels: the triangle's, and their mirror images are the
// mirror images' pixels (so that mirrored pictures stay mirrored).
TEST(Arrows, ArrowheadPixelsMirror)
{
    for (const double degrees : {0.0, 17.0, 45.0, 90.0, 133.0, 200.0, 301.0}) {
        const double a = degrees * 3.14159265358979 / 180;
        const QPointF d(std::cos(a), std::sin(a));
        const std::vector<QPoint> pixels = ArrowheadPixels(d, ArrowShapeFor(1));
        EXPECT_GE(pixels.size(), 10u) << degrees;
        EXPECT_LE(pixels.size(), 40u) << degrees;
        // The tip is ahead of the centre: the pixels' mean lies behind it
        // (a triangle's centroid is a third of the way from the base).
        double mx = 0, my = 0;
        for (const QPoint &p : pixels)
            mx += p.x(), my += p.y();
        mx /= pixels.size();
        my /= pixels.size();
        EXPECT_LT(mx * d.x() + my * d.y(), 0) << degrees;
        const std::vector<QPoint> rim = ArrowheadRim(pixels);
        for (const QPoint &p : rim)
            EXPECT_EQ(std::count(pixels.begin(), pixels.end(), p), 0);
        EXPECT_GT(rim.size(), pixels.size() / 2);
    }
}

// Off, nothing of it: no arrowhead in the record, no mark on the pictures,
// every pixel as the tracer has always drawn it.
TEST(Arrows, OffChangesNothing)
{
    DrawingArea plain;
    DrawFieldLines(plain, 100, LineDensity::Medium, true);
    DrawingArea off;
    DrawFieldLines(off, 100, LineDensity::Medium, FieldLineOptions{.greyLevels = true});
    EXPECT_EQ(off.image(), plain.image());
    for (const VectorItem &item : off.vectorRecord().items)
        EXPECT_FALSE(std::holds_alternative<VectorArrow>(item));
    EXPECT_FALSE(off.currentMarks().has_value());
    EXPECT_FALSE(off.vectorRecord().marks.has_value());
}

// A picture drawn only part of the way has no arrowheads yet: they come with
// the call that ends the last line.
TEST(Arrows, ComeWithTheLastLine)
{
    DrawingArea area;
    FieldLineTracer tracer(DensityFor(LineDensity::Low, 100, Opposite), Opposite,
                           HalfDistance(100));
    TraceSettings settings{HalfDistance(100), false, Background::White};
    settings.directionArrows = true;
    const auto arrows = [&area] {
        int count = 0;
        for (const VectorItem &item : area.vectorRecord().items)
            count += std::holds_alternative<VectorArrow>(item);
        return count;
    };
    while (!tracer.finished()) {
        ASSERT_EQ(arrows(), 0);
        tracer.step(area, settings);
    }
    EXPECT_GT(arrows(), 0);
}

// The marks: a ring, white inside, with a dot or a cross, centred on the
// wire cross-sections of both pictures; above every drawing; moved with the
// pictures; and gone with them, leaving the plain pictures.
TEST(CurrentMarks, OnTheCrossSectionsAboveEveryDrawing)
{
    DrawingArea area;
    const QImage plain = area.image();
    area.setCurrentMarks(CurrentMarks{Same, Opposite});
    const auto expectMark = [&area](QPoint centre, bool out) {
        for (int dy = -CurrentMarkRadius; dy <= CurrentMarkRadius; ++dy)
            for (int dx = -CurrentMarkRadius; dx <= CurrentMarkRadius; ++dx) {
                const MarkPixel m = CurrentMarkPixel(dx, dy, out);
                if (m == MarkPixel::None)
                    continue;
                ASSERT_EQ(area.pixel(centre.x() + dx, centre.y() + dy),
                          m == MarkPixel::Fill ? White : Black)
                    << dx << ", " << dy;
            }
        // A dot in the middle for out of the drawing, a cross's arms for into it.
        EXPECT_EQ(area.pixel(centre.x(), centre.y()), Black);
        EXPECT_EQ(area.pixel(centre.x() + 2, centre.y() + 2), out ? White : Black);
        EXPECT_EQ(area.pixel(centre.x() + 2, centre.y()), White);
    };
    // Left coil forward: out above the axis; right reversed: into it above.
    expectMark(DrawingArea::currentMarkCentre(254, true), true);
    expectMark(DrawingArea::currentMarkCentre(254, false), false);
    expectMark(DrawingArea::currentMarkCentre(354, true), false);
    expectMark(DrawingArea::currentMarkCentre(354, false), true);
    EXPECT_EQ(DrawingArea::currentMarkCentre(254, true), QPoint(250, 201));
    EXPECT_EQ(DrawingArea::currentMarkCentre(354, false), QPoint(350, 402));

    // Lines and curves drawn over them leave them as they are.
    area.setPenColor(Gray);
    area.setPenWidth(3);
    area.moveTo(0, 201);
    area.lineTo(600, 201);
    for (int column = 240; column <= 260; ++column)
        area.setPixel(column, 402, Gray);
    expectMark(DrawingArea::currentMarkCentre(254, true), true);
    expectMark(DrawingArea::currentMarkCentre(354, true), false);
    expectMark(DrawingArea::currentMarkCentre(254, false), false);
    EXPECT_EQ(area.pixel(100, 201), Gray);
    EXPECT_EQ(area.pixel(244, 402), Gray); // beside the mark's disc
    // Every pixel round the right coil's marks set: the disc (dx^2 + dy^2 <= 27
    // about the centre, to its outermost rows and columns) stays, every pixel
    // beside it takes the colour.
    for (const bool upper : {true, false}) {
        const QPoint centre = DrawingArea::currentMarkCentre(354, upper);
        for (int dy = -7; dy <= 7; ++dy)
            for (int dx = -7; dx <= 7; ++dx)
                area.setPixel(centre.x() + dx, centre.y() + dy, Gray);
        expectMark(centre, !upper);
        for (int dy = -7; dy <= 7; ++dy)
            for (int dx = -7; dx <= 7; ++dx)
                if (dx * dx + dy * dy > 27) {
                    ASSERT_EQ(area.pixel(centre.x() + dx, centre.y() + dy), Gray)
                        << dx << ", " << dy;
                }
    }

    // Moved with the pictures, repainted with them.
    area.placeCoilPictures(204, 404);
    expectMark(DrawingArea::currentMarkCentre(204, true), true);
    expectMark(DrawingArea::currentMarkCentre(404, false), true);
    area.refresh();
    expectMark(DrawingArea::currentMarkCentre(404, true), false);

    // Gone: the plain pictures, and their old places the background.
    area.setCurrentMarks(std::nullopt);
    area.placeCoilPictures(254, 354);
    EXPECT_EQ(area.image(), plain);
}

// The record keeps the marks: a change is a coil placement with the marks,
// and a refresh starts from them.
TEST(CurrentMarks, InTheVectorRecord)
{
    DrawingArea area;
    area.setCurrentMarks(CurrentMarks{Same, Opposite});
    ASSERT_EQ(area.vectorRecord().items.size(), 1u);
    const auto *placement = std::get_if<CoilPlacement>(&area.vectorRecord().items.front());
    ASSERT_NE(placement, nullptr);
    ASSERT_TRUE(placement->marks.has_value());
    EXPECT_EQ(placement->marks->right, Opposite);
    area.setCurrentMarks(CurrentMarks{Same, Opposite}); // unchanged: nothing recorded
    EXPECT_EQ(area.vectorRecord().items.size(), 1u);
    area.refresh();
    EXPECT_TRUE(area.vectorRecord().items.empty());
    ASSERT_TRUE(area.vectorRecord().marks.has_value());
    EXPECT_EQ(area.vectorRecord().marks->left, Same);
    area.placeCoilPictures(200, 408);
    placement = std::get_if<CoilPlacement>(&area.vectorRecord().items.back());
    ASSERT_NE(placement, nullptr);
    EXPECT_TRUE(placement->marks.has_value());
}

// The strength view with the reversed current: the three curves, the pair's
// the magnitude of the vector sum, 0 at the centre on the axis; the single
// coils' the same as with equal senses.
TEST(StrengthView, ReversedCurrent)
{
    for (const int probe : {102, 60, 150}) {
        const StrengthCurves same = ComputeStrengthCurves(100, probe);
        const StrengthCurves opposite = ComputeStrengthCurves(100, probe, Opposite);
        EXPECT_EQ(same.left, opposite.left);
        EXPECT_EQ(same.right, opposite.right);
        const int probeRow = probe + ProbeRowOffset;
        for (int k = 0; k < AreaSize; ++k) {
            const double x = -0.15 + 0.0005 * k;
            const double y = (StrengthAxisRow - probeRow) / 2000.0;
            const oracle::PlaneField b = oracle::PairField(0.05, 1, 0.025, false, x, y);
            // Sums per tesla for n I = 1 at R = 0.05 m: 1 / (1e-7 * 0.05).
            const double sums = std::hypot(b.x, b.y) / 5e-9;
            const double wire = std::min(std::hypot(x - 0.025, std::fabs(y) - 0.05),
                                         std::hypot(x + 0.025, std::fabs(y) - 0.05)) /
                                0.05;
            if (wire > 0.3) {
                EXPECT_NEAR(opposite.exactCombined[k].y(),
                            probeRow - sums * static_cast<double>(DesignedPixelsPerSum), 1e-4)
                    << probe << ' ' << k;
            }
        }
        if (probe == ProbeSlider.start) {
            EXPECT_EQ(opposite.combined[300].y(), probeRow); // no field at the centre
        }
        // Drawn with the style's sense: the same curves in the pixels.
        DrawingArea area;
        StrengthStyle style;
        style.rightCoil = Opposite;
        DrawFieldStrength(area, 100, probe, Black, LoopField, style);
        for (int k = 0; k < AreaSize; k += 7) {
            const QPoint p = opposite.combined[k];
            if (p.y() >= 0 && p.y() < AreaSize) {
                EXPECT_EQ(area.pixel(p.x(), p.y()), Black) << k;
            }
        }
    }
}

// The vector picture paints the arrowheads and the marks where the pixels
// have them: rendered at the area's size, it is dark at the arrowheads'
// centres, and the marks are there, with the mark's centre black and its
// fill white.
TEST(VectorPicture, PaintsArrowheadsAndMarks)
{
    static int argc = 1;
    static char name[] = "direction_arrows_test";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Made on first use, so that it goes before Qt's own statics at exit.
    if (!QGuiApplication::instance())
        static QGuiApplication app(argc, argv);

    Picture picture;
    Draw(picture, 100, LineDensity::Medium, Opposite);
    QImage rendered(AreaSize, AreaSize + VectorCaptionHeight, QImage::Format_RGB32);
    rendered.fill(Qt::white);
    {
        QPainter painter(&rendered);
        PaintVectorPicture(painter, picture.area, {});
    }
    int dark = 0;
    for (const VectorArrow &arrow : picture.arrows) {
        const QPoint p(static_cast<int>(std::floor(arrow.centre.x() + 0.5)),
                       static_cast<int>(std::floor(arrow.centre.y() + 0.5)));
        if (QRect(0, 0, AreaSize, AreaSize).contains(p))
            dark += qGray(rendered.pixel(p)) < 128;
        else
            ++dark;
    }
    EXPECT_GE(dark, static_cast<int>(picture.arrows.size() * 95 / 100));
    for (const int edge : {picture.area.leftPictureEdge(), picture.area.rightPictureEdge()})
        for (const bool upper : {true, false}) {
            const QPoint c = DrawingArea::currentMarkCentre(edge, upper);
            EXPECT_LT(qGray(rendered.pixel(c)), 64);
            EXPECT_GT(qGray(rendered.pixel(c + QPoint(2, 0))), 192);
            EXPECT_LT(qGray(rendered.pixel(c + QPoint(CurrentMarkRadius, 0))), 128);
        }
}

} // namespace
} // namespace koax
