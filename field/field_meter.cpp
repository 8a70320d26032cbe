// SPDX-License-Identifier: MIT
#include "field/field_meter.h"

#include "field/number_text.h"

#include <cmath>
#include <numbers>

namespace koax {

FieldMeterReading FieldMeterAt(const SliderPositions &sliders, MeterPoint point,
                               LoopFieldKernel kernel)
{
    const BasicCoilPair<double> coils = ReadoutCoilPair(sliders);
    // The readout's order of operations, so that on the probe line rho is the
    // readout's to the bit.
    const double rho = std::fabs(point.across * coils.radius / point.acrossPixelsPerRadius);
    const double x = point.along / 100 * coils.radius;
    // mu0 / (4 pi) n I Rm, the readout's factor from the sums to tesla.
    const double tesla = TeslaPerSum(sliders);

    const PairComponents<double> sums = PairSum<double>(CoilFieldsAt(coils, x, rho, 0.0, kernel));
    const double axialSum = sums.axial;
    const double acrossSum = sums.across;

    FieldMeterReading reading;
    reading.xRadii = point.along / 100;
    reading.yRadii = point.across / point.acrossPixelsPerRadius;
    reading.xCm = reading.xRadii * sliders.radius;
    reading.yCm = reading.yRadii * sliders.radius;
    // The sums are for the sense in which the field at a loop's centre points
    // towards -w; turned round, it points along +x.
    reading.axial = PresentedFieldSign * tesla * axialSum * 1000;
    reading.radial = PresentedFieldSign * tesla * acrossSum * 1000;
    reading.magnitude =
        std::fabs(tesla * std::sqrt(axialSum * axialSum + acrossSum * acrossSum)) * 1000;
    const double up = point.across < 0 ? -reading.radial : reading.radial;
    reading.directionDegrees = std::atan2(up, reading.axial) * 180 / std::numbers::pi;
    return reading;
}

std::string FluxDensityWithUnit(double millitesla, std::string_view separator)
{
    if (std::fabs(millitesla) < 0.1)
        return FormatFixed(millitesla * 1000, 5, 3, separator) + " µT";
    return FormatFixed(millitesla, 5, 3, separator) + " mT";
}

} // namespace koax
