// SPDX-License-Identifier: MIT
#include "window/tform1.h"

#include "field/coil_pair.h"
#include "field/coil_pictures.h"
#include "field/line_density.h"
#include "field/slider_ranges.h"
#include "jpeg/jpeg_decoder.h"
#include "pictures/field_strength_view.h"
#include "window/display_options.h"
#include "window/drawing_options.h"
#include "window/export_actions.h"
#include "window/keyboard_navigation.h"
#include "window/measuring_aids.h"
#include "window/paint_box.h"
#include "window/picture_box.h"
#include "window/window_coordinates.h"
#include "window/word_wrap_button.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>

#include <cstdio>

namespace koax {

TForm1::TForm1(QWidget *parent)
    : QWidget(parent),
      m_fieldLines(m_area, *this,
                   {.starting = [this] { Panel9->hide(); },
                    .density = [this] { return DensityFor(lineDensity(), ScrollBar1->value()); },
                    .settings = [this] { return traceSettings(); },
                    .show = [this] { ShowDrawingArea(); }})
{
    setupUi(this, &m_area);
    m_extras = new ExtrasPanel(this);
    ConnectHandlers();
    ReadDecimalSeparator();
    FormCreate();
    m_export = new ExportActions(
        m_extras, PaintBox1, this,
        {.picture =
             [this] {
                 // A saved picture is the drawing alone: no panel that lies
                 // over the area on the screen.
                 QImage picture(AreaSize, AreaSize, QImage::Format_RGB32);
                 QPainter painter(&picture);
                 PaintBox1->paintPicture(painter);
                 return picture;
             },
         .copyPicture = [this] { Button7Click(); },
         .strengthView = [this] { return RadioButton5->isChecked(); },
         .sliders = [this] { return sliderPositions(); },
         .density = [this] { return lineDensity(); },
         .decimalSeparator = [this] { return m_decimalSeparator; },
         .area = [this]() -> const DrawingArea & { return m_area; },
         .homogeneityShown = [this] { return m_measuring && m_measuring->homogeneityShown(); },
         .pictureLayer = [this](QPainter &painter) { PaintBox1->paintPictureLayer(painter); }});
    connect(RadioButton5, &QRadioButton::toggled, m_export, &ExportActions::followView);
    // The group's buttons follow the window's controls; the information
    // page's button stays last, so that closing the page still hands the focus
    // round to the first control in sight.
    QWidget *previous = Button3;
    for (QWidget *control : m_extras->findChildren<QPushButton *>()) {
        setTabOrder(previous, control);
        previous = control;
    }
    setTabOrder(previous, Button8);
    CreateMeasuringAids();
    CreateDisplayOptions();
    CreateDrawingOptions();

    QFile picture(QStringLiteral(":/assets/information.jpg"));
    QByteArray jpeg;
    if (picture.open(QIODevice::ReadOnly))
        jpeg = picture.readAll();
    ShowInformationPicture(jpeg);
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

// The measuring group of the Extras panel, fed by the sliders and the view
// choice through connections of its own beside the handlers'.
void TForm1::CreateMeasuringAids()
{
    m_measuring = new MeasuringAids(m_extras, ExtrasPanel::MeasureTop, PaintBox1,
                                    {.sliders = [this] { return sliderPositions(); },
                                     .separator = [this] { return m_decimalSeparator; },
                                     .strengthView = [this] { return RadioButton5->isChecked(); }});
    connect(ScrollBar1, &QScrollBar::valueChanged, m_measuring, &MeasuringAids::distanceChanged);
    for (QScrollBar *slider : {ScrollBar3, ScrollBar4, ScrollBar5})
        connect(slider, &QScrollBar::valueChanged, m_measuring, &MeasuringAids::readoutChanged);
    connect(RadioButton5, &QRadioButton::toggled, m_measuring, &MeasuringAids::viewChanged);
    // After the groups above it, before the information page's button, which
    // ends the chain: closing the page passes the focus on to what follows it,
    // "Zeichnen" as before.
    QWidget *previous = Button8->previousInFocusChain();
    for (QWidget *control : m_measuring->tabChain()) {
        setTabOrder(previous, control);
        previous = control;
    }
    setTabOrder(previous, Button8);
}

// The display group, after the measuring group in the tab order and before
// the information page's button.
void TForm1::CreateDisplayOptions()
{
    m_display = new DisplayOptions(m_extras, PaintBox1,
                                   {.sliders = [this] { return sliderPositions(); },
                                    .separator = [this] { return m_decimalSeparator; },
                                    .strengthView = [this] { return RadioButton5->isChecked(); },
                                    .background = [this] { return m_area.background(); },
                                    .curvesChanged =
                                        [this] {
                                            if (RadioButton5->isChecked())
                                                DrawFieldStrength();
                                        },
                                    .probeLabelChanged = [this] { Edit1->setText(ProbeLabel()); },
                                    .presentation = [this] { TogglePresentation(); }});
    for (QScrollBar *slider : {ScrollBar3, ScrollBar4, ScrollBar5})
        connect(slider, &QScrollBar::valueChanged, m_display, &DisplayOptions::readoutChanged);
    connect(RadioButton5, &QRadioButton::toggled, m_display, &DisplayOptions::viewChanged);
    QWidget *previous = Button8->previousInFocusChain();
    for (QWidget *control : m_display->tabChain()) {
        setTabOrder(previous, control);
        previous = control;
    }
    setTabOrder(previous, Button8);
    auto *presentationKey = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(presentationKey, &QShortcut::activated, this, &TForm1::TogglePresentation);
}

// The drawing options in the display group's rows below its check boxes, and
// in the tab order between those and the presentation button, as they are
// laid out.
void TForm1::CreateDrawingOptions()
{
    m_drawingOptions = new DrawingOptions(m_extras, m_fieldLines, {.fieldLinesShown = [this] {
                                              return !RadioButton5->isChecked() && isVisible();
                                          }});
    // After ScrollBar1Change, which has placed the coils and erased the lines.
    connect(ScrollBar1, &QScrollBar::valueChanged, m_drawingOptions,
            &DrawingOptions::distanceChanged);
    QWidget *next = m_display->tabChain().back();
    QWidget *previous = next->previousInFocusChain();
    for (QWidget *control : m_drawingOptions->tabChain()) {
        setTabOrder(previous, control);
        previous = control;
    }
    setTabOrder(previous, next);
}

void TForm1::TogglePresentation()
{
    m_presentation.toggle();
}

void TForm1::FormCreate()
{
    ExportBitmap = QImage(AreaSize, AreaSize, QImage::Format_RGB32);
    ExportBitmap.fill(Qt::white);
    // The window's own painting is double-buffered already: Qt widgets paint
    // into the window's backing store, which reaches the screen in one piece.
    // HalfDistance follows the distance slider (halfDistance()).
    PlaceCoilPictures();
    // The distance label, and the probe label in the locale's separator.
    ShowNumberTexts();
    // CurveColor follows the background choice: black on "weiss" (curveColor()).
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

void TForm1::changeEvent(QEvent *event)
{
    // Qt reports changed regional settings as a locale change.
    if (event->type() == QEvent::LocaleChange) {
        ReadDecimalSeparator();
        ShowNumberTexts();
        if (m_measuring)
            m_measuring->textsChanged();
        // The labels of the strength view are written in the separator too.
        if (m_display)
            PaintBox1->update();
    }
    QWidget::changeEvent(event);
}

// Enter presses the focused push button, as Space does.
void TForm1::keyPressEvent(QKeyEvent *event)
{
    // Esc closes the information page, or else the note, as their buttons do.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (Panel7->isVisible()) {
            Button8->click();
            return;
        }
        if (Panel9->isVisible()) {
            Button9->click();
            return;
        }
        if (m_presentation.active()) {
            m_presentation.leave();
            return;
        }
    }
    if (!PressFocusedButton(*this, *event))
        QWidget::keyPressEvent(event);
}

// Tab and Shift+Tab pass the controls that a shown panel covers, and a group of
// choices is one stop (keyboard_navigation.h).
bool TForm1::focusNextPrevChild(bool next)
{
    return MoveFocusAlongTabOrder(*this, next) || QWidget::focusNextPrevChild(next);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // A running drawing ends at its next step; its loop returns and the event
    // loop can then end the program.
    m_fieldLines.stop();
    QWidget::closeEvent(event);
}

// "Zeichnen": the field lines, traced step by step on this thread while every
// control stays live (FieldLineDrawing). Inside a running drawing it starts the
// drawing again from its first line with the settings as they are now, at full
// speed if it was drawing slowly.
void TForm1::Button1Click()
{
    if (m_fieldLines.running()) {
        m_fieldLines.restart();
        // Pressed again in a slow drawing: the user wants the picture now.
        m_fieldLines.hurry();
    } else {
        m_fieldLines.run();
    }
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
    ExportBitmap = AreaAsDisplayed();
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setImage(ExportBitmap);
}

// The area's 600 x 600 pixels as displayed, at one pixel per area pixel.
QImage TForm1::AreaAsDisplayed()
{
    QImage picture(AreaSize, AreaSize, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const QRect area(AreaLeft, AreaTop, AreaSize, AreaSize);
    if (!m_presentation.active()) {
        render(&picture, QPoint(), QRegion(area));
        return picture;
    }
    // Presenting, the area is shown enlarged: its own picture is drawn one to
    // one, and the panels that lie over it are rendered back at the inverse
    // factor.
    QPainter painter(&picture);
    PaintBox1->paintPicture(painter);
    const QRect shown = m_presentation.map(area);
    const double factor = m_presentation.factor();
    painter.scale(1 / factor, 1 / factor);
    painter.translate(-shown.topLeft());
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child != PaintBox1 && child->isVisible() && child->geometry().intersects(shown))
            child->render(&painter, child->pos());
    return picture;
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

// HalfDistance follows the slider: a running drawing traces its next step at the
// new distance.
void TForm1::ScrollBar1Change()
{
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
    Edit1->setText(ProbeLabel());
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
    if (RadioButton5->isChecked())
        DrawFieldStrength();
    ShowDrawingArea();
}

void TForm1::RadioButton7Click()
{
    m_area.setBackground(Background::Black);
    if (RadioButton5->isChecked())
        DrawFieldStrength();
    ShowDrawingArea();
}

void TForm1::ShowFluxDensity()
{
    const ReadoutFields texts = ReadoutTexts(sliderPositions(), m_decimalSeparator);
    Edit2->setText(QString::fromStdString(texts.radius));
    Edit3->setText(QString::fromStdString(texts.turns));
    Edit4->setText(QString::fromStdString(texts.current));
    Edit5->setText(QString::fromStdString(texts.fluxDensity));
}

void TForm1::DrawAxes()
{
    DrawStrengthAxes(m_area, ScrollBar1->value(), ScrollBar2->value());
    ShowDrawingArea();
}

void TForm1::DrawFieldStrength()
{
    Panel1->show();
    koax::DrawFieldStrength(
        m_area, ScrollBar1->value(), ScrollBar2->value(), curveColor(), LoopField,
        m_display ? m_display->strengthStyle(sliderPositions()) : StrengthStyle{});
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
        PaintBox1->updateArea(changed);
}

// The number texts on show, written again with the current decimal separator:
// the distance and probe labels always, the readout once it has been filled.
// (The probe label's designed text "0,00 R" is written for a comma; with any
// other separator it would read wrongly until the probe slider first moves.)
void TForm1::ShowNumberTexts()
{
    SetLabelText(
        Label2, QString::fromStdString(DistanceLabelText(ScrollBar1->value(), m_decimalSeparator)));
    Edit1->setText(ProbeLabel());
    if (!Edit5->text().isEmpty())
        ShowFluxDensity();
}

void TForm1::ReadDecimalSeparator()
{
    m_decimalSeparator = QLocale().decimalPoint().toStdString();
}

long double TForm1::halfDistance() const
{
    return HalfDistance(ScrollBar1->value());
}

QRgb TForm1::curveColor() const
{
    return RadioButton7->isChecked() ? White : Black;
}

// The probe label; signed (above or below the axis) while the axes are labelled.
QString TForm1::ProbeLabel() const
{
    const int probe = ScrollBar2->value();
    return QString::fromStdString(m_display ? m_display->probeLabelText(probe, m_decimalSeparator)
                                            : ProbeLabelText(probe, m_decimalSeparator));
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
    settings.halfDistance = halfDistance();
    settings.greyLevels = CheckBox1->isChecked();
    settings.background = RadioButton7->isChecked() ? Background::Black : Background::White;
    settings.lineWidth = m_display ? m_display->lineWidth() : 1;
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
