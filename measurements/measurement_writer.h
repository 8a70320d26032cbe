// SPDX-License-Identifier: MIT
#pragma once

// Writes measured values as text in the form of the probe curve's export: a
// header line with names and units ("x in cm", "B in mT", "dB in mT") and one
// line per point, each ended by "\n". Numbers are the shortest decimal that
// reads back as the same double, so that ReadMeasurements returns the points
// unchanged; the decimal separator is passed in, no exponent sign is localised.

#include "measurements/measured_point.h"

#include <string>
#include <string_view>

namespace koax {

// The table with the given separators, without a byte-order mark: "\t" for the
// clipboard, as spreadsheets paste text into cells.
std::string MeasurementTable(const MeasurementSeries &points, std::string_view fieldSeparator,
                             std::string_view decimalSeparator);

// The CSV file as the curve export writes it: UTF-8 with a byte-order mark,
// ";" between fields for a decimal comma (or anything but a point), "," for a
// point.
std::string MeasurementCsvFile(const MeasurementSeries &points, std::string_view decimalSeparator);

} // namespace koax
