// SPDX-License-Identifier: MIT
#include "window/measurement_table.h"

#include "field/number_text.h"
#include "field/probe_line.h"
#include "measurements/measurement_comparison.h"
#include "measurements/measurement_writer.h"
#include "measurements/number_field.h"
#include "model/export_files.h"
#include "pictures/picture_font.h"
#include "window/form_style.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

#include <string>

namespace koax {

namespace {

// A refused cell: pale red behind the text as typed.
const QColor RefusedCell(255, 214, 214);

// QString holds UTF-16, the measurement readers take std::string; toStdString() converts to UTF-8,
// so signs such as "−" or "±" in a cell survive the step.
std::string Utf8(const QString &text)
{
    return text.toStdString();
}

} // namespace

// Builds the widgets first, then connects the signals, and fills the rows last. That order
// matters: showPoints() ends in readRows(), which needs the table and the message label and hands
// points back to the model. The model is kept by reference and must outlive the table.
MeasurementTable::MeasurementTable(SettingsModel &model, QWidget *parent)
    : QDialog(parent), m_model(model)
{
    setObjectName(QStringLiteral("MeasurementTable"));
    setWindowTitle(tr("Messreihe"));
    setModal(false);

    // Starts without rows; Columns stands last in the enum and so serves as the number of columns,
    // 5.
    m_table = new QTableWidget(0, Columns, this);
    m_table->setObjectName(QStringLiteral("MeasurementCells"));
    m_table->setAccessibleName(tr("Messwerte"));
    m_table->setHorizontalHeaderLabels({tr("x\nin cm"), tr("B\nin mT"), tr("±ΔB\nin mT"),
                                        tr("Modell\nin mT"), tr("Abwei-\nchung")});
    // Docked in the Extras panel, 184 pixels wide: the values in a smaller
    // font, the columns as wide as five digits ("−12,5", "0,682", "0,02"),
    // the deviation in the rest ("+10,3 %").
    setFont(UiFont(11, false));
    m_table->horizontalHeader()->setFont(UiFont(10, false));
    m_table->horizontalHeader()->setMinimumSectionSize(20);
    // The four visible columns take 34 + 36 + 30 + 44 = 144 pixels and the row header at least 16
    // more. The horizontal scroll bar is off, so a wider column would push the deviation out of
    // reach.
    m_table->horizontalHeader()->resizeSection(X, 34);
    m_table->horizontalHeader()->resizeSection(B, 36);
    m_table->horizontalHeader()->resizeSection(DeltaB, 30);
    m_table->horizontalHeader()->resizeSection(Deviation, 44);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->setDefaultSectionSize(18);
    m_table->verticalHeader()->setMinimumWidth(16);
    // The model's value is the curve's at x; beside the deviation there is
    // no room for it, so it is the deviation's tooltip.
    m_table->setColumnHidden(Model, true);
    // Lets eventFilter() see the table's keys before the table does, which is how Ctrl+V reaches
    // paste(). While a cell is being edited, the editor has the focus and pastes into itself.
    m_table->installEventFilter(this);

    m_messages = new QLabel(this);
    m_messages->setObjectName(QStringLiteral("MeasurementMessages"));
    m_messages->setAccessibleName(tr("Hinweise zu den Messwerten"));
    m_messages->setWordWrap(true);
    m_messages->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_messages->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto *messageArea = new QScrollArea(this);
    messageArea->setObjectName(QStringLiteral("MeasurementMessagesArea"));
    messageArea->setWidget(m_messages);
    messageArea->setWidgetResizable(true);
    // A fixed height: many sentences scroll inside the area instead of taking rows away from the
    // table.
    messageArea->setFixedHeight(56);

    m_open = new QPushButton(tr("öffnen …"), this);
    m_open->setObjectName(QStringLiteral("MeasurementOpen"));
    // In a QDialog a push button is an auto-default button unless told otherwise, and Enter would
    // press it. Enter belongs to the cells here, so all four buttons switch this off.
    m_open->setAutoDefault(false);
    m_save = new QPushButton(tr("speichern …"), this);
    m_save->setObjectName(QStringLiteral("MeasurementSave"));
    m_save->setAutoDefault(false);
    m_clear = new QPushButton(tr("leeren"), this);
    m_clear->setObjectName(QStringLiteral("MeasurementClear"));
    m_clear->setAutoDefault(false);
    m_close = new QPushButton(tr("schließen"), this);
    m_close->setObjectName(QStringLiteral("MeasurementClose"));
    m_close->setAutoDefault(false);

    // What the columns mean, where the narrow panel has no room to say it.
    const QString note =
        tr("x längs der Messlinie von der Mitte aus (positiv zur rechten Spule), B als Betrag. "
           "Aus einer Tabellenkalkulation mit Strg+V einfügen.");
    m_table->setToolTip(note);
    m_table->setAccessibleDescription(note);

    // Two rows of two buttons, as wide as the panel allows.
    auto *buttons = new QGridLayout;
    buttons->setSpacing(4);
    buttons->addWidget(m_open, 0, 0);
    buttons->addWidget(m_save, 0, 1);
    buttons->addWidget(m_clear, 1, 0);
    buttons->addWidget(m_close, 1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_table, 1);
    layout->addWidget(messageArea);
    layout->addLayout(buttons);

    // The signal comes for cells written by the program as well as for typed ones; cellChanged()
    // tells them apart by m_filling.
    connect(m_table, &QTableWidget::cellChanged, this, &MeasurementTable::cellChanged);
    connect(m_open, &QPushButton::clicked, this, &MeasurementTable::openChosen);
    connect(m_save, &QPushButton::clicked, this, &MeasurementTable::saveChosen);
    connect(m_clear, &QPushButton::clicked, this, &MeasurementTable::clearRows);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
    connect(&m_model, &SettingsModel::settingsChanged, this, &MeasurementTable::modelChanged);

    // Runs after the connections, so the model gets the points back from readRows() in the same
    // way as after an edit.
    showPoints(m_model.settings().measurements);
}

QString MeasurementTable::separator() const
{
    return QString::fromStdString(m_model.decimalSeparator());
}

QString MeasurementTable::number(double value) const
{
    return QString::fromStdString(ShortestNumberText(value, m_model.decimalSeparator()));
}

// A QTableWidget cell has no item until something is put into it, so a missing item reads as empty
// text.
QString MeasurementTable::cellText(int row, int column) const
{
    const QTableWidgetItem *item = m_table->item(row, column);
    return item ? item->text() : QString();
}

// Writes one cell and creates its item if needed. The write makes the table emit cellChanged, so
// callers that fill many cells set m_filling first; paste() leaves it off on purpose, to have the
// value read as if typed.
void MeasurementTable::setCell(int row, int column, const QString &text)
{
    QTableWidgetItem *item = m_table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        // Model and Deviation are computed: their new items get no ItemIsEditable flag and stand
        // at the right. The flags stay with the item, so later writes change the text alone.
        if (column >= Model) {
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        m_table->setItem(row, column, item);
    }
    item->setText(text);
}

// Searches from the bottom for a row with text in x, B or ±ΔB; blanks do not count, nor do the
// computed columns. An empty table gives -1, so that +1 is the first free row, 0, and +2 the row
// count with one empty row, 1.
int MeasurementTable::lastFilledRow() const
{
    for (int row = m_table->rowCount() - 1; row >= 0; --row)
        for (int column = X; column <= DeltaB; ++column)
            if (!cellText(row, column).trimmed().isEmpty())
                return row;
    return -1;
}

// Counts rows that hold something, refused ones included, and leaves out gaps: with text in rows 0
// and 2 this gives 2, as does lastFilledRow(), but with text in row 2 alone it gives 1.
int MeasurementTable::filledRows() const
{
    int filled = 0;
    for (int row = 0; row < m_table->rowCount(); ++row)
        for (int column = X; column <= DeltaB; ++column)
            if (!cellText(row, column).trimmed().isEmpty()) {
                // One filled cell is enough; without the break a row with x and B would count
                // twice.
                ++filled;
                break;
            }
    return filled;
}

// What is typed into a cell's editor counts as typed before anything reads
// or replaces the rows: the editor hands it on as it does when it loses the
// focus, and the row is read (and refused with its sentence where it cannot
// be taken).
void MeasurementTable::takeEditedCell()
{
    // The table sets no widgets of its own into cells: one there is an editor.
    QWidget *editor = m_table->indexWidget(m_table->currentIndex());
    // No cell is being edited, so the rows already hold all that was typed.
    if (!editor)
        return;
    QAbstractItemDelegate *delegate = m_table->itemDelegate();
    // The commit must come before the close: it writes the editor's text into the cell, which runs
    // cellChanged() and readRows() before this call returns. Closing first would drop the text.
    // NoHint keeps the table from opening the next cell.
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// One empty row at the end to type the next point into.
void MeasurementTable::keepOneEmptyRow()
{
    // The former value is put back rather than false, so a caller that is itself filling stays
    // protected.
    const bool filling = m_filling;
    m_filling = true;
    // With row 3 the last filled one this makes 5 rows, 0 to 4, the last empty; surplus empty rows
    // at the end go. m_rowPoints still has the old length afterwards, so readRows() has to follow
    // before anything looks up points by row.
    m_table->setRowCount(lastFilledRow() + 2);
    m_filling = filling;
}

// Runs after an edit by the user. The row does not matter, as all rows are read again; the rows
// are adjusted first because readRows() sizes m_rowPoints by the row count.
void MeasurementTable::cellChanged(int, int column)
{
    if (m_filling || column > DeltaB)
        return;
    keepOneEmptyRow();
    readRows();
}

// Every row read again: the good ones become the model's points, in order.
void MeasurementTable::readRows()
{
    // The allowed x depends on the radius R set now, so the same text can be taken or refused at
    // different settings.
    const PositionRange range = DrawnPositionRange(m_model.settings().sliders.radius);
    const int rows = m_table->rowCount();
    // One entry per table row, all empty at first. showComparison() indexes this by row without a
    // check, so the two lengths must agree.
    m_rowPoints.assign(static_cast<std::size_t>(rows), std::nullopt);
    // The report of the latest paste or file is kept apart in m_readMessages and stays.
    m_rowMessages.clear();
    MeasurementSeries points;
    // setBackground() below changes items, which emits cellChanged as well; without the flag the
    // reading would start again from inside itself.
    m_filling = true;
    for (int row = 0; row < rows; ++row) {
        const QString x = cellText(row, X), b = cellText(row, B), db = cellText(row, DeltaB);
        std::optional<MeasurementColumn> refused;
        // A row with nothing but blanks is no error: it gives no point, no sentence and no mark.
        if (!(x + b + db).trimmed().isEmpty()) {
            // The row is passed counted from 1, so that a sentence names it as the table's row
            // header does.
            auto read = ReadMeasuredCells(Utf8(x), Utf8(b), Utf8(db), row + 1, range);
            if (auto *point = std::get_if<MeasuredPoint>(&read)) {
                m_rowPoints[static_cast<std::size_t>(row)] = *point;
                points.push_back(*point);
            } else {
                const MeasurementError &error = std::get<MeasurementError>(read);
                // The point entry stays empty for a refused row, which keeps it out of the model
                // and leaves its deviation blank.
                m_rowMessages << MeasurementErrorText(error, separator());
                refused = error.column;
            }
        }
        for (int column = X; column <= DeltaB; ++column) {
            // MeasurementColumn counts from 1, the table from 0: a refused column with the value 2
            // marks table column 1, B. None means that no single cell is to blame, and all three
            // are marked.
            const bool marked = refused && (*refused == MeasurementColumn::None ||
                                            static_cast<int>(*refused) - 1 == column);
            // Cells without an item have nothing to colour. The others get either the red or an
            // empty brush, which takes away the mark of an earlier reading.
            if (QTableWidgetItem *item = m_table->item(row, column))
                item->setBackground(marked ? QBrush(RefusedCell) : QBrush());
        }
    }
    m_filling = false;
    // While this flag is set, modelChanged() does not take the new points for a change from
    // elsewhere. Otherwise it could rebuild the rows and wipe the text of the refused ones.
    m_setting = true;
    m_model.setMeasurements(points);
    m_setting = false;
    // Both need the results gathered above: the comparison uses m_rowPoints, the sentences
    // m_rowMessages.
    showComparison();
    showMessages();
}

// The rows for the points, as the model has them (the typed text of refused
// rows gives way only when the model's points changed elsewhere).
void MeasurementTable::showPoints(const MeasurementSeries &points)
{
    // Removing all rows first makes appendPoints() start at row 0. m_readMessages is left alone,
    // so openFile() can set its report before calling this.
    m_filling = true;
    m_table->setRowCount(0);
    m_filling = false;
    m_rowMessages.clear();
    appendPoints(points);
}

// Writes the points as text below the last filled row and then lets readRows() read the whole
// table. The model thus gets its points from the cells, by the same checks as typed values.
void MeasurementTable::appendPoints(const MeasurementSeries &points)
{
    m_filling = true;
    int row = lastFilledRow() + 1;
    // With rows 0 and 1 filled and 3 points, row is 2 and the table gets 6 rows: 2 to 4 for the
    // points, 5 empty. Without points one empty row is still left.
    m_table->setRowCount(row + static_cast<int>(points.size()) + 1);
    for (const MeasuredPoint &point : points) {
        setCell(row, X, number(point.xCm));
        setCell(row, B, number(point.millitesla));
        // A point without an uncertainty gets an empty cell, not a zero.
        setCell(row, DeltaB,
                point.uncertaintyMillitesla ? number(*point.uncertaintyMillitesla) : QString());
        ++row;
    }
    m_filling = false;
    readRows();
}

// The model's value beside each good row and the deviation, for the
// settings in use.
void MeasurementTable::showComparison()
{
    // Called after a reading and also when the settings change; it changes neither the typed cells
    // nor the points.
    const std::string &sep = m_model.decimalSeparator();
    const SliderPositions &sliders = m_model.settings().sliders;
    m_filling = true;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const std::optional<MeasuredPoint> &point = m_rowPoints[static_cast<std::size_t>(row)];
        QString model, deviation;
        if (point) {
            const double value = ProbeLineFieldAt(sliders, point->xCm).magnitude;
            model = QString::fromStdString(FormatGeneral(value, sep, 4));
            // DeviationPercent() may give no number; the deviation then stays blank while the
            // model's value is still written.
            if (const std::optional<double> percent = DeviationPercent(point->millitesla, value))
                deviation = QString::fromStdString(DeviationText(*percent, sep));
        }
        // A row without a point is written only if it has an item already: that clears an old
        // value and keeps empty rows free of needless items.
        if (point || m_table->item(row, Model))
            setCell(row, Model, model);
        if (point || m_table->item(row, Deviation)) {
            setCell(row, Deviation, deviation);
            // The item exists here, since setCell() has just written it. The tooltip is emptied
            // along with the text when the row has lost its point.
            m_table->item(row, Deviation)
                ->setToolTip(point ? tr("B Modell: %1 mT").arg(model) : QString());
        }
    }
    m_filling = false;
}

void MeasurementTable::showMessages()
{
    m_messages->setText(messages().join(QLatin1Char('\n')));
}

QStringList MeasurementTable::messages() const
{
    // The table's own rows come first, then the report of the latest paste, file or save.
    return m_rowMessages + m_readMessages;
}

void MeasurementTable::modelChanged(SettingsModel::Changes what)
{
    using Change = SettingsModel::Change;
    // Skips the change that readRows() itself causes, see m_setting.
    if ((what & Change::Curves) && !m_setting) {
        MeasurementSeries shown;
        for (const std::optional<MeasuredPoint> &point : m_rowPoints)
            if (point)
                shown.push_back(*point);
        // Compares the model's points with those the rows give. If they are equal, the rows stay,
        // and with them the text of refused rows; if not, the points came from elsewhere and the
        // rows are rebuilt.
        if (shown != m_model.settings().measurements) {
            // The report spoke of rows that are about to go.
            m_readMessages.clear();
            showPoints(m_model.settings().measurements);
        }
    }
    if (what & SettingsModel::ChangesProbeValues)
        showComparison();
    // The sentences write numbers in the separator. (A change of R keeps the
    // points, even those now outside the drawn range, until a row is edited.)
    if (what & Change::Separator)
        readRows();
}

// What a pasted text or a file gave: how many points, and each row refused.
QStringList MeasurementTable::readReport(const QString &title, const MeasurementReadResult &read,
                                         MeasurementSource source) const
{
    QStringList report;
    // Neither points nor errors: the text held nothing to read. With errors alone the report goes
    // on below and starts with 0 points taken.
    if (read.points.empty() && read.errors.empty()) {
        report << tr("%1: keine Messwerte gefunden.").arg(title);
        return report;
    }
    const int count = static_cast<int>(read.points.size());
    // The singular is a sentence of its own, so that a translation can form it freely.
    report << (count == 1 ? tr("%1: 1 Messwert übernommen.").arg(title)
                          : tr("%1: %2 Messwerte übernommen.")
                                .arg(title, QString::fromStdString(FormatInteger(count))));
    for (const MeasurementError &error : read.errors)
        report << MeasurementErrorText(error, separator(), source);
    return report;
}

// A text without tabs, semicolons and inner line breaks is one value. The line break is looked for
// in the trimmed text, because spreadsheets end a single copied cell with one: "12,5" and a line
// break is still a single value.
void MeasurementTable::paste(const QString &text)
{
    // A single value goes into the current cell, as if typed.
    if (!text.contains(QLatin1Char('\t')) && !text.trimmed().contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char(';'))) {
        QModelIndex at = m_table->currentIndex();
        // With no current cell the value goes into x of the first free row.
        if (!at.isValid())
            at = m_table->model()->index(lastFilledRow() + 1, X);
        // A value pasted onto a computed column is dropped.
        if (at.column() <= DeltaB) {
            keepOneEmptyRow();
            // m_filling is off, so this write runs cellChanged() and the row is read at once.
            setCell(at.row(), at.column(), text.trimmed());
        }
        return;
    }
    const std::string bytes = Utf8(text);
    const MeasurementReadResult read =
        ReadMeasurements(bytes, DrawnPositionRange(m_model.settings().sliders.radius));
    // Must be set before appendPoints(), which shows the sentences at its end.
    m_readMessages = readReport(tr("Eingefügt"), read, MeasurementSource::Pasted);
    appendPoints(read.points);
}

