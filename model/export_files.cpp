// SPDX-License-Identifier: MIT
#include "model/export_files.h"

#include "field/number_text.h"
#include "field/probe_curve.h"
#include "measurements/measurement_comparison.h"
#include "model/settings_model.h"
#include "model/settings_table.h"
#include "pictures/homogeneity_style.h"
#include "pictures/picture_font.h"
#include "pictures/vector_picture.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <cerrno>
#include <functional>
#include <initializer_list>
#include <vector>

namespace koax {

namespace {

// The vector files' units: one area pixel is a pixel of a 96 dpi screen, so
// that the picture comes out as large as the window shows it (15.9 cm wide).
constexpr int VectorDotsPerInch = 96;

bool WriteSvg(QIODevice &file, const SettingsModel &model)
{
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(VectorPictureSize);
    generator.setViewBox(QRect(QPoint(), VectorPictureSize));
    generator.setResolution(VectorDotsPerInch);
    generator.setTitle(QStringLiteral("Koaxring"));
    generator.setDescription(PictureCaption(model));
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    PaintVectorPicture(painter, model);
    return painter.end();
}

bool WritePdf(QIODevice &file, const SettingsModel &model)
{
    QPdfWriter writer(&file);
    writer.setTitle(QStringLiteral("Koaxring"));
    writer.setCreator(QStringLiteral("Koaxring"));
    writer.setResolution(VectorDotsPerInch);
    const QSizeF points = QSizeF(VectorPictureSize) * 72.0 / VectorDotsPerInch;
    writer.setPageLayout(
        QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                    QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    // The page is the picture's size at the writer's resolution.
    const QRect page = painter.viewport();
    painter.scale(static_cast<double>(page.width()) / VectorPictureSize.width(),
                  static_cast<double>(page.height()) / VectorPictureSize.height());
    PaintVectorPicture(painter, model);
    return painter.end();
}

template <class Fields>
void AppendFields(std::string &table, const Fields &fields, std::string_view separator)
{
    bool first = true;
    for (const std::string_view field : fields) {
        if (!first)
            table += separator;
        table += field;
        first = false;
    }
    table += '\n';
}

void AppendLine(std::string &table, std::initializer_list<std::string_view> fields,
                std::string_view separator)
{
    AppendFields(table, fields, separator);
}

void AppendLine(std::string &table, const std::vector<std::string> &fields,
                std::string_view separator)
{
    AppendFields(table, fields, separator);
}

bool NoRoomLeft(QFileDevice::FileError error, const QString &systemMessage)
{
    // Qt marks a write refused for want of room (ENOSPC) as a resource error;
    // where the room runs out as the file is made or closed, its error is an
    // open or a write error, and only the system's message, which Qt words
    // for ENOSPC itself, tells the reason.
    return error == QFileDevice::ResourceError || systemMessage == qt_error_string(ENOSPC);
}

std::optional<WriteFailure> WriteFile(const QString &path, bool picture,
                                      const std::function<bool(QIODevice &)> &write)
{
    return picture ? WriteWhole(path, ExportTexts::tr("Bild speichern"),
                                ExportTexts::tr("Das Bild konnte nicht gespeichert werden."), write)
                   : WriteWhole(path, ExportTexts::tr("Messwerte speichern"),
                                ExportTexts::tr("Die Messwerte konnten nicht gespeichert werden."),
                                write);
}

} // namespace

std::optional<WriteFailure> WriteWhole(const QString &path, const QString &title,
                                       const QString &failedSentence,
                                       const std::function<bool(QIODevice &)> &write)
{
    // What stood under the name before: QSaveFile leaves it as it was when the
    // write fails, and the message says so only when there was such a file.
    const QFileInfo before(path);
    const bool earlierFile = before.exists() && !before.isDir();
    QSaveFile file(path);
    // The data waits in the file's buffer: a write that fails there (a full
    // disk) shows only when the buffer is flushed, and commit() would not
    // notice it and put the short file in place of the earlier one.
    bool written = file.open(QIODevice::WriteOnly) && write(file) && file.flush() &&
                   file.error() == QFileDevice::NoError;
    // What the system said at the failure, before cancelWriting() puts its
    // own words in their place.
    QFileDevice::FileError error = file.error();
    QString systemMessage = file.errorString();
    if (written) {
        written = file.commit();
        error = file.error();
        systemMessage = file.errorString();
    } else {
        file.cancelWriting();
    }
    if (written)
        return std::nullopt;
    return FailedWrite(path, title, failedSentence, error, systemMessage, earlierFile);
}

std::optional<PictureFormat> PictureFormatFor(const QString &path)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension.isEmpty() || extension == QLatin1String("png"))
        return PictureFormat::Png;
    if (extension == QLatin1String("svg"))
        return PictureFormat::Svg;
    if (extension == QLatin1String("pdf"))
        return PictureFormat::Pdf;
    return std::nullopt;
}

