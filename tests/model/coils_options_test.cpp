// SPDX-License-Identifier: MIT
// The coils group's options on the command line, read without a window: the
// right coil's sense and the direction arrows land in the settings, a word
// that is no sense is refused with the German sentence written down here, and
// each option is refused in no view (both views show the sense and the
// arrows' current marks).

#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <string>

namespace koax {
namespace {

struct OptionCase {
    const char *name;
    QStringList arguments;
    // The settings read, or the sentence of the refusal.
    CurrentSense rightCoil = CurrentSense::Forward;
    bool arrows = false;
    const char *error = nullptr;
};

class CoilsOptions : public testing::TestWithParam<OptionCase>
{};

TEST_P(CoilsOptions, ReadIntoTheSettings)
{
    const OptionCase &c = GetParam();
    const CommandLineRequest request =
        ParseCommandLine(c.arguments, QStringLiteral("koaxring"), QStringLiteral(","));
    if (c.error) {
        EXPECT_EQ(request.action, CommandLineRequest::Action::Error);
        EXPECT_EQ(request.text.toStdString(), c.error);
        return;
    }
    ASSERT_EQ(request.action, CommandLineRequest::Action::Export) << request.text.toStdString();
    EXPECT_EQ(request.settings.sliders.rightCoil, c.rightCoil);
    EXPECT_EQ(request.settings.directionArrows, c.arrows);
    // Nothing else moved.
    Settings expected = request.settings;
    expected.sliders.rightCoil = CurrentSense::Forward;
    expected.directionArrows = false;
    Settings start;
    start.view = expected.view;
    EXPECT_TRUE(expected == start);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, CoilsOptions,
    testing::Values(
        OptionCase{"NeitherGiven", {"--export", "bild.png"}},
        OptionCase{"Opposite",
                   {"--export", "bild.png", "--strom-rechts", "gegensinnig"},
                   CurrentSense::Reverse},
        OptionCase{"SameSenseInCapitals",
                   {"--export", "bild.png", "--strom-rechts=Gleichsinnig"},
                   CurrentSense::Forward},
        OptionCase{"ArrowsInTheStrengthViewsFile",
                   {"--export", "werte.csv", "--richtungspfeile", "--strom-rechts", "gegensinnig"},
                   CurrentSense::Reverse,
                   true},
        OptionCase{"ArrowsWithTheFieldLines",
                   {"--export", "bild.svg", "--ansicht", "feldlinien", "--richtungspfeile"},
                   CurrentSense::Forward,
                   true},
        OptionCase{"NoSense",
                   {"--export", "bild.png", "--strom-rechts", "umgekehrt"},
                   CurrentSense::Forward,
                   false,
                   "„umgekehrt“ ist kein Wert für --strom-rechts: möglich sind gleichsinnig und "
                   "gegensinnig."},
        OptionCase{"ArrowsTakeNoValue",
                   {"--export", "bild.png", "--richtungspfeile=ja"},
                   CurrentSense::Forward,
                   false,
                   "Die Option „--richtungspfeile“ nimmt keinen Wert."}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace koax
