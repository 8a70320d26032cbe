// SPDX-License-Identifier: MIT
#pragma once

// The main window of Koaxring: the 600 x 600 drawing area at the top left, the
// distance strip below it and a column of panels on the right whose middle panel
// changes with the view. Every control sits at a fixed pixel position (the
// drawing works in fixed pixels, so nothing is re-laid out) and keeps its
// designer name, which is also its objectName.

#include "field/readout.h"
#include "pictures/drawing_area.h"
#include "pictures/field_line_tracer.h"

#include <QByteArrayView>
#include <QImage>
#include <QWidget>

#include <string>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace koax {

class PaintBox;
class WordWrapButton;

class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

    // The drawing area that PaintBox1 shows (it also realises the backgrounds
    // Image1 and Image4 and the coil pictures Image2 and Image3).
    const DrawingArea &drawingArea() const { return m_area; }
    // HalfDistance: half the centre distance of the coils in metres.
    long double halfDistance() const { return HalfDistance; }
    // CurveColor: the colour of the combined strength curve.
    QRgb curveColor() const { return CurveColor; }
    // ExportBitmap: the latest copy of the area for the clipboard.
    const QImage &exportBitmap() const { return ExportBitmap; }
    // The decimal separator of the number texts, UTF-8.
    const std::string &decimalSeparator() const { return m_decimalSeparator; }
    // True while "Zeichnen" is drawing field lines.
    bool isDrawing() const { return m_drawing; }
    // For tests: the drawing hands over to the event loop before every n-th
    // step instead of after each slice of time (0, the default), so that events
    // arrive at known steps.
    void setHandOverEverySteps(int steps) { m_handOverEverySteps = steps; }

    // Decodes the information picture and shows it as Image5. If it cannot be
    // decoded the information page shows without it, the reason goes to
    // stderr and false is returned.
    bool ShowInformationPicture(QByteArrayView jpeg);

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateControls();
    void SetTabOrder();
    void SetAccessibleNames();
    void ConnectHandlers();
    void FormCreate();

    // Event handlers.
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void ScrollBar3Change();
    void ScrollBar4Change();
    void ScrollBar5Change();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void RadioButton5Click();
    void RadioButton6Click();
    void RadioButton7Click();

    // The routines the handlers share.
    void ShowFluxDensity();
    void DrawAxes();
    void DrawFieldStrength();
    void PlaceCoilPictures();
    void Refresh();
    void ShowDrawingArea();
    void ReadDecimalSeparator();
    void ShowNumberTexts();
    void SetLabelText(QLabel *label, const QString &text);
    bool IsCovered(const QWidget *control) const;
    SliderPositions sliderPositions() const;
    TraceSettings traceSettings() const;
    LineDensity lineDensity() const;

    DrawingArea m_area;
    long double HalfDistance = 0;
    QRgb CurveColor = Black;
    QImage ExportBitmap;
    std::string m_decimalSeparator = ",";

    // The drawing loop: running, asked to start again from the first line, or
    // to stop because the window closes.
    bool m_drawing = false;
    bool m_restartDrawing = false;
    bool m_stopDrawing = false;
    int m_handOverEverySteps = 0;

    PaintBox *PaintBox1 = nullptr; // drawing surface over the area

    QFrame *Panel1 = nullptr;         // probe-line panel (strength view)
    QScrollBar *ScrollBar2 = nullptr; // probe line height P_s
    QPushButton *Button5 = nullptr;   // "0": probe back onto the axis
    QLineEdit *Edit1 = nullptr;       // probe label, e.g. "0,00 R"

    QFrame *Panel2 = nullptr;             // field-line controls
    QLabel *Label5 = nullptr;             // "Feldlinienbild"
    QPushButton *Button1 = nullptr;       // "Zeichnen"
    QPushButton *Button4 = nullptr;       // "Hinweis": shows the note
    QCheckBox *CheckBox1 = nullptr;       // "Graustufen"
    QLabel *Label6 = nullptr;             // "Dichte der Feldlinien:"
    QRadioButton *RadioButton1 = nullptr; // "niedrig"
    QRadioButton *RadioButton2 = nullptr; // "mittel"
    QRadioButton *RadioButton3 = nullptr; // "hoch"
    QFrame *Panel9 = nullptr;             // the note about the start points
    QLabel *Label14 = nullptr;            // the note text
    QPushButton *Button9 = nullptr;       // "X": closes the note

    QFrame *Panel3 = nullptr;         // field-strength controls and readout
    QLabel *Label7 = nullptr;         // "Koaxring"
    QLabel *Label11 = nullptr;        // "Radius R in cm"
    QScrollBar *ScrollBar3 = nullptr; // readout radius P_R
    QLineEdit *Edit2 = nullptr;       // radius in cm
    QLabel *Label13 = nullptr;        // "Windungszahl n"
    QScrollBar *ScrollBar4 = nullptr; // readout turns P_n
    QLineEdit *Edit3 = nullptr;       // turns
    QLabel *Label12 = nullptr;        // "Stromstärke I in A"
    QScrollBar *ScrollBar5 = nullptr; // readout current P_I
    QLineEdit *Edit4 = nullptr;       // current in A
    QLabel *Label9 = nullptr;         // "magnet. Flussdichte zwischen den Spulen (x=0) "
    QLineEdit *Edit5 = nullptr;       // flux density in mT
    QLabel *Label8 = nullptr;         // "mT"

    QFrame *Panel4 = nullptr;             // view choice
    QLabel *Label4 = nullptr;             // "Auswahl"
    QRadioButton *RadioButton4 = nullptr; // "Feldlinienverlauf": field-line view
    QRadioButton *RadioButton5 = nullptr; // "Feldstärke": field-strength view

    QFrame *Panel5 = nullptr;             // background, export, info, end
    QLabel *Label10 = nullptr;            // "Hintergrundfarbe"
    QRadioButton *RadioButton6 = nullptr; // "weiss": white background (Image1)
    QRadioButton *RadioButton7 = nullptr; // "schwarz": black background (Image4)
    WordWrapButton *Button7 = nullptr;    // "Graphik in die Zwischenablage"
    QPushButton *Button6 = nullptr;       // "Info": shows the information page
    QPushButton *Button2 = nullptr;       // "Ende"

    QFrame *Panel6 = nullptr;         // distance strip
    QScrollBar *ScrollBar1 = nullptr; // coil distance P_d
    QPushButton *Button3 = nullptr;   // "Abstand = Radius"
    QLabel *Label1 = nullptr;         // "Abstand der Spulen:  "
    QLabel *Label2 = nullptr;         // distance in radii, e.g. " 1,00 "
    QLabel *Label3 = nullptr;         // "mal Radius"

    QFrame *Panel7 = nullptr;       // information page over area and strip
    QLabel *Image5 = nullptr;       // the information picture
    QPushButton *Button8 = nullptr; // "Information schließen"
    QFrame *Panel8 = nullptr;       // empty cover of the right column
};

} // namespace koax
