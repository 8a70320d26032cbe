// SPDX-License-Identifier: MIT
#pragma once

// A number of a written CSV file read back with its decimal separator, for
// the tests' oracles: the field must be a number to its end.

#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <system_error>

namespace koax::test {

inline double CsvNumber(std::string text, char decimal)
{
    for (char &c : text)
        if (c == decimal)
            c = '.';
        else if (c == 'E')
            c = 'e';
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << text;
    return value;
}

} // namespace koax::test
