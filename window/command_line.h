// SPDX-License-Identifier: MIT
#pragma once

// The program's command line. Without arguments the program opens its window;
// with them it does what they ask and ends without one:
//   koaxring --help | -h     the options, in German, on stdout
//   koaxring --version       name and version on stdout
//   koaxring --export FILE [settings]
//                            the picture (.png, .svg, .pdf) or the probe
//                            curve's values (.csv) for those settings, exactly
//                            as the window makes them, written to FILE
// A setting left out stays at the value the window starts with. On success
// nothing is printed; on failure one German sentence goes to stderr.

#include "field/line_density.h"
#include "field/slider_ranges.h"

#include <QString>
#include <QStringList>

namespace koax {

// Exit statuses of the command line.
inline constexpr int ExitSuccess = 0;
inline constexpr int ExitNotWritten = 1; // the file could not be written
inline constexpr int ExitBadUsage = 2;   // an unknown option, a bad or out-of-range value

// The settings of an export, as slider positions and choices of the window.
struct ExportSettings {
    QString file;
    bool strengthView = false; // "Feldstärke", else "Feldlinienverlauf"
    bool blackBackground = false;
    LineDensity density = LineDensity::Medium;
    bool greyLevels = false;
    int distance = DistanceSlider.start;
    int probe = ProbeSlider.start;
    int radius = RadiusSlider.start;
    int turns = TurnsSlider.start;
    int current = CurrentSlider.start;
};

// What the arguments ask for.
struct CommandLineRequest {
    enum class Action { Help, Version, Export, Error };
    Action action = Action::Error;
    ExportSettings settings; // for Export
    QString text;            // the help text for Help, the German sentence for Error
};

// Reads the arguments after the program name. Numbers take a decimal comma or
// point; decimalSeparator writes the numbers in messages and help.
// programName stands in the usage line. Needs a QCoreApplication (Qt's own
// texts of the help come from its translators).
CommandLineRequest ParseCommandLine(const QStringList &arguments, const QString &programName,
                                    const QString &decimalSeparator);

// Builds the window without showing it, sets the settings through its controls
// as a user would, draws the field lines to the end in the field-line view and
// writes the file. Returns true on success; otherwise *error is the reason in
// one line of German.
bool RunExport(const ExportSettings &settings, QString *error);

// The command line of main(): the arguments after the program name; prints
// what it has to say and returns the exit status. Needs a QApplication.
int RunCommandLine(const QStringList &arguments);

} // namespace koax
