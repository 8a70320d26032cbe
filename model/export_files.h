// SPDX-License-Identifier: MIT
#pragma once

// What the program writes to files, for the window's "Bild speichern …" and
// "Messwerte speichern …" and for the command line alike, from the settings
// model: the picture as a PNG file (the drawing alone, in its own 600 x 600
// pixels), an SVG or a PDF file (the same lines as vector graphics, with a
// caption line of the settings), and the probe curve as a CSV file.
//
// Every file is written through QSaveFile: a file is replaced only once the new
// one is complete, so a failed write (a missing folder, a full disk) leaves any
// earlier file of that name as it was, and the failure says in German what
// failed and where.

#include <QCoreApplication>
#include <QFileDevice>
#include <QImage>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QIODevice;
class QPainter;

namespace koax {

class SettingsModel;

enum class PictureFormat { Png, Svg, Pdf };

// The format a file's extension (case aside) asks for: ".png" or none, ".svg",
// ".pdf"; nothing for any other, since the file would not be what its name says.
std::optional<PictureFormat> PictureFormatFor(const QString &path);

// The drawing alone: the area's pixels with what is painted over them (the
// strength view's labels, the homogeneity lines), without any panel that lies
// over the area on the screen.
QImage PictureAlone(const SettingsModel &model);
// The same, painted at the painter's origin in area pixels (a video's frame
// has it above its caption strip).
void PaintPictureAlone(QPainter &painter, const SettingsModel &model);

// The vector picture with its caption, at VectorPictureSize in the painter's
// units.
void PaintVectorPicture(QPainter &painter, const SettingsModel &model);

// The picture in the format given, onto the device.
bool WritePicture(QIODevice &device, PictureFormat format, const SettingsModel &model);

// The probe curve for the settings as a table of text lines (UTF-8, each ended
// by "\n"): the settings as a small table of their own (name, value, unit), an
// empty line, a header line with the column names and units and one line per
// sample; numbers in the model's decimal separator, positions with two
// decimals, flux densities with six significant digits. With measured values,
// an empty line and their comparison with the model follow
// (MeasurementComparisonTable). In the tube view the beam's traced positions
// instead of the samples, across and up from the bulb's centre in cm with
// three decimals.
// With the colour map on (the field-line view) the map's values instead, at
// every ColourMapTableStep-th pixel of each way: x and y in cm with two
// decimals, |B| in mT with six significant digits.
std::string ValuesTable(const SettingsModel &model, std::string_view fieldSeparator);
inline constexpr int ColourMapTableStep = 10;

// The CSV file as the spreadsheets of the locale read it: a semicolon between
// fields where the decimal separator is a comma (or anything but a point), a
// comma where it is a point. UTF-8 with a byte-order mark: Excel takes a CSV
// file without one for the system's 8-bit code page and would garble "Größe"
// and "Stromstärke"; LibreOffice Calc recognises the mark and preselects UTF-8
// in its import dialog.
QByteArray CsvFile(const SettingsModel &model);

// A write that failed: the title of the message and the message, in
// paragraphs (what failed, the file, why, what became of an earlier file).
struct WriteFailure {
    QString title;
    QString message;
};

// Writes a file whole through QSaveFile: an earlier file of that name is
// replaced only by a complete new one. On failure the message says, in
// paragraphs, what failed (the sentence given), the file, why, and whether an
// earlier file of that name stays as it was or no file was made.
std::optional<WriteFailure> WriteWhole(const QString &path, const QString &title,
                                       const QString &failedSentence,
                                       const std::function<bool(QIODevice &)> &write);

// Writes the picture in the format the extension asks for; an unknown
// extension is refused.
std::optional<WriteFailure> SavePicture(const QString &path, const SettingsModel &model);
// Writes the CSV file (the strength view's or the tube's values).
std::optional<WriteFailure> SaveValues(const QString &path, const SettingsModel &model);

// The failure of a write through QSaveFile as every file's is told: title,
// what failed (one sentence), the file, why (WhyNotWritten of what the system
// said at the failure) and whether an earlier file of the name stands
// unchanged or no file was made.
WriteFailure FailedWrite(const QString &path, const QString &title, const QString &failed,
                         QFileDevice::FileError error, const QString &systemMessage,
                         bool earlierFile);

// Why a file could not be written, in German, from what the path is and
// what the system said at the failure (the file's error() and errorString()
// then, before cancelWriting() replaces them): a missing folder, a folder of
// that name, a file as the folder, a folder closed to writing, a full disk
// only where the system refused the data for want of room, a folder where the
// system lets no file be made (as /proc); the system's own message for the
// rest.
QString WhyNotWritten(const QString &path, QFileDevice::FileError error,
                      const QString &systemMessage);

class ExportTexts
{
    Q_DECLARE_TR_FUNCTIONS(ExportTexts)
};

} // namespace koax
