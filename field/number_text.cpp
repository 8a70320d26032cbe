// SPDX-License-Identifier: MIT
#include "field/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace koax {
namespace {

// The exact decimal value of |value| as a digit string with an implied point:
// value = 0.d1 d2 d3 ... x 10^exponent, d1 != 0 (or no digits for zero).
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
    bool negative = false;
};

// Enough decimals to write every long double that can matter exactly: a value at
// or above 1e-40 has at most 64 + 133 significant bits below the point, and a
// smaller one rounds to zero at any number of decimals these texts use.
constexpr int ExactDecimals = 200;

DecimalDigits ExactDigits(long double value)
{
    DecimalDigits result;
    result.negative = std::signbit(value);
    // The largest long double has 4933 digits before the point.
    char buffer[4940 + ExactDecimals];
    // std::to_chars writes the exact binary value, digit by digit; only digits
    // beyond the ExactDecimals-th decimal are rounded, and those never decide a
    // text. Unlike printf it never consults a locale: QApplication sets the C
    // library's locale from the environment, and under de_DE.UTF-8 printf would
    // write a comma where the digits are split here.
    const std::to_chars_result written = std::to_chars(
        buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed, ExactDecimals);
    if (written.ec != std::errc())
        return result; // not finite: no reading of the program gets here
    const std::string text(buffer, written.ptr);
    const std::size_t point = text.find('.');
    std::string all = text.substr(0, point) + text.substr(point + 1);
    const std::size_t first = all.find_first_not_of('0');
    if (first == std::string::npos)
        return result; // zero
    result.exponent = static_cast<int>(point) - static_cast<int>(first);
    all.erase(0, first);
    const std::size_t last = all.find_last_not_of('0');
    all.erase(last + 1);
    result.digits = all;
    return result;
}

// Keep the digits down to the place 10^-keepDecimals, rounding half away from
// zero on the exact digits. May carry into a new leading digit.
void RoundToDecimals(DecimalDigits &number, int keepDecimals)
{
    const int keep = number.exponent + keepDecimals; // digits that stay
    if (keep >= static_cast<int>(number.digits.size()))
        return;
    if (keep < 0) {
        number.digits.clear();
        return;
    }
    const bool up = number.digits[keep] >= '5';
    number.digits.erase(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && number.digits[i] == '9') {
            number.digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++number.digits[i];
        } else {
            number.digits.insert(number.digits.begin(), '1');
            ++number.exponent;
        }
    }
    const std::size_t last = number.digits.find_last_not_of('0');
    if (last == std::string::npos)
        number.digits.clear();
    else
        number.digits.erase(last + 1);
}

// Write the digits in positional form with exactly `decimals` decimals.
std::string Positional(const DecimalDigits &number, int decimals, std::string_view separator)
{
    std::string integerPart;
    std::string fraction;
    const int length = static_cast<int>(number.digits.size());
    for (int place = std::max(number.exponent, 1) - 1; place >= -decimals; --place) {
        // Digit at 10^place: index exponent - 1 - place in the digit string.
        const int index = number.exponent - 1 - place;
        const char digit = (index >= 0 && index < length) ? number.digits[index] : '0';
        (place >= 0 ? integerPart : fraction) += digit;
    }
    std::string text;
    if (number.negative && !number.digits.empty())
        text += '-';
    text += integerPart;
    if (decimals > 0) {
        text += separator;
        text += fraction;
    }
    return text;
}

std::string Scientific(const DecimalDigits &number, std::string_view separator)
{
    std::string text;
    if (number.negative)
        text += '-';
    text += number.digits[0];
    if (number.digits.size() > 1) {
        text += separator;
        text.append(number.digits, 1);
    }
    text += 'E';
    text += FormatInteger(number.exponent - 1);
    return text;
}

} // namespace

std::string FormatInteger(long long value)
{
    // Plain decimal digits, no grouping, whatever the process's locale.
    char buffer[24];
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

std::string FormatFixed(long double value, int precision, int decimals, std::string_view separator)
{
    DecimalDigits number = ExactDigits(value);
    if (number.digits.empty())
        return Positional(number, decimals, separator);
    if (number.exponent > precision)
        return FormatGeneral(value, separator, precision);
    // P significant digits reach down to the place 10^(exponent - P).
    RoundToDecimals(number, std::min(decimals, precision - number.exponent));
    if (number.exponent > precision)
        return FormatGeneral(value, separator, precision);
    return Positional(number, decimals, separator);
}

std::string FormatGeneral(long double value, std::string_view separator, int precision)
{
    DecimalDigits number = ExactDigits(value);
    if (number.digits.empty())
        return "0";
    RoundToDecimals(number, precision - number.exponent);
    const int decimalExponent = number.exponent - 1;
    if (decimalExponent < -5 || decimalExponent >= precision)
        return Scientific(number, separator);
    const int decimals = std::max(0, static_cast<int>(number.digits.size()) - number.exponent);
    return Positional(number, decimals, separator);
}

std::string WithMinusSign(std::string_view number)
{
    std::string text;
    text.reserve(number.size() + 4);
    for (const char c : number)
        if (c == '-')
            text += "\u2212";
        else
            text += c;
    return text;
}

std::optional<TypedNumber> ReadTypedNumber(std::string_view text, int decimals)
{
    const auto space = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    bool negative = false;
    constexpr std::string_view Minus = "\u2212";
    if (text.starts_with(Minus)) {
        negative = true;
        text.remove_prefix(Minus.size());
    } else if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::string whole, fraction;
    bool point = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9')
            (point ? fraction : whole) += c;
        else if ((c == ',' || c == '.') && !point)
            point = true;
        else
            return std::nullopt;
    }
    if (whole.empty() && fraction.empty())
        return std::nullopt;
    if (whole.size() + fraction.size() > 15 || decimals < 0 || decimals > 15)
        return std::nullopt;
    // The digits kept, and the first dropped one for the rounding.
    std::string kept = whole + fraction.substr(0, std::min<std::size_t>(fraction.size(), decimals));
    kept.append(decimals - std::min<std::size_t>(fraction.size(), decimals), '0');
    if (kept.size() > 18)
        return std::nullopt;
    const std::string dropped =
        fraction.size() > static_cast<std::size_t>(decimals) ? fraction.substr(decimals) : "";
    TypedNumber number;
    for (const char c : kept)
        number.units = number.units * 10 + (c - '0');
    number.rounded = dropped.find_first_not_of('0') != std::string::npos;
    if (!dropped.empty() && dropped.front() >= '5')
        ++number.units;
    if (negative)
        number.units = -number.units;
    return number;
}

} // namespace koax
