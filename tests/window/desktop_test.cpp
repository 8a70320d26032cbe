// SPDX-License-Identifier: MIT
// The window as a desktop program: on a screen of twice the density (run with
// QT_SCALE_FACTOR=2) it scales as one piece and shows the drawing area pixel for
// pixel doubled, while the clipboard copy keeps the area's 600 x 600 pixels; it
// is usable with the keyboard alone; and every control tells a screen reader
// its name. Run without a scale factor, the same tests hold at 96 dpi with
// squares of one pixel.

#include "jpeg/jpeg_decoder.h"
#include "window/tform1.h"
#include "window/window_coordinates.h"

#include "tab_order.h"
#include "window_fixture.h"
#include "window_suites.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QBackingStore>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <memory>

using koax::TForm1;

namespace {

using koax::test::Rgb;

// The drawing area's place in the window, in logical pixels.
const QRect AreaRect(koax::AreaLeft, koax::AreaTop, koax::AreaSize, koax::AreaSize);

// Every control a user can reach with the keyboard, by designer name.
// (The drawing area takes the focus while the field meter is on.)
const QStringList FocusableControls = koax::test::TabOrder(true);

// Compares an unscaled picture with the same part of the screen at k screen
// pixels per logical pixel: every logical pixel that lies in a flat patch of
// the unscaled picture (its 3 x 3 neighbourhood in one colour) must be a k x k
// square of that colour on the screen. Text and bevel edges, which a denser
// screen draws finer, fall out of the comparison, and so does the region
// skipped. Returns the first difference, or an empty text, and counts the
// pixels compared.
QString FlatPartsDiffer(const QImage &unscaled, const QImage &screen, int k, const QRegion &skip,
                        qint64 *compared)
{
    *compared = 0;
    if (screen.size() != unscaled.size() * k)
        return QStringLiteral("screen size %1 x %2").arg(screen.width()).arg(screen.height());
    for (int y = 1; y + 1 < unscaled.height(); ++y)
        for (int x = 1; x + 1 < unscaled.width(); ++x) {
            if (skip.contains(QPoint(x, y)))
                continue;
            const QRgb colour = Rgb(unscaled.pixel(x, y));
            bool flat = true;
            for (int dy = -1; dy <= 1 && flat; ++dy)
                for (int dx = -1; dx <= 1 && flat; ++dx)
                    flat = Rgb(unscaled.pixel(x + dx, y + dy)) == colour;
            if (!flat)
                continue;
            ++*compared;
            for (int sy = 0; sy < k; ++sy)
                for (int sx = 0; sx < k; ++sx) {
                    const QRgb shown = Rgb(screen.pixel(k * x + sx, k * y + sy));
                    if (shown != colour)
                        return QStringLiteral("logical pixel (%1, %2) is %3 unscaled, screen "
                                              "pixel (%4, %5) is %6")
                            .arg(x)
                            .arg(y)
                            .arg(colour, 6, 16, QLatin1Char('0'))
                            .arg(k * x + sx)
                            .arg(k * y + sy)
                            .arg(shown, 6, 16, QLatin1Char('0'));
                }
        }
    return {};
}

// The system's own controls in the window (in its coordinates): their faces
// have gradients that a denser screen draws in finer steps.
QRegion SystemDrawn(const QWidget *window)
{
    QRegion region;
    for (QWidget *widget : window->findChildren<QWidget *>())
        if (widget->isVisible() &&
            (qobject_cast<QAbstractButton *>(widget) || qobject_cast<QScrollBar *>(widget) ||
             qobject_cast<QLineEdit *>(widget)))
            region += QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
    return region;
}

QString AccessibleName(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

} // namespace

class DesktopTest : public QObject, protected koax::test::WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowScalesUniformly();
    void areaShownPixelDoubled_data();
    void areaShownPixelDoubled();
    void informationPictureShownPixelDoubled();
    void clipboardCopyKeepsAreaPixels_data();
    void clipboardCopyKeepsAreaPixels();

    void tabReachesEveryControl_data();
    void tabReachesEveryControl();
    void tabCyclesCoverEveryControl();
    void keysPressFocusedButton_data();
    void keysPressFocusedButton();
    void keyboardOnlySession_data();
    void keyboardOnlySession();
    void focusedSliderFramed();
    void escapeClosesInformationAndNote();

