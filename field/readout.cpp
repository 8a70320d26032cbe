// SPDX-License-Identifier: MIT
#include "field/readout.h"

#include "field/coil_pictures.h"
#include "field/number_text.h"
#include "field/pixel_scale.h"

#include <cmath>
#include <cstdlib>

namespace koax {

// mu0 / (4 pi) in T m / A.
static constexpr double BiotSavartConstant = 1e-7;

BasicCoilPair<double> ReadoutCoilPair(const SliderPositions &sliders)
{
    const double rm = sliders.radius / 100.0;
    return {rm, (sliders.distance / 100.0) * rm / 2, CurrentSense::Forward, sliders.rightCoil};
}

double ProbeOffsetMetres(const SliderPositions &sliders)
{
    const double rm = sliders.radius / 100.0;
    return std::fabs((sliders.probe - ProbeAxisPosition) * rm / ProbePositionsPerRadius);
}

double TeslaPerSum(const SliderPositions &sliders)
{
    const double rm = sliders.radius / 100.0;
    const double n = sliders.turns;
    const double current = sliders.current / 100.0;
    return BiotSavartConstant * n * current * rm;
}

double FluxDensityMillitesla(const SliderPositions &sliders, LoopFieldKernel kernel)
{
    // Only the axial components enter: on the mid-plane the across components
    // of the two coils cancel.
    const CoilFields fields =
        CoilFieldsAt(ReadoutCoilPair(sliders), 0.0, ProbeOffsetMetres(sliders), 0.0, kernel);
    const PairComponents<double> sums = PairSum<double>(fields);
    if (sliders.rightCoil == CurrentSense::Reverse) {
        // Opposite currents: the axial sums cancel to 0 and the across sums
        // add. The magnitude, formed as the field meter forms it, so that the
        // meter on the probe line at the mid-plane shows this value to the bit.
        const double magnitude = std::sqrt(sums.axial * sums.axial + sums.across * sums.across);
        return std::fabs(TeslaPerSum(sliders) * magnitude) * 1000;
    }
    const double tesla = std::fabs(TeslaPerSum(sliders) * sums.axial);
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
    const long double radii =
        static_cast<long double>(std::abs(probePosition - ProbeAxisPosition)) /
        ProbePositionsPerRadius;
    return FormatFixed(radii, 4, 2, separator) + " R";
}

} // namespace koax
