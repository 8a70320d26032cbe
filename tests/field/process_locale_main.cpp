// SPDX-License-Identifier: MIT
// The field tests run inside a process whose C and C++ locales are the ones the
// environment names, as in the program: QApplication sets the C library's
// locale from the environment at start. Under de_DE.UTF-8 printf and iostreams
// then write a decimal comma, so any number text that leaned on them would show
// here. CTest runs this program under C, de_DE.UTF-8 and en_US.UTF-8; the
// locales must be real (tools/install-deps generates them), not simulated.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <locale>
#include <string>

namespace {

// The separator the C library's own tables give the locale the environment
// names, written down for each locale we run under: the oracle that the
// locale really is in force.
std::string ExpectedCSeparator(const std::string &name)
{
    return name.rfind("de_DE", 0) == 0 ? "," : ".";
}

TEST(ProcessLocale, IsTheOneTheEnvironmentNames)
{
    const char *asked = std::getenv("LC_ALL");
    if (!asked || !*asked)
        GTEST_SKIP() << "LC_ALL is not set: the tests run in whatever locale this shell has";
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), asked)
        << "the locale " << asked << " is not installed (tools/install-deps generates it)";
    EXPECT_EQ(std::localeconv()->decimal_point, ExpectedCSeparator(asked));
    EXPECT_EQ(std::use_facet<std::numpunct<char>>(std::locale()).decimal_point(),
              ExpectedCSeparator(asked)[0]);
}

} // namespace

int main(int argc, char **argv)
{
    // A locale that is not installed leaves the C locale; the test above then
    // fails and says why. (Listing the tests, at build time, must not fail.)
    if (std::setlocale(LC_ALL, "")) {
        try {
            std::locale::global(std::locale(""));
        } catch (const std::runtime_error &) {
            // The C++ library knows no locale of that name; the C one stands.
        }
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