    void everyControlNamed();
    void buttonsNamedByCaption();
    void controlNamesDistinct();
    void informationPictureAnnouncedAsPicture();

private:
    // The factor between the screen's pixels and the window's logical ones.
    int scale() const { return qRound(m_form->devicePixelRatioF()); }
    // What the window shows on the screen, in the screen's pixels.
    QImage shownOnScreen() const;
    // The window drawn at one screen pixel per logical pixel, as at 96 dpi.
    QImage drawnUnscaled() const;
    // A key pressed and released on the window, as the system delivers it.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::keyClick(m_form->windowHandle(), key, modifiers);
    }
    QWidget *focused() const { return QApplication::focusWidget(); }
    // Tabs forward until the named control has the focus; false if the tab
    // order went round without reaching it.
    bool tabTo(const QString &name) const;
    // The controls the tab key visits, from the focused one once round.
    QStringList tabCycle() const;
    // Brings the window into one of the states the tab tests walk.
    void enterState(const QString &state) const;
    static bool tabOrderLess(const QString &a, const QString &b)
    {
        return FocusableControls.indexOf(a) < FocusableControls.indexOf(b);
    }
};

void DesktopTest::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void DesktopTest::init()
{
    QVERIFY(showWindow(true));
    // Qt's scaling took effect, by a whole factor.
    QCOMPARE(m_form->devicePixelRatioF(), qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
    QCOMPARE(m_form->devicePixelRatioF(), qreal(scale()));
}

void DesktopTest::cleanup()
{
    dropWindow();
}

// The window's backing store: the pixels the window hands to the screen, at the
// screen's density. (The offscreen platform's own screen grab crops it to the
// window's logical size, so it is read here directly.)
QImage DesktopTest::shownOnScreen() const
{
    QCoreApplication::processEvents();
    QPaintDevice *device = m_form->backingStore()->paintDevice();
    if (device->devType() != QInternal::Image)
        qFatal("the platform's backing store is not an image");
    QImage shown = static_cast<const QImage *>(device)->convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(1);
    return shown;
}

QImage DesktopTest::drawnUnscaled() const
{
    QImage image(m_form->size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    m_form->render(&image);
    return image;
}

bool DesktopTest::tabTo(const QString &name) const
{
    for (qsizetype i = 0; i <= FocusableControls.size(); ++i) {
        if (focused() && focused()->objectName() == name)
            return true;
        key(Qt::Key_Tab);
    }
    return false;
}

QStringList DesktopTest::tabCycle() const
{
    QStringList visited;
    const QWidget *first = focused();
    if (!first)
        return visited;
    do {
        visited << focused()->objectName();
        key(Qt::Key_Tab);
    } while (focused() && focused() != first && visited.size() <= FocusableControls.size());
    return visited;
}

void DesktopTest::enterState(const QString &state) const
{
    if (state != QLatin1String("information"))
        click("Button8");
    if (state == QLatin1String("note"))
        click("Button4");
    if (state == QLatin1String("strength") || state == QLatin1String("labelled"))
        click("RadioButton5");
    // A page of the Extras panel opens at its title, as Space opens it.
    if (state == QLatin1String("measuring") || state == QLatin1String("meter"))
        click("MeasuringPageTitle");
    if (state == QLatin1String("meter"))
        click("FieldMeter");
    if (state == QLatin1String("display") || state == QLatin1String("labelled") ||
        state == QLatin1String("colourmap"))
        click("DisplayPageTitle");
    if (state == QLatin1String("colourmap"))
        click("ColourMap");
    if (state == QLatin1String("labelled"))
        click("AxisLabels");
    if (state == QLatin1String("coils"))
        click("CoilsPageTitle");
    if (state == QLatin1String("tube")) {
        click("TubePageTitle");
        click("TubeShown");
    }
    if (state == QLatin1String("lab"))
        click("LabPageTitle");
}

// --- high density ----------------------------------------------------------------

// Every flat part of the window (panel faces, the client colour, label boxes,
// the area ...) lies on the screen where the unscaled window has it, each of
// its pixels a square of 2 x 2 screen pixels at 200 %: the window grows as one
// piece, nothing moves or keeps its unscaled size.
void DesktopTest::windowScalesUniformly()
{
    click("Button8");
    click("Button1");
    const QImage unscaled = drawnUnscaled();
    qint64 compared = 0;
    const QString difference =
        FlatPartsDiffer(unscaled, shownOnScreen(), scale(), SystemDrawn(m_form.get()), &compared);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // Most of the window is flat: the comparison covered it, not a corner.
    QVERIFY2(compared > unscaled.width() * qint64(unscaled.height()) / 2,
             qPrintable(QString::number(compared)));
}

void DesktopTest::areaShownPixelDoubled_data()
{
    QTest::addColumn<bool>("greyLevels");
    QTest::addColumn<bool>("black");
    QTest::newRow("field lines") << false << false;
    QTest::newRow("field lines in grey levels on black") << true << true;
}

// The area's single-pixel field lines must neither blur nor shift: every area
// pixel is one square block of screen pixels in exactly its colour, in the
// surface's own drawing and in what the window shows.
void DesktopTest::areaShownPixelDoubled()
{
    QFETCH(bool, greyLevels);
    QFETCH(bool, black);
    click("Button8");
    find<QCheckBox>("CheckBox1")->setChecked(greyLevels);
    if (black)
        click("RadioButton7");
    click("Button1");
    const QImage area = m_form->drawingArea().image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(area.size(), QSize(600, 600));
    const int k = scale();

    const QPixmap surface = find("PaintBox1")->grab();
    QCOMPARE(surface.devicePixelRatio(), qreal(k));
    const QImage drawn = surface.toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(drawn.size(), area.size() * k);
    const QImage screen = shownOnScreen().copy(QRect(AreaRect.topLeft() * k, AreaRect.size() * k));

    for (const QImage *shown : {&drawn, &screen})
        for (int y = 0; y < shown->height(); ++y)
            for (int x = 0; x < shown->width(); ++x)
                if (Rgb(shown->pixel(x, y)) != Rgb(area.pixel(x / k, y / k)))
                    QFAIL(qPrintable(
                        QStringLiteral("%1 pixel (%2, %3) is %4, area pixel (%5, %6) is %7")
                            .arg(shown == &drawn ? "surface" : "screen")
                            .arg(x)
                            .arg(y)
                            .arg(Rgb(shown->pixel(x, y)), 6, 16, QLatin1Char('0'))
                            .arg(x / k)
                            .arg(y / k)
                            .arg(Rgb(area.pixel(x / k, y / k)), 6, 16, QLatin1Char('0'))));
}

// The information page's picture, enlarged in the same way, stays as sharp as
// the area.
void DesktopTest::informationPictureShownPixelDoubled()
{
    QFile file(QStringLiteral(":/assets/information.jpg"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const koax::JpegDecodeResult picture = koax::DecodeJpeg(file.readAll());
    QVERIFY2(picture.ok(), qPrintable(picture.error));
    const int k = scale();
    const QWidget *image5 = find("Image5");
    const QRect shownAt(image5->mapTo(m_form.get(), QPoint(0, 0)) * k, picture.image.size() * k);
    const QImage screen = shownOnScreen().copy(shownAt);
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            if (Rgb(screen.pixel(x, y)) != Rgb(picture.image.pixel(x / k, y / k)))
                QFAIL(qPrintable(
                    QStringLiteral("screen pixel (%1, %2) of the picture").arg(x).arg(y)));
}

void DesktopTest::clipboardCopyKeepsAreaPixels_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("uncoveredColumns");
    QTest::newRow("field lines, nothing over the area") << "lines" << 600;
    QTest::newRow("strength view, probe panel over the right edge") << "strength" << 552;
    QTest::newRow("information page over all of it") << "information" << 0;
}

// The copy has the area's 600 x 600 pixels, not the screen's 1200 x 1200: where
// nothing covers the area it holds the area's pixels exactly, and where a panel
// covers it, the panel as shown (compared where the screen shows a flat square).
void DesktopTest::clipboardCopyKeepsAreaPixels()
{
    QFETCH(QString, view);
    QFETCH(int, uncoveredColumns);
    if (view != QLatin1String("information")) {
        click("Button8");
        click("Button1");
    }
    if (view == QLatin1String("strength"))
        click("RadioButton5");
    click("Button7");
    const QImage copied =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(copied.size(), QSize(600, 600));
    QCOMPARE(m_form->exportBitmap().size(), QSize(600, 600));
    // Pixel for pixel what the window shows at 96 dpi, text included.
    QCOMPARE(copied, drawnUnscaled().copy(AreaRect));

    const QImage area = m_form->drawingArea().image();
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < uncoveredColumns; ++x)
            if (Rgb(copied.pixel(x, y)) != Rgb(area.pixel(x, y)))
                QFAIL(qPrintable(QStringLiteral("copy (%1, %2)").arg(x).arg(y)));

    // The covering panels as the screen shows them.
    const int k = scale();
    const QImage screen = shownOnScreen().copy(QRect(AreaRect.topLeft() * k, AreaRect.size() * k));
    const QRegion skip = SystemDrawn(m_form.get()).translated(-AreaRect.topLeft()) +
                         QRect(0, 0, uncoveredColumns, 600);
    qint64 compared = 0;
    const QString difference = FlatPartsDiffer(copied, screen, k, skip, &compared);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QVERIFY(compared >= (600 - uncoveredColumns) * 600 / 2);
}

// --- keyboard --------------------------------------------------------------------

void DesktopTest::tabReachesEveryControl_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("expected");
    const QStringList rightColumn = {"Button2",      "Button6",    "Button7",
                                     "RadioButton6", "ScrollBar1", "Button3"};
    // The Extras panel's page titles and the controls of the page open, those
    // that the view enables; never covered. The display group's "feste
    // Skala" waits, disabled, until the axes are labelled.
    const QStringList titles = {"ExportPageTitle", "MeasuringPageTitle", "DisplayPageTitle",
                                "CoilsPageTitle",  "LabPageTitle",       "TubePageTitle"};
    const QStringList picture =
        QStringList{"SavePictureButton",  "PrintButton",        "SaveVideoButton",
                    "SaveSettingsButton", "OpenSettingsButton", "HelpButton"} +
        titles;
    const QStringList values =
        QStringList{"SavePictureButton",  "PrintButton",     "CopyValuesButton",
                    "SaveValuesButton",   "SaveVideoButton", "SaveSettingsButton",
                    "OpenSettingsButton", "HelpButton"} +
        titles;
    QTest::newRow("information page: only its own button")
        << "information" << picture + QStringList{"Button8"};
    QTest::newRow("field-line view")
        << "lines"
        << QStringList{"Button1", "RadioButton2", "CheckBox1", "Button4", "RadioButton4"} +
               rightColumn + picture;
    QTest::newRow("the note over the density choice")
        << "note"
        << QStringList{"Button1", "Button4", "Button9", "RadioButton4"} + rightColumn + picture;
    QTest::newRow("field-strength view")
        << "strength"
        << QStringList{"ScrollBar2", "Button5", "Edit1", "ScrollBar3", "ScrollBar4",  "ScrollBar5",
                       "Edit2",      "Edit3",   "Edit4", "Edit5",      "RadioButton5"} +
               rightColumn + values;
    QTest::newRow("measuring page")
        << "measuring"
        << QStringList{"Button1", "RadioButton2", "CheckBox1", "Button4", "RadioButton4"} +
               rightColumn + titles + QStringList{"FieldMeter", "HomogeneityRegion"};
    QTest::newRow("the field meter on: the drawing area after its box")
        << "meter"
        << QStringList{"Button1", "RadioButton2", "CheckBox1", "Button4", "RadioButton4"} +
               rightColumn + titles + QStringList{"FieldMeter", "PaintBox1", "HomogeneityRegion"};
    QTest::newRow("display page") << "display"
                                  << QStringList{"Button1", "RadioButton2", "CheckBox1", "Button4",
                                                 "RadioButton4"} +
                                         rightColumn + titles +
                                         QStringList{"AxisLabels",    "ThickLines", "LiveRedraw",
                                                     "SlowDrawing",   "ColourMap",  "Presentation",
                                                     "LanguageGerman"};
    // With the map on its scale (one stop) and "nur Farbkarte" are enabled,
    // and the map's values can be copied and saved.
    QTest::newRow("display page, colour map on")
        << "colourmap"
        << QStringList{"Button1", "RadioButton2", "CheckBox1", "Button4", "RadioButton4"} +
               rightColumn + titles +
               QStringList{"AxisLabels",     "ThickLines",   "LiveRedraw",
                           "SlowDrawing",    "ColourMap",    "ColourScaleLogarithmic",
                           "ColourMapAlone", "Presentation", "LanguageGerman"};
    // The coils group: its two choices are one stop.
    QTest::newRow("coils page") << "coils"
                                << QStringList{"Button1", "RadioButton2", "CheckBox1", "Button4",
                                               "RadioButton4"} +
                                       rightColumn + titles +
                                       QStringList{"DirectionArrows", "SameSense",
                                                   "MostUniformDistance", "CoilPictures"};
    QTest::newRow("lab page") << "lab"
                              << QStringList{"Button1", "RadioButton2", "CheckBox1", "Button4",
                                             "RadioButton4"} +
                                     rightColumn + titles +
                                     QStringList{"MeasurementTableButton", "Components",
                                                 "CompareDistances",       "ComparedDistance1",
                                                 "ComparedDistance2",      "ComparedDistance3"};
    QTest::newRow("display page, strength view, axes labelled")
        << "labelled"
        << QStringList{"ScrollBar2", "Button5", "Edit1", "ScrollBar3", "ScrollBar4",  "ScrollBar5",
                       "Edit2",      "Edit3",   "Edit4", "Edit5",      "RadioButton5"} +
               rightColumn + titles +
               QStringList{"AxisLabels",  "FixedScale", "ThickLines",   "LiveRedraw",
                           "SlowDrawing", "ColourMap",  "Presentation", "LanguageGerman"};
    // The tube: the readout's panel without the probe line's, and the
    // tube's own controls.
    QTest::newRow("tube page, tube shown")
        << "tube"
        << QStringList{"ScrollBar3", "ScrollBar4", "ScrollBar5", "Edit2",
                       "Edit3",      "Edit4",      "Edit5",      "RadioButton4"} +
               rightColumn + titles + QStringList{"TubeShown", "VoltageSlider", "MeasuredDiameter"};
}

// Tab visits the controls a user can see, in the window's tab order, each
// group of choices once at its checked button; Shift+Tab walks the same round
// backwards.
void DesktopTest::tabReachesEveryControl()
{
    QFETCH(QString, state);
    QFETCH(QStringList, expected);
    enterState(state);
    QStringList visited = tabCycle();
    QVERIFY(!visited.isEmpty());
    // The round starts wherever the focus is; compare it from the first
    // control of the window's tab order.
    std::rotate(visited.begin(), std::min_element(visited.begin(), visited.end(), tabOrderLess),
                visited.end());
    std::sort(expected.begin(), expected.end(), tabOrderLess);
    QCOMPARE(visited, expected);

    QStringList backwards;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        backwards.prepend(focused()->objectName());
    }
    std::rotate(backwards.begin(),
                std::min_element(backwards.begin(), backwards.end(), tabOrderLess),
                backwards.end());
    QCOMPARE(backwards, expected);
}

