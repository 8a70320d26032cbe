// SPDX-License-Identifier: MIT
#include "window/export_actions.h"

#include "model/export_files.h"
#include "model/settings_file.h"
#include "model/settings_model.h"
#include "model/settings_table.h"
#include "pictures/vector_picture.h"
#include "window/extras_panel.h"
#include "window/form_style.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QToolBar>

#include <algorithm>

namespace koax {

namespace {

// The picture files offered, in the file dialog's order; the first is the
// default, and the filter chosen gives a name typed without extension its own.
QStringList PictureFilters()
{
    return {ExportActions::tr("PNG-Bild (*.png)"), ExportActions::tr("SVG-Grafik (*.svg)"),
            ExportActions::tr("PDF-Dokument (*.pdf)")};
}

// The preview's zoom field in the user's decimal separator. Qt writes it, and
// its list of zoom steps, with a point and reads it back with a point only;
// here each text Qt writes is written again with the separator, and a zoom
// chosen from the list or typed (with a comma or a point) is set after Qt's
// own reading, which then has given up on the comma.
void ShowZoomInSeparator(QPrintPreviewDialog &dialog, const QString &separator)
{
    auto *preview = dialog.findChild<QPrintPreviewWidget *>();
    auto *zoom = dialog.findChild<QComboBox *>();
    QLineEdit *edit = zoom ? zoom->lineEdit() : nullptr;
    if (!preview || !edit || separator == QLatin1String("."))
        return;
    const auto shown = [separator](QString text) {
        return text.replace(QLatin1Char('.'), separator);
    };
    for (int i = 0; i < zoom->count(); ++i)
        zoom->setItemText(i, shown(zoom->itemText(i)));
    edit->setText(shown(edit->text()));
    // Qt's texts come unmodified; what the user is typing is left alone.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, shown](const QString &text) {
        if (!edit->isModified() && text.contains(QLatin1Char('.')))
            edit->setText(shown(text));
    });
    const auto apply = [preview, edit, separator, shown, &dialog] {
        QString number = edit->text();
        number.remove(QLatin1Char('%')).replace(separator, QStringLiteral("."));
        bool ok = false;
        const double percent = std::clamp(number.trimmed().toDouble(&ok), 1.0, 1000.0);
        if (!ok)
            return;
        preview->setZoomFactor(percent / 100);
        edit->setText(shown(QString::number(percent) + QLatin1Char('%')));
        // A zoom of its own: neither "fit width" nor "fit page" holds now.
        for (const char *fit : {"fitWidthAction", "fitPageAction"})
            if (auto *action = dialog.findChild<QAction *>(QLatin1String(fit))) {
                if (QActionGroup *group = action->actionGroup())
                    group->setExclusive(false);
                action->setChecked(false);
            }
    };
    QObject::connect(edit, &QLineEdit::editingFinished, &dialog, apply);
    QObject::connect(zoom, &QComboBox::currentIndexChanged, &dialog, apply);
}

// The preview's tool bar (zoom, page layout, page setup and its print button)
// is wider than Qt's first size of the dialog, and what does not fit goes
// behind "»", the print button first. The dialog is made as wide as its
// tool bar needs and tall enough for the page, as far as the screen's free
// area allows.
void FitToolBar(QPrintPreviewDialog &dialog, const QWidget *window)
{
    auto *bar = dialog.findChild<QToolBar *>();
    if (!bar)
        return;
    dialog.ensurePolished();
    if (dialog.layout())
        dialog.layout()->activate();
    const QMargins margins = dialog.layout() ? dialog.layout()->contentsMargins() : QMargins();
    const int needed = bar->sizeHint().width() + margins.left() + margins.right();
    QSize size = dialog.sizeHint();
    size.setWidth(std::max(size.width(), needed));
    if (const QScreen *screen = window->screen()) {
        // Room for the frame the window manager adds; the page as tall as
        // four fifths of the screen, so that it can be read.
        const QRect free = screen->availableGeometry();
        size.setHeight(std::max(size.height(), free.height() * 4 / 5));
        size = size.boundedTo(free.size() - QSize(16, 40));
    }
    dialog.resize(size);
}

// The settings files' own extension; a file of another name opens as well.
QString SettingsFilter()
{
    return ExportActions::tr("Koaxring-Einstellungen (*.koaxring)") + QLatin1String(";;") +
           ExportActions::tr("Alle Dateien (*)");
}

} // namespace

