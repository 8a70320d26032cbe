// SPDX-License-Identifier: MIT
#include "window/tform1.h"

#include "field/coil_pair.h"
#include "pictures/field_strength_view.h"
#include "window/drawing_hand_over.h"
#include "window/jpeg_decoder.h"
#include "window/paint_box.h"
#include "window/scroll_bar.h"
#include "window/word_wrap_button.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>

#include <cstdio>
#include <vector>

namespace koax {

namespace {

// The three greys of the layout.
const QColor Dark(78, 78, 78);      // client area, note panel
const QColor Mid(115, 115, 115);    // probe panel, information page, distance box
const QColor PanelGrey(64, 64, 64); // the control panels

// The client area of the window as designed (outer size 1111 x 1114 less the
// frame); the window opens maximized, so this counts only when it is restored.
constexpr int ClientWidth = 1095;
constexpr int ClientHeight = 1076;

// The layout was drawn for "MS Sans Serif" at 13 and 11 pixels. Liberation Sans
// is installed everywhere the program is built (fonts-liberation) and has
// Arial's metrics; one pixel smaller than designed, every caption fits its
// control, including the two-line "magnet. Flussdichte zwischen den Spulen".
QFont UiFont(int designedPixels, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(designedPixels - 1);
    font.setBold(bold);
    return font;
}

// The system's own palette, every role set, for the controls whose looks are
// the system's: the window's white text must not reach a scroll bar's arrows.
QPalette SystemPalette()
{
    const QPalette system = QGuiApplication::palette();
    QPalette palette;
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            palette.setBrush(g, r, system.brush(g, r));
        }
    return palette;
}

void SetBackground(QWidget *widget, const QColor &color)
{
    QPalette palette;
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// A panel: a raised bevel one pixel wide, no caption.
QFrame *MakePanel(QWidget *parent, const char *name, const QRect &geometry, const QColor &color)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setGeometry(geometry);
    SetBackground(panel, color);
    return panel;
}

// A label: opaque in its parent's colour, text at the top left. Labels that do
// not wrap size themselves to their text (see SetLabelText); wrapping ones keep
// their box and break between words.
QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, const QRect &geometry,
                  bool wordWrap = false)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAutoFillBackground(true);
    label->setWordWrap(wordWrap);
    label->setGeometry(geometry);
    label->setText(text);
    return label;
}

// A system push button: only its caption and its font's size and weight are
// ours; face and text colours stay the system's.
template <class Button = QPushButton>
Button *MakeButton(QWidget *parent, const char *name, const QString &caption, const QRect &geometry)
{
    auto *button = new Button(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    button->setPalette(SystemPalette());
    return button;
}

QScrollBar *MakeSlider(QWidget *parent, const char *name, Qt::Orientation orientation,
                       const QRect &geometry, SliderRange range)
{
    auto *slider = new ScrollBar(orientation, parent);
    slider->setObjectName(QLatin1String(name));
    slider->setGeometry(geometry);
    slider->setRange(range.minimum, range.maximum);
    slider->setValue(range.start);
    slider->setPalette(SystemPalette());
    return slider;
}

// A read-only text field: flat, one thin border.
QLineEdit *MakeEdit(QWidget *parent, const char *name, const QRect &geometry, const QFont &font,
                    const QColor &background = Qt::white, const QColor &text = Qt::black)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(geometry);
    edit->setReadOnly(true);
    edit->setFont(font);
    edit->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid black; padding: 0px 1px; "
                                       "background: %1; color: %2; }")
                            .arg(background.name(), text.name()));
    return edit;
}

template <class Box>
Box *MakeChoice(QWidget *parent, const char *name, const QString &caption, const QRect &geometry,
                bool checked = false)
{
    auto *box = new Box(caption, parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    box->setChecked(checked);
    return box;
}

// The note of the field-line panel. The space runs are part of the text: in the
// word-wrapped label they push "Die Startpunkte" and "Die Graustufen" onto new
// lines.
QString NoteText()
{
    return QStringLiteral("Hinweis:") + QString(36, QLatin1Char(' ')) +
           QStringLiteral("Die Startpunkte der Feldlinien liegen") + QString(2, QLatin1Char(' ')) +
           QStringLiteral("in der Mitte zwischen den beiden Spulen und sind äquidistant "
                          "angeordnet.") +
           QString(12, QLatin1Char(' ')) +
           QStringLiteral("Die Graustufen geben die Stärke des Magentfeldes an.");
}

} // namespace

