// SPDX-License-Identifier: MIT
#include "window/form1_ui.h"

#include "window/form_style.h"

#include "field/pixel_scale.h"
#include "field/slider_ranges.h"
#include "window/paint_box.h"
#include "window/picture_box.h"
#include "window/scroll_bar.h"
#include "window/window_coordinates.h"
#include "window/word_wrap_button.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <vector>

namespace koax {

namespace {

// The client area of the window as designed (outer size 1111 x 1114 less the
// frame); the window opens maximized, so this counts only when it is restored.
constexpr int ClientWidth = 1095;
constexpr int ClientHeight = 1076;

// The note of the field-line panel, one text with its runs of spaces.
QString NoteText()
{
    //: The runs of spaces are part of the text: in the word-wrapped label they
    //: push "Die Startpunkte" and "Die Graustufen" onto new lines.
    return QCoreApplication::translate(
        "Form1", "Hinweis:                                    "
                 "Die Startpunkte der Feldlinien liegen  "
                 "in der Mitte zwischen den beiden Spulen und sind äquidistant angeordnet."
                 "            "
                 "Die Graustufen geben die Stärke des Magnetfeldes an.");
}

} // namespace

// Creates every control as a child of Form1 or of one of its panels, so Qt deletes them together
// with Form1. Creation order is stacking order: Panel7 and Panel8, made last and never hidden
// here, cover the other panels at the start. No signals are connected, so the start values set
// here trigger nothing in this class. A second call would lay a second set of controls over the
// first and point the members at the new ones.
void Form1Ui::setupUi(QWidget *Form1, const DrawingArea *area)
{
    Form1->setObjectName(QStringLiteral("Form1"));
    Form1->setWindowTitle(QCoreApplication::translate("Form1", "Koaxring"));
    // The 32-pixel icon, with larger renderings of the same design for window
    // decorations and task switchers on dense screens.
    QIcon icon;
    for (int size : {32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/assets/koaxring-%1.png").arg(size), QSize(size, size));
    Form1->setWindowIcon(icon);
    QPalette palette = Form1->palette();
    palette.setColor(QPalette::Window, Dark);
    // Labels, radio buttons and the check box inherit this white through the panels, because
    // SetBackground sets just the Window role on a panel and leaves the others to the parent.
    // Buttons and sliders opt out through SystemPalette, which sets every role.
    palette.setColor(QPalette::WindowText, Qt::white);
    Form1->setPalette(palette);
    Form1->setAutoFillBackground(true);
    // Controls without a font of their own inherit this one, so changing it also changes the text
    // widths that SetLabelText measures at the end.
    Form1->setFont(UiFont(13, true));
    Form1->resize(ClientWidth, ClientHeight);

    const QFont regular13 = UiFont(13, false);

    // The drawing area: Image4 (black background), Image1 (white background),
    // the surface PaintBox1 and the coil pictures Image2 and Image3 are all
    // layers of one retained image, which PaintBox1 shows at (8, 8).
    PaintBox1 = new PaintBox(area, Form1);
    // Object names also serve as lookup keys: HelpSectionOf compares them with its table, so a
    // name changed here alone sends F1 to an ancestor's section or to the contents.
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setGeometry(AreaLeft, AreaTop, AreaSize, AreaSize);

    // Panels stack in this order, each above the ones before it.
    Panel1 = MakePanel(Form1, "Panel1", {560, 8, 49, 600}, Mid);
    ScrollBar2 = MakeSlider(Panel1, "ScrollBar2", Qt::Vertical, {19, 176, 13, 249}, ProbeSlider);
    Button5 =
        MakeButton(Panel1, "Button5", QCoreApplication::translate("Form1", "0"), {18, 432, 17, 25});
    Edit1 = MakeEdit(Panel1, "Edit1", {5, 152, 42, 19}, UiFont(11, true), Mid, Qt::white);
    // Nothing in setupUi derives this text from ScrollBar2's start value; the two are set
    // independently. The decimal comma is fixed, as the string does not go through translate.
    Edit1->setText(QStringLiteral("0,00 R"));
    // An explicit hide holds when Form1 is shown, whereas children left alone appear together with
    // it.
    Panel1->hide();

    Panel2 = MakePanel(Form1, "Panel2", {616, 128, 209, 281}, PanelGrey);
    Label5 = MakeLabel(Panel2, "Label5", QCoreApplication::translate("Form1", "Feldlinienbild"),
                       {56, 8, 95, 16});
    Button1 = MakeButton(Panel2, "Button1", QCoreApplication::translate("Form1", "Zeichnen"),
                         {40, 40, 129, 25});
    // Ends at y = 80 + 17 = 97, above the note's top edge at 128, so it stays in reach while
    // Panel9 covers the rows from CheckBox1 down.
    Button4 = MakeButton(Panel2, "Button4", QCoreApplication::translate("Form1", "Hinweis"),
                         {40, 80, 129, 17});
    Button4->setFont(regular13);
    CheckBox1 = MakeChoice<QCheckBox>(
        Panel2, "CheckBox1", QCoreApplication::translate("Form1", "Graustufen"), {40, 128, 97, 17});
    Label6 =
        MakeLabel(Panel2, "Label6", QCoreApplication::translate("Form1", "Dichte der Feldlinien:"),
                  {24, 168, 148, 16});
    RadioButton1 = MakeChoice<QRadioButton>(
        Panel2, "RadioButton1", QCoreApplication::translate("Form1", "niedrig"), {40, 192, 81, 17});
    // Radio buttons with the same parent exclude each other in Qt, so these three form a group
    // without a QButtonGroup. The pairs in Panel4 and Panel5 work the same way; moving a button to
    // another panel would take it out of its group.
    RadioButton2 = MakeChoice<QRadioButton>(Panel2, "RadioButton2",
                                            QCoreApplication::translate("Form1", "mittel"),
                                            {40, 216, 65, 17}, true);
    RadioButton3 = MakeChoice<QRadioButton>(
        Panel2, "RadioButton3", QCoreApplication::translate("Form1", "hoch"), {40, 240, 57, 17});
    // The note lies above the check box, Label6 and the density buttons.
    Panel9 = MakePanel(Panel2, "Panel9", {8, 128, 193, 145}, Dark);
    // Starts at y = 25, just where Button9 ends. The 175-pixel width and the font decide where the
    // runs of spaces in NoteText break, so changing either can shift the lines.
    Label14 = MakeLabel(Panel9, "Label14", NoteText(), {8, 25, 175, 112}, true);
    Label14->setFont(regular13);
    Button9 =
        MakeButton(Panel9, "Button9", QCoreApplication::translate("Form1", "X"), {168, 0, 27, 25});
    // The note has its own hidden state, apart from Panel2's: showing Panel2 again does not open
    // it, and a note left open returns with its panel.
    Panel9->hide();

    // Occupies the same rectangle as Panel2. If both were visible, Panel3 would cover Panel2
    // because it is created later, so switching views means hiding one and showing the other.
    Panel3 = MakePanel(Form1, "Panel3", {616, 128, 209, 281}, PanelGrey);
    Label7 = MakeLabel(Panel3, "Label7", QCoreApplication::translate("Form1", "Koaxring"),
                       {40, 8, 115, 16});
    Label11 = MakeLabel(Panel3, "Label11", QCoreApplication::translate("Form1", "Radius R in cm"),
                        {16, 46, 90, 16});
    Label11->setFont(regular13);
    ScrollBar3 = MakeSlider(Panel3, "ScrollBar3", Qt::Horizontal, {16, 64, 121, 12}, RadiusSlider);
    // Starts empty: setupUi gives Edit2 to Edit5 no text, unlike Edit1 and Label2.
    Edit2 = MakeEdit(Panel3, "Edit2", {160, 56, 40, 22}, regular13);
    Label13 = MakeLabel(Panel3, "Label13", QCoreApplication::translate("Form1", "Windungszahl n"),
                        {16, 94, 94, 16});
    Label13->setFont(regular13);
    ScrollBar4 = MakeSlider(Panel3, "ScrollBar4", Qt::Horizontal, {16, 112, 121, 12}, TurnsSlider);
    Edit3 = MakeEdit(Panel3, "Edit3", {160, 104, 40, 22}, regular13);
    Label12 =
        MakeLabel(Panel3, "Label12", QCoreApplication::translate("Form1", "Stromstärke I in A"),
                  {16, 142, 103, 16});
    Label12->setFont(regular13);
    ScrollBar5 =
        MakeSlider(Panel3, "ScrollBar5", Qt::Horizontal, {16, 160, 121, 12}, CurrentSlider);
    Edit4 = MakeEdit(Panel3, "Edit4", {160, 152, 40, 22}, regular13);
    // Wraps inside its fixed box, 32 pixels high where the one-line labels have 16. It must stay
    // out of the fitting loop below, which would stretch it to the width of the whole sentence.
    Label9 = MakeLabel(
        Panel3, "Label9",
        QCoreApplication::translate("Form1", "magnet. Flussdichte zwischen den Spulen (x=0) "),
        {16, 200, 182, 32}, true);
    Edit5 = MakeEdit(Panel3, "Edit5", {32, 240, 57, 22}, UiFont(13, true));
    Label8 =
        MakeLabel(Panel3, "Label8", QCoreApplication::translate("Form1", "mT"), {96, 246, 23, 16});
    // With Panel1 and Panel3 hidden and Panel2 left visible, the panels agree with RadioButton4,
    // which starts checked. A different start choice has to change these hides as well.
    Panel3->hide();

    Panel4 = MakePanel(Form1, "Panel4", {616, 8, 209, 113}, PanelGrey);
    Label4 = MakeLabel(Panel4, "Label4", QCoreApplication::translate("Form1", "Auswahl"),
                       {16, 8, 58, 16});
    RadioButton4 = MakeChoice<QRadioButton>(
        Panel4, "RadioButton4", QCoreApplication::translate("Form1", "Feldlinienverlauf"),
        {24, 40, 153, 17}, true);
    RadioButton5 = MakeChoice<QRadioButton>(Panel4, "RadioButton5",
                                            QCoreApplication::translate("Form1", "Feldstärke"),
                                            {24, 72, 113, 17});

    Panel5 = MakePanel(Form1, "Panel5", {616, 416, 209, 273}, PanelGrey);
    Label10 = MakeLabel(Panel5, "Label10", QCoreApplication::translate("Form1", "Hintergrundfarbe"),
                        {40, 16, 117, 16});
    RadioButton6 = MakeChoice<QRadioButton>(Panel5, "RadioButton6",
                                            QCoreApplication::translate("Form1", "weiss"),
                                            {40, 40, 113, 17}, true);
    RadioButton7 = MakeChoice<QRadioButton>(
        Panel5, "RadioButton7", QCoreApplication::translate("Form1", "schwarz"), {40, 64, 113, 17});
    // The template argument swaps the button class while name, palette and geometry are set as for
    // the others. Any class used this way needs a constructor taking caption and parent.
    Button7 = MakeButton<WordWrapButton>(
        Panel5, "Button7", QCoreApplication::translate("Form1", "Graphik in die Zwischenablage"),
        {40, 120, 129, 41});
    Button6 = MakeButton(Panel5, "Button6", QCoreApplication::translate("Form1", "Info"),
                         {40, 184, 129, 25});
    Button2 = MakeButton(Panel5, "Button2", QCoreApplication::translate("Form1", "Ende"),
                         {40, 232, 129, 25});

    Panel6 = MakePanel(Form1, "Panel6", {8, 616, 601, 73}, PanelGrey);
    ScrollBar1 =
        MakeSlider(Panel6, "ScrollBar1", Qt::Horizontal, {160, 16, 265, 12}, DistanceSlider);
    Button3 =
        MakeButton(Panel6, "Button3", QCoreApplication::translate("Form1", "Abstand = Radius"),
                   {432, 13, 121, 21});
    Button3->setFont(UiFont(11, true));
    // The fitting loop replaces the width given here but not the position. Label2 begins at x =
    // 310, so a translated caption wider than 310 - 160 = 150 pixels would run underneath it.
    Label1 =
        MakeLabel(Panel6, "Label1", QCoreApplication::translate("Form1", "Abstand der Spulen:  "),
                  {160, 41, 149, 16});
    Label2 = MakeLabel(Panel6, "Label2", QStringLiteral("1,00"), {310, 41, 29, 16});
    // Replaces the label's palette with one that sets just the background, so the text keeps the
    // inherited white.
    SetBackground(Label2, Mid);
    Label3 = MakeLabel(Panel6, "Label3", QCoreApplication::translate("Form1", "mal Radius"),
                       {352, 41, 79, 16});

    // The information page covers the area, the strip and the right column.
    Panel7 = MakePanel(Form1, "Panel7", {8, 8, 601, 681}, Mid);
    Image5 = new PictureBox(Panel7);
    Image5->setObjectName(QStringLiteral("Image5"));
    Image5->setGeometry(10, 32, 583, 585);
    Button8 =
        MakeButton(Panel7, "Button8", QCoreApplication::translate("Form1", "Information schließen"),
                   {200, 636, 209, 25});
    // Spans y = 8 to 8 + 681 = 689, from the top of Panel4 to the bottom of Panel5 (416 + 273 =
    // 689). Panel7 likewise ends level with Panel6 (616 + 73). Moving an outer panel means
    // adjusting its cover too.
    Panel8 = MakePanel(Form1, "Panel8", {616, 8, 209, 681}, Mid);

    // Labels that do not wrap fit their box to their text.
    for (QLabel *label : {Label5, Label6, Label7, Label11, Label13, Label12, Label8, Label4,
                          Label10, Label1, Label2, Label3})
        SetLabelText(label, label->text());

    // Both calls need all the controls in place: the first uses the member pointers, the second
    // searches Form1 for its buttons.
    setupTabOrder();
    setupAccessibleNames(Form1);
}

// Links the focusable controls into one chain across all panels. Hidden controls can stay in it,
// since Tab passes over them.
void Form1Ui::setupTabOrder()
{
    // Panel by panel in their tab order, inside each panel the controls' own.
    const std::vector<QWidget *> chain = {
        ScrollBar2,   Button5,      Edit1,                                           // Panel1
        Button1,      RadioButton1, RadioButton2, RadioButton3, CheckBox1,           // Panel2
        Button4,      Button9,                                                       //  (Panel9)
        ScrollBar3,   ScrollBar4,   ScrollBar5,   Edit2,        Edit3,        Edit4, // Panel3
        Edit5,                                                                       //
        RadioButton4, RadioButton5,                                                  // Panel4
        Button2,      Button6,      Button7,      RadioButton6, RadioButton7,        // Panel5
        ScrollBar1,   Button3,                                                       // Panel6
        Button8,                                                                     // Panel7
    };
    // Each call places one widget directly after its predecessor, so the pairs must run from front
    // to back: ScrollBar2 to Button5, then Button5 to Edit1, and so on.
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    // The information page opens over everything: its close button, the one
    // control in sight, takes the focus when the window becomes active.
    Button8->setFocus();
}

// What a screen reader announces: a button, a choice or the check box by its
// caption, a slider by what it sets, a read-only field by what it shows.
void Form1Ui::setupAccessibleNames(QWidget *Form1)
{
    // The search is recursive and goes by base class, so it finds push buttons, radio buttons and
    // the check box, even Button9 inside the nested Panel9. The caption is copied once: a later
    // setText leaves the accessible name as it was.
    for (QAbstractButton *button : Form1->findChildren<QAbstractButton *>())
        button->setAccessibleName(button->text());
    // The bare captions "0" and "X" say little when read aloud, so these two buttons also get a
    // description of their effect.
    Button5->setAccessibleDescription(
        QCoreApplication::translate("Form1", "Messlinie zurück auf die Achse"));
    Button9->setAccessibleDescription(QCoreApplication::translate("Form1", "Hinweis schließen"));

    ScrollBar1->setAccessibleName(
        QCoreApplication::translate("Form1", "Abstand der Spulen einstellen"));
    ScrollBar2->setAccessibleName(QCoreApplication::translate("Form1", "Messlinie verschieben"));
    ScrollBar3->setAccessibleName(QCoreApplication::translate("Form1", "Radius R einstellen"));
    ScrollBar4->setAccessibleName(
        QCoreApplication::translate("Form1", "Windungszahl n einstellen"));
    ScrollBar5->setAccessibleName(QCoreApplication::translate("Form1", "Stromstärke I einstellen"));

    // The names tell what the value is; the field's own text supplies the number.
    Edit1->setAccessibleName(
        QCoreApplication::translate("Form1", "Abstand der Messlinie von der Achse"));
    Edit2->setAccessibleName(QCoreApplication::translate("Form1", "Radius R in cm"));
    Edit3->setAccessibleName(QCoreApplication::translate("Form1", "Windungszahl n"));
    Edit4->setAccessibleName(QCoreApplication::translate("Form1", "Stromstärke I in A"));
    // Carries the unit, which on screen stands in the separate Label8, and writes out the word
    // that Label9 abbreviates.
    Edit5->setAccessibleName(QCoreApplication::translate(
        "Form1", "Magnetische Flussdichte zwischen den Spulen (x=0) in mT"));

    PaintBox1->setAccessibleName(QCoreApplication::translate("Form1", "Zeichenfläche"));
    // A fixed text that names both views, so it need not change when the view does.
    PaintBox1->setAccessibleDescription(
        QCoreApplication::translate("Form1", "Feldlinienbild oder Feldstärke längs der Messlinie"));
    Image5->setAccessibleName(QCoreApplication::translate("Form1", "Informationsbild"));
    Image5->setAccessibleDescription(QCoreApplication::translate(
        "Form1", "Zwei gleichsinnig vom Strom I durchflossene Kreisspulen mit dem Radius R "
                 "im Abstand R; ihre Mittelpunkte P und Q liegen auf der gemeinsamen Achse."));
}

// Uses no Form1Ui state, so it can refit a label whenever its text changes. It is meant for labels
// that do not wrap and hold a single line.
void Form1Ui::SetLabelText(QLabel *label, const QString &text)
{
    label->setText(text);
    // Measures with the label's current font, so the font has to be set first, as it is for
    // Label11 to Label13 before the fitting loop. The height is kept, and an empty text gives
    // width 0.
    label->resize(label->fontMetrics().horizontalAdvance(text), label->height());
}

} // namespace koax
