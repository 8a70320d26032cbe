// SPDX-License-Identifier: MIT
#include "model/settings_table.h"

#include "field/centre_gradient.h"
#include "field/coil_pair.h"
#include "field/homogeneity.h"
#include "field/number_text.h"
#include "field/pixel_scale.h"
#include "model/settings_model.h"
#include "pictures/field_strength_view.h"

#include <algorithm>
#include <cstdlib>

namespace koax {

namespace {

// The number formatters give UTF-8 std::strings, which fromStdString reads as UTF-8. So a decimal
// separator outside ASCII comes through whole; HundredthsText goes the other way with toStdString,
// which is UTF-8 too.
QString FromStd(const std::string &text)
{
    return QString::fromStdString(text);
}

// A number as part of a file name: the locale's decimal separator where it is
// a comma or a point; any other (an Arabic one, say) becomes a comma, since
// file names travel between systems and shells.
QString FileNameNumber(const std::string &label)
{
    // The labels' numbers stand between spaces, the unit after them.
    QString number = FromStd(label).trimmed().section(QLatin1Char(' '), 0, 0);
    // Each character that is no digit, point or comma is replaced by one comma, so the text keeps
    // its length: a number written with the Arabic separator between 1 and 25 becomes "1,25".
    // isDigit() accepts the digits of other scripts, which stay as they are.
    for (QChar &c : number)
        if (!c.isDigit() && c != QLatin1Char('.') && c != QLatin1Char(','))
            c = QLatin1Char(',');
    return number;
}

bool Strength(const SettingsModel &model)
{
    return model.settings().strengthView();
}

bool Tube(const SettingsModel &model)
{
    return model.settings().tubeView();
}

// The views that show the coils' radius, turns and current.
bool Readout(const SettingsModel &model)
{
    // The density row uses the opposite of this: it names the line density just where this is
    // false. The rows for radius, turns, current and flux density put their caption part where it
    // is true.
    return Strength(model) || Tube(model);
}

// A length in metres as centimetres with four decimals: four significant
// digits or more down to the smallest circle, 1.3 mm across.
QString Centimetres(double metres, const SettingsModel &model)
{
    // For example 0.0013 m becomes 0.13 cm and is written 0.1300, which still has four significant
    // digits. With two decimals the smallest circles could hardly be told apart.
    return FromStd(FormatFixed(metres * 100, 15, 4, model.decimalSeparator()));
}

// Returns the model's own string by reference, without a copy. Use it at once and do not keep it
// beyond the call, since the model may get another separator later.
const std::string &Separator(const SettingsModel &model)
{
    return model.decimalSeparator();
}

// The probe offset: 102 slider rows per radius, upwards from the axis row
// 102. A value between two rows takes the nearer one, a tie the one farther
// from the axis; every two-decimal value lands within half a row, so the probe
// label shows it again.
int ProbePositionFor(int hundredths)
{
    // Integer arithmetic in hundredths of a row. Division in C++ cuts towards zero, so half a row
    // is first added in the direction of the sign; this sends ties away from the axis on both
    // sides. 0.25 radii give 2550, that is 25.5 rows, and become 26 rows; -0.25 radii become -26.
    const int scaled = hundredths * ProbePositionsPerRadius;
    const int rows = (scaled + (scaled < 0 ? -50 : 50)) / 100;
    // Slider positions count downwards while the offset counts upwards, hence the subtraction:
    // 0.50 radii are 51 rows and give position 51, -0.50 radii give position 153.
    return ProbeAxisPosition - rows;
}

// The probe's reach in hundredths of a radius either side of the axis.
constexpr int ProbeReach =
    (ProbeAxisPosition - ProbeSlider.minimum) * 100 / ProbePositionsPerRadius;
// With the slider from 10 to 194 and the axis at 102, both sides are 92 rows, 9200 / 102, cut to
// 90 hundredths. The option "messlinie" uses -ProbeReach and ProbeReach as its bounds, so the two
// sides must agree. The bound itself lands on the slider's end: 90 gives 91.8 rows, rounded to 92,
// position 10. A change of the slider that breaks the symmetry stops the build here.
static_assert(ProbeReach ==
                  (ProbeSlider.maximum - ProbeAxisPosition) * 100 / ProbePositionsPerRadius,
              "the probe reaches as far above the axis as below it");

// The density in a file name: the command line's word, which no language
// changes (DensityName is the word the user reads).
QString DensityWord(LineDensity density)
{
    // High leaves the switch for the return at the end, so there is a value on every path. There
    // is no default label, which lets the compiler warn when a new density has no case. The words
    // have to stay the same as those of the option "dichte" in MakeTable.
    switch (density) {
    case LineDensity::Low:
        return QStringLiteral("niedrig");
    case LineDensity::Medium:
        return QStringLiteral("mittel");
    case LineDensity::High:
        break;
    }
    return QStringLiteral("hoch");
}

using Help = std::function<QString(const QString &separator)>;
using Apply = std::function<void(Settings &settings, int value)>;

// The base of the other two builders: Choice and Number call it and then overwrite the kind and
// add their own fields. In a plain switch the apply functions of the table ignore their int
// argument, because naming the option is the whole message: it sets its field to one fixed value,
// and no option sets it back.
SettingOption Switch(const char *name, Help help, Apply apply)
{
    SettingOption option;
    option.name = QLatin1String(name);
    option.kind = OptionKind::Switch;
    option.help = std::move(help);
    option.apply = std::move(apply);
    return option;
}

// A value name is a text of the help: SettingsTexts::tr("…") in the row, so
// that the translation tools find it.
SettingOption Choice(const char *name, const char *valueName, QList<QStringList> words, Help help,
                     Apply apply) = delete;
// The deleted overload above catches a bare literal: a const char * matches it better than the
// conversion to QString, so a value name without tr() does not compile. Each inner list of words
// holds the spellings of one choice, and apply takes the index of that list: in the view row
// "feldstaerke" and "feldstärke" are both 1.
SettingOption Choice(const char *name, const QString &valueName, QList<QStringList> words,
                     Help help, Apply apply)
{
    SettingOption option = Switch(name, std::move(help), std::move(apply));
    option.valueName = valueName;
    option.kind = OptionKind::Choice;
    option.words = std::move(words);
    return option;
}

// The same guard as for Choice: a value name given as a plain literal selects this deleted
// overload and stops the build, instead of slipping past the translation.
SettingOption Number(OptionKind kind, const char *name, const char *valueName, int minimum,
                     int maximum, const QString &unit, Help help, Apply apply) = delete;
// Minimum, maximum and the value given to apply share one unit, set by the kind: for Hundredths
// they are hundredths of what the user types, so a maximum of 400 stands for 4.00. The apply
// functions of the table store the value without clamping it, so it has to be within the bounds
// before they are called.
SettingOption Number(OptionKind kind, const char *name, const QString &valueName, int minimum,
                     int maximum, const QString &unit, Help help, Apply apply)
{
    SettingOption option = Switch(name, std::move(help), std::move(apply));
    option.valueName = valueName;
    option.kind = kind;
    option.minimum = minimum;
    option.maximum = maximum;
    option.unit = unit;
    return option;
}

// What a row does not set stays unset, and the outputs skip it: Parts and CsvHead test each
// function before calling it. Rows with an empty option list are values derived from the settings,
// such as the flux density, which appear in an output but cannot be set.
SettingRow Row(SettingViews views, std::vector<SettingOption> options)
{
    SettingRow row;
    row.views = views;
    row.options = std::move(options);
    return row;
}

// A switch of Settings: its field, its check box and its key in the
// settings file.
SettingRow SwitchRow(SettingViews views, bool Settings::*flag, const char *control,
                     const char *fileKey, std::vector<SettingOption> options)
{
    // The flag is a pointer to the member, not a value, so one row serves any Settings object;
    // SettingsModel::setSwitch takes the same kind of pointer. The options may be empty, for a
    // switch that the window alone offers.
    SettingRow row = Row(views, std::move(options));
    row.flag = flag;
    row.controls = QStringList{QLatin1String(control)};
    row.fileKey = QLatin1String(fileKey);
    return row;
}

QStringList Controls(std::initializer_list<const char *> names)
{
    QStringList controls;
    for (const char *name : names)
        controls << QLatin1String(name);
    return controls;
}

// Whether the axes carry numbers in the view shown: the side views have axes,
// the tube has marks of its own.
bool SideView(const SettingsModel &model)
{
    // Asks the same rule as the rows do, so a caption part guarded by this appears in the views
    // that FieldLinesAndStrength names. The setting itself stays on in the tube view; it is just
    // not mentioned there.
    return SettingActsIn(SettingViews::FieldLinesAndStrength, model.settings().view);
}

// Builds the rows in one go; SettingsTable calls it once and keeps the result. The order of the
// rows is not the order of an output: each output sorts by its own place number (captionPlace,
// fileNamePlace, csvPlace), and the table order decides only between equal places. A new row
// therefore needs a place for every output it writes to. The gaps between the numbers leave room
// for more.
std::vector<SettingRow> MakeTable()
{
    std::vector<SettingRow> table;

    // The view (and with it the view of the radio buttons, which the model
    // keeps for the return from the tube view).
    SettingRow view =
        Row(SettingViews::Both,
            {Choice(
                "ansicht", SettingsTexts::tr("ANSICHT"),
                {{QStringLiteral("feldlinien")},
                 {QStringLiteral("feldstaerke"), QStringLiteral("feldstärke")},
                 {QStringLiteral("fadenstrahlrohr")}},
                [](const QString &) {
                    // Help texts are functions, so tr() runs when the help is asked for. The value
                    // name before it ("ANSICHT") is translated once, while the table is being
                    // built.
                    return SettingsTexts::tr(
                        "Die Ansicht: feldlinien (Feldlinienverlauf, Start), "
                        "feldstaerke (Feldstärke) oder fadenstrahlrohr (Fadenstrahlrohr).");
                },
                [](Settings &settings, int choice) {
                    // The index follows the order of the word lists above: 0 field lines, 1
                    // strength, 2 tube. Any other index would also give the field lines, so a
                    // fourth view needs its own branch here as well as its words.
                    settings.view = choice == 2   ? View::Tube
                                    : choice == 1 ? View::Strength
                                                  : View::FieldLines;
                })});
    view.controls = Controls({"RadioButton4", "RadioButton5", "TubeShown"});
    view.captionPlace = 0;
    view.caption = [](const SettingsModel &model) {
        return Tube(model)       ? SettingsTexts::tr("Fadenstrahlrohr")
               : Strength(model) ? SettingsTexts::tr("Feldstärke")
                                 : SettingsTexts::tr("Feldlinien");
    };
    // In a file name the view comes first. The field-line view returns an empty text, which Parts
    // leaves out, so its names go straight on to the distance.
    view.fileNamePlace = 0;
    view.fileName = [](const SettingsModel &model) {
        return Tube(model)       ? QStringLiteral("fadenstrahlrohr")
               : Strength(model) ? QStringLiteral("feldstaerke")
                                 : QString();
    };
    table.push_back(std::move(view));

    // The coil distance, in radii or as the slider's position.
    const Apply setDistance = [](Settings &settings, int value) {
        // One function serves both options, because the slider counts in hundredths of a radius:
        // 1.25 typed for "abstand" arrives as 125, the same number as "abstand-position" takes
        // directly. The probe below has no such match and needs a conversion.
        settings.sliders.distance = value;
    };
    SettingRow distance = Row(
        SettingViews::Both,
        {Number(
             OptionKind::Hundredths, "abstand", SettingsTexts::tr("RADIEN"), DistanceSlider.minimum,
             DistanceSlider.maximum, SettingsTexts::tr("Radien"),
             [](const QString &separator) {
                 return SettingsTexts::tr("Abstand der Spulen in Radien, %1 bis %2, höchstens zwei "
                                          "Nachkommastellen (Start %3).")
                     .arg(HundredthsText(DistanceSlider.minimum, separator),
                          HundredthsText(DistanceSlider.maximum, separator),
                          HundredthsText(DistanceSlider.start, separator));
             },
             setDistance),
         Number(
             OptionKind::Integer, "abstand-position", SettingsTexts::tr("STELLUNG"),
             DistanceSlider.minimum, DistanceSlider.maximum, QString(),
             [](const QString &) {
                 // The limits are written out in this text, while the option's bounds come from
                 // DistanceSlider. Whoever changes the slider's range has to change this sentence
                 // and its translations too.
                 return SettingsTexts::tr("Der Abstand als Stellung des Schiebereglers, 0 bis 400 "
                                          "(Hundertstel Radius).");
             },
             setDistance)});
    distance.controls = Controls({"ScrollBar1"});
    distance.captionPlace = 1;
    distance.caption = [](const SettingsModel &model) {
        // The label carries spaces around its number, so it is trimmed before it goes into the
        // sentence. In the file name FileNameNumber does the trimming.
        return SettingsTexts::tr("Abstand der Spulen %1 R")
            .arg(FromStd(DistanceLabelText(model.settings().sliders.distance, Separator(model)))
                     .trimmed());
    };
    distance.fileNamePlace = 1;
    distance.fileName = [](const SettingsModel &model) {
        return QStringLiteral("abstand-%1")
            .arg(FileNameNumber(
                DistanceLabelText(model.settings().sliders.distance, Separator(model))));
    };
    distance.csvPlace = 3;
    // No test of the view: the distance acts in all of them, so CsvHead always gets this row. The
    // division by 100.0 is in floating point; position 125 becomes 1.25, where integers would give
    // 1. The unit stands in its own column, not in the value.
    distance.csv = [](const SettingsModel &model) -> std::optional<CsvHeadRow> {
        return CsvHeadRow{SettingsTexts::tr("Abstand der Spulen"),
                          FromStd(FormatFixed(model.settings().sliders.distance / 100.0, 15, 2,
                                              Separator(model))),
                          QStringLiteral("R")};
    };
    table.push_back(std::move(distance));

    // The field lines' density.
    SettingRow density =
        Row(SettingViews::FieldLines,
            {Choice(
                "dichte", SettingsTexts::tr("DICHTE"),
                {{QStringLiteral("niedrig")}, {QStringLiteral("mittel")}, {QStringLiteral("hoch")}},
                [](const QString &) {
                    return SettingsTexts::tr(
                        "Dichte der Feldlinien: niedrig, mittel (Start) oder hoch.");
                },
                [](Settings &settings, int choice) {
                    // Index 0 is low, 1 medium, anything else high, in the order of the word lists
                    // above. A density added in between shifts the indices, so both places change
                    // together.
                    settings.density = choice == 0   ? LineDensity::Low
                                       : choice == 1 ? LineDensity::Medium
                                                     : LineDensity::High;
                })});
    density.controls = Controls({"RadioButton1", "RadioButton2", "RadioButton3"});
    density.captionPlace = 2;
    density.caption = [](const SettingsModel &model) {
        // The density concerns the field-line picture alone. In the strength and the tube view the
        // part is empty and Parts drops it, together with the gap it would have had.
        return Readout(model) ? QString()
                              : SettingsTexts::tr("Liniendichte %1")
                                    .arg(DensityName(model.settings().density));
    };
    density.fileNamePlace = 2;
    density.fileName = [](const SettingsModel &model) {
        return Readout(model) ? QString() : DensityWord(model.settings().density);
    };
    table.push_back(std::move(density));

    // "Graustufen".
    table.push_back(
        SwitchRow(SettingViews::FieldLines, &Settings::greyLevels, "CheckBox1", "graustufen",
                  {Switch(
                      "graustufen",
                      [](const QString &) {
                          return SettingsTexts::tr("Feldlinien in Graustufen nach der Feldstärke.");
                      },
                      [](Settings &settings, int) { settings.greyLevels = true; })}));

    // The background.
    SettingRow background =
        Row(SettingViews::Both,
            {Choice(
                "hintergrund", SettingsTexts::tr("FARBE"),
                {{QStringLiteral("weiss"), QStringLiteral("weiß")}, {QStringLiteral("schwarz")}},
                [](const QString &) {
                    return SettingsTexts::tr("Hintergrundfarbe: weiss (Start) oder schwarz.");
                },
                [](Settings &settings, int choice) {
                    // Both spellings of white are index 0, since they stand in one inner list;
                    // black is index 1.
                    settings.background = choice == 1 ? Background::Black : Background::White;
                })});
    background.controls = Controls({"RadioButton6", "RadioButton7"});
    table.push_back(std::move(background));

    // The display options. They change how the picture is drawn, not a value
    // along the probe line: the caption names them, the CSV head does not.
    SettingRow labels = SwitchRow(
        SettingViews::FieldLinesAndStrength, &Settings::axisLabels, "AxisLabels",
        "achsen-beschriften",
        {Switch(
            "achsen-beschriften",
            [](const QString &) {
                return SettingsTexts::tr(
                    "Achsen beschriften: im Feldlinienverlauf Skalen in Radien und cm, in der "
                    "Feldstärke-Ansicht Zahlen in mT, die x-Achse in Radien und cm und eine "
                    "Legende.");
            },
            [](Settings &settings, int) { settings.axisLabels = true; })});
    labels.captionPlace = 13;
    labels.caption = [](const SettingsModel &model) {
        // Both conditions are needed: the setting is kept when the user goes to the tube view,
        // which has marks of its own and no labelled axes.
        return SideView(model) && model.settings().axisLabels
                   ? SettingsTexts::tr("Achsen beschriftet")
                   : QString();
    };
    table.push_back(std::move(labels));
    // The fixed scale is read off the labelled axes, so it brings them.
    SettingRow fixedScale = SwitchRow(
        SettingViews::Strength, &Settings::fixedScale, "FixedScale", "feste-skala",
        {Switch(
            "feste-skala",
            [](const QString &) {
                return SettingsTexts::tr(
                    "Feldstärke-Ansicht: eine feste mT-Skala für jeden Radius, jede Windungszahl "
                    "und jede Stromstärke (schließt --achsen-beschriften ein).");
            },
            [](Settings &settings, int) {
                // The option sets both fields, so that it is enough alone on a command line. The
                // model's setFixedScale, by contrast, sets the one field and leaves the labels as
                // they are.
                settings.fixedScale = true;
                settings.axisLabels = true;
            })});
    fixedScale.captionPlace = 14;
    fixedScale.caption = [](const SettingsModel &model) {
        // Asks whether the scale is in effect and not just whether its switch is on, so the
        // caption does not claim a fixed scale from the field alone.
        return Strength(model) && model.settings().fixedScaleInEffect()
                   ? SettingsTexts::tr("feste Skala")
                   : QString();
    };
    table.push_back(std::move(fixedScale));
    SettingRow thick = SwitchRow(
        SettingViews::Both, &Settings::thickLines, "ThickLines", "dicke-linien",
        {Switch(
            "dicke-linien",
            [](const QString &) {
                return SettingsTexts::tr(
                    "Dicke Linien: Feldlinien, Kurven und der Elektronenstrahl 2 Pixel breit.");
            },
            [](Settings &settings, int) { settings.thickLines = true; })});
    thick.captionPlace = 15;
    thick.caption = [](const SettingsModel &model) {
        // No test of the view here: thick lines apply to field lines, curves and the beam, so each
        // view's caption names them.
        return model.settings().thickLines ? SettingsTexts::tr("dicke Linien") : QString();
    };
    table.push_back(std::move(thick));

    // "Farbkarte" with its scale and "nur Farbkarte": off, the caption and the
    // names are as they always were.
    const auto colourMap = [](const SettingsModel &model) { return model.colourMapShown(); };
    // This lambda and the one before it are captured by value in the functions below. That is
    // necessary: the rows live on in the static table after MakeTable has returned, and a
    // reference to a local would then dangle. The same holds for the other shared helpers further
    // down (compared, volts, amperes, opposite).
    const auto linearScale = [](const SettingsModel &model) {
        return model.settings().colourScale == ColourScaleKind::Linear;
    };
    SettingRow map = SwitchRow(
        SettingViews::FieldLines, &Settings::colourMap, "ColourMap", "farbkarte",
        {Switch(
            "farbkarte",
            [](const QString &) {
                return SettingsTexts::tr(
                    "Farbkarte: |B| als Farben unter den Feldlinien, mit Farbskala in mT; "
                    "mit .csv die Werte an jedem 10. Pixel (x in cm; y in cm; |B| in mT). "
                    "Radius, Windungszahl und Stromstärke gelten dann auch hier.");
            },
            [](Settings &settings, int) { settings.colourMap = true; })});
    map.captionPlace = 9;
    map.caption = [colourMap, linearScale](const SettingsModel &model) {
        // Asks the model whether the map is shown, not the field colourMap. The map's scale and
        // "nur Farbkarte" are settings that may be set while no map is shown, and then neither
        // caption nor file name may mention them.
        if (!colourMap(model))
            return QString();
        const QString name = model.settings().colourMapAlone ? SettingsTexts::tr("nur Farbkarte")
                                                             : SettingsTexts::tr("Farbkarte");
        // Name and scale go into one translatable text, so a translation can order them as it
        // needs: "Farbkarte |B| logarithmisch" or "nur Farbkarte |B| linear".
        return SettingsTexts::tr("%1 |B| %2")
            .arg(name, linearScale(model) ? SettingsTexts::tr("linear")
                                          : SettingsTexts::tr("logarithmisch"));
    };
    map.fileNamePlace = 9;
    map.fileName = [colourMap, linearScale](const SettingsModel &model) {
        if (!colourMap(model))
            return QString();
        // The logarithmic scale is the start and adds nothing, so the four cases are farbkarte,
        // farbkarte-linear, nur-farbkarte and nur-farbkarte-linear. The hyphen is the one that
        // also joins the parts of the name. These words are not translated.
        QString part = model.settings().colourMapAlone ? QStringLiteral("nur-farbkarte")
                                                       : QStringLiteral("farbkarte");
        if (linearScale(model))
            part += QStringLiteral("-linear");
        return part;
    };
    table.push_back(std::move(map));
    SettingRow scale = Row(
        SettingViews::FieldLines,
        {Choice(
            "farbskala", SettingsTexts::tr("SKALA"),
            {{QStringLiteral("logarithmisch")}, {QStringLiteral("linear")}},
            [](const QString &) {
                return SettingsTexts::tr("Skala der Farbkarte: logarithmisch (Start) oder linear.");
            },
            [](Settings &settings, int choice) {
                // Choosing a scale does not switch the map on; that takes "farbkarte" or
                // "nur-farbkarte".
                settings.colourScale =
                    choice == 1 ? ColourScaleKind::Linear : ColourScaleKind::Logarithmic;
            })});
    // The scale has no caption and no file name part of its own, because the map's row above
    // already writes it. A second one here would name it twice.
    scale.controls = Controls({"ColourScaleLogarithmic", "ColourScaleLinear"});
    table.push_back(std::move(scale));
    table.push_back(SwitchRow(
        SettingViews::FieldLines, &Settings::colourMapAlone, "ColourMapAlone", "nur-farbkarte",
        {Switch(
            "nur-farbkarte",
            [](const QString &) {
                return SettingsTexts::tr(
                    "Die Farbkarte ohne die Feldlinien (schließt --farbkarte ein).");
            },
            [](Settings &settings, int) {
                // Both fields are set, since the map alone without the map would show nothing of
                // it. The window's operation setColourMapAlone changes just the one field.
                settings.colourMap = true;
                settings.colourMapAlone = true;
            })}));

    // "Homogenitätsbereich": the lines of 1 %, 5 % and 10 % deviation from the
    // centre's value, and in the CSV head the extent of the 1 % region.
    SettingRow homogeneity = SwitchRow(
        SettingViews::FieldLinesAndStrength, &Settings::homogeneity, "HomogeneityRegion",
        "homogenitaetsbereich",
        {Switch(
            "homogenitaetsbereich",
            [](const QString &) {
                return SettingsTexts::tr(
                    "Homogenitätsbereich: Linien, auf denen die Flussdichte um 1 %, 5 % und 10 % "
                    "vom Wert in der Mitte abweicht (gegensinnig: der Feldgradient).");
            },
            [](Settings &settings, int) { settings.homogeneity = true; })});
    homogeneity.captionPlace = 16;
    homogeneity.caption = [](const SettingsModel &model) {
        return SideView(model) && model.settings().homogeneity
                   ? SettingsTexts::tr("Homogenitätsbereich")
                   : QString();
    };
    homogeneity.csvPlace = 12;
    homogeneity.csv = [](const SettingsModel &model) -> std::optional<CsvHeadRow> {
        const Settings &settings = model.settings();
        // In the strength and the tube view CsvHead asks every row that has a csv function, so the
        // tube view has to be turned away here.
        if (!SideView(model) || !settings.homogeneity)
            return std::nullopt;
        // With opposite currents the homogeneity is that of the gradient, not of the flux density,
        // so the row's name says which of the two the extent belongs to.
        const bool gradient = settings.sliders.rightCoil == CurrentSense::Reverse;
        const QString name = gradient
                                 ? SettingsTexts::tr("1-%-Bereich des Gradienten (längs / quer)")
                                 : SettingsTexts::tr("1-%-Bereich (längs / quer)");
        // The last argument is the deviation as a fraction, 0.01 for 1 %. Only the distance and
        // the sense go in; radius, turns and current do not, and the result is written in units of
        // R. This agrees with SettingsModel::ChangesRegionNote, which lists distance, right coil
        // and separator.
        const HomogeneityExtent extent = HomogeneityExtentOf(
            DrawnCoilPair(settings.sliders.distance, settings.sliders.rightCoil), 0.01);
        // The coils on each other have no field, and no region of it.
        if (!extent.defined)
            return CsvHeadRow{name, SettingsTexts::tr("kein Feld"), QString()};
        // Captures the model by reference, which is fine here: the lambda is used up before the
        // call returns, unlike the functions that are stored in the table.
        const auto radii = [&model](double value) {
            return FromStd(FormatFixed(value, 3, 2, Separator(model)));
        };
        // Two half-widths in one cell, along the axis first and across it second, in the order
        // that the row's name gives. The sign ± shows that each is counted from the centre to both
        // sides.
        return CsvHeadRow{
            name,
            SettingsTexts::tr("±%1 / ±%2").arg(radii(extent.alongAxis), radii(extent.acrossAxis)),
            QStringLiteral("R")};
    };
    table.push_back(std::move(homogeneity));

    // The probe line ("Messlinie", as the window calls it), in radii from the
    // axis or as the slider's position.
    SettingRow probe =
        Row(SettingViews::Strength,
            {Number(
                 OptionKind::Hundredths, "messlinie", SettingsTexts::tr("RADIEN"), -ProbeReach,
                 ProbeReach, SettingsTexts::tr("Radien"),
                 [](const QString &separator) {
                     return SettingsTexts::tr(
                                "Feldstärke-Ansicht: Abstand der Messlinie von der Achse in "
                                "Radien, %1 bis %2, positiv oberhalb der Achse (Start %3).")
                         .arg(HundredthsText(-ProbeReach, separator),
                              HundredthsText(ProbeReach, separator), HundredthsText(0, separator));
                 },
                 [](Settings &settings, int value) {
                     // Typed radii are no slider position, so they are converted: 0.50 arrives as
                     // 50 and is stored as position 51, 0 as position 102, the axis.
                     settings.sliders.probe = ProbePositionFor(value);
                 }),
             Number(
                 OptionKind::Integer, "messlinie-position", SettingsTexts::tr("STELLUNG"),
                 ProbeSlider.minimum, ProbeSlider.maximum, QString(),
                 [](const QString &) {
                     // The numbers 10, 194 and 102 are written out in this text, while the code
                     // takes them from ProbeSlider and ProbeAxisPosition. They have to be changed
                     // together.
                     return SettingsTexts::tr(
                         "Die Messlinie als Stellung ihres Schiebereglers, 10 (oben) bis "
                         "194 (unten), 102 ist die Achse.");
                 },
                 [](Settings &settings, int value) { settings.sliders.probe = value; })});
    // The former names are attached by index, so the order of the two options above matters: 0
    // takes radii, 1 takes the slider's position. Swapped, a former name would give its number to
    // the other meaning.
    probe.options[0].formerName = QStringLiteral("sonde");
    probe.options[1].formerName = QStringLiteral("sonde-position");
    probe.controls = Controls({"ScrollBar2"});
    probe.captionPlace = 6;
    probe.caption = [](const SettingsModel &model) {
        if (!Strength(model))
            return QString();
        // Builds the label from position and separator alone, and not through the model's
        // probeLabelText(), whose text is signed while the axes are labelled. So the caption and
        // the file name do not change when the labels are switched on.
        return SettingsTexts::tr("Messlinie %1")
            .arg(FromStd(ProbeLabelText(model.settings().sliders.probe, Separator(model))));
    };
    probe.fileNamePlace = 3;
    probe.fileName = [](const SettingsModel &model) {
        if (!Strength(model))
            return QString();
        return QStringLiteral("messlinie-%1")
            .arg(FileNameNumber(ProbeLabelText(model.settings().sliders.probe, Separator(model))));
    };
    probe.csvPlace = 4;
    probe.csv = [](const SettingsModel &model) -> std::optional<CsvHeadRow> {
        // Just the tube view is refused. The field-line view needs no test, because CsvHead leaves
        // this row out there: it acts in the strength view and does not set the colour map.
        if (Tube(model))
            return std::nullopt;
        // The distance is given without its side, so positions 51 and 153 both give 0.50. The cast
        // comes before the division; as integers 51 / 102 would be 0, and every probe line within
        // the coil radius would be written as lying on the axis.
        const long double radii =
            static_cast<long double>(std::abs(model.settings().sliders.probe - ProbeAxisPosition)) /
            ProbePositionsPerRadius;
        return CsvHeadRow{SettingsTexts::tr("Abstand der Messlinie von der Achse"),
                          FromStd(FormatFixed(radii, 4, 2, Separator(model))), QStringLiteral("R")};
    };
    table.push_back(std::move(probe));

    // The readout's radius, turns and current.
    SettingRow radius =
        Row(SettingViews::StrengthAndTube,
            {Number(
                OptionKind::Integer, "radius", SettingsTexts::tr("CM"), RadiusSlider.minimum,
                RadiusSlider.maximum, QStringLiteral("cm"),
                [](const QString &) {
                    // Range and start are written out here and also given by RadiusSlider; change
                    // them together. The same goes for the help of "windungen" and of "spannung",
                    // while "abstand" and "strom" fill in their limits from the sliders.
                    return SettingsTexts::tr(
                        "Feldstärke und Fadenstrahlrohr: Radius R der Spulen in cm, 5 "
                        "bis 30 (Start 20).");
                },
                [](Settings &settings, int value) { settings.sliders.radius = value; })});
    radius.controls = Controls({"ScrollBar3"});
    radius.captionPlace = 3;
    radius.caption = [](const SettingsModel &model) {
        return Readout(model) ? SettingsTexts::tr("R = %1 cm")
                                    .arg(FromStd(FormatInteger(model.settings().sliders.radius)))
                              : QString();
    };
    radius.csvPlace = 0;
    // No test of the view, in contrast to the caption above it: whether the row belongs in the
    // head is decided by CsvHead, from the row's views and from setsColourMap.
    radius.csv = [](const SettingsModel &model) -> std::optional<CsvHeadRow> {
        return CsvHeadRow{SettingsTexts::tr("Radius R"),
                          FromStd(FormatInteger(model.settings().sliders.radius)),
                          QStringLiteral("cm")};
    };
    // The row acts in the strength and the tube view, so CsvHead would leave it out for the field
    // lines. But the colour map's values, which are written in that view, depend on the radius.
    // This flag brings the row back; the turns and the current carry it for the same reason.
    radius.setsColourMap = true;
    table.push_back(std::move(radius));

    SettingRow turns =
        Row(SettingViews::StrengthAndTube,
            {Number(
                OptionKind::Integer, "windungen", SettingsTexts::tr("ANZAHL"), TurnsSlider.minimum,
                TurnsSlider.maximum, QString(),
                [](const QString &) {
                    return SettingsTexts::tr(
                        "Feldstärke und Fadenstrahlrohr: Windungszahl n jeder Spule, 50 "
                        "bis 400 (Start 154).");
                },
                [](Settings &settings, int value) { settings.sliders.turns = value; })});
    turns.controls = Controls({"ScrollBar4"});
    turns.captionPlace = 4;
    turns.caption = [](const SettingsModel &model) {
        return Readout(model) ? SettingsTexts::tr("n = %1").arg(
                                    FromStd(FormatInteger(model.settings().sliders.turns)))
                              : QString();
    };
    turns.csvPlace = 1;
    turns.csv = [](const SettingsModel &model) -> std::optional<CsvHeadRow> {
        return CsvHeadRow{SettingsTexts::tr("Windungszahl n"),
                          FromStd(FormatInteger(model.settings().sliders.turns)), QString()};
    };
    turns.setsColourMap = true;
    table.push_back(std::move(turns));

    SettingRow current =
        Row(SettingViews::StrengthAndTube,
            {Number(
                OptionKind::Hundredths, "strom", SettingsTexts::tr("AMPERE"), CurrentSlider.minimum,
                CurrentSlider.maximum, QStringLiteral("A"),
                [](const QString &separator) {
                    return SettingsTexts::tr(
                               "Feldstärke und Fadenstrahlrohr: Stromstärke I in A, %1 bis %2, "
                               "höchstens zwei Nachkommastellen (Start %3).")
                        .arg(HundredthsText(CurrentSlider.minimum, separator),
                             HundredthsText(CurrentSlider.maximum, separator),
                             HundredthsText(CurrentSlider.start, separator));
                },
                [](Settings &settings, int value) { settings.sliders.current = value; })});
    // The slider counts in hundredths of an ampere, so position 150 is 1.5 A. Shared by the
    // caption and the CSV head, so that both write the current in the same way.
    const auto amperes = [](const SettingsModel &model) {
        return FromStd(FormatGeneral(model.settings().sliders.current / 100.0, Separator(model)));
    };
    current.controls = Controls({"ScrollBar5"});
    current.captionPlace = 5;
    current.caption = [amperes](const SettingsModel &model) {
        return Readout(model) ? SettingsTexts::tr("I = %1 A").arg(amperes(model)) : QString();
    };
    current.csvPlace = 2;
    current.csv = [amperes](const SettingsModel &model) -> std::optional<CsvHeadRow> {
        return CsvHeadRow{SettingsTexts::tr("Stromstärke I"), amperes(model), QStringLiteral("A")};
    };
    current.setsColourMap = true;
    table.push_back(std::move(current));

    // The flux density between the coils: no setting but what they give (in
    // the tube view at the centre, where the beam's circle has its radius).
    SettingRow flux = Row(SettingViews::StrengthAndTube, {});
    flux.captionPlace = 7;
    flux.caption = [](const SettingsModel &model) {
        // A copy, since the model is read-only here and the user's probe line has to survive. In
        // the tube view the copy is moved to the axis before the field is read; otherwise the
        // caption would depend on a probe line that this view does not show.
        SliderPositions sliders = model.settings().sliders;
        if (Tube(model))
            sliders.probe = ProbeAxisPosition;
        return Readout(model)
                   ? SettingsTexts::tr("B = %1 mT")
                         .arg(FromStd(ReadoutTexts(sliders, Separator(model)).fluxDensity))
                   : QString();
    };
    flux.csvPlace = 5;
    flux.csv = [](const SettingsModel &model) -> std::optional<CsvHeadRow> {
        // The tube view writes its own row, the flux density in the middle (place 31), with more
        // decimals. Without this test its head would hold two flux densities.
        if (Tube(model))
            return std::nullopt;
        return CsvHeadRow{SettingsTexts::tr("Flussdichte zwischen den Spulen (x=0)"),
                          FromStd(FormatFixed(FluxDensityMillitesla(model.settings().sliders), 5, 3,
                                              Separator(model))),
                          QStringLiteral("mT")};
    };
    table.push_back(std::move(flux));

    // "Komponenten": the axial and the radial component beside the magnitudes.
    SettingRow components =
        SwitchRow(SettingViews::Strength, &Settings::components, "Components", "komponenten",
                  {Switch(
                      "komponenten",
                      [](const QString &) {
                          return SettingsTexts::tr(
                              "Feldstärke-Ansicht: dazu die axiale und die radiale Komponente des "
                              "Felds beider Spulen als Kurven mit Vorzeichen.");
                      },
                      [](Settings &settings, int) { settings.components = true; })});
    components.captionPlace = 20;
    components.caption = [](const SettingsModel &model) {
        // The switch keeps its value in the other views, so the view is tested as well. The same
        // pattern guards the other caption parts that belong to the strength view.
        return Strength(model) && model.settings().components ? SettingsTexts::tr("mit Komponenten")
                                                              : QString();
    };
    // (In the CSV file the components are columns of their own.)
    table.push_back(std::move(components));

    // "Abstände vergleichen": the combined curves of further distances.
    const auto compared = [](const SettingsModel &model) {
        // The list comes from the distances in effect, not from the stored ones, so it is empty
        // when there is nothing to compare. Caption and CSV head both use it and so name the same
        // distances in the same order.
        QStringList texts;
        for (const ComparedDistance &distance : ComparedDistanceStyles(
                 model.settings().sliders.distance, model.settings().comparedDistancesInEffect()))
            texts << FromStd(DistanceLabelText(distance.distancePosition, Separator(model)))
                         .trimmed();
        return texts;
    };
    SettingRow compare = SwitchRow(
        SettingViews::Strength, &Settings::compareDistances, "CompareDistances",
        "abstaende-vergleichen",
        {Switch(
            "abstaende-vergleichen",
            [](const QString &separator) {
                // The start values are read from a freshly made Settings, so the text follows a
                // change of the defaults. The two optionals are dereferenced without a test: the
                // first two compared distances must have a value at the start, or this is
                // undefined behaviour.
                return SettingsTexts::tr("Feldstärke-Ansicht: die Kurve beider Spulen auch für "
                                         "die verglichenen Abstände (Start %1 und %2 Radien).")
                    .arg(HundredthsText(*Settings().comparedDistances[0], separator),
                         HundredthsText(*Settings().comparedDistances[1], separator));
            },
            [](Settings &settings, int) { settings.compareDistances = true; })});
    table.push_back(std::move(compare));
    // Built as a switch and then turned into a list below. Its apply is deliberately empty,
    // because the values arrive together through applyList. Calling an empty std::function throws
    // std::bad_function_call, so code that applies an option has to choose the function by its
    // kind. The file option "messwerte" works in the same way with applyPoints.
    SettingOption comparedList = Switch(
        "verglichene-abstaende",
        [](const QString &separator) {
            return SettingsTexts::tr("Feldstärke-Ansicht: bis zu drei verglichene Abstände in "
                                     "Radien, je %1 bis %2, durch / getrennt, etwa %3/%4 "
                                     "(schließt --abstaende-vergleichen ein).")
                .arg(HundredthsText(DistanceSlider.minimum, separator),
                     HundredthsText(DistanceSlider.maximum, separator),
                     HundredthsText(50, separator), HundredthsText(300, separator));
        },
        {});
    comparedList.kind = OptionKind::HundredthsList;
    comparedList.valueName = SettingsTexts::tr("RADIEN");
    comparedList.minimum = DistanceSlider.minimum;
    comparedList.maximum = DistanceSlider.maximum;
    comparedList.unit = SettingsTexts::tr("Radien");
    // Taken from the size of the array in Settings, so that the limit follows when the array
    // grows. The number of controls named below and the words "bis zu drei" in the help do not
    // follow by themselves.
    comparedList.maximumCount = static_cast<int>(Settings().comparedDistances.size());
    comparedList.applyList = [](Settings &settings,
                                const std::vector<std::optional<int>> &positions) {
        // Giving distances also switches the comparison on; without this the list would be stored
        // and nothing of it drawn.
        settings.compareDistances = true;
        // All places are emptied first, so that a short list does not keep start values: the
        // single entry 50 leaves {50, none, none}, not 50 beside the second default.
        settings.comparedDistances.fill(std::nullopt);
        // Bounded by both sizes: a short list leaves the remaining places empty, and entries
        // beyond the array are ignored instead of written past its end. An entry may itself be
        // empty and then leaves its place empty.
        for (std::size_t i = 0; i < positions.size() && i < settings.comparedDistances.size(); ++i)
            settings.comparedDistances[i] = positions[i];
    };
    // A row of its own beside the switch "abstaende-vergleichen": that one holds the flag and its
    // check box, this one the values and their three controls. Caption and CSV head are written
    // here, so the comparison is named once.
    SettingRow distances = Row(SettingViews::Strength, {comparedList});
    distances.controls = Controls({"ComparedDistance1", "ComparedDistance2", "ComparedDistance3"});
    distances.captionPlace = 21;
    distances.caption = [compared](const SettingsModel &model) {
        const QStringList texts = compared(model);
        if (!Strength(model) || texts.isEmpty())
            return QString();
        return SettingsTexts::tr("verglichen mit %1 R").arg(texts.join(QStringLiteral(" / ")));
    };
    distances.csvPlace = 21;
    distances.csv = [compared](const SettingsModel &model) -> std::optional<CsvHeadRow> {
        const QStringList texts = compared(model);
        if (texts.isEmpty())
            return std::nullopt;
        return CsvHeadRow{SettingsTexts::tr("Verglichene Abstände"),
                          texts.join(QStringLiteral(" / ")), QStringLiteral("R")};
    };
    table.push_back(std::move(distances));

    // "Messreihe": the measured values drawn over the curves, read from a file
    // (the first point labels the axes, by the model's rule).
    SettingOption measuredFile = Switch(
        "messwerte",
        [](const QString &) {
            return SettingsTexts::tr(
                "Feldstärke-Ansicht: zeichnet die Messwerte aus DATEI (CSV oder Text: x in cm, "
                "B in mT, ΔB in mT) über die Kurven und fügt sie einer .csv-Datei an.");
        },
        {});
    measuredFile.kind = OptionKind::MeasurementFile;
    measuredFile.valueName = SettingsTexts::tr("DATEI");
    // The points replace the whole series; nothing is appended to what was measured before.
    measuredFile.applyPoints = [](Settings &settings, const MeasurementSeries &points) {
        settings.measurements = points;
    };
    SettingRow measured = Row(SettingViews::Strength, {measuredFile});
    measured.controls = Controls({"MeasurementTableButton"});
    measured.captionPlace = 22;
    measured.caption = [](const SettingsModel &model) {
        const std::size_t count = model.settings().measurements.size();
        if (!Strength(model) || count == 0)
            return QString();
        // One point has a text of its own, since singular and plural differ in more than the
        // number. The cast is there because FormatInteger is given an int and size() returns
        // std::size_t.
        return count == 1 ? SettingsTexts::tr("1 Messwert")
                          : SettingsTexts::tr("%1 Messwerte")
                                .arg(FromStd(FormatInteger(static_cast<int>(count))));
    };
    measured.csvPlace = 22;
    measured.csv = [](const SettingsModel &model) -> std::optional<CsvHeadRow> {
        const std::size_t count = model.settings().measurements.size();
        if (count == 0)
            return std::nullopt;
        return CsvHeadRow{SettingsTexts::tr("Messwerte"),
                          FromStd(FormatInteger(static_cast<int>(count))), QString()};
    };
    table.push_back(std::move(measured));

    // The tube's accelerating voltage.
    SettingRow voltage =
        Row(SettingViews::Tube,
            {Number(
                OptionKind::Integer, "spannung", SettingsTexts::tr("VOLT"), VoltageSlider.minimum,
                VoltageSlider.maximum, QStringLiteral("V"),
                [](const QString &) {
                    return SettingsTexts::tr(
                        "Fadenstrahlrohr: Beschleunigungsspannung U in V, 50 bis 300 (Start "
                        "100).");
                },
                [](Settings &settings, int value) { settings.voltage = value; })});
    // Shared by the caption, the file name and the CSV head, so that the voltage reads the same in
    // all three. An integer has no decimal separator, so it goes into the file name without
    // FileNameNumber.
    const auto volts = [](const SettingsModel &model) {
        return FromStd(FormatInteger(model.settings().voltage));
    };
    voltage.controls = Controls({"VoltageSlider"});
    voltage.captionPlace = 30;
    voltage.caption = [volts](const SettingsModel &model) {
        return Tube(model) ? SettingsTexts::tr("U = %1 V").arg(volts(model)) : QString();
    };
    voltage.fileNamePlace = 30;
    voltage.fileName = [volts](const SettingsModel &model) {
        return Tube(model) ? QStringLiteral("spannung-%1").arg(volts(model)) : QString();
    };
    voltage.csvPlace = 30;
    voltage.csv = [volts](const SettingsModel &model) -> std::optional<CsvHeadRow> {
        if (!Tube(model))
            return std::nullopt;
        return CsvHeadRow{SettingsTexts::tr("Beschleunigungsspannung U"), volts(model),
                          QStringLiteral("V")};
    };
    table.push_back(std::move(voltage));

    // What the tube shows for the settings: the field at the centre, the
    // circle's diameter in a homogeneous field of that strength and the
    // traced beam's.
    SettingRow beam = Row(SettingViews::Tube, {});
    beam.csvPlace = 31;
    beam.csv = [](const SettingsModel &model) -> std::optional<CsvHeadRow> {
        if (!Tube(model))
            return std::nullopt;
        // The field is held in tesla and written in millitesla: 0.0000019 T becomes 0.0019 and is
        // written 0.001900.
        return CsvHeadRow{
            SettingsTexts::tr("Flussdichte in der Mitte"),
            // Six decimals: four digits down to the weakest field, 1.9 µT.
            FromStd(FormatFixed(model.beamTube().centreTesla * 1000, 15, 6, Separator(model))),
            QStringLiteral("mT")};
    };
    table.push_back(std::move(beam));
    SettingRow homogeneous = Row(SettingViews::Tube, {});
    homogeneous.csvPlace = 32;
    homogeneous.csv = [](const SettingsModel &model) -> std::optional<CsvHeadRow> {
        // The diameter may be absent, and then the row is left out instead of showing a zero.
        // Asking for the beam before testing the view costs little when repeated, because the
        // model keeps it until the settings change.
        const std::optional<double> diameter = model.beamTube().homogeneousDiameter;
        if (!Tube(model) || !diameter)
            return std::nullopt;
        return CsvHeadRow{SettingsTexts::tr("Durchmesser (homogenes Feld)"),
                          Centimetres(*diameter, model), QStringLiteral("cm")};
    };
    table.push_back(std::move(homogeneous));
    // A beam that does not close says so, and its highest point is not
    // called a diameter; a closed one has no such row, as always.
    SettingRow path = Row(SettingViews::Tube, {});
    // This row and the next one share place 33. CsvHead sorts stably, so they keep their order in
    // the table: the remark on the path stands before the diameter or highest point that it
    // explains. Moving one of the two blocks would swap them in the file.
    path.csvPlace = 33;
    path.csv = [](const SettingsModel &model) -> std::optional<CsvHeadRow> {
        if (!Tube(model) || model.beamTube().field == MidPlaneField::Radial)
            return std::nullopt;
        QString how;
        // Each way the path can end has its case and there is no default, so the compiler can warn
        // when BeamEnd gets a new value. A closed path returns without a row; the others break
        // with a text in how.
        switch (model.beamTube().path.end) {
        case BeamEnd::Closed:
            return std::nullopt;
        case BeamEnd::Glass:
            how = SettingsTexts::tr("trifft das Glas");
            break;
        // The step limit and the wire give the same text: in both cases what the reader needs to
        // know is that the path does not close.
        case BeamEnd::StepLimit:
        case BeamEnd::OnWire:
            how = SettingsTexts::tr("schließt sich nicht");
            break;
        case BeamEnd::GunInWinding:
            how = SettingsTexts::tr("keine: die Kanone sitzt auf dem Draht der Spulen");
            break;
        }
        return CsvHeadRow{SettingsTexts::tr("Bahn"), how, QString()};
    };
    table.push_back(std::move(path));
    SettingRow traced = Row(SettingViews::Tube, {});
    traced.csvPlace = 33;
    traced.csv = [](const SettingsModel &model) -> std::optional<CsvHeadRow> {
        // A reference to the beam that the model keeps, used within this call only; a later change
        // of the settings may replace it.
        const BeamTube &tube = model.beamTube();
        if (!Tube(model) || !tube.tracedDiameter)
            return std::nullopt;
        // The number is the same field in both cases, and only its name differs: for an open path
        // it is the highest point above the gun. The row for the path above uses the same test, so
        // the two agree.
        return CsvHeadRow{tube.path.end == BeamEnd::Closed
                              ? SettingsTexts::tr("Durchmesser der Bahn")
                              : SettingsTexts::tr("Höchster Punkt der Bahn über der Kanone"),
                          Centimetres(*tube.tracedDiameter, model), QStringLiteral("cm")};
    };
    table.push_back(std::move(traced));

    // The diameter the class measured, and e / m_e from it.
    SettingRow measuredDiameter =
        Row(SettingViews::Tube,
            {Number(
                OptionKind::Hundredths, "durchmesser", SettingsTexts::tr("CM"),
                MeasuredDiameterRange.minimum, MeasuredDiameterRange.maximum, QStringLiteral("cm"),
                [](const QString &separator) {
                    return SettingsTexts::tr(
                               "Fadenstrahlrohr: der gemessene Durchmesser der Bahn in cm, %1 bis "
                               "%2, höchstens zwei Nachkommastellen; die Datei nennt e/m daraus.")
                        .arg(HundredthsText(MeasuredDiameterRange.minimum, separator),
                             HundredthsText(MeasuredDiameterRange.maximum, separator));
                },
                [](Settings &settings, int value) { settings.measuredDiameter = value; })});
    measuredDiameter.controls = Controls({"MeasuredDiameter"});
    measuredDiameter.csvPlace = 34;
    measuredDiameter.csv = [](const SettingsModel &model) -> std::optional<CsvHeadRow> {
        // 0 means that no diameter was typed (see setMeasuredDiameter), so it must not appear as a
        // measured 0.00 cm.
        if (!Tube(model) || model.settings().measuredDiameter <= 0)
            return std::nullopt;
        return CsvHeadRow{
            SettingsTexts::tr("Gemessener Durchmesser"),
            HundredthsText(model.settings().measuredDiameter, FromStd(Separator(model))),
            QStringLiteral("cm")};
    };
    table.push_back(std::move(measuredDiameter));
    SettingRow chargeToMass = Row(SettingViews::Tube, {});
    chargeToMass.csvPlace = 35;
    chargeToMass.csv = [](const SettingsModel &model) -> std::optional<CsvHeadRow> {
        // Empty while no diameter is typed. Together with the test of the view this is the same
        // condition as in the deviation's row below, so the two rows appear and vanish together.
        const std::optional<double> value = model.measuredChargeToMass();
        if (!Tube(model) || !value)
            return std::nullopt;
        return CsvHeadRow{SettingsTexts::tr("e/m aus dem gemessenen Durchmesser"),
                          FromStd(FormatGeneral(*value, Separator(model), 6)),
                          QStringLiteral("C/kg")};
    };
    table.push_back(std::move(chargeToMass));
    SettingRow deviation = Row(SettingViews::Tube, {});
    deviation.csvPlace = 36;
    deviation.csv = [](const SettingsModel &model) -> std::optional<CsvHeadRow> {
        const std::optional<double> value = model.measuredChargeToMass();
        if (!Tube(model) || !value)
            return std::nullopt;
        // Computed from the unrounded value, not from the text of the row above, so the rounding
        // there does not enter the percentage.
        return CsvHeadRow{
            SettingsTexts::tr("Abweichung vom anerkannten Wert"),
            FromStd(FormatFixed(ChargeToMassDeviationPercent(*value), 15, 2, Separator(model))),
            QStringLiteral("%")};
    };
    table.push_back(std::move(deviation));

    // The coils group: the right coil's sense and the direction arrows. With
    // the same sense in both coils and without arrows, the caption, the names
    // and the CSV are as they always were: only the other choices add parts.
    const auto opposite = [](const SettingsModel &model) {
        // Used by the sense's row and by the gradient's row at the end, so that both follow the
        // same condition.
        return model.settings().sliders.rightCoil == CurrentSense::Reverse;
    };
    SettingRow sense =
        Row(SettingViews::Both,
            {Choice(
                "strom-rechts", SettingsTexts::tr("SINN"),
                {{QStringLiteral("gleichsinnig")}, {QStringLiteral("gegensinnig")}},
                [](const QString &) {
                    return SettingsTexts::tr(
                        "Strom in der rechten Spule: gleichsinnig (wie in der linken, "
                        "Start) oder gegensinnig (Gradientenfeld).");
                },
                [](Settings &settings, int choice) {
                    // Only index 1 reverses the current; the sense is kept among the slider
                    // positions, which is why functions that are given the sliders alone, such as
                    // GradientText, know it.
                    settings.sliders.rightCoil =
                        choice == 1 ? CurrentSense::Reverse : CurrentSense::Forward;
                })});
    sense.controls = Controls({"SameSense", "OppositeSense"});
    sense.captionPlace = 10;
    sense.caption = [opposite](const SettingsModel &model) {
        return opposite(model) ? SettingsTexts::tr("Strom rechts gegensinnig") : QString();
    };
    sense.fileNamePlace = 10;
    sense.fileName = [opposite](const SettingsModel &model) {
        return opposite(model) ? QStringLiteral("gegensinnig") : QString();
    };
    sense.csvPlace = 10;
    sense.csv = [opposite](const SettingsModel &model) -> std::optional<CsvHeadRow> {
        if (!opposite(model))
            return std::nullopt;
        return CsvHeadRow{SettingsTexts::tr("Strom in der rechten Spule"),
                          SettingsTexts::tr("gegensinnig"), QString()};
    };
    table.push_back(std::move(sense));

    SettingRow arrows = SwitchRow(
        SettingViews::Both, &Settings::directionArrows, "DirectionArrows", "richtungspfeile",
        {Switch(
            "richtungspfeile",
            [](const QString &) {
                return SettingsTexts::tr(
                    "Richtungspfeile auf den Feldlinien und die Stromrichtung an den "
                    "Spulen (Punkt: aus der Zeichenebene heraus, Kreuz: hinein).");
            },
            [](Settings &settings, int) { settings.directionArrows = true; })});
    arrows.captionPlace = 11;
    arrows.caption = [](const SettingsModel &model) {
        return model.settings().directionArrows ? SettingsTexts::tr("Richtungspfeile") : QString();
    };
    arrows.fileNamePlace = 11;
    arrows.fileName = [](const SettingsModel &model) {
        return model.settings().directionArrows ? QStringLiteral("pfeile") : QString();
    };
    table.push_back(std::move(arrows));

    // "Spulen zeichnen", on at the start: off, the side views leave the coil
    // pictures out.
    SettingRow coils = SwitchRow(
        SettingViews::FieldLinesAndStrength, &Settings::coilPictures, "CoilPictures",
        "spulen-zeichnen",
        {Switch(
            "ohne-spulen",
            [](const QString &) {
                // The option says the opposite of the field: the pictures are on at the start, so
                // a command line needs a word to switch them off, and apply sets false. The key in
                // the settings file, "spulen-zeichnen", keeps the sense of the field.
                return SettingsTexts::tr("Ohne die Bilder der Spulen im Feldlinienverlauf und "
                                         "in der Feldstärke-Ansicht.");
            },
            [](Settings &settings, int) { settings.coilPictures = false; })});
    coils.fileKeyAdded = true;
    coils.captionPlace = 17;
    coils.caption = [](const SettingsModel &model) {
        // The caption names the departure from the start value, so here it is the switched-off
        // state that adds a part.
        return SideView(model) && !model.settings().coilPictures ? SettingsTexts::tr("ohne Spulen")
                                                                 : QString();
    };
    table.push_back(std::move(coils));

    // The gradient on the axis at the centre, |dB_x/dx| at x = 0, which the
    // pair with opposite currents is built for: no setting but what the coils
    // give.
    SettingRow gradient = Row(SettingViews::Strength, {});
    gradient.captionPlace = 12;
    gradient.caption = [opposite](const SettingsModel &model) {
        // The caption shows the gradient in the strength view alone.
        if (!Strength(model) || !opposite(model))
            return QString();
        return SettingsTexts::tr("G = %1 mT/m")
            .arg(GradientText(model.settings().sliders, Separator(model)));
    };
    gradient.csvPlace = 11;
    gradient.csv = [opposite](const SettingsModel &model) -> std::optional<CsvHeadRow> {
        // No test of the view here. CsvHead leaves the row out for the field lines, since it acts
        // in the strength view; in the other two views opposite currents are enough to write it.
        if (!opposite(model))
            return std::nullopt;
        return CsvHeadRow{
            SettingsTexts::tr("Feldgradient in der Mitte (x=0)"),
            FromStd(FormatGeneral(CentreGradientMilliteslaPerMetre(model.settings().sliders),
                                  Separator(model), 6)),
            QStringLiteral("mT/m")};
    };
    table.push_back(std::move(gradient));

    // Settings of the window alone, which change no file: how a picture is
    // drawn on the screen ("sofort neu zeichnen", "langsam zeichnen"; a file
    // is always the whole picture) and the field meter, whose cross and
    // reading follow the mouse. So they have no option; the settings file
    // keeps them for the next lesson.
    table.push_back(SwitchRow(SettingViews::FieldLines, &Settings::liveRedraw, "LiveRedraw",
                              "sofort-neu-zeichnen", {}));
    // No option, but a flag, a control and a key like any other switch, so the settings file keeps
    // it while the command line does not know it.
    table.push_back(SwitchRow(SettingViews::FieldLines, &Settings::slowDrawing, "SlowDrawing",
                              "langsam-zeichnen", {}));
    table.push_back(
        SwitchRow(SettingViews::Both, &Settings::fieldMeter, "FieldMeter", "feldmesser", {}));

    return table;
}

// The parts of one output, in its order, the empty ones left out.
template <class Place, class Part>
QStringList Parts(const SettingsModel &model, Place place, Part part)
{
    // The place travels with each text, because the table order is not the output order. place and
    // part are pointers to members of SettingRow, so one function serves both the caption and the
    // file name.
    std::vector<std::pair<int, QString>> parts;
    for (const SettingRow &row : SettingsTable())
        if (row.*part) {
            QString text = (row.*part)(model);
            // Empty texts are dropped before joining; otherwise a setting that has nothing to say
            // would leave a doubled separator in the caption or the file name.
            if (!text.isEmpty())
                parts.emplace_back(row.*place, std::move(text));
        }
    // Sorted by the place alone. The sort is stable so that equal places keep the table order;
    // std::sort could return them either way.
    std::stable_sort(parts.begin(), parts.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList texts;
    for (auto &entry : parts)
        texts << std::move(entry.second);
    return texts;
}

QString FileNameStem(const SettingsModel &model)
{
    // For the field lines with medium density and nothing else switched on this gives koaxring,
    // then abstand with its number, then mittel, joined by hyphens. A value that appears in no
    // part, such as the radius, leads to the same name for different settings.
    return (QStringList{QStringLiteral("koaxring")} +
            Parts(model, &SettingRow::fileNamePlace, &SettingRow::fileName))
        .join(QLatin1Char('-'));
}

} // namespace

bool SettingActsIn(SettingViews views, View view)
{
    // StrengthAndTube and FieldLinesAndStrength are written as "not the third view". That holds
    // for the three views there are; a new view would count as belonging to both and needs a
    // decision here. The case Tube leaves the switch for the final return.
    switch (views) {
    case SettingViews::Both:
        return true;
    case SettingViews::FieldLines:
        return view == View::FieldLines;
    case SettingViews::Strength:
        return view == View::Strength;
    case SettingViews::StrengthAndTube:
        return view != View::FieldLines;
    case SettingViews::FieldLinesAndStrength:
        return view != View::Tube;
    case SettingViews::Tube:
        break;
    }
    return view == View::Tube;
}

QString ViewWord(View view)
{
    // The words are the first spellings of the option "ansicht" and have to stay equal to them.
    // Unlike the file name, the field-line view has a word here too.
    switch (view) {
    case View::FieldLines:
        return QStringLiteral("feldlinien");
    case View::Strength:
        return QStringLiteral("feldstaerke");
    case View::Tube:
        break;
    }
    return QStringLiteral("fadenstrahlrohr");
}

QString HundredthsText(int hundredths, const QString &separator)
{
    // The cast comes before the division, so the hundredths are not lost: 125 with a comma gives
    // 1,25, 5 gives 0,05 and -90 gives -0,90. Two decimals are written even where they are zero.
    return FromStd(
        FormatFixed(static_cast<long double>(hundredths) / 100, 15, 2, separator.toStdString()));
}

const std::vector<SettingRow> &SettingsTable()
{
    // Built at the first call, which the language makes safe between threads, and kept until the
    // program ends, so references to rows stay valid. Value names and units are translated at that
    // moment: a translator has to be installed before the first call, or these texts stay
    // untranslated, whereas the help and the captions are translated when asked for.
    static const std::vector<SettingRow> table = MakeTable();
    return table;
}

QString PictureCaption(const SettingsModel &model)
{
    // Three spaces set the parts apart, because the parts have single spaces of their own, as in
    // "R = 20 cm".
    return Parts(model, &SettingRow::captionPlace, &SettingRow::caption)
        .join(QStringLiteral("   "));
}

QString SuggestedPictureName(const SettingsModel &model)
{
    // The picture and the table take the same stem, so the two files of one state of the settings
    // get the same name but for the ending.
    return FileNameStem(model) + QStringLiteral(".png");
}

QString SuggestedTableName(const SettingsModel &model)
{
    return FileNameStem(model) + QStringLiteral(".csv");
}

std::vector<CsvHeadRow> CsvHead(const SettingsModel &model)
{
    std::vector<std::pair<int, CsvHeadRow>> rows;
    // The colour map's values (the field-line view) depend on the coils
    // alone: their radius, turns and current, the distance and the sense.
    const View view = model.settings().view;
    const auto inHead = [view](const SettingRow &row) {
        // In the strength and the tube view each row is let through, and its csv function decides
        // by returning nothing. For the field lines only rows that act there or set the colour map
        // pass: radius, turns, current and distance, then the opposite sense and the homogeneity
        // region where they apply.
        return view != View::FieldLines || SettingActsIn(row.views, view) || row.setsColourMap;
    };
    // Three conditions in a fixed order: the row has a csv function, it belongs in this view's
    // head, and the function returns a row. The first guards the call in the third.
    for (const SettingRow &row : SettingsTable())
        if (row.csv && inHead(row))
            if (std::optional<CsvHeadRow> head = row.csv(model))
                rows.emplace_back(row.csvPlace, std::move(*head));
    // Stable, so that the two rows with place 33 in the tube view, the path and its diameter or
    // highest point, stay in their table order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    // The column titles are put in after sorting and need no place, so they come first whatever
    // the rows are.
    std::vector<CsvHeadRow> head{
        {SettingsTexts::tr("Größe"), SettingsTexts::tr("Wert"), SettingsTexts::tr("Einheit")}};
    for (auto &row : rows)
        head.push_back(std::move(row.second));
    return head;
}

QString GradientText(const SliderPositions &sliders, const std::string &separator)
{
    // Asks for 5 digits, for reading on the screen; the CSV head formats the same value with 6.
    return FromStd(FormatGeneral(CentreGradientMilliteslaPerMetre(sliders), separator, 5));
}

QString DensityName(LineDensity density)
{
    // Translated at each call, so it follows the language; file names use DensityWord, which does
    // not. High is handled after the switch, as there.
    switch (density) {
    case LineDensity::Low:
        return SettingsTexts::tr("niedrig");
    case LineDensity::Medium:
        return SettingsTexts::tr("mittel");
    case LineDensity::High:
        break;
    }
    return SettingsTexts::tr("hoch");
}

} // namespace koax