// Whether the file's points replace the rows there or come after them.
MeasurementTable::OpenChoice MeasurementTable::askOpen(const QString &fileName,
                                                       const MeasurementReadResult &read)
{
    // Picks the sentence by number: 1 takes the one without a placeholder, 0 or 2 and more the one
    // with %1.
    const auto count = [](int n, const QString &one, const QString &many) {
        return n == 1 ? one : many.arg(QString::fromStdString(FormatInteger(n)));
    };
    // Refused rows count too, since replacing would remove their text as well.
    const int rows = filledRows();
    const int points = static_cast<int>(read.points.size());
    const QString title = tr("„%1“ öffnen").arg(fileName);
    const QString question =
        count(rows, tr("Die Tabelle enthält schon 1 Zeile."),
              tr("Die Tabelle enthält schon %1 Zeilen.")) +
        QLatin1Char(' ') +
        tr("Sollen die Messwerte aus „%1“ sie ersetzen oder hinter ihnen angehängt werden?")
            .arg(fileName);
    QString details =
        count(points, tr("Die Datei enthält 1 Messwert."), tr("Die Datei enthält %1 Messwerte."));
    const int refused = static_cast<int>(read.errors.size());
    if (refused > 0)
        details += QLatin1Char(' ') +
                   count(refused,
                         tr("1 Zeile der Datei lässt sich nicht übernehmen; sie wird unter der "
                            "Tabelle genannt."),
                         tr("%1 Zeilen der Datei lassen sich nicht übernehmen; sie werden unter "
                            "der Tabelle genannt."));
    details += QStringLiteral("\n\n") +
               tr("„Ersetzen“ entfernt die Zeilen der Tabelle, auch die mit Fehlern. "
                  "„Anhängen“ behält sie und setzt die Messwerte der Datei dahinter. "
                  "„Abbrechen“ lässt die Tabelle, wie sie ist.");
    // The hook gets question and details in one text and its answer is returned as it is; no box
    // is made.
    if (m_askOpen)
        return m_askOpen(title, question + QStringLiteral("\n\n") + details);
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::NoButton, this);
    box.setInformativeText(details);
    QPushButton *replace = box.addButton(tr("Ersetzen"), QMessageBox::DestructiveRole);
    QPushButton *append = box.addButton(tr("Anhängen"), QMessageBox::AcceptRole);
    QPushButton *cancel = box.addButton(tr("Abbrechen"), QMessageBox::RejectRole);
    // Enter keeps every row; Esc keeps the table as it is.
    box.setDefaultButton(append);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == replace)
        return OpenChoice::Replace;
    if (box.clickedButton() == append)
        return OpenChoice::Append;
    // Reached by the cancel button and by Esc, which stands for it.
    return OpenChoice::Cancel;
}

