// SPDX-License-Identifier: MIT
// No reachable setting may produce an invalid operation, a division by zero or an
// overflow. The product runs with floating-point exceptions masked, where such an
// operation would silently leave a NaN or an infinity in a pixel position; here
// they are unmasked, so the first one ends the test with SIGFPE.
#include "field/beam_tube.h"
#include "field/centre_gradient.h"
#include "field/homogeneity.h"
#include "field/probe_line.h"
#include "field/readout.h"
#include "pictures/beam_tube_view.h"
#include "pictures/field_line_tracer.h"
#include "pictures/field_strength_view.h"
#include "pictures/strength_labels.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <limits>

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

// The tests over every distance are the longest: each runs in parts of every
// fourth distance, tests of their own, so that they run beside each other.
//
// KOAX_TRAP_DISTANCE_SHARE n takes every n-th distance of each part instead
// (1 or 4), the parts starting apart so that together they still take both
// ends of the slider and distances of every remainder by 4: with 4, part p
// takes 5p, 5p + 16, 5p + 32, ... The sanitizer build takes that quarter, where
// a picture costs four times the processor time; the normal build, whose
// traps cover every distance, takes them all.
#ifndef KOAX_TRAP_DISTANCE_SHARE
#define KOAX_TRAP_DISTANCE_SHARE 1
#endif
constexpr int DistanceParts = 4;
constexpr int DistanceShare = KOAX_TRAP_DISTANCE_SHARE;
static_assert(DistanceShare == 1 || DistanceShare == DistanceParts);
class TrapFloatingPointErrorsAtDistances : public TrapFloatingPointErrors,
                                           public testing::WithParamInterface<int>
{
protected:
    int firstDistance() const
    {
        return DistanceSlider.minimum + GetParam() + DistanceParts * (GetParam() % DistanceShare);
    }
    static constexpr int DistanceStep = DistanceParts * DistanceShare;
};
INSTANTIATE_TEST_SUITE_P(EveryFourth, TrapFloatingPointErrorsAtDistances,
                         testing::Range(0, DistanceParts));

// One area for all pictures, erased before each, as the program's: a new
// one for each would be a quarter of the test's time under the sanitizers,
// making its pixels and its grid of steps.
TEST_P(TrapFloatingPointErrorsAtDistances, EveryFieldLinePicture)
{
    DrawingArea area;
    for (int pd = firstDistance(); pd <= DistanceSlider.maximum; pd += DistanceStep)
        for (LineDensity density : {LineDensity::Low, LineDensity::Medium, LineDensity::High}) {
            area.refresh();
            DrawFieldLines(area, pd, density, true);
        }
}

// The pair with opposite currents, with the direction arrows, at every
// distance: the coils together (no field at all), start points beside the
// wires, lines through the field's zero at the centre.
TEST_P(TrapFloatingPointErrorsAtDistances, EveryOppositeCurrentPictureWithArrows)
{
    DrawingArea area;
    area.setCurrentMarks(CurrentMarks{CurrentSense::Forward, CurrentSense::Reverse});
    for (int pd = firstDistance(); pd <= DistanceSlider.maximum; pd += DistanceStep)
        for (LineDensity density : {LineDensity::Low, LineDensity::Medium, LineDensity::High}) {
            area.refresh();
            DrawFieldLines(area, pd, density,
                           FieldLineOptions{true, 1 + pd % 3, CurrentSense::Reverse, true});
        }
    if (GetParam() != 0)
        return;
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

TEST_P(TrapFloatingPointErrorsAtDistances, EveryDistanceWithAProbeSweep)
{
    DrawingArea area;
    for (int pd = firstDistance(); pd <= DistanceSlider.maximum; pd += DistanceStep)
        for (int ps = ProbeSlider.minimum + pd % 3; ps <= ProbeSlider.maximum; ps += 3)
            DrawFieldStrength(area, pd, ps, Black);
    if (GetParam() != 0)
        return;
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

// The fine-beam tube at the corners of every slider and the voltage, with the
// currents in the same and in opposite senses, the gun on the wire included
// (d = 0, R = 5 cm).
TEST_F(TrapFloatingPointErrors, BeamTubeAtTheCornersOfEverySlider)
{
    DrawingArea area;
    for (int pd : {0, 1, 100, 300, 400})
        for (int radius : {RadiusSlider.minimum, 8, 20, RadiusSlider.maximum})
            for (int turns : {TurnsSlider.minimum, TurnsSlider.maximum})
                for (int current : {CurrentSlider.minimum, CurrentSlider.maximum})
                    for (int voltage :
                         {VoltageSlider.minimum, VoltageSlider.start, VoltageSlider.maximum})
                        for (CurrentSense right : {CurrentSense::Forward, CurrentSense::Reverse}) {
                            BeamTubeSettings settings;
                            settings.sliders = {pd, ProbeSlider.start, radius, turns, current};
                            settings.voltage = voltage;
                            settings.right = right;
                            DrawBeamTube(area, ComputeBeamTube(settings));
                        }
}

// The strength view's additions at the limits: measured values as large as
// the reader lets through (any finite B and dB, x anywhere in the widest
// drawn range), the components and compared distances at the corners of the
// sliders, the labels, and the model's value and deviation for each value.
TEST_F(TrapFloatingPointErrors, StrengthAdditionsAtTheLimits)
{
    const double huge = std::numeric_limits<double>::max();
    const double tiny = std::numeric_limits<double>::denorm_min();
    const MeasurementSeries extremes{{90, huge, huge},      {-90, 0, tiny},
                                     {tiny, tiny, 0},       {-0.0, huge, std::nullopt},
                                     {12.5, 1e-300, 1e300}, {-45, 0.5, huge}};
    DrawingArea area;
    for (const int ps : {ProbeSlider.minimum, ProbeSlider.start, ProbeSlider.maximum})
        for (const int pd : {0, 400})
            for (const SliderPositions s :
                 {SliderPositions{pd, ps, RadiusSlider.minimum, TurnsSlider.maximum,
                                  CurrentSlider.maximum},
                  SliderPositions{pd, ps, RadiusSlider.maximum, TurnsSlider.minimum,
                                  CurrentSlider.minimum}})
                for (const bool fixed : {false, true}) {
                    const StrengthScale scale = StrengthScaleFor(s, fixed);
                    StrengthStyle style;
                    style.pixelsPerSum = scale.pixelsPerSum;
                    style.curveWidth = 2;
                    style.components = true;
                    style.comparedDistances = {0, 1, 400};
                    style.measurements = extremes;
                    style.radiusCm = s.radius;
                    style.pixelsPerMillitesla = scale.pixelsPerMillitesla;
                    DrawFieldStrength(area, pd, ps, Black, LoopField, style);
                    StrengthLabelSettings labels;
                    labels.sliders = s;
                    labels.fixedScale = fixed;
                    labels.components = true;
                    labels.measurements = true;
                    labels.comparedDistances = style.comparedDistances;
                    MakeStrengthLabels(labels);
                    for (const MeasuredPoint &point : extremes) {
                        const ProbeLineField field = ProbeLineFieldAt(s, point.xCm);
                        if (const auto deviation =
                                DeviationPercent(point.millitesla, field.magnitude))
                            DeviationText(*deviation, ",");
                    }
                }
}

} // namespace
} // namespace koax