// Over the states of the window, Tab and the arrow keys inside the groups of
// choices reach every control that takes the focus.
void DesktopTest::tabCyclesCoverEveryControl()
{
    QSet<QString> focusable;
    for (QWidget *widget : m_form->findChildren<QWidget *>())
        if (widget->focusPolicy() & Qt::TabFocus)
            focusable.insert(widget->objectName());
    // The drawing area takes the focus while the field meter is on.
    focusable.insert(QStringLiteral("PaintBox1"));
    QCOMPARE(focusable, QSet<QString>(FocusableControls.begin(), FocusableControls.end()));

    QSet<QString> reached;
    for (const char *state : {"information", "lines", "note", "strength", "measuring", "meter",
                              "display", "labelled", "colourmap", "coils", "lab", "tube"}) {
        init();
        enterState(QLatin1String(state));
        const QStringList cycle = tabCycle();
        for (const QString &name : cycle) {
            reached.insert(name);
            if (!qobject_cast<QRadioButton *>(find(qPrintable(name))))
                continue;
            // Up and Down move to the neighbouring choice of the group and
            // check it.
            QVERIFY(tabTo(name));
            for (const Qt::Key arrow :
                 {Qt::Key_Up, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}) {
                key(arrow);
                reached.insert(focused()->objectName());
                QVERIFY(qobject_cast<QRadioButton *>(focused())->isChecked());
            }
        }
    }
    QCOMPARE(reached, focusable);
}

