// SPDX-License-Identifier: MIT
// Prints the texts the field model gives the probe label and the four readout
// fields (Edit1 ... Edit5) for slider positions given on the command line, one
// per line, so that a script that drives the real program can compare what the
// window shows with the model:
//
//   readout-texts P_d P_s P_R P_n P_I SEPARATOR
//
// The model's digits do not depend on the process's locale; this program sets
// none and needs none.

#include "field/readout.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>

namespace {

bool ParsePosition(std::string_view text, int &position)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), position);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

int main(int argc, char *argv[])
{
    koax::SliderPositions sliders;
    int *const positions[] = {&sliders.distance, &sliders.probe, &sliders.radius, &sliders.turns,
                              &sliders.current};
    if (argc != 7) {
        std::fputs("usage: readout-texts P_d P_s P_R P_n P_I SEPARATOR\n", stderr);
        return 2;
    }
    for (int i = 0; i < 5; ++i)
        if (!ParsePosition(argv[i + 1], *positions[i])) {
            std::fprintf(stderr, "readout-texts: \"%s\" is no slider position\n", argv[i + 1]);
            return 2;
        }
    const std::string_view separator = argv[6];
    const koax::ReadoutFields texts = koax::ReadoutTexts(sliders, separator);
    for (const std::string &line : {koax::ProbeLabelText(sliders.probe, separator), texts.radius,
                                    texts.turns, texts.current, texts.fluxDensity})
        std::printf("%s\n", line.c_str());
    return 0;
}
