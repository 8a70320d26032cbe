// SPDX-License-Identifier: MIT
#include "window/export_actions.h"

#include "field/number_text.h"
#include "field/probe_curve.h"
#include "pictures/homogeneity_style.h"
#include "pictures/vector_picture.h"
#include "window/extras_panel.h"
#include "window/form_style.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSvgGenerator>

#include <cstdlib>

namespace koax {

namespace {

// The rows of the group, in panel coordinates: the caption where "Auswahl"
// sits in its panel, then the buttons
// 129 x 25 at x = 40 as in the right column's panel, 32 pixels apart.
constexpr int CaptionTop = ExtrasPanel::ExportTop;
constexpr int FirstButtonTop = ExtrasPanel::ExportTop + 32;
constexpr int ButtonPitch = 32;

QRect ButtonRow(int row)
{
    return {40, FirstButtonTop + row * ButtonPitch, 129, 25};
}

// A number as part of a file name: the locale's decimal separator where it is
// a comma or a point; any other (an Arabic one, say) becomes a comma, since
// file names travel between systems and shells.
QString FileNameNumber(const std::string &label)
{
    // The labels' numbers stand between spaces, the unit after them.
    QString number = QString::fromStdString(label).trimmed().section(QLatin1Char(' '), 0, 0);
    for (QChar &c : number)
        if (!c.isDigit() && c != QLatin1Char('.') && c != QLatin1Char(','))
            c = QLatin1Char(',');
    return number;
}

const char *DensityName(LineDensity density)
{
    switch (density) {
    case LineDensity::Low:
        return "niedrig";
    case LineDensity::Medium:
        return "mittel";
    case LineDensity::High:
        return "hoch";
    }
    return "mittel";
}

// The picture files offered, in the file dialog's order; the first is the
// default, and the filter chosen gives a name typed without extension its own.
constexpr const char *PictureFilters[] = {"PNG-Bild (*.png)", "SVG-Grafik (*.svg)",
                                          "PDF-Dokument (*.pdf)"};

// The vector files' units: one area pixel is a pixel of a 96 dpi screen, so
// that the picture comes out as large as the window shows it (15.9 cm wide).
constexpr int VectorDotsPerInch = 96;

// Why a file could not be written, in German, from what the path is: the
// system's own message for the rest (a full disk, a failing device), since
// its texts are English on most desktops.
QString WhyNotWritten(const QString &path, const QString &systemMessage)
{
    const QFileInfo file(path);
    if (file.isDir())
        return QStringLiteral("„%1“ ist ein Ordner.").arg(QDir::toNativeSeparators(path));
    const QFileInfo folder(file.absolutePath());
    if (!folder.exists())
        return QStringLiteral("Den Ordner „%1“ gibt es nicht.")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    if (!folder.isDir())
        return QStringLiteral("„%1“ ist kein Ordner, sondern eine Datei.")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    if (!folder.isWritable())
        return QStringLiteral("In den Ordner „%1“ darf nicht geschrieben werden.")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    return QStringLiteral("Beim Schreiben trat ein Fehler auf, etwa weil der Datenträger voll "
                          "ist (%1).")
        .arg(systemMessage);
}

} // namespace

ExportActions::ExportActions(QWidget *panel, QWidget *drawingArea, QWidget *window,
                             Window callbacks)
    : QObject(window), m_window(window), m_callbacks(std::move(callbacks))
{
    setObjectName(QStringLiteral("ExportActions"));

    m_caption = MakeLabel(panel, "ExportCaption", QStringLiteral("Bild und Messwerte"),
                          {16, CaptionTop, 177, 16});
    m_savePictureButton =
        MakeButton(panel, "SavePictureButton", QStringLiteral("Bild speichern …"), ButtonRow(0));
    m_printButton = MakeButton(panel, "PrintButton", QStringLiteral("Drucken …"), ButtonRow(1));
    m_copyTableButton =
        MakeButton(panel, "CopyValuesButton", QStringLiteral("Messwerte kopieren"), ButtonRow(2));
    m_saveTableButton = MakeButton(panel, "SaveValuesButton",
                                   QStringLiteral("Messwerte speichern …"), ButtonRow(3));
    // "Messwerte speichern …" fits the panel's button width only in the
    // smaller bold face of "Abstand = Radius"; the group's buttons share it.
    for (QPushButton *button :
         {m_savePictureButton, m_printButton, m_copyTableButton, m_saveTableButton})
        button->setFont(UiFont(11, true));
    m_savePictureButton->setAccessibleName(m_savePictureButton->text());
    m_savePictureButton->setAccessibleDescription(
        QStringLiteral("Die Zeichenfläche als PNG-, SVG- oder PDF-Datei speichern"));
    m_printButton->setAccessibleName(m_printButton->text());
    m_printButton->setAccessibleDescription(
        QStringLiteral("Die Zeichenfläche mit den Einstellungen drucken"));
    m_copyTableButton->setAccessibleName(m_copyTableButton->text());
    m_copyTableButton->setAccessibleDescription(
        QStringLiteral("Die Feldstärke längs der Messlinie als Tabelle in die Zwischenablage"));
    m_saveTableButton->setAccessibleName(m_saveTableButton->text());
    m_saveTableButton->setAccessibleDescription(
        QStringLiteral("Die Feldstärke längs der Messlinie als CSV-Datei speichern"));
    m_caption->setAccessibleName(m_caption->text());

    const auto makeAction = [this, window, drawingArea](const char *name, const QString &text,
                                                        const QKeySequence &shortcut,
                                                        void (ExportActions::*handler)()) {
        auto *action = new QAction(text, window);
        action->setObjectName(QLatin1String(name));
        if (!shortcut.isEmpty())
            action->setShortcut(shortcut);
        // The shortcuts work wherever the focus is in the window; the menu is
        // the drawing area's.
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
        drawingArea->addAction(action);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    m_savePictureAction =
        makeAction("SavePictureAction", QStringLiteral("Bild speichern …"),
                   QKeySequence(Qt::CTRL | Qt::Key_S), &ExportActions::SavePicture);
    m_printAction = makeAction("PrintAction", QStringLiteral("Drucken …"),
                               QKeySequence(Qt::CTRL | Qt::Key_P), &ExportActions::Print);
    m_printPreviewAction = makeAction("PrintPreviewAction", QStringLiteral("Druckvorschau …"),
                                      QKeySequence(), &ExportActions::PrintPreview);
    m_copyPictureAction = new QAction(QStringLiteral("Graphik in die Zwischenablage"), window);
    m_copyPictureAction->setObjectName(QStringLiteral("CopyPictureAction"));
    m_copyPictureAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    m_copyPictureAction->setShortcutContext(Qt::WindowShortcut);
    window->addAction(m_copyPictureAction);
    drawingArea->addAction(m_copyPictureAction);
    connect(m_copyPictureAction, &QAction::triggered, this, [this] { m_callbacks.copyPicture(); });
    m_copyTableAction =
        makeAction("CopyValuesAction", QStringLiteral("Messwerte kopieren"),
                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &ExportActions::CopyTable);
    m_saveTableAction = makeAction("SaveValuesAction", QStringLiteral("Messwerte speichern …"),
                                   QKeySequence(), &ExportActions::SaveTable);
    drawingArea->setContextMenuPolicy(Qt::ActionsContextMenu);

    connect(m_savePictureButton, &QPushButton::clicked, this, &ExportActions::SavePicture);
    connect(m_printButton, &QPushButton::clicked, this, &ExportActions::Print);
    connect(m_copyTableButton, &QPushButton::clicked, this, &ExportActions::CopyTable);
    connect(m_saveTableButton, &QPushButton::clicked, this, &ExportActions::SaveTable);

    followView();
}

void ExportActions::followView()
{
    const bool strength = m_callbacks.strengthView();
    m_copyTableButton->setEnabled(strength);
    m_saveTableButton->setEnabled(strength);
    m_copyTableAction->setEnabled(strength);
    m_saveTableAction->setEnabled(strength);
}

QString ExportActions::suggestedPictureName() const
{
    const SliderPositions sliders = m_callbacks.sliders();
    const std::string separator = m_callbacks.decimalSeparator();
    const QString distance = FileNameNumber(DistanceLabelText(sliders.distance, separator));
    if (!m_callbacks.strengthView())
        return QStringLiteral("koaxring-abstand-%1-%2.png")
            .arg(distance, QLatin1String(DensityName(m_callbacks.density())));
    return suggestedTableName().chopped(4) + QStringLiteral(".png");
}

QString ExportActions::suggestedTableName() const
{
    const SliderPositions sliders = m_callbacks.sliders();
    const std::string separator = m_callbacks.decimalSeparator();
    const QString distance = FileNameNumber(DistanceLabelText(sliders.distance, separator));
    const QString probe = FileNameNumber(ProbeLabelText(sliders.probe, separator));
    return QStringLiteral("koaxring-feldstaerke-abstand-%1-sonde-%2.csv").arg(distance, probe);
}

// "Bild speichern …": the picture that "Graphik in die Zwischenablage" copies,
// the area as displayed in its own 600 x 600 pixels, as a PNG file, or the
// vector picture as an SVG or PDF file.
void ExportActions::SavePicture()
{
    QStringList filters;
    for (const auto &filter : PictureFilters)
        filters << QLatin1String(filter);
    const QString path = ChooseFile(QStringLiteral("Bild speichern"), suggestedPictureName(),
                                    filters.join(QLatin1String(";;")));
    if (!path.isEmpty())
        writePictureFile(path);
}

bool ExportActions::writePictureFile(const QString &path)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension.isEmpty() || extension == QLatin1String("png")) {
        const QImage picture = m_callbacks.picture();
        return WriteFile(path, QStringLiteral("Das Bild"),
                         [&picture](QIODevice &file) { return picture.save(&file, "PNG"); });
    }
    if (extension == QLatin1String("svg")) {
        return WriteFile(path, QStringLiteral("Das Bild"), [this](QIODevice &file) {
            QSvgGenerator generator;
            generator.setOutputDevice(&file);
            generator.setSize(VectorPictureSize);
            generator.setViewBox(QRect(QPoint(), VectorPictureSize));
            generator.setResolution(VectorDotsPerInch);
            generator.setTitle(QStringLiteral("Koaxring"));
            generator.setDescription(pictureCaption());
            QPainter painter;
            if (!painter.begin(&generator))
                return false;
            paintVectorPicture(painter);
            return painter.end();
        });
    }
    if (extension == QLatin1String("pdf")) {
        return WriteFile(path, QStringLiteral("Das Bild"), [this](QIODevice &file) {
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
            paintVectorPicture(painter);
            return painter.end();
        });
    }
    ShowWarning(QStringLiteral("Bild speichern"),
                QStringLiteral("Das Bild konnte nicht gespeichert werden.\n\nDatei: %1\n\n"
                               "Die Endung „.%2“ ist kein Bildformat, das gespeichert werden "
                               "kann: möglich sind „.png“, „.svg“ und „.pdf“.")
                    .arg(QDir::toNativeSeparators(path), QFileInfo(path).suffix()));
    return false;
}

