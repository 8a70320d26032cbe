// SPDX-License-Identifier: MIT
#include "field/strength_scale.h"

#include "field/number_text.h"
#include "field/pixel_scale.h"

#include <algorithm>
#include <cmath>

namespace koax {

long double MilliteslaPerSum(const SliderPositions &sliders)
{
    // The ratio first, an exact integer over an integer, so that proportional
    // settings (double the turns, double the radius) round alike.
    const long double ratio =
        static_cast<long double>(static_cast<long long>(sliders.turns) * sliders.current) /
        sliders.radius;
    return 2.5e-7L * ratio;
}

StrengthScale StrengthScaleFor(const SliderPositions &sliders, bool fixedScale)
{
    const long double perSum = MilliteslaPerSum(sliders);
    StrengthScale scale;
    if (fixedScale) {
        scale.pixelsPerSum = FixedPixelsPerMillitesla * perSum;
        scale.pixelsPerMillitesla = FixedPixelsPerMillitesla;
    } else {
        scale.pixelsPerSum = DesignedPixelsPerSum;
        scale.pixelsPerMillitesla = static_cast<double>(DesignedPixelsPerSum / perSum);
    }
    return scale;
}

std::string TickNumberText(double millitesla, std::string_view separator)
{
    // Three significant digits: as many decimals as the leading digit leaves,
    // one fewer where rounding carries into a new leading digit (9,996 -> 10,0).
    int decimals = 0;
    if (millitesla > 0) {
        decimals = 2 - static_cast<int>(std::floor(std::log10(millitesla)));
        if (millitesla >= std::pow(10.0, 3 - decimals) - 0.5 * std::pow(10.0, -decimals))
            --decimals;
    }
    decimals = std::clamp(decimals, 0, 4);
    return FormatFixed(millitesla, 15, decimals, separator);
}

std::string SignedProbeLabelText(int probePosition, std::string_view separator)
{
    // Smaller positions lie above the axis. One position off the axis is
    // 1/102 radius, which still shows as 0,01, so only the axis has no sign.
    const std::string magnitude = ProbeLabelText(probePosition, separator);
    if (probePosition < ProbeAxisPosition)
        return "+" + magnitude;
    if (probePosition > ProbeAxisPosition)
        return "\u2212" + magnitude;
    return magnitude;
}

} // namespace koax