QImage PictureAlone(const SettingsModel &model)
{
    QImage picture(AreaSize, AreaSize, QImage::Format_RGB32);
    QPainter painter(&picture);
    PaintPictureAlone(painter, model);
    return picture;
}

void PaintPictureAlone(QPainter &painter, const SettingsModel &model)
{
    painter.drawImage(0, 0, model.shownImage());
    model.scene().paint(painter);
}

void PaintVectorPicture(QPainter &painter, const SettingsModel &model)
{
    VectorPictureExtras extras;
    extras.caption = PictureCaption(model);
    extras.captionFont = UiFont(14, false);
    if (model.colourMapShown()) {
        extras.colourMap = model.colourMap().mapImage();
        extras.colourMapAlone = model.settings().colourMapAlone;
    }
    extras.scene = &model.scene();
    PaintVectorPicture(painter, model.area(), extras);
}

bool WritePicture(QIODevice &device, PictureFormat format, const SettingsModel &model)
{
    switch (format) {
    case PictureFormat::Png:
        return PictureAlone(model).save(&device, "PNG");
    case PictureFormat::Svg:
        return WriteSvg(device, model);
    case PictureFormat::Pdf:
        break;
    }
    return WritePdf(device, model);
}

std::string ValuesTable(const SettingsModel &model, std::string_view fieldSeparator)
{
    const SliderPositions &sliders = model.settings().sliders;
    const std::string &dec = model.decimalSeparator();
    const auto fixed2 = [&dec](double value) { return FormatFixed(value, 15, 2, dec); };
    const auto flux = [&dec](double value) { return FormatGeneral(value, dec, 6); };

    std::string table;
    for (const CsvHeadRow &row : CsvHead(model))
        AppendLine(table, {row.name.toStdString(), row.value.toStdString(), row.unit.toStdString()},
                   fieldSeparator);
    table += '\n';
    if (model.colourMapShown()) {
        // The map's values at every 10th pixel, row by row from the top:
        // x along the axis, y upwards, in cm for the radius set.
        const auto cm = [&dec](double value) { return FormatFixed(value, 15, 2, dec); };
        AppendLine(table,
                   {ExportTexts::tr("x in cm").toStdString(),
                    ExportTexts::tr("y in cm").toStdString(),
                    ExportTexts::tr("|B| in mT").toStdString()},
                   fieldSeparator);
        const FieldMap &map = model.colourMap().values();
        for (int row = 0; row < AreaSize; row += ColourMapTableStep)
            for (int column = 0; column < AreaSize; column += ColourMapTableStep)
                AppendLine(table,
                           {cm((column - CentreColumn) / PixelsPerRadius * sliders.radius),
                            cm((FieldLineAxisRow - row) / PixelsPerRadius * sliders.radius),
                            flux(map.at(column, row))},
                           fieldSeparator);
        return table;
    }
    if (model.settings().tubeView()) {
        // The beam's positions as traced, in cm from the bulb's centre.
        const auto cm = [&dec](double metres) { return FormatFixed(metres * 100, 15, 3, dec); };
        AppendLine(table,
                   {ExportTexts::tr("waagerecht in cm").toStdString(),
                    ExportTexts::tr("senkrecht in cm").toStdString()},
                   fieldSeparator);
        for (const TubePoint &point : model.beamTube().path.points)
            AppendLine(table, {cm(point.right), cm(point.up)}, fieldSeparator);
        return table;
    }
    // With "Komponenten" two more columns: the axial and the radial
    // component of both coils' field, signed.
    const bool components = model.settings().components;
    std::vector<std::string> header{ExportTexts::tr("x in cm").toStdString(),
                                    ExportTexts::tr("x in R").toStdString(),
                                    ExportTexts::tr("B linke Spule in mT").toStdString(),
                                    ExportTexts::tr("B rechte Spule in mT").toStdString(),
                                    ExportTexts::tr("B beide Spulen in mT").toStdString()};
    if (components)
        header.insert(header.end(), {ExportTexts::tr("B axial in mT").toStdString(),
                                     ExportTexts::tr("B radial in mT").toStdString()});
    AppendLine(table, header, fieldSeparator);
    for (const ProbeCurveSample &sample : ProbeCurve(sliders)) {
        std::vector<std::string> row{fixed2(sample.positionCm), fixed2(sample.positionRadii),
                                     flux(sample.leftMillitesla), flux(sample.rightMillitesla),
                                     flux(sample.pairMillitesla)};
        if (components)
            row.insert(row.end(), {flux(sample.axialMillitesla), flux(sample.radialMillitesla)});
        AppendLine(table, row, fieldSeparator);
    }
    // The measured values after an empty line, each beside the model's value
    // at its x and the deviation.
    const MeasurementSeries &points = model.settings().measurements;
    if (!points.empty()) {
        table += '\n';
        table +=
            MeasurementComparisonTable(CompareWithModel(points, sliders), {fieldSeparator, dec},
                                       {ExportTexts::tr("x in cm").toStdString(),
                                        ExportTexts::tr("B gemessen in mT").toStdString(),
                                        ExportTexts::tr("ΔB in mT").toStdString(),
                                        ExportTexts::tr("B Modell in mT").toStdString(),
                                        ExportTexts::tr("Abweichung in %").toStdString()});
    }
    return table;
}