TForm1::TForm1(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Koaxring"));
    // The 32-pixel icon, with larger renderings of the same design for window
    // decorations and task switchers on dense screens.
    QIcon icon;
    for (int size : {32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/assets/koaxring-%1.png").arg(size), QSize(size, size));
    setWindowIcon(icon);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Dark);
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(UiFont(13, true));
    resize(ClientWidth, ClientHeight);

    CreateControls();
    SetTabOrder();
    SetAccessibleNames();
    ConnectHandlers();
    ReadDecimalSeparator();
    FormCreate();

    QFile picture(QStringLiteral(":/assets/information.jpg"));
    QByteArray jpeg;
    if (picture.open(QIODevice::ReadOnly))
        jpeg = picture.readAll();
    ShowInformationPicture(jpeg);
}

void TForm1::CreateControls()
{
    const QFont regular13 = UiFont(13, false);

    // The drawing area: Image4 (black background), Image1 (white background),
    // the surface PaintBox1 and the coil pictures Image2 and Image3 are all
    // layers of one retained image, which PaintBox1 shows at (8, 8).
    PaintBox1 = new PaintBox(&m_area, this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setGeometry(AreaLeft, AreaTop, AreaSize, AreaSize);

    // Panels stack in this order, each above the ones before it.
    Panel1 = MakePanel(this, "Panel1", {560, 8, 49, 600}, Mid);
    ScrollBar2 = MakeSlider(Panel1, "ScrollBar2", Qt::Vertical, {19, 176, 13, 249}, ProbeSlider);
    Button5 = MakeButton(Panel1, "Button5", QStringLiteral("0"), {18, 432, 17, 25});
    Edit1 = MakeEdit(Panel1, "Edit1", {5, 152, 42, 19}, UiFont(11, true), Mid, Qt::white);
    Edit1->setText(QStringLiteral("0,00 R"));
    Panel1->hide();

    Panel2 = MakePanel(this, "Panel2", {616, 128, 209, 281}, PanelGrey);
    Label5 = MakeLabel(Panel2, "Label5", QStringLiteral("Feldlinienbild"), {56, 8, 95, 16});
    Button1 = MakeButton(Panel2, "Button1", QStringLiteral("Zeichnen"), {40, 40, 129, 25});
    Button4 = MakeButton(Panel2, "Button4", QStringLiteral("Hinweis"), {40, 80, 129, 17});
    Button4->setFont(regular13);
    CheckBox1 =
        MakeChoice<QCheckBox>(Panel2, "CheckBox1", QStringLiteral("Graustufen"), {40, 128, 97, 17});
    Label6 =
        MakeLabel(Panel2, "Label6", QStringLiteral("Dichte der Feldlinien:"), {24, 168, 148, 16});
    RadioButton1 = MakeChoice<QRadioButton>(Panel2, "RadioButton1", QStringLiteral("niedrig"),
                                            {40, 192, 81, 17});
    RadioButton2 = MakeChoice<QRadioButton>(Panel2, "RadioButton2", QStringLiteral("mittel"),
                                            {40, 216, 65, 17}, true);
    RadioButton3 =
        MakeChoice<QRadioButton>(Panel2, "RadioButton3", QStringLiteral("hoch"), {40, 240, 57, 17});
    // The note lies above the check box, Label6 and the density buttons.
    Panel9 = MakePanel(Panel2, "Panel9", {8, 128, 193, 145}, Dark);
    Label14 = MakeLabel(Panel9, "Label14", NoteText(), {8, 25, 175, 112}, true);
    Label14->setFont(regular13);
    Button9 = MakeButton(Panel9, "Button9", QStringLiteral("X"), {168, 0, 27, 25});
    Panel9->hide();

    Panel3 = MakePanel(this, "Panel3", {616, 128, 209, 281}, PanelGrey);
    Label7 = MakeLabel(Panel3, "Label7", QStringLiteral("Koaxring"), {40, 8, 115, 16});
    Label11 = MakeLabel(Panel3, "Label11", QStringLiteral("Radius R in cm"), {16, 46, 90, 16});
    Label11->setFont(regular13);
    ScrollBar3 = MakeSlider(Panel3, "ScrollBar3", Qt::Horizontal, {16, 64, 121, 12}, RadiusSlider);
    Edit2 = MakeEdit(Panel3, "Edit2", {160, 56, 40, 22}, regular13);
    Label13 = MakeLabel(Panel3, "Label13", QStringLiteral("Windungszahl n"), {16, 94, 94, 16});
    Label13->setFont(regular13);
    ScrollBar4 = MakeSlider(Panel3, "ScrollBar4", Qt::Horizontal, {16, 112, 121, 12}, TurnsSlider);
    Edit3 = MakeEdit(Panel3, "Edit3", {160, 104, 40, 22}, regular13);
    Label12 =
        MakeLabel(Panel3, "Label12", QStringLiteral("Stromstärke I in A"), {16, 142, 103, 16});
    Label12->setFont(regular13);
    ScrollBar5 =
        MakeSlider(Panel3, "ScrollBar5", Qt::Horizontal, {16, 160, 121, 12}, CurrentSlider);
    Edit4 = MakeEdit(Panel3, "Edit4", {160, 152, 40, 22}, regular13);
    Label9 = MakeLabel(Panel3, "Label9",
                       QStringLiteral("magnet. Flussdichte zwischen den Spulen (x=0) "),
                       {16, 200, 182, 32}, true);
    Edit5 = MakeEdit(Panel3, "Edit5", {32, 240, 57, 22}, UiFont(13, true));
    Label8 = MakeLabel(Panel3, "Label8", QStringLiteral("mT"), {96, 246, 23, 16});
    Panel3->hide();

    Panel4 = MakePanel(this, "Panel4", {616, 8, 209, 113}, PanelGrey);
    Label4 = MakeLabel(Panel4, "Label4", QStringLiteral("Auswahl"), {16, 8, 58, 16});
    RadioButton4 = MakeChoice<QRadioButton>(
        Panel4, "RadioButton4", QStringLiteral("Feldlinienverlauf"), {24, 40, 153, 17}, true);
    RadioButton5 = MakeChoice<QRadioButton>(Panel4, "RadioButton5", QStringLiteral("Feldstärke"),
                                            {24, 72, 113, 17});

    Panel5 = MakePanel(this, "Panel5", {616, 416, 209, 273}, PanelGrey);
    Label10 = MakeLabel(Panel5, "Label10", QStringLiteral("Hintergrundfarbe"), {40, 16, 117, 16});
    RadioButton6 = MakeChoice<QRadioButton>(Panel5, "RadioButton6", QStringLiteral("weiss"),
                                            {40, 40, 113, 17}, true);
    RadioButton7 = MakeChoice<QRadioButton>(Panel5, "RadioButton7", QStringLiteral("schwarz"),
                                            {40, 64, 113, 17});
    Button7 = MakeButton<WordWrapButton>(
        Panel5, "Button7", QStringLiteral("Graphik in die Zwischenablage"), {40, 120, 129, 41});
    Button6 = MakeButton(Panel5, "Button6", QStringLiteral("Info"), {40, 184, 129, 25});
    Button2 = MakeButton(Panel5, "Button2", QStringLiteral("Ende"), {40, 232, 129, 25});

    Panel6 = MakePanel(this, "Panel6", {8, 616, 601, 73}, PanelGrey);
    ScrollBar1 =
        MakeSlider(Panel6, "ScrollBar1", Qt::Horizontal, {160, 16, 265, 12}, DistanceSlider);
    Button3 = MakeButton(Panel6, "Button3", QStringLiteral("Abstand = Radius"), {432, 13, 121, 21});
    Button3->setFont(UiFont(11, true));
    Label1 =
        MakeLabel(Panel6, "Label1", QStringLiteral("Abstand der Spulen:  "), {160, 41, 149, 16});
    Label2 = MakeLabel(Panel6, "Label2", QStringLiteral("1,00"), {310, 41, 29, 16});
    SetBackground(Label2, Mid);
    Label3 = MakeLabel(Panel6, "Label3", QStringLiteral("mal Radius"), {352, 41, 79, 16});

    // The information page covers the area, the strip and the right column.
    Panel7 = MakePanel(this, "Panel7", {8, 8, 601, 681}, Mid);
    Image5 = new QLabel(Panel7);
    Image5->setObjectName(QStringLiteral("Image5"));
    Image5->setGeometry(10, 32, 583, 585);
    Image5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image5->installEventFilter(this);
    Button8 =
        MakeButton(Panel7, "Button8", QStringLiteral("Information schließen"), {200, 636, 209, 25});
    Panel8 = MakePanel(this, "Panel8", {616, 8, 209, 681}, Mid);

    // Labels that do not wrap fit their box to their text.
    for (QLabel *label : {Label5, Label6, Label7, Label11, Label13, Label12, Label8, Label4,
                          Label10, Label1, Label2, Label3})
        SetLabelText(label, label->text());
}

void TForm1::SetTabOrder()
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
    for (std::size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    // The information page opens over everything: its close button, the one
    // control in sight, takes the focus when the window becomes active.
    Button8->setFocus();
}

// What a screen reader announces: a button, a choice or the check box by its
// caption, a slider by what it sets, a read-only field by what it shows.
void TForm1::SetAccessibleNames()
{
    for (QAbstractButton *button : findChildren<QAbstractButton *>())
        button->setAccessibleName(button->text());
    Button5->setAccessibleDescription(QStringLiteral("Messlinie zurück auf die Achse"));
    Button9->setAccessibleDescription(QStringLiteral("Hinweis schließen"));

    ScrollBar1->setAccessibleName(QStringLiteral("Abstand der Spulen einstellen"));
    ScrollBar2->setAccessibleName(QStringLiteral("Messlinie verschieben"));
    ScrollBar3->setAccessibleName(QStringLiteral("Radius R einstellen"));
    ScrollBar4->setAccessibleName(QStringLiteral("Windungszahl n einstellen"));
    ScrollBar5->setAccessibleName(QStringLiteral("Stromstärke I einstellen"));

    Edit1->setAccessibleName(QStringLiteral("Abstand der Messlinie von der Achse"));
    Edit2->setAccessibleName(QStringLiteral("Radius R in cm"));
    Edit3->setAccessibleName(QStringLiteral("Windungszahl n"));
    Edit4->setAccessibleName(QStringLiteral("Stromstärke I in A"));
    Edit5->setAccessibleName(
        QStringLiteral("Magnetische Flussdichte zwischen den Spulen (x=0) in mT"));

    PaintBox1->setAccessibleName(QStringLiteral("Zeichenfläche"));
    PaintBox1->setAccessibleDescription(
        QStringLiteral("Feldlinienbild oder Feldstärke längs der Messlinie"));
    Image5->setAccessibleName(QStringLiteral("Informationsbild"));
    Image5->setAccessibleDescription(QStringLiteral(
        "Zwei gleichsinnig vom Strom I durchflossene Kreisspulen mit dem Radius R "
        "im Abstand R; ihre Mittelpunkte P und Q liegen auf der gemeinsamen Achse."));
}

void TForm1::ConnectHandlers()
{
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &TForm1::Button8Click);
    connect(Button9, &QPushButton::clicked, this, &TForm1::Button9Click);

    // valueChanged fires on every change of the position, by the user (also
    // while the thumb is dragged) or by the program, and never when a position
    // is set to the one it already has.
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm1::ScrollBar1Change);
    connect(ScrollBar2, &QScrollBar::valueChanged, this, &TForm1::ScrollBar2Change);
    connect(ScrollBar3, &QScrollBar::valueChanged, this, &TForm1::ScrollBar3Change);
    connect(ScrollBar4, &QScrollBar::valueChanged, this, &TForm1::ScrollBar4Change);
    connect(ScrollBar5, &QScrollBar::valueChanged, this, &TForm1::ScrollBar5Change);

    // A radio button's handler runs when it becomes checked, by a click or by
    // the program; clicking the checked one changes nothing and runs nothing.
    const auto whenChecked = [this](QRadioButton *button, void (TForm1::*handler)()) {
        connect(button, &QRadioButton::toggled, this, [this, handler](bool checked) {
            if (checked)
                (this->*handler)();
        });
    };
    whenChecked(RadioButton1, &TForm1::RadioButton1Click);
    whenChecked(RadioButton2, &TForm1::RadioButton2Click);
    whenChecked(RadioButton3, &TForm1::RadioButton3Click);
    whenChecked(RadioButton4, &TForm1::RadioButton4Click);
    whenChecked(RadioButton5, &TForm1::RadioButton5Click);
    whenChecked(RadioButton6, &TForm1::RadioButton6Click);
    whenChecked(RadioButton7, &TForm1::RadioButton7Click);
}

