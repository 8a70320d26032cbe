// SPDX-License-Identifier: MIT
#pragma once

// The Extras panel's export group: the picture saved as a PNG file (the
// drawing alone) or as an SVG or PDF file (the same lines as vector
// graphics, with a caption line of the settings), the vector picture printed,
// and the probe curve of the field-strength view as numbers, copied as text
// that pastes into a spreadsheet's cells or saved as a CSV file that a
// spreadsheet opens. The same actions sit in the drawing area's context menu
// (with a print preview) and on the usual shortcuts (Ctrl+S, Ctrl+P, Ctrl+C
// for the picture as "Graphik in die Zwischenablage" copies it, Ctrl+Shift+C
// for the values).
//
// The files are the model's (export_files.h); a failed write is told in a
// message box.

#include <QObject>
#include <QString>

#include <functional>

class QAbstractButton;
class QAction;
class QPainter;
class QPrinter;
class QPushButton;
class QWidget;

namespace koax {

class ExtrasPage;
class SettingsModel;

class ExportActions : public QObject
{
    Q_OBJECT

public:
    // Builds the group on its page of the Extras panel and puts the actions
    // into the context menu of drawingArea; window parents the dialogs and
    // holds the shortcuts; the copy action presses copyButton ("Graphik in die
    // Zwischenablage").
    ExportActions(ExtrasPage &page, QWidget *drawingArea, QWidget *window, SettingsModel &model,
                  QAbstractButton *copyButton);

    // The file names offered, from the settings (settings_table.h).
    QString suggestedPictureName() const;
    QString suggestedTableName() const;

    // What "Bild speichern …" and "Messwerte speichern …" write once a file is
    // chosen: the picture by the file's extension (case aside) as a PNG file
    // (".png" or none), an SVG file (".svg") or a PDF file (".pdf"), the probe
    // curve as a CSV file (only in the field-strength view). Any other
    // extension is refused, as the file would not be what its name says. On
    // failure the user is told what failed and where, and false is returned.
    bool writePictureFile(const QString &path);
    bool writeTableFile(const QString &path);

    // "Einstellungen speichern …" (Ctrl+Shift+S) and "Einstellungen öffnen …"
    // (Ctrl+O) on the page, after what stands on it already: every setting in
    // a file of its own (model/settings_file.h), and such a file's settings
    // given to the model as one change.
    void addSettingsButtons(ExtrasPage &page);
    // What the two write and open once a file is chosen; a failure or a file
    // refused is told, and false returned (the settings then as they were).
    bool writeSettingsFile(const QString &path);
    bool openSettingsFile(const QString &path);

    // For tests, which must not block on a modal dialog: chooseFile stands in
    // for the file dialog (it gets the suggested path and returns the chosen
    // one, empty for cancel), showMessage for the warning box. Unset, the
    // user's dialogs are shown.
    void setFileChooser(std::function<QString(const QString &suggestedPath)> chooseFile)
    {
        m_chooseFile = std::move(chooseFile);
    }
    void setMessageHook(std::function<void(const QString &)> showMessage)
    {
        m_showMessage = std::move(showMessage);
    }
    // Stands in for the print dialog: it gets the printer the dialog would
    // set up and returns false for cancel. Unset, the dialog is shown.
    void setPrintDialogHook(std::function<bool(QPrinter &)> choosePrinter)
    {
        m_choosePrinter = std::move(choosePrinter);
    }

    // The vector picture with its caption, at VectorPictureSize in the
    // painter's units.
    void paintVectorPicture(QPainter &painter) const;
    // The caption line: the settings of the view shown.
    QString pictureCaption() const;
    // Prints the vector picture on printer's page, scaled to fit with its
    // aspect kept; on failure tells the user and returns false.
    bool printPicture(QPrinter &printer);

private:
    // Enables what the current view offers: the values only in the
    // field-strength view.
    void followView();
    // Whether the view has a table of values: the strength view's, the tube's,
    // the colour map's.
    bool hasValues() const;
    void SavePicture();
    void Print();
    void PrintPreview();
    void CopyTable();
    void SaveTable();
    void SaveSettings();
    void OpenSettings();

    QString ChooseFile(const QString &caption, const QString &suggestedName, const QString &filter,
                       bool open = false);
    void PaintOnPage(QPainter &painter, const QPrinter &printer) const;
    void ShowWarning(const QString &title, const QString &text);

    QWidget *m_window;
    SettingsModel &m_model;
    QString m_folder; // where the last file went
    std::function<QString(const QString &)> m_chooseFile;
    std::function<void(const QString &)> m_showMessage;
    std::function<bool(QPrinter &)> m_choosePrinter;

    QPushButton *m_savePictureButton = nullptr;
    QPushButton *m_printButton = nullptr;
    QPushButton *m_copyTableButton = nullptr;
    QPushButton *m_saveTableButton = nullptr;
    QPushButton *m_saveSettingsButton = nullptr;
    QPushButton *m_openSettingsButton = nullptr;
    QAction *m_savePictureAction = nullptr;
    QAction *m_printAction = nullptr;
    QAction *m_printPreviewAction = nullptr;
    QAction *m_copyPictureAction = nullptr;
    QAction *m_copyTableAction = nullptr;
    QAction *m_saveTableAction = nullptr;
};

} // namespace koax
