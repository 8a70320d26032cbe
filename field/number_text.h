// SPDX-License-Identifier: MIT
#pragma once

// Number texts of the window, with the decimal separator passed in (the user's
// locale's, which the window reads). Nothing here consults a global locale: the
// digits are the same whatever the C and C++ locales of the process are.
//
// Rounding is decided on the exact decimal value of the binary number, half away
// from zero: 0.125 with two decimals is 0,13, although 0.125 * 100 computed in
// binary and rounded with a tie rule could land either way.

#include <optional>
#include <string>
#include <string_view>

namespace koax {

// A decimal integer without digit grouping: "154", "-3".
std::string FormatInteger(long long value);

// Fixed-point text: the value rounded in decimal, half away from zero, to the
// lesser of `precision` significant digits and `decimals` decimals, then written
// with exactly `decimals` decimals and no digit grouping. A value that rounds to
// zero has no minus sign. A value with more than `precision` digits before the
// separator cannot be written this way and gets the general format with
// `precision` significant digits instead (no reading of the program gets there).
std::string FormatFixed(long double value, int precision, int decimals, std::string_view separator);

// General text: the value rounded half away from zero to `precision` significant
// digits, written without trailing zeros and without a separator for whole
// values (1,54 and 5). Very large or very small magnitudes (decimal exponent
// below -5 or not below `precision`) are written as mantissa and exponent, 1,5E-7.
std::string FormatGeneral(long double value, std::string_view separator, int precision = 15);

// A number text as the additions show it to a reader: each hyphen-minus of
// the sign or the exponent becomes the minus sign U+2212, "\u22121,719" for
// "-1,719". (The readouts of the original controls keep the hyphen-minus.)
std::string WithMinusSign(std::string_view number);

// A number as a user types it: spaces round it, an optional sign ("+", "-"
// or the minus sign U+2212), digits, and a decimal comma or point with digits
// after it ("1,5", "1.5", ",5", "-0.25"). Read on its digits, no binary
// rounding between: the value in units of 10^-decimals, rounded half away from
// zero, and whether that rounding dropped any digit that was not zero.
// Nothing if the text is no such number or has more than 15 digits.
struct TypedNumber {
    long long units = 0;
    bool rounded = false;
};
std::optional<TypedNumber> ReadTypedNumber(std::string_view text, int decimals);

} // namespace koax
