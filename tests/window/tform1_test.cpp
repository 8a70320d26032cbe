// SPDX-License-Identifier: MIT
// The main window as a user drives it: its start state, every handler, the two
// views, the drawing loop, the clipboard copy, the locale and the information
// picture. Controls are reached by their designer names.

#include "field/coil_pair.h"
#include "jpeg/jpeg_decoder.h"
#include "pictures/field_strength_view.h"
#include "window/picture_box.h"
#include "window/tform1.h"

#include "form_controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFontInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <memory>

using koax::TForm1;

namespace {

// 24-bit colour of a pixel, whatever the image's alpha.
QRgb Rgb(QRgb pixel)
{
    return pixel & 0x00ffffffu;
}

const QRgb Mid = qRgb(115, 115, 115) & 0x00ffffffu;

QByteArray InformationJpeg()
{
    QFile file(QStringLiteral(":/assets/information.jpg"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

class TForm1Test : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startPanels_data();
    void startPanels();
    void startTexts_data();
    void startTexts();
    void startChoices_data();
    void startChoices();
    void startDrawingArea();
    void startWindow();
    void captionsFit_data();
    void captionsFit();
    void tabOrder();

    void slidersStepByOne_data();
    void slidersStepByOne();

    void drawFieldLines();
    void closeButton();
    void noteButtons();
    void informationButtons();
    void distanceRadiusButton();
    void distanceRadiusButtonAtRadiusDoesNothing();
    void probeZeroButton();
    void probeZeroButtonOnAxisDoesNothing();
    void distanceLabel_data();
    void distanceLabel();
    void distanceChangeClearsFieldLines();
    void distanceChangeRedrawsStrengthView();
    void probeSlider_data();
    void probeSlider();
    void readoutSliders_data();
    void readoutSliders();
    void densityChoice_data();
    void densityChoice();
    void enterAndLeaveStrengthView();
    void backgroundInStrengthView_data();
    void backgroundInStrengthView();
    void backgroundInFieldLineView();

    void secondDrawRestarts();
    void closeDuringDrawingStops();
    void greyLevelsReadDuringDrawing();

    void clipboardCopiesFieldLines();
    void clipboardCopiesInformationPage();
    void clipboardCopiesProbePanel();

    void pointLocale();
    void localeChangeIsFollowed();

    void informationPicture();
    void brokenInformationPicture_data();
    void brokenInformationPicture();

private:
    template <class T = QWidget> T *find(const char *name) const
    {
        return koax::test::Control<T>(*m_form, QLatin1String(name));
    }
    QString text(const char *name) const
    {
        return koax::test::ControlText(*m_form, QLatin1String(name));
    }
    void click(const char *name) const { find<QAbstractButton>(name)->click(); }
    void closeInformation() const { click("Button8"); }
    void enterStrengthView() const { click("RadioButton5"); }
    QRgb areaPixel(int column, int row) const
    {
        return Rgb(m_form->drawingArea().pixel(column, row));
    }
    // True if the combined strength curve for the sliders' distance and probe
    // lies in the area in the curve colour.
    bool combinedCurveShown() const;

    std::unique_ptr<TForm1> m_form;
};

void TForm1Test::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TForm1Test::init()
{
    m_form = std::make_unique<TForm1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TForm1Test::cleanup()
{
    m_form.reset();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

bool TForm1Test::combinedCurveShown() const
{
    const int distance = find<QScrollBar>("ScrollBar1")->value();
    const int probe = find<QScrollBar>("ScrollBar2")->value();
    const koax::StrengthCurves curves = koax::ComputeStrengthCurves(distance, probe);
    int inside = 0;
    // Every point but the last starts a line segment and is drawn; the last
    // one only ends a segment, which leaves its end point out.
    for (std::size_t k = 0; k + 1 < curves.combined.size(); ++k) {
        const QPoint point = curves.combined[k];
        if (point.y() < 0 || point.y() >= koax::AreaSize)
            continue;
        ++inside;
        if (areaPixel(point.x(), point.y()) != Rgb(m_form->curveColor()))
            return false;
    }
    return inside > 0;
}

// --- start state -------------------------------------------------------------

void TForm1Test::startPanels_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<bool>("shown");
    QTest::newRow("probe panel hidden") << "Panel1" << false;
    QTest::newRow("field-line controls shown") << "Panel2" << true;
    QTest::newRow("strength controls hidden") << "Panel3" << false;
    QTest::newRow("view choice shown") << "Panel4" << true;
    QTest::newRow("background and end shown") << "Panel5" << true;
    QTest::newRow("distance strip shown") << "Panel6" << true;
    QTest::newRow("information page shown") << "Panel7" << true;
    QTest::newRow("right-column cover shown") << "Panel8" << true;
    QTest::newRow("note hidden") << "Panel9" << false;
}

void TForm1Test::startPanels()
{
    QFETCH(QString, panel);
    QFETCH(bool, shown);
    QCOMPARE(find<QFrame>(qPrintable(panel))->isVisible(), shown);
}

void TForm1Test::startTexts_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    const auto row = [](const char *control, const QString &text) {
        QTest::newRow(control) << QString::fromLatin1(control) << text;
    };
    row("Edit1", "0,00 R");
    row("Label5", "Feldlinienbild");
    row("Button1", "Zeichnen");
    row("Button4", "Hinweis");
    row("CheckBox1", "Graustufen");
    row("Label6", "Dichte der Feldlinien:");
    row("RadioButton1", "niedrig");
    row("RadioButton2", "mittel");
    row("RadioButton3", "hoch");
    row("Label14", "Hinweis:" + QString(36, ' ') + "Die Startpunkte der Feldlinien liegen" +
                       QString(2, ' ') +
                       "in der Mitte zwischen den beiden Spulen und sind äquidistant angeordnet." +
                       QString(12, ' ') + "Die Graustufen geben die Stärke des Magentfeldes an.");
    row("Button9", "X");
    row("Button5", "0");
    row("Label7", "Koaxring");
    row("Label11", "Radius R in cm");
    row("Label13", "Windungszahl n");
    row("Label12", "Stromstärke I in A");
    row("Label9", "magnet. Flussdichte zwischen den Spulen (x=0) ");
    row("Label8", "mT");
    row("Edit2", "");
    row("Edit3", "");
    row("Edit4", "");
    row("Edit5", "");
    row("Label4", "Auswahl");
    row("RadioButton4", "Feldlinienverlauf");
    row("RadioButton5", "Feldstärke");
    row("Label10", "Hintergrundfarbe");
    row("RadioButton6", "weiss");
    row("RadioButton7", "schwarz");
    row("Button7", "Graphik in die Zwischenablage");
    row("Button6", "Info");
    row("Button2", "Ende");
    row("Button3", "Abstand = Radius");
    row("Label1", "Abstand der Spulen:  ");
    row("Label2", " 1,00 ");
    row("Label3", "mal Radius");
    row("Button8", "Information schließen");
}

void TForm1Test::startTexts()
{
    QFETCH(QString, control);
    QFETCH(QString, text);
    QCOMPARE(this->text(qPrintable(control)), text);
}

void TForm1Test::startChoices_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("checked");
    QTest::newRow("niedrig") << "RadioButton1" << false;
    QTest::newRow("mittel") << "RadioButton2" << true;
    QTest::newRow("hoch") << "RadioButton3" << false;
    QTest::newRow("Feldlinienverlauf") << "RadioButton4" << true;
    QTest::newRow("Feldstaerke") << "RadioButton5" << false;
    QTest::newRow("weiss") << "RadioButton6" << true;
    QTest::newRow("schwarz") << "RadioButton7" << false;
    QTest::newRow("Graustufen") << "CheckBox1" << false;
}

void TForm1Test::startChoices()
{
    QFETCH(QString, control);
    QFETCH(bool, checked);
    QCOMPARE(find<QAbstractButton>(qPrintable(control))->isChecked(), checked);
}

void TForm1Test::startDrawingArea()
{
    const koax::DrawingArea &area = m_form->drawingArea();
    QCOMPARE(area.leftPictureEdge(), 254);
    QCOMPARE(area.rightPictureEdge(), 354);
    QCOMPARE(area.background(), koax::Background::White);
    QCOMPARE(m_form->halfDistance(), koax::HalfDistance(100));
    QCOMPARE(m_form->curveColor(), koax::Black);
    QCOMPARE(m_form->exportBitmap().size(), QSize(600, 600));
    // Nothing is drawn at start-up: background and coil pictures only.
    QCOMPARE(areaPixel(150, 300), Rgb(koax::White));
    QCOMPARE(areaPixel(300, 102), Rgb(koax::White));
}

void TForm1Test::startWindow()
{
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Koaxring"));
    QCOMPARE(m_form->palette().color(QPalette::Window), QColor(78, 78, 78));
    // The icon travels inside the program.
    QCOMPARE(m_form->windowIcon().pixmap(32, 32).size(), QSize(32, 32));
    // Larger sizes are renderings of their own, not the 32-pixel one enlarged.
    QCOMPARE(m_form->windowIcon().availableSizes(),
             QList<QSize>({{32, 32}, {48, 48}, {64, 64}, {128, 128}}));
    // The stand-in for "MS Sans Serif" is really there, not a fallback.
    QCOMPARE(QFontInfo(m_form->font()).family(), QStringLiteral("Liberation Sans"));
    QVERIFY(m_form->font().bold());
    // The drawing surface lies over the area at (8, 8).
    QCOMPARE(find("PaintBox1")->geometry(), QRect(8, 8, 600, 600));
}

void TForm1Test::captionsFit_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QSize>("size");
    const auto row = [](const char *control, int width, int height) {
        QTest::newRow(control) << QString::fromLatin1(control) << QSize(width, height);
    };
    row("Button5", 17, 25);
    row("Label5", 95, 16);
    row("Button1", 129, 25);
    row("Button4", 129, 17);
    row("CheckBox1", 97, 17);
    row("Label6", 148, 16);
    row("RadioButton1", 81, 17);
    row("RadioButton2", 65, 17);
    row("RadioButton3", 57, 17);
    row("Label14", 175, 112);
    row("Button9", 27, 25);
    row("Label7", 115, 16);
    row("Label11", 90, 16);
    row("Label13", 94, 16);
    row("Label12", 103, 16);
    row("Label9", 182, 32);
    row("Label8", 23, 16);
    row("Label4", 58, 16);
    row("RadioButton4", 153, 17);
    row("RadioButton5", 113, 17);
    row("Label10", 117, 16);
    row("RadioButton6", 113, 17);
    row("RadioButton7", 113, 17);
    row("Button7", 129, 41);
    row("Button6", 129, 25);
    row("Button2", 129, 25);
    row("Button3", 121, 21);
    row("Label1", 149, 16);
    row("Label3", 79, 16);
    row("Button8", 209, 25);
}

// Every caption fits the control size it was designed for, in the font that
// stands in for "MS Sans Serif": on one line, or, where the control wraps, in
// its lines.
void TForm1Test::captionsFit()
{
    QFETCH(QString, control);
    QFETCH(QSize, size);
    QWidget *widget = find(qPrintable(control));
    const QString caption = text(qPrintable(control));
    const QFontMetrics metrics = widget->fontMetrics();
    const auto wrappedHeight = [&](int width) {
        return metrics.boundingRect(QRect(0, 0, width, 1000), Qt::TextWordWrap, caption).height();
    };
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        if (label->wordWrap())
            QVERIFY(wrappedHeight(size.width()) <= size.height());
        else
            QVERIFY(metrics.horizontalAdvance(caption) <= size.width());
    } else if (qobject_cast<QRadioButton *>(widget) || qobject_cast<QCheckBox *>(widget)) {
        QVERIFY(widget->sizeHint().width() <= size.width());
    } else if (control == QLatin1String("Button7")) {
        QVERIFY(wrappedHeight(size.width() - 8) <= size.height() - 4);
    } else {
        QVERIFY(metrics.horizontalAdvance(caption) + 4 <= size.width());
    }
    QVERIFY(metrics.height() <= size.height());
}