ExportActions::ExportActions(ExtrasPage &page, QWidget *drawingArea, QWidget *window,
                             SettingsModel &model, QAbstractButton *copyButton)
    : QObject(window), m_window(window), m_model(model)
{
    setObjectName(QStringLiteral("ExportActions"));

    QWidget *panel = page.widget();
    m_savePictureButton = MakeButton(panel, "SavePictureButton", tr("Bild speichern …"), {});
    m_printButton = MakeButton(panel, "PrintButton", tr("Drucken …"), {});
    m_copyTableButton = MakeButton(panel, "CopyValuesButton", tr("Messwerte kopieren"), {});
    m_saveTableButton = MakeButton(panel, "SaveValuesButton", tr("Messwerte speichern …"), {});
    // "Messwerte speichern …" fits the panel's button width only in the
    // smaller bold face of "Abstand = Radius"; the group's buttons share it.
    for (QPushButton *button :
         {m_savePictureButton, m_printButton, m_copyTableButton, m_saveTableButton}) {
        button->setFont(UiFont(11, true));
        page.addButton(button);
    }
    m_savePictureButton->setAccessibleName(m_savePictureButton->text());
    m_savePictureButton->setAccessibleDescription(
        tr("Die Zeichenfläche als PNG-, SVG- oder PDF-Datei speichern"));
    m_printButton->setAccessibleName(m_printButton->text());
    m_printButton->setAccessibleDescription(tr("Die Zeichenfläche mit den Einstellungen drucken"));
    m_copyTableButton->setAccessibleName(m_copyTableButton->text());
    m_copyTableButton->setAccessibleDescription(
        tr("Die Feldstärke längs der Messlinie als Tabelle in die Zwischenablage"));
    m_saveTableButton->setAccessibleName(m_saveTableButton->text());
    m_saveTableButton->setAccessibleDescription(
        tr("Die Feldstärke längs der Messlinie als CSV-Datei speichern"));

    const auto makeAction = [window, drawingArea](const char *name, const QString &text,
                                                  const QKeySequence &shortcut) {
        auto *action = new QAction(text, window);
        action->setObjectName(QLatin1String(name));
        if (!shortcut.isEmpty())
            action->setShortcut(shortcut);
        // The shortcuts work wherever the focus is in the window; the menu is
        // the drawing area's.
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
        drawingArea->addAction(action);
        return action;
    };
    m_savePictureAction =
        makeAction("SavePictureAction", tr("Bild speichern …"), QKeySequence(Qt::CTRL | Qt::Key_S));
    m_printAction = makeAction("PrintAction", tr("Drucken …"), QKeySequence(Qt::CTRL | Qt::Key_P));
    m_printPreviewAction = makeAction("PrintPreviewAction", tr("Druckvorschau …"), QKeySequence());
    m_copyPictureAction = makeAction("CopyPictureAction", tr("Graphik in die Zwischenablage"),
                                     QKeySequence(Qt::CTRL | Qt::Key_C));
    m_copyTableAction = makeAction("CopyValuesAction", tr("Messwerte kopieren"),
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    m_saveTableAction = makeAction("SaveValuesAction", tr("Messwerte speichern …"), QKeySequence());
    drawingArea->setContextMenuPolicy(Qt::ActionsContextMenu);

    connect(m_savePictureAction, &QAction::triggered, this, &ExportActions::SavePicture);
    connect(m_printAction, &QAction::triggered, this, &ExportActions::Print);
    connect(m_printPreviewAction, &QAction::triggered, this, &ExportActions::PrintPreview);
    connect(m_copyPictureAction, &QAction::triggered, copyButton, &QAbstractButton::click);
    connect(m_copyTableAction, &QAction::triggered, this, &ExportActions::CopyTable);
    connect(m_saveTableAction, &QAction::triggered, this, &ExportActions::SaveTable);
    connect(m_savePictureButton, &QPushButton::clicked, this, &ExportActions::SavePicture);
    connect(m_printButton, &QPushButton::clicked, this, &ExportActions::Print);
    connect(m_copyTableButton, &QPushButton::clicked, this, &ExportActions::CopyTable);
    connect(m_saveTableButton, &QPushButton::clicked, this, &ExportActions::SaveTable);

    connect(&m_model, &SettingsModel::settingsChanged, this, [this](SettingsModel::Changes what) {
        if (what & (SettingsModel::Change::View | SettingsModel::Change::ColourMap))
            followView();
    });
    followView();
}

void ExportActions::followView()
{
    // In the field-line view the colour map's values, while it is shown.
    const bool values = hasValues();
    m_copyTableButton->setEnabled(values);
    m_saveTableButton->setEnabled(values);
    m_copyTableAction->setEnabled(values);
    m_saveTableAction->setEnabled(values);
}

bool ExportActions::hasValues() const
{
    return !m_model.settings().fieldLineView() || m_model.colourMapShown();
}

QString ExportActions::suggestedPictureName() const
{
    return SuggestedPictureName(m_model);
}

QString ExportActions::suggestedTableName() const
{
    return SuggestedTableName(m_model);
}

// "Bild speichern …": the drawing alone as a PNG file, or the vector picture
// as an SVG or PDF file.
void ExportActions::SavePicture()
{
    const QString path = ChooseFile(tr("Bild speichern"), suggestedPictureName(),
                                    PictureFilters().join(QLatin1String(";;")));
    if (!path.isEmpty())
        writePictureFile(path);
}

bool ExportActions::writePictureFile(const QString &path)
{
    if (const std::optional<WriteFailure> failure = koax::SavePicture(path, m_model)) {
        ShowWarning(failure->title, failure->message);
        return false;
    }
    return true;
}

QString ExportActions::pictureCaption() const
{
    return PictureCaption(m_model);
}

void ExportActions::paintVectorPicture(QPainter &painter) const
{
    PaintVectorPicture(painter, m_model);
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
        dialog.setWindowTitle(tr("Drucken"));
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
    preview.setWindowTitle(tr("Druckvorschau"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *target) {
        QPainter painter;
        if (painter.begin(target))
            PaintOnPage(painter, *target);
    });
    ShowZoomInSeparator(preview, QString::fromStdString(m_model.decimalSeparator()));
    FitToolBar(preview, m_window);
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
        file.isEmpty()
            ? tr("Der Drucker „%1“ hat den Auftrag nicht angenommen.").arg(printer.printerName())
            : tr("Die Datei „%1“ konnte nicht geschrieben werden. %2")
                  .arg(QDir::toNativeSeparators(file),
                       WhyNotWritten(file, QFileDevice::UnspecifiedError,
                                     tr("Fehler beim Schreiben")));
    ShowWarning(tr("Drucken"), tr("Das Bild konnte nicht gedruckt werden.\n\n%1").arg(reason));
    return false;
}

// "Messwerte kopieren": tab between fields, as spreadsheets paste text into
// cells.
void ExportActions::CopyTable()
{
    if (!hasValues())
        return;
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(QString::fromStdString(ValuesTable(m_model, "\t")));
}

void ExportActions::addSettingsButtons(ExtrasPage &page)
{
    m_saveSettingsButton =
        MakeButton(page.widget(), "SaveSettingsButton", tr("Einstellungen speichern …"), {});
    m_openSettingsButton =
        MakeButton(page.widget(), "OpenSettingsButton", tr("Einstellungen öffnen …"), {});
    // "Einstellungen speichern …" is wider than the group's face allows on
    // the panel's button; one size smaller, bold as the others.
    for (QPushButton *button : {m_saveSettingsButton, m_openSettingsButton}) {
        button->setFont(UiFont(10, true));
        button->setAccessibleName(button->text());
        page.addButton(button);
    }
    m_saveSettingsButton->setAccessibleDescription(
        tr("Alle Einstellungen, die Messwerte eingeschlossen, in einer Datei speichern"));
    m_openSettingsButton->setAccessibleDescription(
        tr("Die Einstellungen aus einer gespeicherten Datei übernehmen"));
    connect(m_saveSettingsButton, &QPushButton::clicked, this, &ExportActions::SaveSettings);
    connect(m_openSettingsButton, &QPushButton::clicked, this, &ExportActions::OpenSettings);
    const auto key = [this](const char *name, const QKeySequence &shortcut,
                            void (ExportActions::*run)()) {
        auto *action = new QAction(m_window);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        m_window->addAction(action);
        connect(action, &QAction::triggered, this, run);
    };
    key("SaveSettingsAction", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
        &ExportActions::SaveSettings);
    key("OpenSettingsAction", QKeySequence(Qt::CTRL | Qt::Key_O), &ExportActions::OpenSettings);
}

void ExportActions::SaveSettings()
{
    const QString path =
        ChooseFile(tr("Einstellungen speichern"), QStringLiteral("koaxring-einstellungen.koaxring"),
                   SettingsFilter());
    if (!path.isEmpty())
        writeSettingsFile(path);
}

void ExportActions::OpenSettings()
{
    const QString path = ChooseFile(tr("Einstellungen öffnen"), QString(), SettingsFilter(), true);
    if (!path.isEmpty())
        openSettingsFile(path);
}

bool ExportActions::writeSettingsFile(const QString &path)
{
    if (const std::optional<WriteFailure> failure = koax::SaveSettings(path, m_model.settings())) {
        ShowWarning(failure->title, failure->message);
        return false;
    }
    return true;
}

bool ExportActions::openSettingsFile(const QString &path)
{
    if (const std::optional<QString> refused = koax::OpenSettings(m_model, path)) {
        ShowWarning(tr("Einstellungen öffnen"), *refused);
        return false;
    }
    return true;
}

// "Messwerte speichern …": the CSV file of the model (export_files.h).
void ExportActions::SaveTable()
{
    if (!hasValues())
        return;
    const QString path =
        ChooseFile(tr("Messwerte speichern"), suggestedTableName(), tr("CSV-Dateien (*.csv)"));
    if (!path.isEmpty())
        writeTableFile(path);
}

bool ExportActions::writeTableFile(const QString &path)
{
    if (!hasValues())
        return false;
    if (const std::optional<WriteFailure> failure = SaveValues(path, m_model)) {
        ShowWarning(failure->title, failure->message);
        return false;
    }
    return true;
}

QString ExportActions::ChooseFile(const QString &caption, const QString &suggestedName,
                                  const QString &filter, bool open)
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
                     : open ? QFileDialog::getOpenFileName(m_window, caption, m_folder, filter)
                            : QFileDialog::getSaveFileName(m_window, caption, suggested, filter,
                                                           &selectedFilter);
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

void ExportActions::ShowWarning(const QString &title, const QString &text)
{
    if (m_showMessage)
        m_showMessage(text);
    else
        QMessageBox::warning(m_window, title, text);
}

} // namespace koax
