// SPDX-License-Identifier: MIT
#pragma once

// The German sentence for each reason the reader refuses a row or a text,
// naming the row: "Zeile 4: „abc“ ist keine Zahl." Numbers are written with
// the decimal separator passed in and the typographic minus "\u2212".

#include "measurements/measurement_reader.h"

#include <string>
#include <string_view>

namespace koax {

// Where the text came from, for the errors of the text as a whole.
enum class MeasurementSource { File, Pasted };

std::string MeasurementErrorText(const MeasurementError &error, std::string_view decimalSeparator,
                                 MeasurementSource source = MeasurementSource::File);

} // namespace koax
