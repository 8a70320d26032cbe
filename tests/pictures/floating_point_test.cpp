// SPDX-License-Identifier: MIT
// No reachable setting may produce an invalid operation, a division by zero or an
// overflow. The product runs with floating-point exceptions masked, where such an
// operation would silently leave a NaN or an infinity in a pixel position; here
// they are unmasked, so the first one ends the test with SIGFPE.
#include "field/centre_gradient.h"
#include "field/homogeneity.h"
#include "field/readout.h"
#include "pictures/field_line_tracer.h"
#include "pictures/field_strength_view.h"

#include <gtest/gtest.h>

#include <cfenv>

namespace koax {
namespace {

class TrapFloatingPointErrors : public testing::Test
{
protected:
    void SetUp() override
    {
        std::feclearexcept(FE_ALL_EXCEPT);
        feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    }
    void TearDown() override { fedisableexcept(FE_ALL_EXCEPT); }
};

TEST_F(TrapFloatingPointErrors, EveryFieldLinePicture)
{
    for (int pd = DistanceSlider.minimum; pd <= DistanceSlider.maximum; ++pd)
        for (LineDensity density : {LineDensity::Low, LineDensity::Medium, LineDensity::High}) {
            DrawingArea area;
            DrawFieldLines(area, pd, density, true);
        }
}

// The pair with opposite currents, with the direction arrows, at every
// distance: the coils together (no field at all), start points beside the
// wires, lines through the field's zero at the centre.
TEST_F(TrapFloatingPointErrors, EveryOppositeCurrentPictureWithArrows)
{
    for (int pd = DistanceSlider.minimum; pd <= DistanceSlider.maximum; ++pd)
        for (LineDensity density : {LineDensity::Low, LineDensity::Medium, LineDensity::High}) {
            DrawingArea area;
            area.setCurrentMarks(CurrentMarks{CurrentSense::Forward, CurrentSense::Reverse});
            DrawFieldLines(area, pd, density,
                           FieldLineOptions{true, 1 + pd % 3, CurrentSense::Reverse, true});
        }
    for (int pd : {0, 1, 100, 400}) {
        DrawingArea area;
        DrawFieldLines(area, pd, LineDensity::High,
                       FieldLineOptions{.greyLevels = true, .directionArrows = true});
    }
}

TEST_F(TrapFloatingPointErrors, OppositeCurrentsReadoutGradientAndHomogeneity)
{
    for (LoopFieldKernel kernel : {LoopField, LoopFieldBaseline, LoopFieldExtended})
        for (int pd : {0, 1, 100, 173, 399, 400})
            for (int ps = ProbeSlider.minimum; ps <= ProbeSlider.maximum; ps += 7)
                for (int radius : {RadiusSlider.minimum, RadiusSlider.maximum}) {
                    const SliderPositions s{pd,
                                            ps,
                                            radius,
                                            TurnsSlider.maximum,
                                            CurrentSlider.maximum,
                                            CurrentSense::Reverse};
                    ReadoutTexts(s, ",", kernel);
                    CentreGradientOf(s, kernel);
                }
    constexpr double levels[] = {0.01, 0.05, 0.10};
    for (int pd : {0, 1, 173, 400}) {
        const CoilPair coils = DrawnCoilPair(pd, CurrentSense::Reverse);
        HomogeneityContours(coils, levels);
        HomogeneityExtentOf(coils, 0.01);
    }
    DrawingArea area;
    StrengthStyle style;
    style.rightCoil = CurrentSense::Reverse;
    for (int pd : {0, 1, 100, 400})
        for (int ps : {ProbeSlider.minimum, ProbeSlider.start, ProbeSlider.maximum})
            DrawFieldStrength(area, pd, ps, Black, LoopField, style);
}

TEST_F(TrapFloatingPointErrors, EveryDistanceWithAProbeSweep)
{
    DrawingArea area;
    for (int pd = DistanceSlider.minimum; pd <= DistanceSlider.maximum; ++pd)
        for (int ps = ProbeSlider.minimum + pd % 3; ps <= ProbeSlider.maximum; ps += 3)
            DrawFieldStrength(area, pd, ps, Black);
    for (int ps : {ProbeSlider.minimum, ProbeSlider.start, ProbeSlider.maximum})
        for (int pd : {0, 1, 400})
            DrawFieldStrength(area, pd, ps, White);
}

TEST_F(TrapFloatingPointErrors, ReadoutAtTheCornersOfEverySlider)
{
    for (LoopFieldKernel kernel : {LoopField, LoopFieldBaseline, LoopFieldExtended})
        for (int pd : {0, 1, 100, 399, 400})
            for (int ps = ProbeSlider.minimum; ps <= ProbeSlider.maximum; ++ps)
                for (int radius : {RadiusSlider.minimum, RadiusSlider.maximum})
                    for (int turns : {TurnsSlider.minimum, TurnsSlider.maximum})
                        for (int current : {CurrentSlider.minimum, CurrentSlider.maximum})
                            ReadoutTexts({pd, ps, radius, turns, current}, ",", kernel);
}

} // namespace
} // namespace koax