QString ExportActions::pictureCaption() const
{
    const SliderPositions sliders = m_callbacks.sliders();
    const std::string separator = m_callbacks.decimalSeparator();
    const QString distance =
        QStringLiteral("Abstand der Spulen %1 R")
            .arg(QString::fromStdString(DistanceLabelText(sliders.distance, separator)).trimmed());
    const QString gap = QStringLiteral("   ");
    if (!m_callbacks.strengthView())
        return QStringLiteral("Feldlinien") + gap + distance + gap +
               QStringLiteral("Liniendichte %1")
                   .arg(QLatin1String(DensityName(m_callbacks.density())));
    const ReadoutFields readout = ReadoutTexts(sliders, separator);
    return QStringLiteral("Feldstärke") + gap + distance + gap +
           QStringLiteral("R = %1 cm   n = %2   I = %3 A   Sonde %4   B = %5 mT")
               .arg(QString::fromStdString(readout.radius), QString::fromStdString(readout.turns),
                    QString::fromStdString(readout.current),
                    QString::fromStdString(ProbeLabelText(sliders.probe, separator)),
                    QString::fromStdString(readout.fluxDensity));
}

void ExportActions::paintVectorPicture(QPainter &painter) const
{
    VectorPictureExtras extras;
    if (m_callbacks.homogeneityShown && m_callbacks.homogeneityShown())
        extras.homogeneityDistance = m_callbacks.sliders().distance;
    extras.axisRow = m_callbacks.strengthView() ? StrengthAxisRow : FieldLineAxisRow;
    extras.caption = pictureCaption();
    extras.captionFont = UiFont(14, false);
    extras.overViews = m_callbacks.pictureLayer;
    PaintVectorPicture(painter, m_callbacks.area(), extras);
}

