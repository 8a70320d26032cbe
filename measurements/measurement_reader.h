// SPDX-License-Identifier: MIT
#pragma once

// Reads measured values from text: rows typed into a table, text pasted from a
// spreadsheet (fields separated by tabs, a decimal comma or point) and CSV
// files (";" with a decimal comma, "," with a point), with or without a UTF-8
// byte-order mark and a header line. Each row holds x in cm, B in mT and
// optionally dB in mT. Rows that cannot be taken are reported with their row
// number and a reason code; the good rows are kept. Text that is no text at
// all (binary, not UTF-8, too large) is refused as a whole.
//
// No texts a user reads: the window and the command line say each code in a
// sentence of their own (model/measurement_texts.h).

#include "measurements/measured_point.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace koax {

// Limits of what is read: larger texts and longer tables are no series of
// measurements taken by hand, and a bound keeps the table widget responsive.
inline constexpr std::size_t MaxMeasurementBytes = std::size_t{1} << 20; // 1 MiB
inline constexpr int MaxMeasurementRows = 10000;

// The positions that the strength view draws, in cm: it shows x from -3 to +3
// radii, and the readout's radius R is what a centimetre is measured against.
struct PositionRange {
    double lowCm = 0;
    double highCm = 0;

    bool operator==(const PositionRange &) const = default;
};

// -3 R ... +3 R for the radius in cm.
PositionRange DrawnPositionRange(int radiusCm);

enum class MeasurementProblem {
    // One row (the row number names it); the other rows are read on.
    WrongFieldCount,     // not two or three values
    MissingValue,        // x or B left empty
    NotANumber,          // a value that is no number
    NotFinite,           // infinite, NaN, or beyond the range of a double
    PositionOutOfRange,  // x outside the drawn range
    NegativeFluxDensity, // B < 0
    NegativeUncertainty, // dB < 0
    TooManyRows,         // the row after MaxMeasurementRows; nothing after it is read
    // The whole text; nothing of it is read. The row is that of the first
    // offending byte where there is one, else 0.
    TooLarge,         // more than MaxMeasurementBytes
    Utf16,            // a UTF-16 byte-order mark ("Unicode text" of some spreadsheets)
    NulByte,          // binary data
    ControlCharacter, // binary data: a control character other than tab and line ends
    InvalidUtf8,      // not UTF-8
    CurveTable,       // a probe curve saved by "Messwerte speichern", not measurements
};

// Which value of a row a problem concerns.
enum class MeasurementColumn { None, Position, FluxDensity, Uncertainty };

struct MeasurementError {
    int row = 0; // 1-based line of the text (or row of the table); 0 for the text as a whole
    MeasurementProblem problem = MeasurementProblem::NotANumber;
    MeasurementColumn column = MeasurementColumn::None;
    std::string field;   // the value as written, spaces and quotes taken off
    double value = 0;    // the number read, for the problems of its size
    int fieldCount = 0;  // for WrongFieldCount
    PositionRange range; // for PositionOutOfRange
    std::string line;    // the row as written, without its line end, so that nothing is lost

    bool operator==(const MeasurementError &) const = default;
};

struct MeasurementReadResult {
    MeasurementSeries points; // the good rows, in their order
    std::vector<MeasurementError> errors;
    int headerRow = 0;  // the header line passed over, if any (0: none)
    std::string header; // as written
    // True when the text was refused as a whole (the only error is of the
    // text, not of a row).
    bool refused = false;
};

// Reads a text (a file's bytes or pasted text). The fields are separated by
// tabs if the text has one, else by ";" if it has one, else by ","; fields may
// be quoted ("..."). Numbers take a decimal comma or point, an exponent, and a
// sign "+", "-" or "\u2212"; with "," between fields the decimal separator is
// the point (outside quotes). The first non-empty row is a header if none of
// its values is a number. Empty rows are passed over. An empty dB is no dB.
MeasurementReadResult ReadMeasurements(std::string_view text, PositionRange range);

// One row typed into the table's three cells (dB may be empty), with the same
// rules for numbers and values as the text: the point, or why not.
std::variant<MeasuredPoint, MeasurementError> ReadMeasuredCells(std::string_view x,
                                                                std::string_view b,
                                                                std::string_view uncertainty,
                                                                int row, PositionRange range);

} // namespace koax
