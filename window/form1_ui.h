// SPDX-License-Identifier: MIT
#pragma once

// The layout of the main window Form1, written as uic writes a form: every
// control with its designer name (also its objectName), position, size,
// colours, font, text and start state, the tab order and the names a screen
// reader announces. The drawing works in fixed pixels, so nothing is laid out
// at run time; the window only shows what is placed here.
//
// It is code rather than a Designer form because a .ui file cannot hold the
// layout exactly: pixel font sizes, the system's own palette on the push
// buttons and sliders, labels that fit their box to their text, and the custom
// widgets' constructors (the drawing surface needs its area, the sliders their
// orientation, the wrapping button its caption).

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QString;
class QWidget;

namespace koax {

class DrawingArea;
class PaintBox;
class PictureBox;
class WordWrapButton;

class Form1Ui
{
public:
    // Builds the controls on Form1; PaintBox1 shows area.
    void setupUi(QWidget *Form1, const DrawingArea *area);

    // A label that does not wrap fits its box to its text: Label2's mid-grey
    // box always just holds the distance it shows.
    static void SetLabelText(QLabel *label, const QString &text);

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
    PictureBox *Image5 = nullptr;   // the information picture
    QPushButton *Button8 = nullptr; // "Information schließen"
    QFrame *Panel8 = nullptr;       // empty cover of the right column

private:
    void setupTabOrder();
    void setupAccessibleNames(QWidget *Form1);
};

} // namespace koax
