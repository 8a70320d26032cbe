// SPDX-License-Identifier: MIT
#pragma once

// The measured-values table of the lab group ("Messreihe"): a panel docked
// in the group's page of the Extras panel, below its controls, where it
// covers none of the window's controls at 1024 x 768, with a row per point:
// x in cm, B in mT and optionally ±ΔB in mT as typed, then, read-only, the
// deviation from the model's value at that x for the settings in use (the
// model's value is the deviation's tooltip; its column stays hidden, as the
// narrow panel has no room for it). Values come in by typing, by
// pasting cells from a spreadsheet (Ctrl+V: tab-separated, a decimal comma or
// point), or from a CSV file ("öffnen …"); "speichern …" writes them as a CSV
// file in the form of the curve export, which opens again unchanged.
//
// Every row is read again when a cell changes: the good rows are the model's
// measured points, a row that cannot be taken keeps what was typed, its cells
// marked and a sentence below the table naming the row and the reason. Rows
// of a pasted text or a file that cannot be taken are named the same way; the
// good ones are kept.

#include "model/measurement_texts.h"
#include "model/settings_model.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace koax {

class MeasurementTable : public QDialog
{
    Q_OBJECT

public:
    explicit MeasurementTable(SettingsModel &model, QWidget *parent = nullptr);

    // The columns.
    enum Column { X, B, DeltaB, Model, Deviation, Columns };

    QTableWidget *table() const { return m_table; }
    // The sentences shown below the table, one per line.
    QStringList messages() const;

    // What Ctrl+V does with text: cells of several rows or columns are read as
    // a pasted table and their points added after the last row; a single value
    // goes into the current cell, as if typed.
    void paste(const QString &text);
    // "öffnen …" and "speichern …" once a file is chosen; false if nothing
    // was read or written (the reason is shown). A cell being edited is
    // taken first. A file with points opened into a table that holds rows
    // asks first whether its points replace the rows, are added after them,
    // or the file is not opened; an empty table takes them without asking.
    bool openFile(const QString &path);
    bool saveFile(const QString &path);
    // "leeren": every row removed.
    void clearRows();

    // For tests, which must not block on a modal dialog: chooseFile stands in
    // for the file dialogs (save tells which; it gets the suggested path and
    // returns the chosen one, empty for cancel), showWarning for the warning
    // box of a failed write.
    void setFileChooser(std::function<QString(bool save, const QString &suggested)> chooseFile)
    {
        m_chooseFile = std::move(chooseFile);
    }
    void setWarningHook(std::function<void(const QString &)> showWarning)
    {
        m_showWarning = std::move(showWarning);
    }
    // The answers to the question of openFile, and the hook that stands in
    // for its message box: it gets the box's title and its whole text.
    enum class OpenChoice { Replace, Append, Cancel };
    void setOpenQuestionHook(std::function<OpenChoice(const QString &, const QString &)> ask)
    {
        m_askOpen = std::move(ask);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void cellChanged(int row, int column);
    void readRows();
    void showPoints(const MeasurementSeries &points);
    void appendPoints(const MeasurementSeries &points);
    void showComparison();
    void showMessages();
    void modelChanged(SettingsModel::Changes what);
    void keepOneEmptyRow();
    int lastFilledRow() const;
    int filledRows() const;
    void takeEditedCell();
    OpenChoice askOpen(const QString &fileName, const MeasurementReadResult &read);
    QString cellText(int row, int column) const;
    void setCell(int row, int column, const QString &text);
    QString number(double value) const;
    QString separator() const;
    void openChosen();
    void saveChosen();
    QString chooseFile(bool save);
    QStringList readReport(const QString &title, const MeasurementReadResult &read,
                           MeasurementSource source) const;

    SettingsModel &m_model;
    QTableWidget *m_table = nullptr;
    QLabel *m_messages = nullptr;
    QPushButton *m_open = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_clear = nullptr;
    QPushButton *m_close = nullptr;

    // The point each row gives, none for an empty or refused row.
    std::vector<std::optional<MeasuredPoint>> m_rowPoints;
    QStringList m_rowMessages;  // the rows of the table that cannot be taken
    QStringList m_readMessages; // the latest paste or file
    bool m_filling = false;     // the program writes cells
    bool m_setting = false;     // the table gives the model its points
    QString m_folder;
    std::function<QString(bool, const QString &)> m_chooseFile;
    std::function<void(const QString &)> m_showWarning;
    std::function<OpenChoice(const QString &, const QString &)> m_askOpen;
};

} // namespace koax