// "Drucken …": the print dialog, then the vector picture on the page.
void ExportActions::Print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Koaxring"));
    bool accepted = false;
    if (m_choosePrinter) {
        accepted = m_choosePrinter(printer);
    } else {
        QPrintDialog dialog(&printer, m_window);
        dialog.setWindowTitle(QStringLiteral("Drucken"));
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (accepted)
        printPicture(printer);
}

// "Druckvorschau …": the page as it would be printed, with the preview's own
// button to print it.
void ExportActions::PrintPreview()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Koaxring"));
    QPrintPreviewDialog preview(&printer, m_window);
    preview.setObjectName(QStringLiteral("PrintPreview"));
    preview.setWindowTitle(QStringLiteral("Druckvorschau"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *target) {
        QPainter painter;
        if (painter.begin(target))
            PaintOnPage(painter, *target);
    });
    preview.exec();
}

// The picture as large as the page's printable area allows, its aspect kept,
// centred across the page and at its top.
void ExportActions::PaintOnPage(QPainter &painter, const QPrinter &printer) const
{
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double scale = std::min(static_cast<double>(page.width()) / VectorPictureSize.width(),
                                  static_cast<double>(page.height()) / VectorPictureSize.height());
    painter.translate((page.width() - scale * VectorPictureSize.width()) / 2, 0);
    painter.scale(scale, scale);
    paintVectorPicture(painter);
}