void DesktopTest::keysPressFocusedButton_data()
{
    QTest::addColumn<int>("pressKey");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter);
}

// Space and Enter press the focused button: "Information schließen" closes the
// page, "Hinweis" shows the note and "X" hides it again; "Info" opens the page
// again and hands the focus to its button, the one control left in sight.
void DesktopTest::keysPressFocusedButton()
{
    QFETCH(int, pressKey);
    const auto press = Qt::Key(pressKey);
    const Qt::KeyboardModifiers modifiers =
        press == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QVERIFY(tabTo("Button8"));
    key(press, modifiers);
    QVERIFY(find("Panel7")->isHidden());
    QVERIFY(find("Panel8")->isHidden());
    QVERIFY(tabTo("Button4"));
    key(press, modifiers);
    QVERIFY(find("Panel9")->isVisible());
    QVERIFY(tabTo("Button9"));
    key(press, modifiers);
    QVERIFY(find("Panel9")->isHidden());
    QVERIFY(tabTo("Button6"));
    key(press, modifiers);
    QVERIFY(find("Panel7")->isVisible());
    QCOMPARE(focused(), find("Button8"));
}

void DesktopTest::keyboardOnlySession_data()
{
    QTest::addColumn<int>("pressKey");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Return") << int(Qt::Key_Return);
}