void TForm1Test::tabOrder()
{
    // Panel by panel in their tab order, and the controls inside each panel in
    // theirs (the note Panel9 is sixth inside Panel2).
    const QStringList expected = {
        "ScrollBar2",   "Button5",   "Edit1",   "Button1", "RadioButton1", "RadioButton2",
        "RadioButton3", "CheckBox1", "Button4", "Button9", "ScrollBar3",   "ScrollBar4",
        "ScrollBar5",   "Edit2",     "Edit3",   "Edit4",   "Edit5",        "RadioButton4",
        "RadioButton5", "Button2",   "Button6", "Button7", "RadioButton6", "RadioButton7",
        "ScrollBar1",   "Button3",   "Button8"};
    QStringList chain;
    QWidget *widget = find(qPrintable(expected.first()));
    do {
        if (widget->focusPolicy() & Qt::TabFocus)
            chain << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != find(qPrintable(expected.first())));
    QCOMPARE(chain, expected);
}

// --- sliders -------------------------------------------------------------------

void TForm1Test::slidersStepByOne_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("forward");
    QTest::addColumn<int>("back");
    const int right = Qt::Key_Right, left = Qt::Key_Left, down = Qt::Key_Down, up = Qt::Key_Up;
    QTest::newRow("distance") << "ScrollBar1" << 100 << right << left;
    QTest::newRow("probe, growing downwards") << "ScrollBar2" << 102 << down << up;
    QTest::newRow("radius") << "ScrollBar3" << 20 << right << left;
    QTest::newRow("turns") << "ScrollBar4" << 154 << right << left;
    QTest::newRow("current") << "ScrollBar5" << 100 << right << left;
}

