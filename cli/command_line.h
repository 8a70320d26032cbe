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
//   --messwerte FILE         measured values drawn over the strength view's
//                            curves and added to its CSV file; a file with a
//                            bad row or none is refused, as a bad value is
//   --einstellungen FILE     every setting from a settings file
//                            (model/settings_file.h), the options given beside
//                            it over it; a file refused is refused as a bad
//                            value is
//   --sprache de|en          the language of every text (model/language.h);
//                            alone it opens the window in that language
//   koaxring --video FILE [--von D1] [--bis D2] [--bilder N] [--bildrate F]
//            [settings]      the distance sweep from D1 to D2 radii as an MP4
//                            (.mp4) or animated WebP (.webp) file of N frames,
//                            F a second (video/video_writer.h); progress on
//                            stderr only where stderr is a terminal
// A setting left out stays at the value the window starts with. On success
// nothing is printed; on failure one German sentence goes to stderr.
//
// The options are the settings table's (model/settings_table.h); the files
// are the model's own (model/export_files.h), the same bytes the window
// writes for the same settings, made without a window.

#include "model/language.h"
#include "model/settings.h"
#include "video/video_frames.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace koax {

// Exit statuses of the command line.
inline constexpr int ExitSuccess = 0;
inline constexpr int ExitNotWritten = 1; // the file could not be written
inline constexpr int ExitBadUsage = 2;   // an unknown option, a bad or out-of-range value

// What the arguments ask for.
struct CommandLineRequest {
    enum class Action { Help, Version, Export, Video, Error };
    Action action = Action::Error;
    QString file;      // for Export and Video
    Settings settings; // for Export and Video
    VideoSweep sweep;  // for Video
    QString text;      // the help text for Help, the German sentence for Error
};

// Reads the arguments after the program name. Numbers take a decimal comma or
// point; decimalSeparator writes the numbers in messages and help.
// programName stands in the usage line. Needs a QCoreApplication (Qt's own
// texts of the help come from its translators).
CommandLineRequest ParseCommandLine(const QStringList &arguments, const QString &programName,
                                    const QString &decimalSeparator);

// Builds the settings model for the settings, draws the field lines to the end
// in the field-line view and writes the file. decimalSeparator writes its
// numbers. Returns true on success; otherwise *error is the reason in one line
// of German.
bool RunExport(const QString &file, const Settings &settings, const QString &decimalSeparator,
               QString *error);

// Writes the sweep's video for the settings (the distance is the sweep's).
// progress gets the frames done and returns false to stop; *cancelled then
// says so. On failure *error is the reason in one line of German.
bool RunVideo(const QString &file, const Settings &settings, const VideoSweep &sweep,
              const QString &decimalSeparator, const std::function<bool(int framesDone)> &progress,
              QString *error, bool *cancelled = nullptr);

// --sprache, read before anything else, since it decides the language of
// every text after it: the help's, the messages', the window's.
struct LanguageRequest {
    std::optional<Language> language; // nothing where --sprache is not given
    QString error;                    // a German sentence for a wrong or missing value
    bool others = false;              // arguments other than --sprache and its value
};
LanguageRequest ReadLanguageOption(const QStringList &arguments);

// The command line of main(): the arguments after the program name; prints
// what it has to say and returns the exit status. Needs a QGuiApplication
// (the pictures' fonts).
int RunCommandLine(const QStringList &arguments);

class CommandLineTexts
{
    Q_DECLARE_TR_FUNCTIONS(CommandLineTexts)
};

} // namespace koax
