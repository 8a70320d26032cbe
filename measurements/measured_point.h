// SPDX-License-Identifier: MIT
#pragma once

// Values measured along the probe line, as a class takes them with a Hall
// probe: the position x in cm from the mid-plane between the coils (positive
// towards the right coil), the flux density B in mT, and optionally its
// uncertainty, B lying within B - dB ... B + dB.

#include <optional>
#include <vector>

namespace koax {

struct MeasuredPoint {
    double xCm = 0;
    double millitesla = 0;
    std::optional<double> uncertaintyMillitesla; // dB; none: no error bar

    bool operator==(const MeasuredPoint &) const = default;
};

using MeasurementSeries = std::vector<MeasuredPoint>;

} // namespace koax
