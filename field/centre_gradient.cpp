// SPDX-License-Identifier: MIT
#include "field/centre_gradient.h"

#include "field/axial_gradient.h"

#include <cmath>
#include <numbers>

namespace koax {

double CentreGradientMilliteslaPerMetre(const SliderPositions &sliders, LoopFieldKernel kernel)
{
    const double sumGradient = AxialSumGradient(ReadoutCoilPair(sliders), 0.0, 0.0, kernel);
    return std::fabs(TeslaPerSum(sliders) * sumGradient) * 1000;
}

double TextbookCentreGradient(double radius, double turns, double current, double distance)
{
    constexpr double Mu0 = 4e-7 * std::numbers::pi; // T m / A
    const double h = distance / 2;
    const double r2 = radius * radius;
    // One loop's on-axis slope at distance h carries the factor 3/2; with opposite currents the
    // slopes of both loops add at the centre, which makes it 3.
    const double teslaPerMetre = 3 * Mu0 * turns * current * r2 * h / std::pow(r2 + h * h, 2.5);
    return teslaPerMetre * 1000;
}

CentreGradient CentreGradientOf(const SliderPositions &sliders, LoopFieldKernel kernel)
{
    const double radius = sliders.radius / 100.0;
    CentreGradient gradient;
    gradient.programMilliteslaPerMetre = CentreGradientMilliteslaPerMetre(sliders, kernel);
    // The slider gives d in hundredths of R: position 173 at R = 5 cm is 1.73 * 0.05 = 0.0865 m.
    gradient.textbookMilliteslaPerMetre = TextbookCentreGradient(
        radius, sliders.turns, sliders.current / 100.0, sliders.distance / 100.0 * radius);
    // At d = 0 the formula gives 0, so the difference keeps its default 0 instead of dividing by
    // zero. With equal senses it comes out near -100, the program's value being about 0.
    if (gradient.textbookMilliteslaPerMetre != 0)
        gradient.differencePercent =
            (gradient.programMilliteslaPerMetre - gradient.textbookMilliteslaPerMetre) /
            gradient.textbookMilliteslaPerMetre * 100;
    gradient.textbookApplies = sliders.rightCoil == CurrentSense::Reverse;
    gradient.mostUniform = sliders.distance == MostUniformGradientDistance;
    return gradient;
}

} // namespace koax
