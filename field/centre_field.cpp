// SPDX-License-Identifier: MIT
#include "field/centre_field.h"

#include <cmath>
#include <numbers>

namespace koax {

CentreField CentreFieldOf(const SliderPositions &sliders, LoopFieldKernel kernel)
{
    constexpr double Mu0 = 4e-7 * std::numbers::pi; // T m / A
    SliderPositions centre = sliders;
    centre.probe = ProbeSlider.start; // the axis
    const double radius = sliders.radius / 100.0;
    const double current = sliders.current / 100.0;

    CentreField field;
    field.programMillitesla = FluxDensityMillitesla(centre, kernel);
    field.textbookMillitesla = std::pow(0.8, 1.5) * Mu0 * sliders.turns * current / radius * 1000;
    field.differencePercent =
        (field.programMillitesla - field.textbookMillitesla) / field.textbookMillitesla * 100;
    field.coilConstant = field.programMillitesla / current;
    // The Helmholtz formula is for equal senses at distance = radius.
    field.textbookApplies =
        sliders.distance == DistanceSlider.start && sliders.rightCoil == CurrentSense::Forward;
    return field;
}

} // namespace koax