// From the start to a drawn picture and its copy on the clipboard with keys
// alone: close the information page, set the distance with the arrow keys one
// step at a time, "Zeichnen", "Graphik in die Zwischenablage". The picture is
// the one the mouse would have drawn at that distance.
void DesktopTest::keyboardOnlySession()
{
    QFETCH(int, pressKey);
    const auto press = Qt::Key(pressKey);
    QGuiApplication::clipboard()->clear();

    // At the start only the information page is in sight, and its button has
    // the focus.
    QCOMPARE(focused(), find("Button8"));
    QVERIFY(tabTo("Button8"));
    key(press);
    QVERIFY(find("Panel7")->isHidden());
    // The focus moves on to the first control of the field-line view.
    QCOMPARE(focused(), find("Button1"));

    QVERIFY(tabTo("ScrollBar1"));
    auto *distance = find<QScrollBar>("ScrollBar1");
    QCOMPARE(distance->value(), 100);
    for (const int expected : {101, 102, 103, 104, 105, 106, 107}) {
        key(Qt::Key_Right);
        QCOMPARE(distance->value(), expected);
    }
    key(Qt::Key_Left);
    QCOMPARE(distance->value(), 106);
    QCOMPARE(find<QObject>("Label2")->property("text").toString(), QStringLiteral(" 1,06 "));

    QVERIFY(tabTo("Button1"));
    key(press);
    QVERIFY(!m_form->isDrawing());

    TForm1 byMouse;
    byMouse.findChild<QScrollBar *>("ScrollBar1")->setValue(106);
    byMouse.findChild<QAbstractButton *>("Button8")->click();
    byMouse.findChild<QAbstractButton *>("Button1")->click();
    const QImage picture = m_form->drawingArea().image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture, byMouse.drawingArea().image().convertToFormat(QImage::Format_RGB32));
    // Lines were drawn: the axis through the coils is black.
    QCOMPARE(Rgb(picture.pixel(150, 300)), Rgb(koax::Black));

    QVERIFY(tabTo("Button7"));
    key(press);
    const QImage copied =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(copied.size(), QSize(600, 600));
    QCOMPARE(copied, picture);
}

