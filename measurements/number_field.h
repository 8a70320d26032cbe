// SPDX-License-Identifier: MIT
#pragma once

// A number as a person or a spreadsheet writes it into a field: an optional
// sign ("+", "-" or the typographic minus "\u2212"), digits with at most one
// decimal separator (a point, or a comma where commaDecimal allows one), and
// an optional exponent ("e" or "E", a sign, digits). No digit grouping. Read
// without any locale, so that the process's C locale changes nothing.

#include <string>
#include <string_view>

namespace koax {

enum class NumberKind { Number, NotANumber, NotFinite };

struct NumberField {
    NumberKind kind = NumberKind::NotANumber;
    double value = 0; // for a Number
};

// Words for infinity and NaN ("inf", "nan", "\u221e", any case, signed) and
// numbers beyond the largest double are NotFinite; numbers below the smallest
// one read as zero of their sign.
NumberField ReadNumberField(std::string_view text, bool commaDecimal);

// The shortest decimal that reads back as the same double (std::to_chars
// without a precision), with the separator passed in and without any locale:
// "-12.5" or "-12,5", "1e-07".
std::string ShortestNumberText(double value, std::string_view decimalSeparator);

// The text without leading and trailing spaces and tabs.
std::string_view TrimSpaces(std::string_view text);

} // namespace koax
