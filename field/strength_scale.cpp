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

RoundTicks RoundTicksFor(double pixelsPerMillitesla, double reach)
{
    RoundTicks ticks;
    if (!(pixelsPerMillitesla > 0) || !(reach > 0))
        return ticks;
    // The smallest 1, 2, 5 x 10^k at or above the spacing's value in mT (with
    // a hair of tolerance: 10 mT at 4 pixels per mT are 40 pixels).
    const double least = MinimumMajorSpacing / pixelsPerMillitesla * (1 - 1e-12);
    int mantissa = 0;
    for (double power = std::pow(10.0, std::floor(std::log10(least))); mantissa == 0; power *= 10)
        for (const int m : {1, 2, 5})
            if (mantissa == 0 && m * power >= least) {
                mantissa = m;
                ticks.step = m * power;
            }
    const int parts = mantissa == 2 ? 4 : 5;
    ticks.minorStep = ticks.step / parts;
    // Counted in minor steps, so that no sum of steps drifts off the round value.
    for (int k = 1; k * ticks.minorStep * pixelsPerMillitesla <= reach + 1e-9; ++k) {
        const double value = k * ticks.minorStep;
        (k % parts == 0 ? ticks.major : ticks.minor).push_back(value);
    }
    return ticks;
}

std::string RoundTickText(double millitesla, double step, std::string_view separator)
{
    const int decimals = std::clamp(static_cast<int>(std::ceil(-std::log10(step) - 1e-9)), 0, 6);
    return FormatFixed(millitesla, 15, decimals, separator);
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