// Reads the file completely before touching the rows. Each way out with false leaves the rows as
// they are and puts the reason into m_readMessages.
bool MeasurementTable::openFile(const QString &path)
{
    // A value still in the editor must be in its row before the rows are counted and replaced or
    // extended.
    takeEditedCell();
    const QString name = QDir::toNativeSeparators(path);
    QFile file(path);
    // A directory is turned away before the attempt to open it.
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        m_readMessages = {
            QFileInfo::exists(path)
                ? tr("„%1“ lässt sich nicht lesen (%2).").arg(name, file.errorString())
                : tr("Die Datei „%1“ gibt es nicht.").arg(name)};
        showMessages();
        return false;
    }
    // One byte over the limit is enough for the reader to refuse the file.
    const QByteArray bytes = file.read(static_cast<qint64>(MaxMeasurementBytes) + 1);
    const MeasurementReadResult read = ReadMeasurements(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
        DrawnPositionRange(m_model.settings().sliders.radius));
    const QString fileName = QFileInfo(path).fileName();
    const QStringList report = readReport(tr("„%1“").arg(fileName), read, MeasurementSource::File);
    if (read.points.empty()) {
        // Nothing to show instead: what is in the table stays.
        m_readMessages = report;
        showMessages();
        return false;
    }
    // Without filled rows there is nothing to lose, so the question is left out.
    const OpenChoice choice = filledRows() > 0 ? askOpen(fileName, read) : OpenChoice::Replace;
    if (choice == OpenChoice::Cancel) {
        m_readMessages = {
            tr("„%1“ wurde nicht geöffnet; die Tabelle ist unverändert.").arg(fileName)};
        showMessages();
        return false;
    }
    // Remembered only once the file is taken; after a cancel the next dialog starts where it did
    // before.
    m_folder = QFileInfo(path).absolutePath();
    // Set before the rows change, because both calls below end by showing the sentences.
    m_readMessages = report;
    if (choice == OpenChoice::Append)
        appendPoints(read.points);
    else
        showPoints(read.points);
    return true;
}

