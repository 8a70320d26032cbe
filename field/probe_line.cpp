// SPDX-License-Identifier: MIT
#include "field/probe_line.h"

#include "field/number_text.h"
#include "field/pixel_scale.h"

#include <cmath>

namespace koax {
namespace {

// x in radii for x in cm. A column's own position, (column - 300) P_R / 100
// cm, gives the column's (column - 300) / 100 exactly (x / P_R can differ from
// it in the last bit), so that the value there is the curve's.
double PositionRadii(double xCm, int radiusCm)
{
    const double radii = xCm / radiusCm;
    const double hundredths = std::nearbyint(radii * 100);
    if (std::fabs(hundredths) <= 100.0 * AreaSize) {
        const auto offset = static_cast<long long>(hundredths);
        if (static_cast<double>(offset * radiusCm) / 100.0 == xCm)
            return static_cast<double>(offset) / 100.0;
    }
    return radii;
}

} // namespace

ProbeLineField ProbeLineFieldAt(const SliderPositions &sliders, double xCm, LoopFieldKernel kernel)
{
    const BasicCoilPair<double> coils = ReadoutCoilPair(sliders);
    const double rho = ProbeOffsetMetres(sliders);
    const double scale = TeslaPerSum(sliders);
    const double x = PositionRadii(xCm, sliders.radius) * coils.radius;
    const PairComponents<double> pair = PairSum<double>(CoilFieldsAt(coils, x, rho, 0.0, kernel));
    ProbeLineField field;
    field.magnitude = scale * std::sqrt(pair.axial * pair.axial + pair.across * pair.across) * 1000;
    // The sums are for the sense in which the field at a loop's centre points
    // towards -x; turned round, it points along +x.
    field.axial = -scale * pair.axial * 1000;
    field.radial = -scale * pair.across * 1000;
    return field;
}

std::optional<double> DeviationPercent(double measuredMillitesla, double modelMillitesla)
{
    // A measurement 10^12 times the model's value is no deviation to speak
    // of in per cent; the bound keeps the quotient finite for any measurement.
    if (!(modelMillitesla > 0) || !(std::fabs(measuredMillitesla) <= 1e12 * modelMillitesla))
        return std::nullopt;
    return (measuredMillitesla - modelMillitesla) / modelMillitesla * 100;
}

std::string DeviationText(double percent, std::string_view separator)
{
    const std::string magnitude = FormatFixed(std::fabs(percent), 15, 1, separator);
    if (FormatFixed(std::fabs(percent), 15, 1, ".") == "0.0")
        return magnitude + " %";
    return (percent < 0 ? "\u2212" : "+") + magnitude + " %";
}

} // namespace koax
