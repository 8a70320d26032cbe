// SPDX-License-Identifier: MIT
#include "window/tform1.h"

#include "field/pixel_scale.h"
#include "field/slider_ranges.h"
#include "jpeg/jpeg_decoder.h"
#include "window/beam_tube_group.h"
#include "window/coils_group.h"
#include "window/colour_map_options.h"
#include "window/display_options.h"
#include "window/drawing_options.h"
#include "window/export_actions.h"
#include "window/extras_panel.h"
#include "window/form_style.h"
#include "window/help_sections.h"
#include "window/help_window.h"
#include "window/keyboard_navigation.h"
#include "window/lab_group.h"
#include "window/language_choice.h"
#include "window/measuring_aids.h"
#include "window/paint_box.h"
#include "window/picture_box.h"
#include "window/qt_translations.h"
#include "window/switch_boxes.h"
#include "window/typed_number_field.h"
#include "window/video_export.h"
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
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QWindow>

#include <cstdio>
#include <utility>

namespace koax {

TForm1::TForm1(QWidget *parent) : QWidget(parent)
{
    setupUi(this, &m_model.area());
    PaintBox1->setPictureLayer([this](QPainter &painter) { m_model.scene().paint(painter); });
    PaintBox1->setImageSource([this]() -> const QImage & { return m_model.shownImage(); });
    ConnectHandlers();
    ReadDecimalSeparator();
    FormCreate();
    CreateTypedFields();
    CreateExtras();
    BindSwitchBoxes(*this, m_model);

    // The picture's texts are in the interface's language.
    QFile picture(InterfaceLanguage() == Language::English
                      ? QStringLiteral(":/assets/information.en.jpg")
                      : QStringLiteral(":/assets/information.jpg"));
    QByteArray jpeg;
    if (picture.open(QIODevice::ReadOnly))
        jpeg = picture.readAll();
    ShowInformationPicture(jpeg);
}

TForm1::~TForm1()
{
    // The controls, the Extras groups and the event filters they put on the
    // drawing area all refer to the model, which as a member would go before
    // them: they go first, while it still exists. The Extras groups go before
    // the controls they watch.
    m_model.disconnect(this);
    delete m_extras;
    m_extras = nullptr;
    while (!children().isEmpty())
        delete children().constFirst();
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
    // In the tube view the view's radio buttons keep the view to come back
    // to; a click on either, the checked one too, goes to its view.
    const auto leaveTube = [this](QRadioButton *button, View view) {
        connect(button, &QRadioButton::clicked, this, [this, view] {
            if (m_model.settings().tubeView())
                m_model.setView(view);
        });
    };
    leaveTube(RadioButton4, View::FieldLines);
    leaveTube(RadioButton5, View::Strength);

    connect(&m_model, &SettingsModel::settingsChanged, this, &TForm1::FollowModel);
    connect(&m_model, &SettingsModel::pictureChanged, this, &TForm1::ShowDrawingArea);
    // "Zeichnen", and a live redraw, close the note.
    connect(&m_model, &SettingsModel::fieldLinesStarting, Panel9, &QWidget::hide);
}

// The read-out fields of the radius, the turns and the current also take a
// typed value, which moves their slider (to its step, and within its range).
void TForm1::CreateTypedFields()
{
    const auto separator = [this] { return decimalSeparator(); };
    const auto show = [this] { ShowFluxDensity(); };
    new TypedNumberField(
        Edit2, this,
        {RadiusSlider.minimum, RadiusSlider.maximum, 0, QStringLiteral("cm"), tr("Der Radius R")},
        [this](long long units) { ScrollBar3->setValue(static_cast<int>(units)); }, show,
        separator);
    new TypedNumberField(
        Edit3, this,
        {TurnsSlider.minimum, TurnsSlider.maximum, 0, QString(), tr("Die Windungszahl n")},
        [this](long long units) { ScrollBar4->setValue(static_cast<int>(units)); }, show,
        separator);
    // The current slider counts hundredths of an ampere.
    new TypedNumberField(
        Edit4, this,
        {CurrentSlider.minimum, CurrentSlider.maximum, 2, QStringLiteral("A"),
         tr("Die Stromstärke I")},
        [this](long long units) { ScrollBar5->setValue(static_cast<int>(units)); }, show,
        separator);
}

// The Extras panel's pages, one per group, after the distance strip in the tab
// order and before the information page's button, which ends the chain: closing
// the page passes the focus on to what follows it, "Zeichnen" as before.
void TForm1::CreateExtras()
{
    m_extras = new ExtrasPanel(this);
    ExtrasPage &exports = m_extras->addPage(tr("Bild und Messwerte"), "ExportPage");
    m_export = new ExportActions(exports, PaintBox1, this, m_model, Button7);
    m_video = new VideoExport(exports, this, m_model);
    m_export->addSettingsButtons(exports);
    CreateHelp(exports);
    ExtrasPage &measuring = m_extras->addPage(tr("Messhilfen"), "MeasuringPage");
    m_measuring = new MeasuringAids(measuring, PaintBox1, m_model);
    ExtrasPage &display = m_extras->addPage(tr("Darstellung"), "DisplayPage");
    m_display = new DisplayOptions(display, m_model);
    m_drawingOptions = new DrawingOptions(display, m_model);
    m_colourMapOptions = new ColourMapOptions(display, m_model);
    m_display->addPresentationButton(display);
    new LanguageChoice(display);
    connect(m_display->presentationButton(), &QPushButton::clicked, this,
            &TForm1::TogglePresentation);
    auto *presentationKey = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(presentationKey, &QShortcut::activated, this, &TForm1::TogglePresentation);
    ExtrasPage &coils = m_extras->addPage(tr("Spulen"), "CoilsPage");
    m_coils = new CoilsGroup(coils, m_model, Panel3);
    ExtrasPage &lab = m_extras->addPage(tr("Messreihe"), "LabPage");
    m_lab = new LabGroup(lab, this, m_model);
    ExtrasPage &tube = m_extras->addPage(tr("Fadenstrahlrohr"), "TubePage");
    m_tube = new BeamTubeGroup(tube, m_model);

    QWidget *previous = Button3;
    for (QWidget *control : m_extras->tabChain()) {
        setTabOrder(previous, control);
        previous = control;
    }
    setTabOrder(previous, Button8);
}

// "Hilfe (F1)" below the export group opens the help at its start; F1, wherever
// the focus is in the window, at the section of the focused control.
void TForm1::CreateHelp(ExtrasPage &page)
{
    QPushButton *button = MakeButton(page.widget(), "HelpButton", tr("Hilfe (F1)"), {});
    // The smaller bold face of the panel's buttons.
    button->setFont(UiFont(11, true));
    button->setAccessibleName(button->text());
    button->setAccessibleDescription(
        tr("Öffnet die Hilfe: jedes Bedienelement und die Physik dahinter"));
    page.addSpace(8);
    page.addButton(button);
    connect(button, &QPushButton::clicked, this,
            [this] { ShowHelp(QString::fromLatin1(HelpContentsAnchor)); });
    auto *helpKey = new QShortcut(QKeySequence::HelpContents, this);
    connect(helpKey, &QShortcut::activated, this,
            [this] { ShowHelp(HelpSectionOf(focusWidget())); });
}

void TForm1::ShowHelp(const QString &anchor)
{
    if (!m_help) {
        m_help = std::make_unique<HelpWindow>();
        m_help->setWindowIcon(windowIcon());
        m_help->placeOn(screen());
    }
    m_help->show();
    m_help->showSection(anchor);
    m_help->raise();
    m_help->activateWindow();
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
    // HalfDistance follows the distance slider, and the model has placed the
    // coil pictures for it.
    // The distance label, and the probe label in the locale's separator.
    ShowNumberTexts();
    // CurveColor follows the background choice: black on "weiss" (curveColor()).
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
    if (event->type() == QEvent::LocaleChange)
        ReadDecimalSeparator();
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
    m_model.stopDrawing();
    if (m_help)
        m_help->close();
    QWidget::closeEvent(event);
}

// The picture is shown while the window is; the screen it is on gives the
// frame rate and the width of thick lines.
void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_model.setPictureShown(true);
    ShowScreenProperties();
    if (QWindow *window = windowHandle())
        connect(window, &QWindow::screenChanged, this, &TForm1::ShowScreenProperties,
                Qt::UniqueConnection);
}

