// SPDX-License-Identifier: MIT
#include "field/readout.h"

#include "field/coil_pictures.h"
#include "field/number_text.h"

#include <cmath>
#include <cstdlib>

namespace koax {

// mu0 / (4 pi) in T m / A.
static constexpr double BiotSavartConstant = 1e-7;

double FluxDensityMillitesla(const SliderPositions &sliders, LoopFieldKernel kernel)
{
    const double rm = sliders.radius / 100.0;
    const double n = sliders.turns;
    const double current = sliders.current / 100.0;
    const double rho = std::fabs((sliders.probe - 102) * rm / 102);
    const double h = (sliders.distance / 100.0) * rm / 2;
    const double a1 = static_cast<double>(kernel(0 - h, rho, 0, rm).AxialSum);
    const double a2 = static_cast<double>(kernel(0 + h, rho, 0, rm).AxialSum);
    const double tesla = std::fabs(BiotSavartConstant * n * current * rm * (a1 + a2));
    return tesla * 1000;
}

ReadoutFields ReadoutTexts(const SliderPositions &sliders, std::string_view separator,
                           LoopFieldKernel kernel)
{
    ReadoutFields texts;
    texts.radius = FormatInteger(sliders.radius);
    texts.turns = FormatInteger(sliders.turns);
    texts.current = FormatGeneral(sliders.current / 100.0, separator);
    texts.fluxDensity = FormatFixed(FluxDensityMillitesla(sliders, kernel), 5, 3, separator);
    return texts;
}

std::string DistanceLabelText(int distancePosition, std::string_view separator)
{
    // The distance every computation uses, P_d / 100 radii, and not the coil
    // pictures' distance: their edges can only sit on whole pixels and so move
    // in steps of two, which would show 1,00 for 0,99 and 1,01 while the
    // readout and the lines already differ.
    const long double radii = static_cast<long double>(distancePosition) / 100;
    return " " + FormatFixed(radii, 6, 2, separator) + " ";
}

std::string ProbeLabelText(int probePosition, std::string_view separator)
{
    const long double radii = static_cast<long double>(std::abs(probePosition - 102)) / 102;
    return FormatFixed(radii, 4, 2, separator) + " R";
}

} // namespace koax