bool ExportActions::printPicture(QPrinter &printer)
{
    QPainter painter;
    bool printed = painter.begin(&printer);
    if (printed) {
        PaintOnPage(painter, printer);
        printed = painter.end() && printer.printerState() != QPrinter::Error;
    }
    if (printed)
        return true;
    const QString file = printer.outputFileName();
    const QString reason =
        file.isEmpty() ? QStringLiteral("Der Drucker „%1“ hat den Auftrag nicht angenommen.")
                             .arg(printer.printerName())
                       : QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden. %2")
                             .arg(QDir::toNativeSeparators(file),
                                  WhyNotWritten(file, QStringLiteral("Fehler beim Schreiben")));
    ShowWarning(QStringLiteral("Drucken"),
                QStringLiteral("Das Bild konnte nicht gedruckt werden.\n\n%1").arg(reason));
    return false;
}

// The probe curve for the sliders as they are, the numbers in the window's
// decimal separator.
std::string ExportActions::Table(std::string_view fieldSeparator) const
{
    const SliderPositions sliders = m_callbacks.sliders();
    const std::string decimal = m_callbacks.decimalSeparator();
    return ProbeCurveTable(sliders, ProbeCurve(sliders), {fieldSeparator, decimal});
}

// "Messwerte kopieren": tab between fields, as spreadsheets paste text into
// cells.
void ExportActions::CopyTable()
{
    if (!m_callbacks.strengthView())
        return;
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(QString::fromStdString(Table("\t")));
}