void TForm1::FormCreate()
{
    ExportBitmap = QImage(AreaSize, AreaSize, QImage::Format_RGB32);
    ExportBitmap.fill(Qt::white);
    // The window's own painting is double-buffered already: Qt widgets paint
    // into the window's backing store, which reaches the screen in one piece.
    HalfDistance = koax::HalfDistance(ScrollBar1->value());
    PlaceCoilPictures();
    // The distance label, and the probe label in the locale's separator.
    ShowNumberTexts();
    CurveColor = Black;
    ShowDrawingArea();
}

bool TForm1::ShowInformationPicture(QByteArrayView jpeg)
{
    const JpegDecodeResult decoded = DecodeJpeg(jpeg);
    if (!decoded.ok()) {
        Image5->clear();
        std::fprintf(stderr, "koaxring: the information picture cannot be shown: %s\n",
                     qUtf8Printable(decoded.error));
        return false;
    }
    Image5->setPixmap(QPixmap::fromImage(decoded.image));
    return true;
}

// Image5 shows the information picture 1:1 from its top-left corner. On a
// denser screen QLabel would smooth the picture as it enlarges it; drawn here,
// every picture pixel becomes a sharp square (2 x 2 at 200 %), as the drawing
// area's pixels do.
bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Image5 && event->type() == QEvent::Paint) {
        QPainter painter(Image5);
        painter.drawPixmap(0, 0, Image5->pixmap());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::changeEvent(QEvent *event)
{
    // Qt reports changed regional settings as a locale change.
    if (event->type() == QEvent::LocaleChange) {
        ReadDecimalSeparator();
        ShowNumberTexts();
    }
    QWidget::changeEvent(event);
}

// Enter presses the focused push button, as Space does. (Qt's own push buttons
// answer Enter only as the default button of a dialog; the key comes up here
// unused.) Held down, it presses once.
void TForm1::keyPressEvent(QKeyEvent *event)
{
    auto *button = qobject_cast<QPushButton *>(focusWidget());
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (button && enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Tab and Shift+Tab: along the tab order, but past the controls that a shown
// panel covers (the information page covers all but its own button, the note
// the density choice), which can be neither seen nor clicked; and a group of
// choices is one stop, entered at its checked button (the arrow keys move
// within the group).
bool TForm1::focusNextPrevChild(bool next)
{
    QWidget *from = focusWidget();
    if (!from)
        return QWidget::focusNextPrevChild(next);
    const auto groupOf = [](const QWidget *widget) -> const QWidget * {
        const auto *choice = qobject_cast<const QRadioButton *>(widget);
        return choice && choice->autoExclusive() ? choice->parentWidget() : nullptr;
    };
    const QWidget *fromGroup = groupOf(from);
    for (QWidget *candidate = from;;) {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (candidate == from)
            return true;
        if (!isAncestorOf(candidate) || !(candidate->focusPolicy() & Qt::TabFocus) ||
            !candidate->isVisibleTo(this) || !candidate->isEnabled() || IsCovered(candidate))
            continue;
        if (const QWidget *group = groupOf(candidate)) {
            if (group == fromGroup)
                continue;
            for (auto *member : group->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly))
                if (member->isChecked() && member->isVisibleTo(this) && !IsCovered(member))
                    candidate = member;
        }
        candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // A running drawing ends at its next step; its loop returns and the event
    // loop can then end the program.
    if (m_drawing)
        m_stopDrawing = true;
    QWidget::closeEvent(event);
}

// "Zeichnen": the field lines, traced step by step on this thread. Between
// steps the loop hands over to the event loop often enough that every control
// acts at once, and shows the growing lines at most once per screen frame.
void TForm1::Button1Click()
{
    if (m_drawing) {
        // Inside a running drawing: start it again from its first line with
        // the settings as they are now.
        m_restartDrawing = true;
        return;
    }
    m_drawing = true;
    m_stopDrawing = false;

    const QScreen *shownOn = screen();
    const qreal frameRate = shownOn && shownOn->refreshRate() >= 1 ? shownOn->refreshRate() : 60;
    const auto frameNanoseconds = static_cast<qint64>(1e9 / frameRate);

    do {
        m_restartDrawing = false;
        Panel9->hide();
        HalfDistance = koax::HalfDistance(ScrollBar1->value());
        FieldLineTracer tracer(DensityFor(lineDensity(), ScrollBar1->value()));
        DrawingHandOver handOver(frameNanoseconds, m_handOverEverySteps);
        while (!tracer.finished()) {
            const DrawingHandOver::Due due = handOver.beforeStep();
            if (due.show)
                ShowDrawingArea();
            if (due.handOver) {
                QCoreApplication::processEvents(QEventLoop::AllEvents);
                handOver.handedOver();
                if (m_stopDrawing || m_restartDrawing)
                    break;
            }
            // HalfDistance, "Graustufen" and the background are read afresh at
            // every step, so a change made in the events above acts at once.
            tracer.step(m_area, traceSettings());
        }
    } while (m_restartDrawing && !m_stopDrawing);

    ShowDrawingArea();
    m_drawing = false;
}

void TForm1::Button2Click()
{
    close();
}

void TForm1::Button3Click()
{
    ScrollBar1->setValue(DistanceSlider.start);
}

void TForm1::Button4Click()
{
    Panel9->show();
}

void TForm1::Button5Click()
{
    ScrollBar2->setValue(ProbeSlider.start);
}

void TForm1::Button6Click()
{
    Panel7->show();
    Panel8->show();
    // "Info" itself now lies under the page.
    Button8->setFocus();
}

// "Graphik in die Zwischenablage": the 600 x 600 pixels of the area as they are
// on screen, so the probe panel and the information page are copied where they
// cover the area. The window draws them afresh into the bitmap at one pixel per
// area pixel: on a denser screen it shows the area enlarged (200 % shows each
// pixel as 2 x 2), but the copy stays the area's own 600 x 600 pixels, the same
// as at 96 dpi.
void TForm1::Button7Click()
{
    ExportBitmap.fill(Qt::white);
    render(&ExportBitmap, QPoint(), QRegion(AreaLeft, AreaTop, AreaSize, AreaSize));
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setImage(ExportBitmap);
}

void TForm1::Button8Click()
{
    // The right column's cover goes first: when the page takes its focused
    // button with it, the focus then moves on to the first control in sight
    // ("Zeichnen" in the field-line view), not past the still covered column.
    Panel8->hide();
    Panel7->hide();
}

void TForm1::Button9Click()
{
    Panel9->hide();
}

void TForm1::ScrollBar1Change()
{
    HalfDistance = koax::HalfDistance(ScrollBar1->value());
    PlaceCoilPictures();
    SetLabelText(
        Label2, QString::fromStdString(DistanceLabelText(ScrollBar1->value(), m_decimalSeparator)));
    if (RadioButton5->isChecked()) {
        DrawFieldStrength();
        ShowFluxDensity();
    } else {
        Refresh();
    }
    ShowDrawingArea();
}

void TForm1::ScrollBar2Change()
{
    Edit1->setText(QString::fromStdString(ProbeLabelText(ScrollBar2->value(), m_decimalSeparator)));
    DrawFieldStrength();
    ShowFluxDensity();
}

void TForm1::ScrollBar3Change()
{
    ShowFluxDensity();
}

void TForm1::ScrollBar4Change()
{
    ShowFluxDensity();
}

void TForm1::ScrollBar5Change()
{
    ShowFluxDensity();
}

void TForm1::RadioButton1Click()
{
    Refresh();
}

void TForm1::RadioButton2Click()
{
    Refresh();
}

void TForm1::RadioButton3Click()
{
    Refresh();
}

void TForm1::RadioButton4Click()
{
    Refresh();
    Panel2->show();
    Panel3->hide();
    Panel1->hide();
}

void TForm1::RadioButton5Click()
{
    Refresh();
    Panel3->show();
    Panel2->hide();
    Panel1->show();
    ShowFluxDensity();
    Refresh();
    DrawAxes();
    DrawFieldStrength();
}

void TForm1::RadioButton6Click()
{
    m_area.setBackground(Background::White);
    CurveColor = Black;
    if (RadioButton5->isChecked())
        DrawFieldStrength();
    ShowDrawingArea();
}

void TForm1::RadioButton7Click()
{
    m_area.setBackground(Background::Black);
    CurveColor = White;
    if (RadioButton5->isChecked())
        DrawFieldStrength();
    ShowDrawingArea();
}

void TForm1::ShowFluxDensity()
{
    const ReadoutTexts texts = koax::ShowFluxDensity(sliderPositions(), m_decimalSeparator);
    Edit2->setText(QString::fromStdString(texts.radius));
    Edit3->setText(QString::fromStdString(texts.turns));
    Edit4->setText(QString::fromStdString(texts.current));
    Edit5->setText(QString::fromStdString(texts.fluxDensity));
}

void TForm1::DrawAxes()
{
    HalfDistance = koax::DrawAxes(m_area, ScrollBar1->value(), ScrollBar2->value());
    ShowDrawingArea();
}

void TForm1::DrawFieldStrength()
{
    Panel1->show();
    koax::DrawFieldStrength(m_area, ScrollBar1->value(), ScrollBar2->value(), CurveColor);
    // The axes drawn in there recompute HalfDistance from the slider.
    HalfDistance = koax::HalfDistance(ScrollBar1->value());
    ShowDrawingArea();
}

void TForm1::PlaceCoilPictures()
{
    const CoilPictureEdges edges = CoilPictureLeftEdges(ScrollBar1->value());
    m_area.placeCoilPictures(edges.left, edges.right);
}

void TForm1::Refresh()
{
    m_area.refresh();
    ShowDrawingArea();
}

void TForm1::ShowDrawingArea()
{
    const QRect changed = m_area.takeChangedRect();
    if (!changed.isEmpty())
        PaintBox1->update(changed);
}

// The number texts on show, written again with the current decimal separator:
// the distance and probe labels always, the readout once it has been filled.
// (The probe label's designed text "0,00 R" is written for a comma; with any
// other separator it would read wrongly until the probe slider first moves.)
void TForm1::ShowNumberTexts()
{
    SetLabelText(
        Label2, QString::fromStdString(DistanceLabelText(ScrollBar1->value(), m_decimalSeparator)));
    Edit1->setText(QString::fromStdString(ProbeLabelText(ScrollBar2->value(), m_decimalSeparator)));
    if (!Edit5->text().isEmpty())
        ShowFluxDensity();
}

void TForm1::ReadDecimalSeparator()
{
    m_decimalSeparator = QLocale().decimalPoint().toStdString();
}

bool TForm1::IsCovered(const QWidget *control) const
{
    const QWidget *top = childAt(control->mapTo(this, control->rect().center()));
    return top && top != control && !control->isAncestorOf(top);
}

void TForm1::SetLabelText(QLabel *label, const QString &text)
{
    label->setText(text);
    label->resize(label->fontMetrics().horizontalAdvance(text), label->height());
}

SliderPositions TForm1::sliderPositions() const
{
    SliderPositions sliders;
    sliders.distance = ScrollBar1->value();
    sliders.probe = ScrollBar2->value();
    sliders.radius = ScrollBar3->value();
    sliders.turns = ScrollBar4->value();
    sliders.current = ScrollBar5->value();
    return sliders;
}

TraceSettings TForm1::traceSettings() const
{
    TraceSettings settings;
    settings.halfDistance = HalfDistance;
    settings.greyLevels = CheckBox1->isChecked();
    settings.background = RadioButton7->isChecked() ? Background::Black : Background::White;
    return settings;
}

LineDensity TForm1::lineDensity() const
{
    if (RadioButton1->isChecked())
        return LineDensity::Low;
    if (RadioButton2->isChecked())
        return LineDensity::Medium;
    return LineDensity::High;
}

} // namespace koax
