// SPDX-License-Identifier: MIT
#include "field/number_text.h"

#include <gtest/gtest.h>

#include <optional>

namespace koax {
namespace {

// Checks the conversions between numbers and their text: fixed decimals, general format with
// fifteen digits, typed input read back as scaled integers, and the typographic minus. The three
// tables work alike: a case struct holds input and expected result, an empty fixture carries it as
// the parameter, one TEST_P body compares, and the instantiation lists the cases. Two plain tests
// add the point separator and the replacement of minus signs on finished texts. Cases share no
// state, so their order is free.
struct FixedCase {
    // Becomes the last part of the test's name, so it must be unique within its table and hold
    // only letters, digits or underscores, as GoogleTest demands.
    const char *name;
    // The cast from a double literal keeps the double's binary value; with an L suffix the literal
    // could round differently and land on the other side of a tie.
    long double value;
    // Significant digits, counting those before the separator. Places beyond them are filled with
    // zeros: 200.707 at five digits is 200.71, written with three decimals as 200,710.
    int precision;
    // Has no effect once the exponent form is taken: 123456.7 needs six digits before the
    // separator but has five, so the mantissa shows four decimals, not three.
    int decimals;
    // A string rather than a char, because a separator such as U+066B takes more than one byte in
    // UTF-8.
    const char *separator;
    const char *expected;
};

class FixedFormat : public testing::TestWithParam<FixedCase>
{};

TEST_P(FixedFormat, WritesTheDecimallyRoundedValue)
{
    const FixedCase c = GetParam();
    EXPECT_EQ(FormatFixed(c.value, c.precision, c.decimals, c.separator), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FixedFormat,
    testing::Values(
        // Exact binary ties round away from zero.
        FixedCase{"TieEighth", 0.125L, 15, 2, ",", "0,13"},
        FixedCase{"TieThreeEighths", 0.375L, 15, 2, ",", "0,38"},
        FixedCase{"TieNegative", -0.125L, 15, 2, ",", "-0,13"},
        FixedCase{"TieWhole", 2.5L, 15, 0, ",", "3"},
        FixedCase{"TieDoubleInput", static_cast<long double>(0.625), 15, 2, ",", "0,63"},
        // Decimal literals just below a tie stay below, as their binary value is.
        FixedCase{"BelowTie2675", static_cast<long double>(2.675), 15, 2, ",", "2,67"},
        FixedCase{"BelowTie1005", static_cast<long double>(1.005), 15, 2, ",", "1,00"},
        FixedCase{"AboveTie0115", static_cast<long double>(0.115), 15, 2, ",", "0,12"},
        // Rounding to zero leaves no minus sign.
        FixedCase{"ZeroFromBelow", -0.004L, 15, 2, ",", "0,00"},
        FixedCase{"ZeroFromBelowThree", -0.0004L, 5, 3, ",", "0,000"},
        FixedCase{"NegativeZero", -0.0L, 15, 2, ",", "0,00"},
        FixedCase{"Zero", 0.0L, 5, 3, ".", "0.000"},
        // Significant digits limit the decimals: five digits leave two at 200.
        FixedCase{"FiveDigits", static_cast<long double>(200.707), 5, 3, ",", "200,710"},
        FixedCase{"FiveDigitsLarge", static_cast<long double>(35.96712), 5, 3, ",", "35,967"},
        FixedCase{"FiveDigitsSmall", static_cast<long double>(0.0149863), 5, 3, ",", "0,015"},
        FixedCase{"CarryIntoNewDigit", static_cast<long double>(9.9996), 5, 3, ",", "10,000"},
        FixedCase{"CarryKeepsPrecision", static_cast<long double>(99.9996), 5, 3, ",", "100,000"},
        FixedCase{"FourDigitsProbe", 92.0L / 102, 4, 2, ",", "0,90"},
        FixedCase{"PointSeparator", static_cast<long double>(0.69237), 5, 3, ".", "0.692"},
        FixedCase{"WideSeparator", 2.65L, 6, 2, "\u066b", "2\u066b65"},
        FixedCase{"NoGrouping", 12345.0L, 15, 1, ",", "12345,0"},
        // More digits before the separator than the precision allows.
        FixedCase{"TooManyDigits", 123456.7L, 5, 3, ",", "1,2346E5"}),
    [](const auto &info) { return std::string(info.param.name); });

struct GeneralCase {
    const char *name;
    // Quotients and sums here are computed in double and then widened, so they bring double
    // rounding errors along: 0.1 + 0.2 is 0.30000000000000004, and fifteen digits hide the final
    // 4.
    long double value;
    const char *expected;
};

class GeneralFormat : public testing::TestWithParam<GeneralCase>
{};

TEST_P(GeneralFormat, FifteenDigitsWithoutTrailingZeros)
{
    EXPECT_EQ(FormatGeneral(GetParam().value, ","), GetParam().expected);
}

// Large has eighteen digits, more than fifteen, so it takes an exponent and its mantissa rounds up
// to end in 346. For small values the cases only bracket the change of form: 1.23e-5 stays
// positional, 1.5e-7 does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, GeneralFormat,
    testing::Values(GeneralCase{"One", 100 / 100.0, "1"}, GeneralCase{"Tenth", 10 / 100.0, "0,1"},
                    GeneralCase{"OnePointFiftyFour", 154 / 100.0, "1,54"},
                    GeneralCase{"Five", 500 / 100.0, "5"},
                    GeneralCase{"BinaryNoise", 0.1 + 0.2, "0,3"},
                    GeneralCase{"Third", 1.0 / 3, "0,333333333333333"},
                    GeneralCase{"TwoThirds", 2.0 / 3, "0,666666666666667"},
                    GeneralCase{"Negative", -2.5L, "-2,5"}, GeneralCase{"Zero", 0.0L, "0"},
                    GeneralCase{"Large", 123456789012345678.0L, "1,23456789012346E17"},
                    GeneralCase{"Small", 1.5e-7L, "1,5E-7"},
                    GeneralCase{"SmallPositional", 0.0000123L, "0,0000123"}),
    [](const auto &info) { return std::string(info.param.name); });

// Shares its suite name with the parameterised test above; the test names must differ, since
// GoogleTest builds a class name from both.
TEST(GeneralFormat, UsesTheGivenSeparator)
{
    EXPECT_EQ(FormatGeneral(1.54, "."), "1.54");
}

// Typed numbers read on their digits, a comma or a point, rounded half away
// from zero to the decimals asked for, saying when a digit was dropped.
struct TypedCase {
    const char *name;
    const char *text;
    int decimals;
    // Units count steps of the last decimal asked for, so 1,5 at two decimals is 150. An empty
    // optional means the text must be refused as a whole.
    std::optional<TypedNumber> expected;
};

class TypedNumbers : public testing::TestWithParam<TypedCase>
{};

TEST_P(TypedNumbers, ReadOnTheirDigits)
{
    const TypedCase &c = GetParam();
    const std::optional<TypedNumber> read = ReadTypedNumber(c.text, c.decimals);
    // Must be an ASSERT: it ends the test on a mismatch, so the expected value is not dereferenced
    // below when it is empty.
    ASSERT_EQ(read.has_value(), c.expected.has_value()) << c.text;
    if (read) {
        EXPECT_EQ(read->units, c.expected->units) << c.text;
        EXPECT_EQ(read->rounded, c.expected->rounded) << c.text;
    }
}

// In the MinusSign text the escape takes exactly four hex digits, so it reads as U+2212 followed
// by 0,90. HyphenMinus shows the tie for negatives: -1,05 is -10.5 tenths and goes to -11.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedNumbers,
    testing::Values(TypedCase{"Whole", "20", 0, TypedNumber{20, false}},
                    TypedCase{"CommaToHundredths", "1,5", 2, TypedNumber{150, false}},
                    TypedCase{"PointToHundredths", "1.5", 2, TypedNumber{150, false}},
                    TypedCase{"HalfRoundsAway", "1,235", 2, TypedNumber{124, true}},
                    TypedCase{"BelowHalf", "1,234", 2, TypedNumber{123, true}},
                    // 2.675 is 2.67499... in binary; on its digits it rounds up.
                    TypedCase{"NoBinaryRounding", "2.675", 2, TypedNumber{268, true}},
                    TypedCase{"HalfToWhole", "1,5", 0, TypedNumber{2, true}},
                    TypedCase{"TrailingZerosAreNoRounding", "1,500", 1, TypedNumber{15, false}},
                    TypedCase{"LeadingSeparator", ",5", 1, TypedNumber{5, false}},
                    TypedCase{"Spaces", "  3 ", 0, TypedNumber{3, false}},
                    TypedCase{"MinusSign", "\u22120,90", 2, TypedNumber{-90, false}},
                    TypedCase{"HyphenMinus", "-1,05", 1, TypedNumber{-11, true}},
                    TypedCase{"Plus", "+4", 0, TypedNumber{4, false}},
                    TypedCase{"TwoSeparators", "1,2,3", 2, std::nullopt},
                    TypedCase{"Letters", "abc", 0, std::nullopt},
                    TypedCase{"Empty", " ", 0, std::nullopt},
                    TypedCase{"SignAlone", "-", 0, std::nullopt},
                    TypedCase{"Exponent", "1e3", 0, std::nullopt},
                    TypedCase{"WithUnit", "5 A", 2, std::nullopt},
                    TypedCase{"TooManyDigits", "1234567890123456", 0, std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

// The additions' texts carry the typographic minus in the sign and the exponent.
TEST(MinusSign, ReplacesEveryHyphenMinus)
{
    EXPECT_EQ(WithMinusSign(FormatFixed(-1.7194L, 5, 3, ",")), "\u22121,719");
    EXPECT_EQ(WithMinusSign(FormatGeneral(-1.5e-7L, ",")), "\u22121,5E\u22127");
    // The sign is already gone when the value rounds to zero, so nothing is left to replace.
    EXPECT_EQ(WithMinusSign(FormatFixed(-0.0004L, 5, 3, ",")), "0,000");
}

} // namespace
} // namespace koax