// A click into the trough moves a slider by 1 and gives it the keyboard focus;
// the arrow keys then move it by 1, Right and Down towards the maximum.
void TForm1Test::slidersStepByOne()
{
    QFETCH(QString, slider);
    QFETCH(int, start);
    QFETCH(int, forward);
    QFETCH(int, back);
    closeInformation();
    enterStrengthView();
    QApplication::setActiveWindow(m_form.get());
    auto *bar = find<QScrollBar>(qPrintable(slider));
    QCOMPARE(bar->value(), start);

    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    const QRect trough = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                      QStyle::SC_ScrollBarAddPage, bar);
    QVERIFY(!trough.isEmpty());
    QTest::mouseClick(bar, Qt::LeftButton, {}, trough.center());
    QCOMPARE(bar->value(), start + 1);
    QVERIFY(bar->hasFocus());

    QTest::keyClick(bar, Qt::Key(forward));
    QCOMPARE(bar->value(), start + 2);
    QTest::keyClick(bar, Qt::Key(back));
    QTest::keyClick(bar, Qt::Key(back));
    QCOMPARE(bar->value(), start);
}

// --- the handler table ---------------------------------------------------------

void TForm1Test::drawFieldLines()
{
    closeInformation();
    click("Button4");
    click("Button1");
    QVERIFY(!m_form->isDrawing());
    // "Zeichnen" hides the note first.
    QVERIFY(find("Panel9")->isHidden());
    // The axis line runs along row 300; with "mittel" 13 lines start at rows
    // 300 ... 420, the start points themselves not plotted.
    QCOMPARE(areaPixel(150, 300), Rgb(koax::Black));
    QCOMPARE(areaPixel(300, 310), Rgb(koax::Black));
    QCOMPARE(areaPixel(300, 290), Rgb(koax::Black));
    // Lines ending on the mid-plane, e.g. line 12 at (300, 438).
    QCOMPARE(areaPixel(300, 438), Rgb(koax::Black));
    // "hoch" would also start a line at row 305.
    QCOMPARE(areaPixel(300, 305), Rgb(koax::White));
}

