// SPDX-License-Identifier: MIT
// The picture's scene through the settings model: the homogeneity lines run
// through the strength view's labels without touching their numbers and
// words. (Every output paints the one scene; that the window, the PNG and the
// vector files agree is the vector test's.)

#include "model/export_files.h"
#include "model/settings_model.h"
#include "pictures/picture_font.h"
#include "pictures/strength_labels.h"

#include <QRegion>

#include <gtest/gtest.h>

#include <ostream>

namespace koax {
namespace {

struct LabelledState {
    const char *name;
    int distance;
    int probe;
    bool thick;
    Background background;
};

std::ostream &operator<<(std::ostream &out, const LabelledState &state)
{
    return out << state.name;
}

QImage PictureOf(const Settings &settings)
{
    SettingsModel model;
    model.setSettings(settings);
    return PictureAlone(model);
}

class HomogeneityOverLabels : public ::testing::TestWithParam<LabelledState>
{};

// The boxes of the labels' letters, as the labels of these settings have
// them; with the homogeneity lines on as well, every pixel in them is as in
// the labelled picture, although the lines alone pass through some of them.
TEST_P(HomogeneityOverLabels, LeaveTheLettersAsTheyAre)
{
    const LabelledState &state = GetParam();
    Settings settings;
    settings.view = View::Strength;
    settings.sliders.distance = state.distance;
    settings.sliders.probe = state.probe;
    settings.thickLines = state.thick;
    settings.background = state.background;
    const QImage bare = PictureOf(settings);
    settings.axisLabels = true;
    const QImage labelled = PictureOf(settings);
    settings.homogeneity = true;
    const QImage both = PictureOf(settings);
    settings.axisLabels = false;
    const QImage lines = PictureOf(settings);

    StrengthLabelSettings labels;
    labels.sliders = settings.sliders;
    labels.background = state.background;
    labels.curveWidth = state.thick ? SettingsModel().thickLineWidth() : 1;
    QRegion letters;
    for (const QRect &box : StrengthLabelTextBoxes(MakeStrengthLabels(labels), UiFont(13, false)))
        letters += box & QRect(0, 0, AreaSize, AreaSize);
    int letterPixels = 0;
    int underALine = 0;
    int changed = 0;
    for (const QRect &box : letters)
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                ++letterPixels;
                underALine += lines.pixel(x, y) != bare.pixel(x, y);
                changed += both.pixel(x, y) != labelled.pixel(x, y);
            }
    EXPECT_GT(letterPixels, 1000);
    EXPECT_GT(underALine, 10) << "no line runs through the letters here";
    EXPECT_EQ(changed, 0);
}

INSTANTIATE_TEST_SUITE_P(
    StrengthView, HomogeneityOverLabels,
    ::testing::Values(LabelledState{"on_the_axis", 100, 102, false, Background::White},
                      LabelledState{"above_the_axis_thick_black", 100, 60, true, Background::Black},
                      LabelledState{"close_coils_black", 60, 102, false, Background::Black},
                      LabelledState{"far_apart_below_thick", 170, 150, true, Background::White}),
    [](const ::testing::TestParamInfo<LabelledState> &info) {
        return std::string(info.param.name);
    });

} // namespace
} // namespace koax
