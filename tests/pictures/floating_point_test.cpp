// SPDX-License-Identifier: MIT
// No reachable setting may produce an invalid operation, a division by zero or an
// overflow. The product runs with floating-point exceptions masked, where such an
// operation would silently leave a NaN or an infinity in a pixel position; here
// they are unmasked, so the first one ends the test with SIGFPE.
#include "field/beam_tube.h"
#include "field/readout.h"
#include "pictures/beam_tube_view.h"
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

} // namespace
} // namespace koax