void TForm1Test::closeButton()
{
    click("Button2");
    QVERIFY(!m_form->isVisible());
}

void TForm1Test::noteButtons()
{
    closeInformation();
    click("Button4");
    QVERIFY(find("Panel9")->isVisible());
    click("Button9");
    QVERIFY(find("Panel9")->isHidden());
}

void TForm1Test::informationButtons()
{
    click("Button8");
    QVERIFY(find("Panel7")->isHidden());
    QVERIFY(find("Panel8")->isHidden());
    click("Button6");
    QVERIFY(find("Panel7")->isVisible());
    QVERIFY(find("Panel8")->isVisible());
}

void TForm1Test::distanceRadiusButton()
{
    closeInformation();
    auto *distance = find<QScrollBar>("ScrollBar1");
    distance->setValue(250);
    click("Button1");
    QCOMPARE(areaPixel(150, 300), Rgb(koax::Black));
    click("Button3");
    QCOMPARE(distance->value(), 100);
    QCOMPARE(text("Label2"), QStringLiteral(" 1,00 "));
    QCOMPARE(m_form->drawingArea().leftPictureEdge(), 254);
    QCOMPARE(m_form->drawingArea().rightPictureEdge(), 354);
    QCOMPARE(m_form->halfDistance(), koax::HalfDistance(100));
    // The slider's handler ran: in the field-line view it clears the area.
    QCOMPARE(areaPixel(150, 300), Rgb(koax::White));
}

void TForm1Test::distanceRadiusButtonAtRadiusDoesNothing()
{
    closeInformation();
    click("Button1");
    click("Button3");
    // No refresh took place: the lines are still there.
    QCOMPARE(areaPixel(150, 300), Rgb(koax::Black));
    QCOMPARE(find<QScrollBar>("ScrollBar1")->value(), 100);
}