// "Messwerte speichern …": a CSV file as the spreadsheets of the locale read
// it, a semicolon between fields where the decimal separator is a comma (or
// anything but a point), a comma where it is a point. UTF-8 with a byte-order
// mark: Excel takes a CSV file without one for the system's 8-bit code page
// and would garble "Größe" and "Stromstärke"; LibreOffice Calc recognises the
// mark and preselects UTF-8 in its import dialog.
void ExportActions::SaveTable()
{
    if (!m_callbacks.strengthView())
        return;
    const QString path = ChooseFile(QStringLiteral("Messwerte speichern"), suggestedTableName(),
                                    QStringLiteral("CSV-Dateien (*.csv)"));
    if (!path.isEmpty())
        writeTableFile(path);
}

bool ExportActions::writeTableFile(const QString &path)
{
    if (!m_callbacks.strengthView())
        return false;
    const bool point = m_callbacks.decimalSeparator() == ".";
    const QByteArray bytes =
        QByteArray("\xEF\xBB\xBF") + QByteArray::fromStdString(Table(point ? "," : ";"));
    return WriteFile(path, QStringLiteral("Die Messwerte"),
                     [&bytes](QIODevice &file) { return file.write(bytes) == bytes.size(); });
}

QString ExportActions::ChooseFile(const QString &caption, const QString &suggestedName,
                                  const QString &filter)
{
    if (m_folder.isEmpty() || !QFileInfo(m_folder).isDir()) {
        const auto where = filter.contains(QLatin1String("png"))
                               ? QStandardPaths::PicturesLocation
                               : QStandardPaths::DocumentsLocation;
        m_folder = QStandardPaths::writableLocation(where);
        if (m_folder.isEmpty() || !QFileInfo(m_folder).isDir())
            m_folder = QDir::homePath();
    }
    const QString suggested = QDir(m_folder).filePath(suggestedName);
    QString selectedFilter;
    QString chosen = m_chooseFile ? m_chooseFile(suggested)
                                  : QFileDialog::getSaveFileName(m_window, caption, suggested,
                                                                 filter, &selectedFilter);
    // A name typed without an extension gets the one of the filter chosen.
    if (!chosen.isEmpty() && QFileInfo(chosen).suffix().isEmpty() && !selectedFilter.isEmpty()) {
        const qsizetype star = selectedFilter.indexOf(QLatin1String("(*."));
        if (star >= 0)
            chosen += QLatin1Char('.') +
                      selectedFilter.mid(star + 3).section(QLatin1Char(')'), 0, 0).trimmed();
    }
    if (!chosen.isEmpty())
        m_folder = QFileInfo(chosen).absolutePath();
    return chosen;
}

bool ExportActions::WriteFile(const QString &path, const QString &what,
                              const std::function<bool(QIODevice &)> &write)
{
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        // The data waits in the file's buffer: a write that fails there (a
        // full disk) shows only when the buffer is flushed, and commit() would
        // not notice it and put the short file in place of the earlier one.
        written = write(file) && file.flush() && file.error() == QFileDevice::NoError;
        if (written)
            written = file.commit();
        else
            file.cancelWriting();
    }
    if (written)
        return true;
    const QString reason = WhyNotWritten(path, file.errorString());
    // Nothing was replaced: QSaveFile writes a temporary file beside the target
    // and renames it only when complete.
    ShowWarning(what == QLatin1String("Das Bild") ? QStringLiteral("Bild speichern")
                                                  : QStringLiteral("Messwerte speichern"),
                QStringLiteral("%1 %2 nicht gespeichert werden.\n\nDatei: %3\n\n%4\n\n"
                               "Eine schon vorhandene Datei dieses Namens ist unverändert.")
                    .arg(what,
                         // "Die Messwerte" are plural.
                         what == QLatin1String("Das Bild") ? QStringLiteral("konnte")
                                                           : QStringLiteral("konnten"),
                         QDir::toNativeSeparators(path), reason));
    return false;
}

void ExportActions::ShowWarning(const QString &title, const QString &text)
{
    if (m_showMessage)
        m_showMessage(text);
    else
        QMessageBox::warning(m_window, title, text);
}

} // namespace koax
