// SPDX-License-Identifier: MIT
#include "measurements/number_field.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>
#include <system_error>

namespace koax {
namespace {

// Three bytes in UTF-8, so this sign is matched as a prefix and removed by its size, not as a
// single char.
constexpr std::string_view TypographicMinus = "\xE2\x88\x92";
constexpr std::string_view Infinity = "\xE2\x88\x9E";

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The word must be given in lower case, since only the text's letters are lowered before
// comparing.
bool EqualsIgnoringCase(std::string_view text, std::string_view word)
{
    return text.size() == word.size() &&
           std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) {
               // The cast matters where char is signed: std::tolower is undefined for negative
               // values, such as the bytes of UTF-8 text beyond ASCII.
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

} // namespace

std::string ShortestNumberText(double value, std::string_view decimalSeparator)
{
    char buffer[64];
    // The longest shortest form of a double has 24 characters, as in "-2.2250738585072014e-308",
    // so the buffer has room to spare.
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text;
    for (const char *c = buffer; c != written.ptr; ++c) {
        if (*c == '.')
            text += decimalSeparator;
        else
            text += *c;
    }
    return text;
}

std::string_view TrimSpaces(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

NumberField ReadNumberField(std::string_view text, bool commaDecimal)
{
    text = TrimSpaces(text);
    bool negative = false;
    // At most one sign is taken off. A second one, as in "+-5", stops the digit loop at once and
    // the text is refused for want of digits.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    } else if (text.starts_with('-')) {
        negative = true;
        text.remove_prefix(1);
    } else if (text.starts_with(TypographicMinus)) {
        negative = true;
        text.remove_prefix(TypographicMinus.size());
    }
    // Tested after the sign is gone, so that "-inf" and "+nan" are recognised too.
    if (text == Infinity || EqualsIgnoringCase(text, "inf") ||
        EqualsIgnoringCase(text, "infinity") || EqualsIgnoringCase(text, "nan"))
        return {NumberKind::NotFinite, 0};

    // The number in the form from_chars reads: digits, ".", "e", sign, digits.
    std::string plain;
    plain.reserve(text.size());
    std::size_t i = 0;
    int integerDigits = 0;   // before the separator, leading zeros left out
    int leadingFraction = 0; // zeros after the separator before the first other digit
    bool fractionSignificant = false;
    int mantissaDigits = 0;
    bool separator = false;
    // Copies the mantissa and counts what the range check below needs: "0,05" with commaDecimal
    // gives plain "0.05", integerDigits 0 and leadingFraction 1.
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            ++mantissaDigits;
            if (!separator && (integerDigits > 0 || c != '0'))
                ++integerDigits;
            if (separator && !fractionSignificant) {
                if (c == '0')
                    ++leadingFraction;
                else
                    fractionSignificant = true;
            }
            plain += c;
        } else if (!separator && (c == '.' || (c == ',' && commaDecimal))) {
            separator = true;
            plain += '.';
        } else {
            // Not an error yet: an exponent may follow. Anything else, such as a second separator,
            // is refused by the end-of-text check.
            break;
        }
    }
    // Refuses empty text and a lone separator, while ".5" and "5." pass.
    if (mantissaDigits == 0)
        return {};
    // The exponent, its size saturated: only whether it overflows matters.
    long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        plain += 'e';
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            plain += text[i];
            ++i;
        }
        const std::size_t digitsStart = i;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            plain += text[i];
            // The cap is applied at each digit, so the product stays near a million and fits even
            // a 32-bit long.
            exponent = std::min(exponent * 10 + (text[i] - '0'), 100000L);
        }
        // An "e" without digits, as in "5e" or "5e+", makes the whole text no number.
        if (i == digitsStart)
            return {};
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != text.size())
        return {};

    double value = 0;
    const std::from_chars_result read =
        std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // from_chars reports too large and too small alike and leaves value untouched. "1e400" has
    // order 400 + 1 = 401 and is NotFinite; "0.001e-400" has order -400 - 2 = -402 and becomes
    // zero.
    if (read.ec == std::errc::result_out_of_range) {
        // The decimal order of magnitude decides: too large is no finite
        // number, too small is zero.
        const long order = exponent + (integerDigits > 0 ? integerDigits : -leadingFraction);
        if (order > 0)
            return {NumberKind::NotFinite, 0};
        value = 0;
    } else if (read.ec != std::errc() || read.ptr != plain.data() + plain.size()) {
        return {};
    }
    // The sign is applied last, so "-0" and "-1e-400" both give negative zero.
    return {NumberKind::Number, negative ? -value : value};
}

} // namespace koax