void TForm1Test::probeZeroButton()
{
    closeInformation();
    enterStrengthView();
    auto *probe = find<QScrollBar>("ScrollBar2");
    probe->setValue(150);
    QVERIFY(text("Edit5") != QStringLiteral("0,692"));
    click("Button5");
    QCOMPARE(probe->value(), 102);
    QCOMPARE(text("Edit1"), QStringLiteral("0,00 R"));
    QCOMPARE(text("Edit5"), QStringLiteral("0,692"));
    QVERIFY(combinedCurveShown());
}

void TForm1Test::probeZeroButtonOnAxisDoesNothing()
{
    closeInformation();
    enterStrengthView();
    // A mark in the readout: the probe slider's handler would overwrite it.
    find<QLineEdit>("Edit5")->setText(QStringLiteral("mark"));
    click("Button5");
    QCOMPARE(text("Edit5"), QStringLiteral("mark"));
    QCOMPARE(find<QScrollBar>("ScrollBar2")->value(), 102);
}

void TForm1Test::distanceLabel_data()
{
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("leftEdge");
    QTest::addColumn<int>("rightEdge");
    QTest::addColumn<QString>("label");
    QTest::newRow("P_d = 0, coils coincide") << 0 << 304 << 304 << " 0,00 ";
    // The pictures sit on whole pixels; the label shows the distance in use.
    QTest::newRow("P_d = 1, both halves round to 304") << 1 << 304 << 304 << " 0,01 ";
    QTest::newRow("P_d = 3, halves to even") << 3 << 302 << 306 << " 0,03 ";
    QTest::newRow("P_d = 99") << 99 << 254 << 354 << " 0,99 ";
    QTest::newRow("P_d = 101") << 101 << 254 << 354 << " 1,01 ";
    QTest::newRow("P_d = 265, extended rounding") << 265 << 171 << 436 << " 2,65 ";
    QTest::newRow("P_d = 400") << 400 << 104 << 504 << " 4,00 ";
}

void TForm1Test::distanceLabel()
{
    QFETCH(int, distance);
    QFETCH(int, leftEdge);
    QFETCH(int, rightEdge);
    QFETCH(QString, label);
    find<QScrollBar>("ScrollBar1")->setValue(distance);
    QCOMPARE(m_form->drawingArea().leftPictureEdge(), leftEdge);
    QCOMPARE(m_form->drawingArea().rightPictureEdge(), rightEdge);
    QCOMPARE(text("Label2"), label);
    QCOMPARE(m_form->halfDistance(), koax::HalfDistance(distance));
}

void TForm1Test::distanceChangeClearsFieldLines()
{
    closeInformation();
    click("Button1");
    find<QScrollBar>("ScrollBar1")->setValue(200);
    // Cleared, the coil pictures moved (left edge 204 covers area columns
    // 196 ... 204), and nothing redrawn until "Zeichnen".
    QCOMPARE(areaPixel(150, 300), Rgb(koax::White));
    QCOMPARE(areaPixel(300, 310), Rgb(koax::White));
    QVERIFY(areaPixel(200, 300) != Rgb(koax::White));
    QCOMPARE(areaPixel(250, 300), Rgb(koax::White));
    QVERIFY(find("Panel1")->isHidden());
}

void TForm1Test::distanceChangeRedrawsStrengthView()
{
    closeInformation();
    enterStrengthView();
    find<QScrollBar>("ScrollBar1")->setValue(0);
    QCOMPARE(text("Label2"), QStringLiteral(" 0,00 "));
    QCOMPARE(text("Edit5"), QStringLiteral("0,968"));
    // With the coils together the combined curve is twice as high: row 22 at
    // the mid-plane.
    QVERIFY(combinedCurveShown());
    QCOMPARE(areaPixel(300, 22), Rgb(koax::Black));
}

void TForm1Test::probeSlider_data()
{
    QTest::addColumn<int>("probe");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("fluxDensity");
    QTest::newRow("0.9 radius above the axis") << 10 << "0,90 R"
                                               << "0,392";
    QTest::newRow("0.9 radius below the axis") << 194 << "0,90 R"
                                               << "0,392";
}