QByteArray CsvFile(const SettingsModel &model)
{
    const bool point = model.decimalSeparator() == ".";
    return QByteArray("\xEF\xBB\xBF") +
           QByteArray::fromStdString(ValuesTable(model, point ? "," : ";"));
}

std::optional<WriteFailure> SavePicture(const QString &path, const SettingsModel &model)
{
    const std::optional<PictureFormat> format = PictureFormatFor(path);
    if (!format)
        return WriteFailure{
            ExportTexts::tr("Bild speichern"),
            ExportTexts::tr(
                "Das Bild konnte nicht gespeichert werden.\n\nDatei: %1\n\nDie Endung „.%2“ ist "
                "kein Bildformat, das gespeichert werden kann: möglich sind „.png“, „.svg“ und "
                "„.pdf“.")
                .arg(QDir::toNativeSeparators(path), QFileInfo(path).suffix())};
    return WriteFile(path, true,
                     [&](QIODevice &file) { return WritePicture(file, *format, model); });
}

std::optional<WriteFailure> SaveValues(const QString &path, const SettingsModel &model)
{
    const QByteArray bytes = CsvFile(model);
    return WriteFile(path, false,
                     [&bytes](QIODevice &file) { return file.write(bytes) == bytes.size(); });
}

WriteFailure FailedWrite(const QString &path, const QString &title, const QString &failed,
                         QFileDevice::FileError error, const QString &systemMessage,
                         bool earlierFile)
{
    const QString reason = WhyNotWritten(path, error, systemMessage);
    // Nothing was replaced: QSaveFile writes a temporary file beside the target
    // and renames it only when complete.
    const QString left = earlierFile
                             ? ExportTexts::tr("Die schon vorhandene Datei dieses Namens ist "
                                               "unverändert.")
                             : ExportTexts::tr("Es wurde keine Datei angelegt.");
    return WriteFailure{title, ExportTexts::tr("%1\n\nDatei: %2\n\n%3\n\n%4")
                                   .arg(failed, QDir::toNativeSeparators(path), reason, left)};
}

QString WhyNotWritten(const QString &path, QFileDevice::FileError error,
                      const QString &systemMessage)
{
    const QFileInfo file(path);
    if (file.isDir())
        return ExportTexts::tr("„%1“ ist ein Ordner.").arg(QDir::toNativeSeparators(path));
    const QFileInfo folder(file.absolutePath());
    if (!folder.exists())
        return ExportTexts::tr("Den Ordner „%1“ gibt es nicht.")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    if (!folder.isDir())
        return ExportTexts::tr("„%1“ ist kein Ordner, sondern eine Datei.")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    if (!folder.isWritable())
        return ExportTexts::tr("In den Ordner „%1“ darf nicht geschrieben werden.")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    // A full disk only where the system refused the data for want of room: a
    // file system such as /proc reports no free room at all, yet refuses a new
    // file for a reason of its own.
    if (NoRoomLeft(error, systemMessage))
        return ExportTexts::tr("Beim Schreiben trat ein Fehler auf: Der Datenträger ist voll (%1).")
            .arg(systemMessage);
    if (error == QFileDevice::OpenError)
        return ExportTexts::tr("Im Ordner „%1“ lässt sich keine Datei anlegen (%2).")
            .arg(QDir::toNativeSeparators(folder.absoluteFilePath()), systemMessage);
    return ExportTexts::tr("Beim Schreiben trat ein Fehler auf (%1).").arg(systemMessage);
}

} // namespace koax
