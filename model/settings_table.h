// SPDX-License-Identifier: MIT
#pragma once

// The table of the settings: for each setting the controls of the window that
// set it, the options of the command line with their help lines, its part of
// a picture's caption, its part of the file name offered, and its row in the
// head of the CSV file; for a switch also its field and its key in the
// settings file. The command line, the caption, the names, the CSV, the
// settings file's switches and the window's check boxes of the switches are
// all made from this one table, so that a new setting is a row here (and its
// control in the window, its effects in the model's table of effects).
//
// Each output has its own order (the CSV head begins with the coils' radius,
// turns and current, the caption with the view and the distance), so a row
// gives its place in each; a part that is empty for the settings at hand (the
// density in the strength view, say) is left out.

#include "model/settings.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace koax {

class SettingsModel;

// How an option's value is read.
enum class OptionKind {
    Switch,     // no value
    Choice,     // one of a few words
    Hundredths, // a decimal number with at most two decimals, read as hundredths
    Integer,    // a whole number
    // Up to maximumCount numbers in hundredths, each as for Hundredths, with
    // "/" between them ("0,5/2"); an empty place stands for an empty field.
    HundredthsList,
    // A file of measured values, read as the window's "öffnen …" reads it.
    MeasurementFile,
};

struct SettingOption {
    QString name; // without dashes: "abstand"
    // The option's earlier name, still taken but no longer in the help
    // ("sonde" for "messlinie"); empty for most.
    QString formerName;
    QString valueName; // in the help: "RADIEN"; empty for a switch
    OptionKind kind = OptionKind::Switch;
    // For Hundredths and Integer: the range of the value read (in hundredths
    // for Hundredths) and its unit in messages ("Radien", "cm", "A", or none).
    int minimum = 0;
    int maximum = 0;
    QString unit;
    // For Choice: the words of each choice (without regard to case), the first
    // of each the one the help and the messages name.
    QList<QStringList> words;
    // The help line, with numbers in the decimal separator given.
    std::function<QString(const QString &separator)> help;
    // Sets the value read: the hundredths, the integer, the index of the
    // choice, or 1 for a switch that is given.
    std::function<void(Settings &settings, int value)> apply;
    // For HundredthsList: how many values at most, and what sets them (the
    // places left empty are nothing).
    int maximumCount = 0;
    std::function<void(Settings &settings, const std::vector<std::optional<int>> &values)>
        applyList;
    // For MeasurementFile: what sets the points read.
    std::function<void(Settings &settings, const MeasurementSeries &points)> applyPoints;
};

// Which view a setting belongs to: an option of another view changes
// nothing in a file and is refused. The tube view takes the coils' radius,
// turns and current as the strength view does.
enum class SettingViews {
    Both,
    FieldLines,
    Strength,
    StrengthAndTube,
    Tube,
    FieldLinesAndStrength
};

// Whether a setting of these views acts in the view.
bool SettingActsIn(SettingViews views, View view);

// The command line's name of a view: "feldlinien", "feldstaerke",
// "fadenstrahlrohr".
QString ViewWord(View view);

// A row of the CSV file's head: name, value, unit.
struct CsvHeadRow {
    QString name;
    QString value;
    QString unit;
};

struct SettingRow {
    SettingViews views = SettingViews::Both;
    // The window's controls that set it, by their objectName: a check box,
    // the radio buttons of a choice, a slider, the fields of a value.
    QStringList controls;
    // A setting that is one switch of Settings: its field. The window binds
    // the row's one control, a check box, to it (the box follows the field,
    // the field the box), and the settings file keeps it under fileKey.
    bool Settings::*flag = nullptr;
    QString fileKey;
    // A switch added after the first settings files were written: its key is
    // written only where the switch is away from its start, and a file
    // without the key takes the start value, so that the files of the start
    // stay as they were and older files are still read.
    bool fileKeyAdded = false;
    // Options that set the same thing in other words (the distance in radii
    // or as the slider's position); at most one of them may be given.
    std::vector<SettingOption> options;
    // The caption's part and its place.
    int captionPlace = 0;
    std::function<QString(const SettingsModel &)> caption;
    // The file name's part and its place.
    int fileNamePlace = 0;
    std::function<QString(const SettingsModel &)> fileName;
    // The CSV head's row and its place (the CSV is written in the strength
    // view and the tube view).
    int csvPlace = 0;
    std::function<std::optional<CsvHeadRow>(const SettingsModel &)> csv;
    // The coils' radius, turns and current: with the colour map on they act
    // in the field-line view too, since they set the map's values.
    bool setsColourMap = false;
};

// The table, in the order of the command line's help.
const std::vector<SettingRow> &SettingsTable();

// The caption of a picture: the parts of the settings shown, three spaces
// apart: "Feldlinien   Abstand der Spulen 1,00 R   Liniendichte mittel".
QString PictureCaption(const SettingsModel &model);

// The file names offered, with the locale's decimal separator where it is a
// comma or a point: "koaxring-abstand-1,00-mittel.png" in the field-line
// view, "koaxring-feldstaerke-abstand-1,00-messlinie-0,00.png" and ".csv" in the
// field-strength view, "koaxring-fadenstrahlrohr-abstand-1,00-spannung-100.png"
// in the tube view.
QString SuggestedPictureName(const SettingsModel &model);
QString SuggestedTableName(const SettingsModel &model);

// The head of the CSV file: the column names, then a row per setting.
std::vector<CsvHeadRow> CsvHead(const SettingsModel &model);

// A number of hundredths with two decimals: "1,25" for 125.
QString HundredthsText(int hundredths, const QString &separator);

// The gradient on the axis at the centre, G = |dB_x/dx| at x = 0, in mT/m for
// the readout's radius, turns and current, to five significant digits without
// trailing zeros: "4,1539" at the start values with opposite currents.
QString GradientText(const SliderPositions &sliders, const std::string &separator);

// The density's name as the user reads it: "niedrig", "mittel", "hoch".
QString DensityName(LineDensity density);

// The texts of the table for Qt's translation tools.
class SettingsTexts
{
    Q_DECLARE_TR_FUNCTIONS(SettingsTexts)
};

} // namespace koax
