// SPDX-License-Identifier: MIT
#pragma once

// The Extras panel's export group: the picture saved as a PNG file (the
// pixels as displayed) or as an SVG or PDF file (the same lines as vector
// graphics, with a caption line of the settings), the vector picture printed,
// and the probe curve of the field-strength view as numbers, copied as text
// that pastes into a spreadsheet's cells or saved as a CSV file that a
// spreadsheet opens. The same actions sit in the drawing area's context menu
// (with a print preview) and on the usual shortcuts (Ctrl+S, Ctrl+P, Ctrl+C
// for the picture as "Graphik in die Zwischenablage" copies it, Ctrl+Shift+C
// for the values).
//
// Every file is written through QSaveFile: a file is replaced only once the new
// one is complete, so a failed write (a missing folder, a full disk) leaves any
// earlier file of that name as it was, and the window says in German what
// failed and where.

#include "field/line_density.h"
#include "field/readout.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>
#include <string>

class QAction;
class QLabel;
class QPainter;
class QPrinter;
class QPushButton;
class QWidget;

namespace koax {

class DrawingArea;

class ExportActions : public QObject
{
    Q_OBJECT

public:
    // What the group asks of its window.
    struct Window {
        std::function<QImage()> picture;    // the area as displayed, 600 x 600
        std::function<void()> copyPicture;  // "Graphik in die Zwischenablage"
        std::function<bool()> strengthView; // the field-strength view is shown
        std::function<SliderPositions()> sliders;
        std::function<LineDensity()> density;
        std::function<std::string()> decimalSeparator; // UTF-8
        std::function<const DrawingArea &()> area;     // for the vector picture
        std::function<bool()> homogeneityShown;        // "Homogenitätsbereich"
        // What is painted over the views while shown (the strength view's
        // labels), in area coordinates; unset, nothing.
        std::function<void(QPainter &)> pictureLayer;
    };

    // Builds the group on panel at the panel's ExportTop and puts the actions
    // into the context menu of drawingArea; window parents the dialogs and
    // holds the shortcuts.
    ExportActions(QWidget *panel, QWidget *drawingArea, QWidget *window, Window callbacks);

    // Enables what the current view offers: the values only in the
    // field-strength view.
    void followView();

    // The file names offered, from the settings: for example
    // "koaxring-abstand-1,00-mittel.png" in the field-line view,
    // "koaxring-feldstaerke-abstand-1,00-sonde-0,00.png" and ".csv" in the
    // field-strength view, with the locale's decimal separator.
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
    void SavePicture();
    void Print();
    void PrintPreview();
    void CopyTable();
    void SaveTable();

    QString ChooseFile(const QString &caption, const QString &suggestedName, const QString &filter);
    void PaintOnPage(QPainter &painter, const QPrinter &printer) const;
    // Writes bytes (or, for an image, its PNG) to path through QSaveFile; on
    // failure tells the user what failed and where.
    bool WriteFile(const QString &path, const QString &what,
                   const std::function<bool(QIODevice &)> &write);
    void ShowWarning(const QString &title, const QString &text);
    std::string Table(std::string_view fieldSeparator) const;

    QWidget *m_window;
    Window m_callbacks;
    QString m_folder; // where the last file went
    std::function<QString(const QString &)> m_chooseFile;
    std::function<void(const QString &)> m_showMessage;
    std::function<bool(QPrinter &)> m_choosePrinter;

    QLabel *m_caption = nullptr;
    QPushButton *m_savePictureButton = nullptr;
    QPushButton *m_printButton = nullptr;
    QPushButton *m_copyTableButton = nullptr;
    QPushButton *m_saveTableButton = nullptr;
    QAction *m_savePictureAction = nullptr;
    QAction *m_printAction = nullptr;
    QAction *m_printPreviewAction = nullptr;
    QAction *m_copyPictureAction = nullptr;
    QAction *m_copyTableAction = nullptr;
    QAction *m_saveTableAction = nullptr;
};

} // namespace koax
