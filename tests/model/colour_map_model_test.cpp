// SPDX-License-Identifier: MIT
// The colour map through the settings model: off it changes no pixel; on it
// follows the coils at once without a drawing, lies under the field lines,
// names itself in the caption and the file name, and its table reads back as
// the field meter's values.

#include "field/field_meter.h"
#include "model/export_files.h"
#include "model/settings_model.h"
#include "model/settings_table.h"

#include "csv_number.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <sstream>
#include <string>
#include <vector>

namespace koax {
namespace {

Settings SettingsWithMap(int distance, CurrentSense right = CurrentSense::Forward)
{
    Settings settings;
    settings.sliders.distance = distance;
    settings.sliders.rightCoil = right;
    settings.colourMap = true;
    return settings;
}

// Off, the picture shown is the area's own; switched on and off again, it is
// once more, pixel for pixel, and the caption and the name are as they were.
TEST(ColourMapModel, OffChangesNothing)
{
    SettingsModel model;
    model.drawFieldLinesToEnd();
    const QImage before = model.area().image();
    const QString caption = PictureCaption(model), name = SuggestedPictureName(model);
    EXPECT_EQ(&model.shownImage(), &model.area().image());
    model.setColourMap(true);
    EXPECT_NE(model.shownImage(), before);
    model.setColourMap(false);
    EXPECT_EQ(&model.shownImage(), &model.area().image());
    EXPECT_EQ(model.area().image(), before);
    EXPECT_EQ(PictureCaption(model), caption);
    EXPECT_EQ(SuggestedPictureName(model), name);
    EXPECT_EQ(PictureAlone(model), [&] {
        SettingsModel fresh;
        fresh.drawFieldLinesToEnd();
        return PictureAlone(fresh);
    }());
}

// The map follows the distance, the current and the right coil's sense at
// once: the pixel at the centre takes the colour of the new field there,
// and the whole area is shown again.
TEST(ColourMapModel, FollowsTheCoilsWithoutDrawing)
{
    SettingsModel model;
    model.setColourMap(true);
    model.setColourMapAlone(true);
    std::vector<QRect> pictures;
    QObject::connect(&model, &SettingsModel::pictureChanged,
                     [&pictures](const QRect &rect) { pictures.push_back(rect); });
    const auto centreColour = [&] { return model.shownImage().pixel(300, 300); };
    const auto expected = [&] {
        const FieldMeterReading r = FieldMeterAt(model.settings().sliders, {});
        const ColourScale scale =
            ColourScaleFor(model.settings().sliders, ColourScaleKind::Logarithmic);
        return ScaleColour(scale.entry(r.magnitude));
    };
    EXPECT_EQ(centreColour(), expected());
    for (const int distance : {30, 173, 400}) {
        pictures.clear();
        model.setDistance(distance);
        EXPECT_EQ(centreColour(), expected()) << distance;
        ASSERT_FALSE(pictures.empty());
        EXPECT_EQ(pictures.back(), QRect(0, 0, AreaSize, AreaSize));
    }
    model.setCurrent(250);
    EXPECT_EQ(centreColour(), expected());
    model.setRightCoil(CurrentSense::Reverse);
    EXPECT_EQ(centreColour(), ScaleColour(0));
    // The strength view has no map.
    model.setView(View::Strength);
    EXPECT_EQ(&model.shownImage(), &model.area().image());
}

// Under the lines every pixel the lines set is shown as drawn, every other
// one in the map's colour mixed with the background.
TEST(ColourMapModel, LiesUnderTheFieldLines)
{
    SettingsModel model;
    model.setSettings(SettingsWithMap(100));
    model.drawFieldLinesToEnd();
    const QImage &area = model.area().image();
    const QImage &map = model.colourMap().mapImage();
    const QImage &shown = model.shownImage();
    int lines = 0;
    for (int row = 0; row < AreaSize; row += 3)
        for (int column = 0; column < 180; ++column) {
            if ((area.pixel(column, row) & 0xffffff) != 0xffffff) {
                ++lines;
                EXPECT_EQ(shown.pixel(column, row), area.pixel(column, row));
            } else {
                EXPECT_EQ(shown.pixel(column, row), map.pixel(column, row));
            }
        }
    EXPECT_GT(lines, 100);
}

TEST(ColourMapModel, CaptionAndFileName)
{
    SettingsModel model;
    model.setSettings(SettingsWithMap(100));
    EXPECT_EQ(PictureCaption(model),
              QStringLiteral("Feldlinien   Abstand der Spulen 1,00 R   Liniendichte mittel   "
                             "Farbkarte |B| logarithmisch"));
    EXPECT_EQ(SuggestedPictureName(model),
              QStringLiteral("koaxring-abstand-1,00-mittel-farbkarte.png"));
    model.setColourScale(ColourScaleKind::Linear);
    model.setColourMapAlone(true);
    model.setRightCoil(CurrentSense::Reverse);
    EXPECT_EQ(SuggestedPictureName(model),
              QStringLiteral("koaxring-abstand-1,00-mittel-nur-farbkarte-linear-gegensinnig.png"));
    EXPECT_TRUE(PictureCaption(model).contains(QStringLiteral("nur Farbkarte |B| linear")));
}

// The table: the coils' settings, an empty line, the header and a row per
// 10th pixel each way, x and y in cm for the radius set, |B| the field
// meter's at the pixel to its six digits.
TEST(ColourMapModel, TableIsTheMetersValuesAtEveryTenthPixel)
{
    for (const CurrentSense right : {CurrentSense::Forward, CurrentSense::Reverse}) {
        SettingsModel model;
        Settings settings = SettingsWithMap(173, right);
        settings.sliders.radius = 10;
        settings.sliders.turns = 300;
        model.setSettings(settings);
        std::istringstream in(ValuesTable(model, ";"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        const auto header = std::find(lines.begin(), lines.end(), "x in cm;y in cm;|B| in mT");
        ASSERT_NE(header, lines.end());
        EXPECT_EQ(*(header - 1), "");
        EXPECT_NE(std::find(lines.begin(), header, "Radius R;10;cm"), header);
        EXPECT_NE(std::find(lines.begin(), header, "Windungszahl n;300;"), header);
        ASSERT_EQ(lines.end() - header - 1, 60 * 60);
        int row = 0;
        for (auto line = header + 1; line != lines.end(); ++line, ++row) {
            const int column = row % 60 * 10, areaRow = row / 60 * 10;
            std::vector<std::string> cells;
            std::istringstream fields(*line);
            for (std::string cell; std::getline(fields, cell, ';');)
                cells.push_back(cell);
            ASSERT_EQ(cells.size(), 3u) << *line;
            EXPECT_DOUBLE_EQ(test::CsvNumber(cells[0], ','), (column - 300) / 10.0);
            EXPECT_DOUBLE_EQ(test::CsvNumber(cells[1], ','), (300 - areaRow) / 10.0);
            const double meter =
                FieldMeterAt(settings.sliders, {column - 300.0, 300.0 - areaRow, 100}).magnitude;
            EXPECT_NEAR(test::CsvNumber(cells[2], ','), meter, 5e-6 * meter + 1e-15) << *line;
        }
    }
}

} // namespace
} // namespace koax