void TForm1Test::probeSlider()
{
    QFETCH(int, probe);
    QFETCH(QString, label);
    QFETCH(QString, fluxDensity);
    closeInformation();
    enterStrengthView();
    find<QScrollBar>("ScrollBar2")->setValue(probe);
    QCOMPARE(text("Edit1"), label);
    QCOMPARE(text("Edit5"), fluxDensity);
    QVERIFY(combinedCurveShown());
    // The curves of the start position (flat at row 102) are gone.
    QCOMPARE(areaPixel(290, 102), Rgb(koax::White));
}

void TForm1Test::readoutSliders_data()
{
    QTest::addColumn<int>("radius");
    QTest::addColumn<int>("turns");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("radiusText");
    QTest::addColumn<QString>("turnsText");
    QTest::addColumn<QString>("currentText");
    QTest::addColumn<QString>("fluxDensity");
    QTest::newRow("small strong coils") << 5 << 400 << 500 << "5"
                                        << "400"
                                        << "5"
                                        << "35,967";
    QTest::newRow("large weak coils") << 30 << 50 << 10 << "30"
                                      << "50"
                                      << "0,1"
                                      << "0,015";
}

// Radius, turns and current enter the readout only: the curves stay as they are.
void TForm1Test::readoutSliders()
{
    QFETCH(int, radius);
    QFETCH(int, turns);
    QFETCH(int, current);
    closeInformation();
    enterStrengthView();
    const QImage before = m_form->drawingArea().image();
    find<QScrollBar>("ScrollBar3")->setValue(radius);
    find<QScrollBar>("ScrollBar4")->setValue(turns);
    find<QScrollBar>("ScrollBar5")->setValue(current);
    QTEST(text("Edit2"), "radiusText");
    QTEST(text("Edit3"), "turnsText");
    QTEST(text("Edit4"), "currentText");
    QTEST(text("Edit5"), "fluxDensity");
    QCOMPARE(m_form->drawingArea().image(), before);
}

void TForm1Test::densityChoice_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("clears");
    QTest::newRow("niedrig") << ""
                             << "RadioButton1" << true;
    QTest::newRow("hoch") << ""
                          << "RadioButton3" << true;
    QTest::newRow("mittel again") << "RadioButton1"
                                  << "RadioButton2" << true;
    QTest::newRow("mittel, already checked") << ""
                                             << "RadioButton2" << false;
}

void TForm1Test::densityChoice()
{
    QFETCH(QString, before);
    QFETCH(QString, choice);
    QFETCH(bool, clears);
    closeInformation();
    if (!before.isEmpty())
        click(qPrintable(before));
    click("Button1");
    QCOMPARE(areaPixel(150, 300), Rgb(koax::Black));
    click(qPrintable(choice));
    QVERIFY(find<QRadioButton>(qPrintable(choice))->isChecked());
    QCOMPARE(areaPixel(150, 300), Rgb(clears ? koax::White : koax::Black));
}

void TForm1Test::enterAndLeaveStrengthView()
{
    closeInformation();
    click("Button1");
    enterStrengthView();
    QVERIFY(find("Panel3")->isVisible());
    QVERIFY(find("Panel2")->isHidden());
    QVERIFY(find("Panel1")->isVisible());
    QCOMPARE(text("Edit2"), QStringLiteral("20"));
    QCOMPARE(text("Edit3"), QStringLiteral("154"));
    QCOMPARE(text("Edit4"), QStringLiteral("1"));
    QCOMPARE(text("Edit5"), QStringLiteral("0,692"));
    QCOMPARE(text("Edit1"), QStringLiteral("0,00 R"));
    // The field lines are gone; the combined curve is flat at row 102 between
    // the coils.
    QCOMPARE(areaPixel(150, 300), Rgb(koax::White));
    QVERIFY(combinedCurveShown());
    QCOMPARE(areaPixel(290, 102), Rgb(koax::Black));

    click("RadioButton4");
    QVERIFY(find("Panel2")->isVisible());
    QVERIFY(find("Panel3")->isHidden());
    QVERIFY(find("Panel1")->isHidden());
    QCOMPARE(areaPixel(290, 102), Rgb(koax::White));
}

void TForm1Test::backgroundInStrengthView_data()
{
    QTest::addColumn<bool>("black");
    QTest::newRow("schwarz") << true;
    QTest::newRow("weiss again") << false;
}