void TForm1::hideEvent(QHideEvent *event)
{
    m_model.setPictureShown(false);
    QWidget::hideEvent(event);
}

void TForm1::ShowScreenProperties()
{
    m_model.setThickLineWidth(ThickLineWidth(PaintBox1->devicePixelRatioF()));
    const QScreen *shownOn = screen();
    m_model.setFrameRate(shownOn ? shownOn->refreshRate() : 60);
}

// "Zeichnen": the field lines, traced step by step on this thread while every
// control stays live. Inside a running drawing it starts the drawing again from
// its first line with the settings as they are now, at full speed if it was
// drawing slowly.
void TForm1::Button1Click()
{
    m_model.drawFieldLines();
}

void TForm1::Button2Click()
{
    close();
}

void TForm1::Button3Click()
{
    m_model.setDistance(DistanceSlider.start);
}

void TForm1::Button4Click()
{
    Panel9->show();
}

void TForm1::Button5Click()
{
    m_model.setProbe(ProbeSlider.start);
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
// new distance (ShowDistance shows it).
void TForm1::ScrollBar1Change(int position)
{
    m_model.setDistance(position);
}

// The probe label and the readout follow the model (ShowProbe).
void TForm1::ScrollBar2Change(int position)
{
    m_model.setProbe(position);
}

// The readout follows the model (ShowReadout).
void TForm1::ScrollBar3Change(int position)
{
    m_model.setRadius(position);
}

void TForm1::ScrollBar4Change(int position)
{
    m_model.setTurns(position);
}

void TForm1::ScrollBar5Change(int position)
{
    m_model.setCurrent(position);
}

void TForm1::RadioButton1Click()
{
    m_model.setDensity(LineDensity::Low);
}

void TForm1::RadioButton2Click()
{
    m_model.setDensity(LineDensity::Medium);
}

void TForm1::RadioButton3Click()
{
    m_model.setDensity(LineDensity::High);
}

void TForm1::RadioButton4Click()
{
    m_model.setView(View::FieldLines);
    Panel2->show();
    Panel3->hide();
    Panel1->hide();
}

void TForm1::RadioButton5Click()
{
    Panel3->show();
    Panel2->hide();
    Panel1->show();
    ShowFluxDensity();
    m_model.setView(View::Strength);
}

void TForm1::RadioButton6Click()
{
    m_model.setBackground(Background::White);
}

void TForm1::RadioButton7Click()
{
    m_model.setBackground(Background::Black);
}

void TForm1::ShowTubePanels()
{
    Panel3->show();
    Panel2->hide();
    Panel1->hide();
    ShowFluxDensity();
    m_tubePanels = true;
}

// In the tube view the flux density at the centre, where the beam's circle
// has its radius (the probe line is not shown there).
void TForm1::ShowFluxDensity()
{
    SliderPositions sliders = m_model.settings().sliders;
    if (m_model.settings().tubeView())
        sliders.probe = ProbeAxisPosition;
    const ReadoutFields texts = ReadoutTexts(sliders, decimalSeparator());
    Edit2->setText(QString::fromStdString(texts.radius));
    Edit3->setText(QString::fromStdString(texts.turns));
    Edit4->setText(QString::fromStdString(texts.current));
    Edit5->setText(QString::fromStdString(texts.fluxDensity));
    m_readoutShown = true;
}

// The distance the model has, however it was set: the slider (which then
// does not call the model back), its label and the readout.
void TForm1::ShowDistance()
{
    const Settings &settings = m_model.settings();
    if (settings.strengthView())
        Panel1->show();
    {
        const QSignalBlocker following(ScrollBar1);
        ScrollBar1->setValue(settings.sliders.distance);
    }
    SetLabelText(Label2, QString::fromStdString(
                             DistanceLabelText(settings.sliders.distance, decimalSeparator())));
    if (settings.strengthView() || settings.tubeView())
        ShowFluxDensity();
}

// The probe line the model has, however it was set: the probe panel, which
// the strength view's drawing shows (the tube view has no probe line to
// show), the slider (which then does not call the model back), the probe
// label and the readout.
void TForm1::ShowProbe()
{
    const Settings &settings = m_model.settings();
    if (!settings.tubeView())
        Panel1->show();
    {
        const QSignalBlocker following(ScrollBar2);
        ScrollBar2->setValue(settings.sliders.probe);
    }
    Edit1->setText(QString::fromStdString(m_model.probeLabelText()));
    ShowFluxDensity();
}

void TForm1::ShowReadout()
{
    const SliderPositions &sliders = m_model.settings().sliders;
    for (const auto &[slider, position] :
         {std::pair{ScrollBar3, sliders.radius}, std::pair{ScrollBar4, sliders.turns},
          std::pair{ScrollBar5, sliders.current}}) {
        const QSignalBlocker following(slider);
        slider->setValue(position);
    }
    ShowFluxDensity();
}

void TForm1::ShowDrawingArea(const QRect &areaRect)
{
    PaintBox1->updateArea(areaRect);
}

// A change the model made by other ways than the controls (the command line
// never, a group of the Extras panel perhaps) is shown by the controls, whose
// handlers then find the model already changed.
void TForm1::FollowModel(SettingsModel::Changes what)
{
    using Change = SettingsModel::Change;
    const Settings &settings = m_model.settings();
    if (what & Change::Distance)
        ShowDistance();
    if (what & Change::Probe)
        ShowProbe();
    if (what & Change::Readout)
        ShowReadout();
    if (what & Change::Density)
        (settings.density == LineDensity::Low      ? RadioButton1
         : settings.density == LineDensity::Medium ? RadioButton2
                                                   : RadioButton3)
            ->setChecked(true);
    if ((what & Change::View) && settings.tubeView()) {
        ShowTubePanels();
    } else if (what & Change::View) {
        QRadioButton *choice = settings.strengthView() ? RadioButton5 : RadioButton4;
        // Back from the tube view to the view still checked: its panels again.
        if (m_tubePanels && choice->isChecked()) {
            m_tubePanels = false;
            if (settings.strengthView())
                RadioButton5Click();
            else
                RadioButton4Click();
        }
        m_tubePanels = false;
        choice->setChecked(true);
    }
    if (what & Change::Background)
        (settings.background == Background::Black ? RadioButton7 : RadioButton6)->setChecked(true);
    if (what & Change::Separator)
        ShowNumberTexts();
    // The readout's flux density follows the right coil's sense, once shown.
    if ((what & Change::RightCoil) && !(what & Change::Separator) && m_readoutShown)
        ShowFluxDensity();
    // The probe label is signed while the axes are labelled.
    if (what & Change::Labels)
        Edit1->setText(QString::fromStdString(m_model.probeLabelText()));
    // What is painted over the area's pixels (the labels, the homogeneity
    // lines) follows the settings it shows.
    const bool overPicture = settings.axisLabels || settings.homogeneity;
    if ((what & SettingsModel::ChangesOverPicture) ||
        (overPicture && (what & SettingsModel::ChangesReadings)))
        PaintBox1->update();
}

// The number texts on show, written again with the current decimal separator:
// the distance and probe labels always, the readout once it has been filled.
// (The probe label's designed text "0,00 R" is written for a comma; with any
// other separator it would read wrongly until the probe slider first moves.)
void TForm1::ShowNumberTexts()
{
    SetLabelText(Label2, QString::fromStdString(DistanceLabelText(
                             m_model.settings().sliders.distance, decimalSeparator())));
    Edit1->setText(QString::fromStdString(m_model.probeLabelText()));
    if (m_readoutShown)
        ShowFluxDensity();
}

void TForm1::ReadDecimalSeparator()
{
    m_model.setDecimalSeparator(QLocale().decimalPoint().toStdString());
}

} // namespace koax