bool MeasurementTable::saveFile(const QString &path)
{
    // Brings a value still being edited into the model, which is what gets saved.
    takeEditedCell();
    // Writes the model's points, not the cell text, so refused rows are not in the file.
    const QByteArray bytes = QByteArray::fromStdString(
        MeasurementCsvFile(m_model.settings().measurements, m_model.decimalSeparator()));
    // The callback counts as successful only if the device took all bytes; a short write is
    // reported as a failure.
    const std::optional<WriteFailure> failure = WriteWhole(
        path, tr("Messreihe speichern"), tr("Die Messreihe konnte nicht gespeichert werden."),
        [&bytes](QIODevice &file) { return file.write(bytes) == bytes.size(); });
    // After a failure the folder and the sentences stay as they were.
    if (failure) {
        if (m_showWarning)
            m_showWarning(failure->message);
        else
            QMessageBox::warning(this, failure->title, failure->message);
        return false;
    }
    m_folder = QFileInfo(path).absolutePath();
    // The old report gives way; if refused rows are left, a sentence says that the file lacks
    // them.
    m_readMessages.clear();
    if (!m_rowMessages.isEmpty())
        m_readMessages << tr("Die Zeilen mit Fehlern wurden nicht gespeichert.");
    showMessages();
    return true;
}