void TForm1Test::backgroundInStrengthView()
{
    QFETCH(bool, black);
    closeInformation();
    enterStrengthView();
    // A mark in the readout: the background switch must not recompute it.
    find<QLineEdit>("Edit5")->setText(QStringLiteral("mark"));
    click("RadioButton7");
    if (!black)
        click("RadioButton6");
    const QRgb background = black ? koax::Black : koax::White;
    const QRgb curve = black ? koax::White : koax::Black;
    QCOMPARE(m_form->drawingArea().background(),
             black ? koax::Background::Black : koax::Background::White);
    QCOMPARE(m_form->curveColor(), curve);
    QCOMPARE(areaPixel(20, 590), Rgb(background));
    QVERIFY(combinedCurveShown());
    QCOMPARE(areaPixel(290, 102), Rgb(curve));
    QCOMPARE(text("Edit5"), QStringLiteral("mark"));
}

void TForm1Test::backgroundInFieldLineView()
{
    closeInformation();
    click("Button1");
    click("RadioButton7");
    // The black background with the coil pictures only; no curves.
    QCOMPARE(areaPixel(150, 300), Rgb(koax::Black));
    QCOMPARE(areaPixel(300, 310), Rgb(koax::Black));
    QCOMPARE(m_form->curveColor(), koax::White);
    QVERIFY(find("Panel1")->isHidden());
    click("Button1");
    QCOMPARE(areaPixel(150, 300), Rgb(koax::White));
}

// --- the drawing loop ----------------------------------------------------------

// Events that arrive during a drawing are handled before its next step; here
// they are queued before "Zeichnen", so they are handled before its first step.
void TForm1Test::secondDrawRestarts()
{
    closeInformation();
    auto *high = find<QRadioButton>("RadioButton3");
    auto *draw = find<QPushButton>("Button1");
    QMetaObject::invokeMethod(high, &QRadioButton::click, Qt::QueuedConnection);
    QMetaObject::invokeMethod(draw, &QPushButton::click, Qt::QueuedConnection);
    draw->click();
    QVERIFY(!m_form->isDrawing());
    // The drawing began anew with "hoch": its line from row 305 is there, and
    // so are the lines it shares with "mittel".
    QCOMPARE(areaPixel(300, 305), Rgb(koax::Black));
    QCOMPARE(areaPixel(300, 295), Rgb(koax::Black));
    QCOMPARE(areaPixel(150, 300), Rgb(koax::Black));
    QCOMPARE(areaPixel(300, 438), Rgb(koax::Black));
}

void TForm1Test::closeDuringDrawingStops()
{
    closeInformation();
    TForm1 *form = m_form.get();
    QMetaObject::invokeMethod(form, &QWidget::close, Qt::QueuedConnection);
    click("Button1");
    QVERIFY(!m_form->isDrawing());
    QVERIFY(!m_form->isVisible());
    // Stopped before its first step: not one pixel drawn.
    QCOMPARE(areaPixel(300, 300), Rgb(koax::White));
    QCOMPARE(areaPixel(150, 300), Rgb(koax::White));
}

void TForm1Test::greyLevelsReadDuringDrawing()
{
    closeInformation();
    auto *grey = find<QCheckBox>("CheckBox1");
    QMetaObject::invokeMethod(grey, &QCheckBox::click, Qt::QueuedConnection);
    click("Button1");
    QVERIFY(grey->isChecked());
    // The axis line in a grey level between black and white.
    const QRgb pixel = areaPixel(150, 300);
    QCOMPARE(qRed(pixel), qGreen(pixel));
    QCOMPARE(qRed(pixel), qBlue(pixel));
    QVERIFY(qRed(pixel) > 0 && qRed(pixel) < 255);
}

// --- clipboard -----------------------------------------------------------------

void TForm1Test::clipboardCopiesFieldLines()
{
    closeInformation();
    click("Button1");
    click("Button7");
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), QSize(600, 600));
    QCOMPARE(Rgb(copied.pixel(150, 300)), Rgb(koax::Black));
    for (const QPoint point : {QPoint(0, 0), QPoint(300, 310), QPoint(250, 300), QPoint(599, 599),
                               QPoint(81, 599), QPoint(420, 77)})
        QCOMPARE(Rgb(copied.pixel(point)), areaPixel(point.x(), point.y()));
    QCOMPARE(m_form->exportBitmap().convertToFormat(QImage::Format_RGB32),
             copied.convertToFormat(QImage::Format_RGB32));
}