// A slider with the focus shows it with a frame in the highlight colour, as a
// focused push button does; without the focus it has none.
void DesktopTest::focusedSliderFramed()
{
    click("Button8");
    auto *slider = find<QScrollBar>("ScrollBar1");
    const QRgb highlight = Rgb(slider->palette().color(QPalette::Highlight).rgb());
    const auto edges = [&] {
        const QImage shown = slider->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int k = scale();
        QList<QRgb> pixels;
        for (const QPoint point :
             {QPoint(slider->width() / 2, 0), QPoint(slider->width() / 2, slider->height() - 1),
              QPoint(0, slider->height() / 2)})
            pixels << Rgb(shown.pixel(point * k));
        return pixels;
    };
    QVERIFY(!edges().contains(highlight));
    QVERIFY(tabTo("ScrollBar1"));
    QCOMPARE(edges(), QList<QRgb>(3, highlight));
    key(Qt::Key_Tab);
    QVERIFY(!edges().contains(highlight));
}

// --- accessibility ---------------------------------------------------------------

// Every control, and the drawing area and the information picture, tell a
// screen reader what they are.
void DesktopTest::everyControlNamed()
{
    QStringList unnamed;
    int controls = 0;
    for (QWidget *widget : m_form->findChildren<QWidget *>()) {
        if (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_"))
            continue;
        // Panels only group their controls.
        if (widget->metaObject() == &QFrame::staticMetaObject)
            continue;
        ++controls;
        if (AccessibleName(widget).trimmed().isEmpty())
            unnamed << widget->objectName();
    }
    QCOMPARE(unnamed, QStringList());
    QVERIFY(controls >= FocusableControls.size());
}

// A button, a choice and the check box are announced by their caption.
void DesktopTest::buttonsNamedByCaption()
{
    for (QAbstractButton *button : m_form->findChildren<QAbstractButton *>())
        QCOMPARE(AccessibleName(button), button->text());
}

// No two controls that take the focus are announced alike (a slider and the
// field that shows its value say which is which).
void DesktopTest::controlNamesDistinct()
{
    QHash<QString, QString> byName;
    for (const QString &control : FocusableControls) {
        const QString name = AccessibleName(find(control));
        QVERIFY2(!byName.contains(name), qPrintable(QStringLiteral("%1 and %2 are both \"%3\"")
                                                        .arg(byName.value(name), control, name)));
        byName.insert(name, control);
    }
}

// The information picture is announced as a picture with its name, not as an
// empty pane or a text.
void DesktopTest::informationPictureAnnouncedAsPicture()
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(find("Image5"));
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Graphic);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Informationsbild"));
}