void MeasurementTable::clearRows()
{
    m_readMessages.clear();
    m_filling = true;
    m_table->setRowCount(0);
    m_filling = false;
    // Gives the one empty row of a cleared table; readRows() then hands the model an empty series.
    keepOneEmptyRow();
    readRows();
}

// Returns the chosen path, or an empty one if the user cancels.
QString MeasurementTable::chooseFile(bool save)
{
    // The remembered folder may have been removed since. The documents folder comes next, then the
    // home folder.
    if (m_folder.isEmpty() || !QFileInfo(m_folder).isDir()) {
        m_folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (m_folder.isEmpty() || !QFileInfo(m_folder).isDir())
            m_folder = QDir::homePath();
    }
    // For saving a file name is proposed, for opening just the folder.
    const QString suggested =
        save ? QDir(m_folder).filePath(QStringLiteral("messreihe.csv")) : m_folder;
    if (m_chooseFile)
        return m_chooseFile(save, suggested);
    if (save) {
        QString chosen = QFileDialog::getSaveFileName(this, tr("Messreihe speichern"), suggested,
                                                      tr("CSV-Dateien (*.csv)"));
        // A name without a suffix gets one: "reihe" becomes "reihe.csv", while "reihe.txt" stays.
        if (!chosen.isEmpty() && QFileInfo(chosen).suffix().isEmpty())
            chosen += QStringLiteral(".csv");
        return chosen;
    }
    return QFileDialog::getOpenFileName(this, tr("Messreihe öffnen"), suggested,
                                        tr("CSV- und Textdateien (*.csv *.txt);;Alle Dateien (*)"));
}

void MeasurementTable::openChosen()
{
    const QString path = chooseFile(false);
    if (!path.isEmpty())
        openFile(path);
}

void MeasurementTable::saveChosen()
{
    const QString path = chooseFile(true);
    if (!path.isEmpty())
        saveFile(path);
}

bool MeasurementTable::eventFilter(QObject *watched, QEvent *event)
{
    // matches() accepts whatever keys the platform uses for pasting, not just Ctrl+V.
    if (watched == m_table && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste)) {
        paste(QApplication::clipboard()->text());
        // The key is used up; the table must not handle it a second time.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace koax