// The information page covers the area at start-up: the copy is what is seen.
void TForm1Test::clipboardCopiesInformationPage()
{
    const koax::JpegDecodeResult information = koax::DecodeJpeg(InformationJpeg());
    QVERIFY2(information.ok(), qPrintable(information.error));
    click("Button7");
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), QSize(600, 600));
    QCOMPARE(Rgb(copied.pixel(5, 5)), Mid);
    // Image5 sits at (10, 32) of the page, which sits on the area's corner.
    for (const QPoint point : {QPoint(0, 0), QPoint(290, 40), QPoint(240, 200), QPoint(500, 560)})
        QCOMPARE(Rgb(copied.pixel(point + QPoint(10, 32))), Rgb(information.image.pixel(point)));
}

void TForm1Test::clipboardCopiesProbePanel()
{
    closeInformation();
    enterStrengthView();
    click("Button7");
    const QImage copied = QGuiApplication::clipboard()->image();
    // Panel1 covers columns 552 ... 599.
    QCOMPARE(Rgb(copied.pixel(556, 50)), Mid);
    QCOMPARE(Rgb(copied.pixel(290, 102)), Rgb(koax::Black));
    QCOMPARE(Rgb(copied.pixel(540, 50)), Rgb(koax::White));
}

// --- locale --------------------------------------------------------------------

void TForm1Test::pointLocale()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_form = std::make_unique<TForm1>();
    m_form->show();
    QCOMPARE(m_form->decimalSeparator(), std::string("."));
    QCOMPARE(text("Label2"), QStringLiteral(" 1.00 "));
    // The probe label, written for a comma in the layout, follows the locale too.
    QCOMPARE(text("Edit1"), QStringLiteral("0.00 R"));
    closeInformation();
    enterStrengthView();
    QCOMPARE(text("Edit5"), QStringLiteral("0.692"));
    find<QScrollBar>("ScrollBar5")->setValue(154);
    QCOMPARE(text("Edit4"), QStringLiteral("1.54"));
    find<QScrollBar>("ScrollBar2")->setValue(10);
    QCOMPARE(text("Edit1"), QStringLiteral("0.90 R"));
}

void TForm1Test::localeChangeIsFollowed()
{
    QCOMPARE(m_form->decimalSeparator(), std::string(","));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    QEvent changed(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &changed);
    QCOMPARE(m_form->decimalSeparator(), std::string("."));
    // The texts on show are written again at once; the empty readout stays empty.
    QCOMPARE(text("Label2"), QStringLiteral(" 1.00 "));
    QCOMPARE(text("Edit1"), QStringLiteral("0.00 R"));
    QCOMPARE(text("Edit5"), QString());
    find<QScrollBar>("ScrollBar1")->setValue(265);
    QCOMPARE(text("Label2"), QStringLiteral(" 2.65 "));
    find<QScrollBar>("ScrollBar1")->setValue(400);
    closeInformation();
    enterStrengthView();
    QCOMPARE(text("Edit5"), QStringLiteral("0.087"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCoreApplication::sendEvent(qApp, &changed);
    QCOMPARE(text("Edit5"), QStringLiteral("0,087"));
}

// --- information picture -------------------------------------------------------

void TForm1Test::informationPicture()
{
    const QPixmap picture = find<koax::PictureBox>("Image5")->pixmap();
    QCOMPARE(picture.size(), QSize(581, 585));
    QVERIFY(m_form->ShowInformationPicture(InformationJpeg()));
}

void TForm1Test::brokenInformationPicture_data()
{
    const QByteArray jpeg = InformationJpeg();
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a JPEG") << QByteArray("Koaxring information picture");
    QTest::newRow("truncated after the headers") << jpeg.left(jpeg.size() / 3);
    QByteArray damaged = jpeg;
    for (qsizetype i = damaged.size() / 2; i < damaged.size() / 2 + 64; ++i)
        damaged[i] = char(0xff);
    QTest::newRow("damaged entropy data") << damaged;
}

// A picture that cannot be decoded leaves the page without it; the program goes on.
void TForm1Test::brokenInformationPicture()
{
    QFETCH(QByteArray, data);
    QVERIFY(!m_form->ShowInformationPicture(data));
    QVERIFY(find<koax::PictureBox>("Image5")->pixmap().isNull());
    QVERIFY(find("Panel7")->isVisible());
    click("Button8");
    QVERIFY(find("Panel7")->isHidden());
    click("Button6");
    QVERIFY(find("Panel7")->isVisible());
}

QTEST_MAIN(TForm1Test)
#include "tform1_test.moc"
