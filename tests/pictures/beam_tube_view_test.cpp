// SPDX-License-Identifier: MIT
// The fine-beam tube view on the drawing area: the apparatus at its places on
// the 3 px per mm scale, the beam on its pixels and in the vector record, no
// coil pictures, no beam for opposite currents, a colour that reads on both
// backgrounds, and the other views as they were once the coils are shown
// again.
#include "field/beam_tube.h"
#include "field/line_density.h"
#include "pictures/beam_tube_view.h"
#include "pictures/field_line_tracer.h"
#include "pictures/field_strength_view.h"
#include "pictures/picture_font.h"
#include "pictures/vector_picture.h"
#include "tests/pictures/vector_record_items.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPainter>

#include <cmath>
#include <variant>

namespace koax {
namespace {

using test::ItemsOf;
using test::Nearest;

// The numbers' font needs an application with a platform (offscreen here).
void NeedGuiApplication()
{
    if (QGuiApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "beam_tube_view_test";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
}

// The scale written out: 3 pixels per millimetre about the centre (300, 300),
// up is towards row 0.
QPointF Pixels(double rightMm, double upMm)
{
    return QPointF(300 + 3 * rightMm, 300 - 3 * upMm);
}

QRgb BackgroundColour(Background background)
{
    return background == Background::White ? White : Black;
}

// The gun's pixels: 12 mm from the muzzle backwards, 2.5 mm above and below.
bool OnGun(int column, int row)
{
    return column >= 262 && column <= 300 && row >= 441 && row <= 459;
}

std::vector<const VectorStroke *> BeamStrokes(const DrawingArea &area)
{
    std::vector<const VectorStroke *> strokes;
    for (const VectorItem &item : area.vectorRecord().items)
        if (const auto *stroke = std::get_if<VectorStroke>(&item);
            stroke && stroke->color == BeamColor)
            strokes.push_back(stroke);
    return strokes;
}

// WCAG's contrast of two colours, from their relative luminances.
double Contrast(QRgb a, QRgb b)
{
    const auto luminance = [](QRgb c) {
        const auto linear = [](int v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
    };
    const double la = luminance(a) + 0.05;
    const double lb = luminance(b) + 0.05;
    return std::max(la, lb) / std::min(la, lb);
}

struct TubeViewCase {
    const char *name;
    int distance;
    int current; // P_I
    int voltage;
    Background background;
};

class BeamTubeView : public testing::TestWithParam<TubeViewCase>
{};

TEST_P(BeamTubeView, ApparatusAndBeamOnTheirPixelsAndInTheRecord)
{
    const TubeViewCase c = GetParam();
    DrawingArea area;
    area.setBackground(c.background);
    BeamTubeSettings settings;
    settings.sliders.distance = c.distance;
    settings.sliders.current = c.current;
    settings.voltage = c.voltage;
    const BeamTube tube = ComputeBeamTube(settings);
    DrawBeamTube(area, tube);
    const QRgb background = BackgroundColour(c.background);

    // No coil pictures: where the left one stands at the start, background.
    EXPECT_FALSE(area.coilPicturesShown());
    EXPECT_EQ(area.pixel(250, 250), background);
    // The glass, 80 mm from the centre, at the top, bottom, left and right.
    EXPECT_EQ(area.pixel(300, 60), Gray);
    EXPECT_EQ(area.pixel(60, 300), Gray);
    EXPECT_EQ(area.pixel(540, 300), Gray);
    EXPECT_EQ(area.pixel(300, 61), background);
    // The gun left of the muzzle (300, 450), the beam leaving it.
    EXPECT_EQ(area.pixel(282, 450), Gray);
    EXPECT_EQ(area.pixel(299, 450), Gray);
    EXPECT_EQ(area.pixel(300, 450), BeamColor);

    // The beam: one polyline through the traced positions, the first and the
    // last among them, each on a pixel of the beam's colour unless the gun
    // covers it.
    const std::vector<const VectorStroke *> strokes = BeamStrokes(area);
    ASSERT_EQ(strokes.size(), 1u);
    const std::vector<QPointF> &points = strokes.front()->points;
    ASSERT_GE(points.size(), 10u);
    const TubePoint first = tube.path.points.front();
    const TubePoint last = tube.path.points.back();
    EXPECT_NEAR(points.front().x(), 300, 1e-9);
    EXPECT_NEAR(points.front().y(), 450, 1e-9);
    EXPECT_EQ(first.right, 0);
    EXPECT_EQ(first.up, GunUp);
    EXPECT_NEAR(points.back().x(), Pixels(last.right * 1000, last.up * 1000).x(), 1e-9);
    EXPECT_NEAR(points.back().y(), Pixels(last.right * 1000, last.up * 1000).y(), 1e-9);
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        const int column = Nearest(points[k].x());
        const int row = Nearest(points[k].y());
        if (!OnGun(column, row)) {
            ASSERT_EQ(area.pixel(column, row), BeamColor) << k;
        }
        if (k > 0) {
            const QPointF step = points[k] - points[k - 1];
            ASSERT_LT(std::hypot(step.x(), step.y()), 3.0) << k;
        }
    }
    // Its highest point is the traced diameter above the gun.
    double top = 600;
    for (const QPointF &p : points)
        top = std::min(top, p.y());
    EXPECT_NEAR(top, 450 - 3000 * *tube.tracedDiameter, 1.0);

    // The vector picture: no coils, the beam in its colour where it runs.
    QImage vector(AreaSize, AreaSize + VectorCaptionHeight, QImage::Format_RGB32);
    QPainter painter(&vector);
    PaintVectorPicture(painter, area, {});
    painter.end();
    EXPECT_EQ(vector.pixel(250, 250), background);
    const QPointF middle = points[points.size() / 2];
    const QRgb beam = vector.pixel(Nearest(middle.x()), Nearest(middle.y()));
    EXPECT_GT(qBlue(beam), qRed(beam) + 60);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BeamTubeView,
    testing::Values(TubeViewCase{"HelmholtzWhite", 100, 100, 100, Background::White},
                    TubeViewCase{"HelmholtzBlack", 100, 100, 100, Background::Black},
                    TubeViewCase{"ThreeRadiiToTheGlass", 300, 100, 100, Background::White},
                    TubeViewCase{"ThreeRadiiStrongCurrentBlack", 300, 420, 50, Background::Black}),
    [](const auto &info) { return std::string(info.param.name); });

// Opposite currents: the tube without a beam.
TEST(BeamTubeView, NoBeamForARadialField)
{
    DrawingArea area;
    BeamTubeSettings settings;
    settings.right = CurrentSense::Reverse;
    DrawBeamTube(area, ComputeBeamTube(settings));
    EXPECT_TRUE(BeamStrokes(area).empty());
    for (int row = 0; row < AreaSize; ++row)
        for (int column = 0; column < AreaSize; ++column)
            ASSERT_NE(area.pixel(column, row), BeamColor) << column << ' ' << row;
    EXPECT_EQ(area.pixel(300, 60), Gray);
    EXPECT_EQ(area.pixel(282, 450), Gray);
    // The marks above the gun, 2 ... 10 cm: 6 mm wide at the even ones, 3 mm
    // at the odd ones.
    for (int cm = 2; cm <= 10; ++cm) {
        const QPointF mark = Pixels(0, -50 + 10 * cm);
        const int half = cm % 2 == 0 ? 8 : 3;
        EXPECT_EQ(area.pixel(Nearest(mark.x()) - half, Nearest(mark.y())), Gray) << cm;
        EXPECT_EQ(area.pixel(Nearest(mark.x()) + half, Nearest(mark.y())), Gray) << cm;
        EXPECT_EQ(area.pixel(Nearest(mark.x()) + 11, Nearest(mark.y())), White) << cm;
        EXPECT_EQ(area.pixel(Nearest(mark.x()), Nearest(mark.y()) - 2), White) << cm;
    }
}

TEST(BeamTubeView, BeamColourReadsOnWhiteAndOnBlack)
{
    EXPECT_GE(Contrast(BeamColor, White), 4.4);
    EXPECT_GE(Contrast(BeamColor, Black), 4.4);
    EXPECT_GE(Contrast(WindingColor, White), 3);
    EXPECT_GE(Contrast(WindingColor, Black), 3);
}

struct WindingViewCase {
    const char *name;
    int distance;
    int radius; // cm
    bool through;
    Background background;
};

class WindingsInTheBulb : public testing::TestWithParam<WindingViewCase>
{};

// Where the coils' rings lie inside the glass (R^2 + h^2 < (8 cm)^2) they are
// drawn as seen along the axis: one band of radius R (3 px per mm) in the red
// of the coil pictures' windings, as wide across as the side views draw a
// winding (7 rows at 100 per R: R - 3.5 % to R + 3.5 %), in the pixels and in
// the vector record. Elsewhere no pixel of that red. A gun in the winding
// fires no beam.
TEST_P(WindingsInTheBulb, DrawnWhereTheyPassThroughTheGlass)
{
    const WindingViewCase c = GetParam();
    DrawingArea area;
    area.setBackground(c.background);
    BeamTubeSettings settings;
    settings.sliders.distance = c.distance;
    settings.sliders.radius = c.radius;
    const BeamTube tube = ComputeBeamTube(settings);
    DrawBeamTube(area, tube);
    const std::vector<VectorRing> rings = ItemsOf<VectorRing>(area);
    if (!c.through) {
        EXPECT_TRUE(rings.empty());
        for (int row = 0; row < AreaSize; ++row)
            for (int column = 0; column < AreaSize; ++column)
                ASSERT_NE(area.pixel(column, row), WindingColor) << column << ' ' << row;
        return;
    }
    const double radius = 30.0 * c.radius;
    const QRgb background = BackgroundColour(c.background);
    // Left, right and upper left of the centre; the marks, the beam and the
    // gun lie elsewhere.
    for (const double angle : {180.0, 0.0, 135.0}) {
        const double cosine = std::cos(angle * M_PI / 180), sine = std::sin(angle * M_PI / 180);
        const auto at = [&](double factor) {
            return area.pixel(Nearest(300 + factor * radius * cosine),
                              Nearest(300 - factor * radius * sine));
        };
        EXPECT_EQ(at(0.98), WindingColor) << angle;
        EXPECT_EQ(at(1.0), WindingColor) << angle;
        EXPECT_EQ(at(1.02), WindingColor) << angle;
        EXPECT_EQ(at(0.95), background) << angle;
        EXPECT_EQ(at(1.05), background) << angle;
    }
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_EQ(rings.front().color, WindingColor);
    EXPECT_EQ(rings.front().centre, QPointF(300, 300));
    EXPECT_NEAR(rings.front().inner, 0.965 * radius, 1e-9);
    EXPECT_NEAR(rings.front().outer, 1.035 * radius, 1e-9);

    QImage vector(AreaSize, AreaSize + VectorCaptionHeight, QImage::Format_RGB32);
    QPainter painter(&vector);
    PaintVectorPicture(painter, area, {});
    painter.end();
    EXPECT_EQ(vector.pixel(Nearest(300 - radius), 300), WindingColor);
    EXPECT_EQ(vector.pixel(Nearest(300 - 0.95 * radius), 300), background);
    EXPECT_EQ(vector.pixel(Nearest(300 - 1.05 * radius), 300), background);

    EXPECT_EQ(BeamStrokes(area).empty(), tube.path.end == BeamEnd::GunInWinding);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindingsInTheBulb,
    testing::Values(WindingViewCase{"GunOnTheWire", 0, 5, true, Background::White},
                    WindingViewCase{"GunOnTheWireBlack", 0, 5, true, Background::Black},
                    WindingViewCase{"BesideTheGun", 0, 6, true, Background::White},
                    WindingViewCase{"HelmholtzSevenCentimetres", 100, 7, true, Background::Black},
                    WindingViewCase{"EightCentimetresOnTheGlass", 0, 8, false, Background::White},
                    WindingViewCase{"Start", 100, 20, false, Background::White}),
    [](const auto &info) { return std::string(info.param.name); });

struct NumberViewCase {
    const char *name;
    int distance;
    int current; // P_I
    int voltage;
    Background background;
};

class MarkNumbersView : public testing::TestWithParam<NumberViewCase>
{};

// The long marks, 2 ... 10 cm of diameter 6 cm apart on rows 390 ... 150,
// carry their numbers: each beside its mark on its row, clear of the mark,
// in black on white and white on black; painted over the area they leave
// every pixel of the beam as it was.
TEST_P(MarkNumbersView, BesideTheirMarksAndClearOfTheBeam)
{
    NeedGuiApplication();
    const NumberViewCase c = GetParam();
    DrawingArea area;
    area.setBackground(c.background);
    BeamTubeSettings settings;
    settings.sliders.distance = c.distance;
    settings.sliders.current = c.current;
    settings.voltage = c.voltage;
    const BeamTube tube = ComputeBeamTube(settings);
    DrawBeamTube(area, tube);
    const QFont font = UiFont(13, false);
    const std::vector<MarkNumber> numbers = MarkNumbers(tube.path, 1, font);

    ASSERT_EQ(numbers.size(), 5u);
    const char *texts[] = {"2", "4", "6", "8", "10 cm"};
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        const MarkNumber &number = numbers[k];
        const int row = 450 - 60 * static_cast<int>(k + 1);
        EXPECT_EQ(number.centimetres, 2 * static_cast<int>(k + 1));
        EXPECT_EQ(number.text.toStdString(), texts[k]);
        EXPECT_LE(number.box.top(), row) << k;
        EXPECT_GE(number.box.bottom(), row) << k;
        EXPECT_TRUE(number.box.left() > 309 || number.box.right() < 291) << k;
        EXPECT_LT(std::abs(number.box.center().x() - 300), 140) << k;
    }

    QImage painted = area.image();
    {
        QPainter painter(&painted);
        PaintMarkNumbers(painter, numbers, c.background, font);
    }
    const bool black = c.background == Background::Black;
    for (const MarkNumber &number : numbers) {
        int letters = 0;
        for (int row = number.box.top(); row <= number.box.bottom(); ++row)
            for (int column = number.box.left(); column <= number.box.right(); ++column)
                letters += black ? qGray(painted.pixel(column, row)) > 200
                                 : qGray(painted.pixel(column, row)) < 56;
        EXPECT_GE(letters, 8) << number.text.toStdString();
    }
    int beamPixels = 0;
    for (int row = 0; row < AreaSize; ++row)
        for (int column = 0; column < AreaSize; ++column)
            if (area.pixel(column, row) == BeamColor) {
                ++beamPixels;
                ASSERT_EQ(painted.pixel(column, row), BeamColor) << column << ' ' << row;
            }
    EXPECT_GT(beamPixels, 100);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MarkNumbersView,
    testing::Values(NumberViewCase{"StartWhite", 100, 100, 100, Background::White},
                    NumberViewCase{"StartBlack", 100, 100, 100, Background::Black},
                    NumberViewCase{"TenCentimetres", 100, 169, 300, Background::White},
                    NumberViewCase{"EightCentimetres", 100, 172, 200, Background::Black},
                    NumberViewCase{"TwoCentimetres", 100, 344, 50, Background::White},
                    NumberViewCase{"ThreeRadiiToTheGlass", 300, 100, 100, Background::White},
                    NumberViewCase{"ThreeRadiiStrongCurrent", 300, 420, 50, Background::Black}),
    [](const auto &info) { return std::string(info.param.name); });

// After the tube, with the coil pictures shown again, the other two views
// draw exactly what they draw on an area that never showed the tube.
TEST(BeamTubeView, OtherViewsUnchangedAfterIt)
{
    DrawingArea fresh;
    DrawFieldStrength(fresh, 100, 102, Black);
    DrawingArea area;
    DrawBeamTube(area, ComputeBeamTube({}));
    area.setCoilPicturesShown(true);
    DrawFieldStrength(area, 100, 102, Black);
    EXPECT_EQ(area.image(), fresh.image());
    EXPECT_EQ(area.vectorRecord().items.size(), fresh.vectorRecord().items.size());

    DrawingArea freshLines;
    DrawFieldLines(freshLines, 100, LineDensity::Low, false);
    DrawBeamTube(area, ComputeBeamTube({}));
    area.setCoilPicturesShown(true);
    DrawFieldLines(area, 100, LineDensity::Low, false);
    EXPECT_EQ(area.image(), freshLines.image());
}

} // namespace
} // namespace koax