// Esc closes what covers the controls, as its close button does: the
// information page first, then the note; with neither shown it changes
// nothing, and in the strength view the hidden note stays hidden.
void DesktopTest::escapeClosesInformationAndNote()
{
    QVERIFY(find("Panel7")->isVisible());
    key(Qt::Key_Escape);
    QVERIFY(find("Panel7")->isHidden());
    QVERIFY(find("Panel8")->isHidden());
    QCOMPARE(focused(), find("Button1")); // the first control in sight, as after the button

    click("Button4");
    QVERIFY(find("Panel9")->isVisible());
    key(Qt::Key_Escape);
    QVERIFY(find("Panel9")->isHidden());

    key(Qt::Key_Escape);
    QVERIFY(find("Panel7")->isHidden());
    QVERIFY(find("Panel9")->isHidden());
    QVERIFY(find("Panel2")->isVisible());

    click("Button4");
    click("RadioButton5");
    key(Qt::Key_Escape); // the note is inside the hidden field-line panel
    QVERIFY(find("Panel3")->isVisible());
    click("RadioButton4");
    QVERIFY(find("Panel9")->isVisible());

    click("Button6");
    QVERIFY(find("Panel7")->isVisible());
    key(Qt::Key_Escape);
    QVERIFY(find("Panel7")->isHidden());
    QVERIFY(find("Panel9")->isVisible()); // one Esc, one panel
}

KOAX_WINDOW_SUITE(DesktopTest)
#include "desktop_test.moc"
