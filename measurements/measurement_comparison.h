// SPDX-License-Identifier: MIT
#pragma once

// Measured values beside the model: for each point the pair's flux density
// at its x for the settings in use (the probe curve's own sum, see
// field/probe_line.h) and the deviation in per cent, for the table beside
// the points and for the exported CSV.

#include "field/probe_curve.h"
#include "measurements/measured_point.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace koax {

// How a table is written: the text between fields and the decimal separator.
struct TableFormat {
    std::string_view fieldSeparator;
    std::string_view decimalSeparator;
};

struct ComparedPoint {
    MeasuredPoint point;
    double modelMillitesla = 0;             // |B| of both coils at x
    std::optional<double> deviationPercent; // 100 (B - model) / model
};

// Follows the settings: called again when R, n, I, the distance or the probe
// change, while the points stay as they are.
std::vector<ComparedPoint> CompareWithModel(const MeasurementSeries &points,
                                            const SliderPositions &sliders);

// The names of the comparison's five columns, with their units: x in cm, B
// measured, dB, B of the model (all in mT) and the deviation in per cent. The
// caller gives them in the user's language.
using ComparisonColumnNames = std::array<std::string, 5>;

// The comparison as a table in the form of the curve's: a header line with
// the names and one line per point: the measured values in
// their shortest digits as MeasurementTable writes them, the model's with six
// significant digits as the curve's, the deviation with two decimals (empty
// where there is none). Written after the curve's table and an empty line, it
// adds the measurements to the exported CSV.
std::string MeasurementComparisonTable(const std::vector<ComparedPoint> &points, TableFormat format,
                                       const ComparisonColumnNames &names);

} // namespace koax
