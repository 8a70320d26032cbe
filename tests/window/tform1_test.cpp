// SPDX-License-Identifier: MIT
// The main window as a user drives it: its start state, every handler, the two
// views, the drawing loop, the clipboard copy, the locale and the information
// picture. Controls are reached by their designer names.

#include "field/coil_pair.h"
#include "jpeg/jpeg_decoder.h"
#include "pictures/field_strength_view.h"
#include "window/picture_box.h"
#include "window/tform1.h"

#include "window_fixture.h"
#include "window_suites.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <memory>

using koax::TForm1;

namespace {

using koax::test::Rgb;

const QRgb Mid = Rgb(qRgb(115, 115, 115));

// The visible controls and texts of the form that the widget covers, by name.
QStringList CoveredControls(const QWidget &form, const QWidget *over)
{
    const QRect at(over->mapTo(&form, QPoint(0, 0)), over->size());
    QStringList covered;
    for (const QWidget *widget : form.findChildren<QWidget *>()) {
        if (widget == over || !widget->isVisible())
            continue;
        const bool control = qobject_cast<const QAbstractButton *>(widget) ||
                             qobject_cast<const QAbstractSlider *>(widget) ||
                             qobject_cast<const QLineEdit *>(widget) ||
                             qobject_cast<const QComboBox *>(widget) ||
                             (qobject_cast<const QLabel *>(widget) &&
                              !qobject_cast<const QLabel *>(widget)->text().isEmpty() &&
                              !widget->objectName().endsWith(QLatin1String("Message")));
        if (control && QRect(widget->mapTo(&form, QPoint(0, 0)), widget->size()).intersects(at))
            covered << widget->objectName();
    }
    return covered;
}

// The drawing tests hand over to the event loop before every 64th step, so
// that an action arrives at a known step: hand-over k comes before step 64 k.
constexpr int HandOverSteps = 64;

} // namespace

class TForm1Test : public QObject, protected koax::test::WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void layout_data();
    void layout();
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
    void typedReadoutValues_data();
    void typedReadoutValues();
    void typedValueTakenWhenLeavingTheField();
    void refusalLeavesTheNextFieldFree_data();
    void refusalLeavesTheNextFieldFree();
    void densityChoice_data();
    void densityChoice();
    void enterAndLeaveStrengthView();
    void backgroundInStrengthView_data();
    void backgroundInStrengthView();
    void backgroundInFieldLineView();

    void screenAfterHandler_data();
    void screenAfterHandler();
    void screenDuringDrawing();

    void drawingDensities_data();
    void drawingDensities();
    void changeDuringDrawing_data();
    void changeDuringDrawing();
    void secondDrawRestarts();
    void closeDuringDrawingStops();

    void clipboardCopiesFieldLines();
    void clipboardCopiesInformationPage();
    void clipboardCopiesProbePanel();

    void pointLocale();
    void localeChangeIsFollowed();

    void informationPicture();
    void brokenInformationPicture_data();
    void brokenInformationPicture();

private:
    // Runs action at hand-over k of the drawing that the test starts next
    // (hand-over 0 comes before its first step; one event is handled per
    // hand-over). Sets *during to whether a drawing ran when the action did.
    void atHandOver(int k, std::function<void()> action, bool *during = nullptr);
    // The first area pixel that the screen shows differently from the model,
    // or (-1, -1).
    QPoint shownDifference() const
    {
        return koax::test::FirstShownDifference(*m_form, m_form->drawingArea());
    }
    // True if the combined strength curve for the sliders' distance and probe
    // lies in the area in the curve colour.
    bool combinedCurveShown() const;
};

void TForm1Test::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TForm1Test::init()
{
    QVERIFY(showWindow());
}

void TForm1Test::cleanup()
{
    dropWindow();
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

// The two control tables as designed: parent, position and size, the colour a
// panel, field or label is filled with, the font's designed character height
// and weight, the caption, and whether the control is shown at start-up.
// Labels that do not wrap fit their width to their text, so for them the
// designed width is the most they may take. The colour is read from the
// control's rendered pixels, inside its border.
void TForm1Test::layout_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<int>("fontPixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("shown");
    const QColor dark(78, 78, 78), mid(115, 115, 115), panel(64, 64, 64), none;
    const QString noCaption;
    const auto row = [](const char *name, const char *parent, QRect geometry, QColor fill,
                        int fontPixels, bool bold, const QString &caption, bool shown) {
        QTest::newRow(name) << QString::fromLatin1(parent) << geometry << fill << fontPixels << bold
                            << caption << shown;
    };
    row("PaintBox1", "Form1", {8, 8, 600, 600}, none, 13, true, noCaption, true);
    row("Panel1", "Form1", {560, 8, 49, 600}, mid, 13, true, noCaption, false);
    row("Panel2", "Form1", {616, 128, 209, 281}, panel, 13, true, noCaption, true);
    row("Panel3", "Form1", {616, 128, 209, 281}, panel, 13, true, noCaption, false);
    row("Panel4", "Form1", {616, 8, 209, 113}, panel, 13, true, noCaption, true);
    row("Panel5", "Form1", {616, 416, 209, 273}, panel, 13, true, noCaption, true);
    row("Panel6", "Form1", {8, 616, 601, 73}, panel, 13, true, noCaption, true);
    row("Panel7", "Form1", {8, 8, 601, 681}, mid, 13, true, noCaption, true);
    row("Panel8", "Form1", {616, 8, 209, 681}, mid, 13, true, noCaption, true);

    row("ScrollBar2", "Panel1", {19, 176, 13, 249}, none, 13, true, noCaption, true);
    row("Button5", "Panel1", {18, 432, 17, 25}, none, 13, true, "0", true);
    row("Edit1", "Panel1", {5, 152, 42, 19}, mid, 11, true, "0,00 R", true);
    row("Label5", "Panel2", {56, 8, 95, 16}, panel, 13, true, "Feldlinienbild", true);
    row("Button1", "Panel2", {40, 40, 129, 25}, none, 13, true, "Zeichnen", true);
    row("Button4", "Panel2", {40, 80, 129, 17}, none, 13, false, "Hinweis", true);
    row("CheckBox1", "Panel2", {40, 128, 97, 17}, none, 13, true, "Graustufen", true);
    row("Label6", "Panel2", {24, 168, 148, 16}, panel, 13, true, "Dichte der Feldlinien:", true);
    row("RadioButton1", "Panel2", {40, 192, 81, 17}, none, 13, true, "niedrig", true);
    row("RadioButton2", "Panel2", {40, 216, 65, 17}, none, 13, true, "mittel", true);
    row("RadioButton3", "Panel2", {40, 240, 57, 17}, none, 13, true, "hoch", true);
    row("Panel9", "Panel2", {8, 128, 193, 145}, dark, 13, true, noCaption, false);
    row("Label14", "Panel9", {8, 25, 175, 112}, dark, 13, false, noCaption, true);
    row("Button9", "Panel9", {168, 0, 27, 25}, none, 13, true, "X", true);
    row("Label7", "Panel3", {40, 8, 115, 16}, panel, 13, true, "Koaxring", true);
    row("Label11", "Panel3", {16, 46, 90, 16}, panel, 13, false, "Radius R in cm", true);
    row("ScrollBar3", "Panel3", {16, 64, 121, 12}, none, 13, true, noCaption, true);
    row("Edit2", "Panel3", {160, 56, 40, 22}, Qt::white, 13, false, "", true);
    row("Label13", "Panel3", {16, 94, 94, 16}, panel, 13, false, "Windungszahl n", true);
    row("ScrollBar4", "Panel3", {16, 112, 121, 12}, none, 13, true, noCaption, true);
    row("Edit3", "Panel3", {160, 104, 40, 22}, Qt::white, 13, false, "", true);
    row("Label12", "Panel3", {16, 142, 103, 16}, panel, 13, false, "Stromstärke I in A", true);
    row("ScrollBar5", "Panel3", {16, 160, 121, 12}, none, 13, true, noCaption, true);
    row("Edit4", "Panel3", {160, 152, 40, 22}, Qt::white, 13, false, "", true);
    row("Label9", "Panel3", {16, 200, 182, 32}, panel, 13, true,
        "magnet. Flussdichte zwischen den Spulen (x=0) ", true);
    row("Edit5", "Panel3", {32, 240, 57, 22}, Qt::white, 13, true, "", true);
    row("Label8", "Panel3", {96, 246, 23, 16}, panel, 13, true, "mT", true);
    row("Label4", "Panel4", {16, 8, 58, 16}, panel, 13, true, "Auswahl", true);
    row("RadioButton4", "Panel4", {24, 40, 153, 17}, none, 13, true, "Feldlinienverlauf", true);
    row("RadioButton5", "Panel4", {24, 72, 113, 17}, none, 13, true, "Feldstärke", true);
    row("Label10", "Panel5", {40, 16, 117, 16}, panel, 13, true, "Hintergrundfarbe", true);
    row("RadioButton6", "Panel5", {40, 40, 113, 17}, none, 13, true, "weiss", true);
    row("RadioButton7", "Panel5", {40, 64, 113, 17}, none, 13, true, "schwarz", true);
    row("Button7", "Panel5", {40, 120, 129, 41}, none, 13, true, "Graphik in die Zwischenablage",
        true);
    row("Button6", "Panel5", {40, 184, 129, 25}, none, 13, true, "Info", true);
    row("Button2", "Panel5", {40, 232, 129, 25}, none, 13, true, "Ende", true);
    row("ScrollBar1", "Panel6", {160, 16, 265, 12}, none, 13, true, noCaption, true);
    row("Button3", "Panel6", {432, 13, 121, 21}, none, 11, true, "Abstand = Radius", true);
    row("Label1", "Panel6", {160, 41, 149, 16}, panel, 13, true, "Abstand der Spulen:  ", true);
    row("Label2", "Panel6", {310, 41, 29, 16}, mid, 13, true, " 1,00 ", true);
    row("Label3", "Panel6", {352, 41, 79, 16}, panel, 13, true, "mal Radius", true);
    row("Image5", "Panel7", {10, 32, 583, 585}, none, 13, true, noCaption, true);
    row("Button8", "Panel7", {200, 636, 209, 25}, none, 13, true, "Information schließen", true);
}

void TForm1Test::layout()
{
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QColor, fill);
    QFETCH(int, fontPixels);
    QFETCH(bool, bold);
    QFETCH(QString, caption);
    QFETCH(bool, shown);
    QWidget *control = find(QTest::currentDataTag());
    QCOMPARE(control->parentWidget()->objectName(), parent);
    const auto *label = qobject_cast<QLabel *>(control);
    if (label && !label->wordWrap() && control->objectName() != QLatin1String("Image5")) {
        QCOMPARE(control->pos(), geometry.topLeft());
        QCOMPARE(control->height(), geometry.height());
        // The distance label's box fits its current text, which start-up
        // widens by a space on either side.
        if (control->objectName() != QLatin1String("Label2"))
            QVERIFY2(control->width() <= geometry.width(),
                     qPrintable(QString::number(control->width())));
    } else {
        QCOMPARE(control->geometry(), geometry);
    }
    if (fill.isValid()) {
        // The colour of most pixels of the ring just inside the border: the
        // fill, not the text or a picture inside.
        const QImage pixels = control->grab().toImage();
        const QRect inside = pixels.rect().adjusted(1, 1, -1, -1);
        const QRect core = inside.adjusted(2, 2, -2, -2);
        QHash<QRgb, int> counts;
        for (int row = inside.top(); row <= inside.bottom(); ++row)
            for (int column = inside.left(); column <= inside.right(); ++column)
                if (!core.contains(column, row))
                    ++counts[Rgb(pixels.pixel(column, row))];
        const auto most = std::max_element(counts.cbegin(), counts.cend());
        QCOMPARE(QColor(most.key()), fill);
    }
    // "MS Sans Serif" is replaced by Liberation Sans one pixel smaller, which
    // has Arial's wider letters.
    QCOMPARE(control->font().pixelSize() + 1, fontPixels);
    QCOMPARE(control->font().bold(), bold);
    if (!caption.isNull())
        QCOMPARE(control->property("text").toString(), caption);
    QCOMPARE(!control->isHidden(), shown);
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
    QCOMPARE(m_form->halfDistance(), koax::test::HalfDistanceAt(100));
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
        "ScrollBar2", "Button5", "Edit1", "Button1", "RadioButton1", "RadioButton2", "RadioButton3",
        "CheckBox1", "Button4", "Button9", "ScrollBar3", "ScrollBar4", "ScrollBar5", "Edit2",
        "Edit3", "Edit4", "Edit5", "RadioButton4", "RadioButton5", "Button2", "Button6", "Button7",
        "RadioButton6", "RadioButton7", "ScrollBar1", "Button3",
        // The Extras panel's page titles, the pages' controls, then the
        // information page's button.
        "ExportPageTitle", "MeasuringPageTitle", "DisplayPageTitle", "CoilsPageTitle",
        "LabPageTitle", "TubePageTitle", "SavePictureButton", "PrintButton", "CopyValuesButton",
        "SaveValuesButton", "HelpButton", "FieldMeter", "HomogeneityRegion", "AxisLabels",
        "FixedScale", "ThickLines", "LiveRedraw", "SlowDrawing", "Presentation", "DirectionArrows",
        "SameSense", "OppositeSense", "MostUniformDistance", "MeasurementTableButton", "Components",
        "CompareDistances", "ComparedDistance1", "ComparedDistance2", "ComparedDistance3",
        "TubeShown", "VoltageSlider", "MeasuredDiameter", "Button8"};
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
    QCOMPARE(m_form->halfDistance(), koax::test::HalfDistanceAt(100));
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
    QCOMPARE(m_form->halfDistance(), koax::test::HalfDistanceAt(distance));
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

void TForm1Test::typedReadoutValues_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("message"); // with '#' for the decimal separator
    QTest::newRow("radius in range") << "Edit2"
                                     << "ScrollBar3"
                                     << "25" << 25 << "25"
                                     << "";
    QTest::newRow("turns at the top") << "Edit3"
                                      << "ScrollBar4"
                                      << "400" << 400 << "400"
                                      << "";
    QTest::newRow("current with a point") << "Edit4"
                                          << "ScrollBar5"
                                          << "2.5" << 250 << "2#5"
                                          << "";
    QTest::newRow("current rounded to the slider's step")
        << "Edit4"
        << "ScrollBar5"
        << "1,234" << 123 << "1#23"
        << "Gerundet auf 1#23 A, in Schritten von 0#01 A.";
    QTest::newRow("turns rounded, a half away from zero")
        << "Edit3"
        << "ScrollBar4"
        << "154,5" << 155 << "155"
        << "Gerundet auf 155, in Schritten von 1.";
    QTest::newRow("radius out of range")
        << "Edit2"
        << "ScrollBar3"
        << "40" << 20 << "20"
        << "40 cm lässt sich nicht einstellen: Der Radius R reicht von 5 cm bis 30 cm.";
    QTest::newRow("current below its range")
        << "Edit4"
        << "ScrollBar5"
        << "0,05" << 100 << "1"
        << "0#05 A lässt sich nicht einstellen: Die Stromstärke I reicht von 0#10 A bis 5#00 A.";
    QTest::newRow("negative turns")
        << "Edit3"
        << "ScrollBar4"
        << "-3" << 154 << "154"
        << "\u22123 lässt sich nicht einstellen: Die Windungszahl n reicht von 50 bis 400.";
    QTest::newRow("not a number") << "Edit3"
                                  << "ScrollBar4"
                                  << "viele" << 154 << "154"
                                  << "„viele“ ist keine Zahl. Die Windungszahl n reicht von 50 "
                                     "bis 400.";
}

// A value typed into the radius, turns or current field (Enter) moves its
// slider, rounded to the slider's step, and the readout follows; a value that
// cannot be set is refused with a sentence beside the field, which shows the
// slider's value again.
void TForm1Test::typedReadoutValues()
{
    QFETCH(QString, field);
    QFETCH(QString, slider);
    QFETCH(QString, typed);
    QFETCH(int, position);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    const QString separator = QString::fromStdString(m_form->decimalSeparator());
    closeInformation();
    enterStrengthView();
    auto *edit = find<QLineEdit>(field);
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(find<QScrollBar>(slider)->value(), position);
    QCOMPARE(edit->text(), shown.replace(QLatin1Char('#'), separator));
    auto *note = find<QLabel>(field + QStringLiteral("Message"));
    QCOMPARE(note->isVisible(), !message.isEmpty());
    if (!message.isEmpty()) {
        QCOMPARE(note->text(), message.replace(QLatin1Char('#'), separator));
        // Inside the window, on no control and no text.
        const QRect at = note->geometry();
        QVERIFY(m_form->rect().contains(at));
        QCOMPARE(CoveredControls(*m_form, note), QStringList());
    }
    // The readout is the one of the slider's position.
    koax::SliderPositions sliders = m_form->model().settings().sliders;
    QCOMPARE(text("Edit5"),
             QString::fromStdString(ReadoutTexts(sliders, m_form->decimalSeparator()).fluxDensity));
}

// After a refused value, a real click (through the window, hit where it lands)
// at the centre of the next field gives that field the focus and what is
// typed then goes there: the sentence lies on no control and no text, and
// after the click it is gone or still the sentence about the refused value.
void TForm1Test::refusalLeavesTheNextFieldFree_data()
{
    QTest::addColumn<QString>("refusedIn");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("nextTyped");
    QTest::addColumn<QString>("nextSlider");
    QTest::addColumn<int>("nextValue");
    QTest::newRow("radius refused by Enter, then the turns") << "Edit2"
                                                             << "200" << true << "Edit3"
                                                             << "200"
                                                             << "ScrollBar4" << 200;
    QTest::newRow("radius refused by the click on the turns") << "Edit2"
                                                              << "200" << false << "Edit3"
                                                              << "200"
                                                              << "ScrollBar4" << 200;
    QTest::newRow("turns refused, then the current") << "Edit3"
                                                     << "4000" << true << "Edit4"
                                                     << "2"
                                                     << "ScrollBar5" << 200;
    QTest::newRow("current refused, then the radius") << "Edit4"
                                                      << "0" << true << "Edit2"
                                                      << "12"
                                                      << "ScrollBar3" << 12;
}

void TForm1Test::refusalLeavesTheNextFieldFree()
{
    QFETCH(QString, refusedIn);
    QFETCH(QString, typed);
    QFETCH(bool, byEnter);
    QFETCH(QString, next);
    QFETCH(QString, nextTyped);
    QFETCH(QString, nextSlider);
    QFETCH(int, nextValue);
    closeInformation();
    enterStrengthView();
    const koax::SliderPositions before = m_form->model().settings().sliders;
    auto *refused = find<QLineEdit>(refusedIn);
    auto *field = find<QLineEdit>(next);
    auto *note = find<QLabel>(refusedIn + QStringLiteral("Message"));
    QTest::mouseClick(refused, Qt::LeftButton);
    QTest::keyClick(refused, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(refused, typed);
    if (byEnter) {
        QTest::keyClick(refused, Qt::Key_Return);
        QVERIFY(note->isVisible());
        QCOMPARE(CoveredControls(*m_form, note), QStringList());
    }
    const QString sentence = refused->accessibleDescription();

    QWindow *window = m_form->windowHandle();
    QTest::mouseClick(window, Qt::LeftButton, {},
                      field->mapTo(m_form.get(), field->rect().center()));
    QCOMPARE(QApplication::focusWidget(), field);
    const QString refusal = refused->accessibleDescription();
    QVERIFY2(refusal.contains(QStringLiteral("lässt sich nicht einstellen")), qPrintable(refusal));
    if (byEnter)
        QCOMPARE(refusal, sentence);
    // Refused on the click itself, the sentence is there to be read after it.
    QVERIFY(byEnter || note->isVisible());
    if (note->isVisible()) {
        QCOMPARE(note->text(), refusal);
        QCOMPARE(CoveredControls(*m_form, note), QStringList());
    }

    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, nextTyped);
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(find<QScrollBar>(nextSlider)->value(), nextValue);
    // The refused value's slider, and the other, kept theirs.
    const auto unchanged = [&](const char *name, int was) {
        if (QLatin1String(name) != nextSlider)
            QCOMPARE(find<QScrollBar>(QLatin1String(name))->value(), was);
    };
    unchanged("ScrollBar3", before.radius);
    unchanged("ScrollBar4", before.turns);
    unchanged("ScrollBar5", before.current);
    QVERIFY(!note->isVisible() || note->text() == refusal);
    QCOMPARE(find<QLabel>(next + QStringLiteral("Message"))->isVisible(), false);
}

// Leaving the field takes the typed value as Enter does; a field left
// untouched changes nothing.
void TForm1Test::typedValueTakenWhenLeavingTheField()
{
    closeInformation();
    enterStrengthView();
    auto *current = find<QLineEdit>("Edit4");
    auto *radius = find<QLineEdit>("Edit2");
    QTest::mouseClick(radius, Qt::LeftButton);
    QTest::mouseClick(current, Qt::LeftButton);
    QCOMPARE(find<QScrollBar>("ScrollBar3")->value(), 20);
    QCOMPARE(radius->text(), QStringLiteral("20"));
    QTest::keyClick(current, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(current, QStringLiteral("3"));
    QTest::mouseClick(radius, Qt::LeftButton); // the focus leaves the current's field
    QCOMPARE(find<QScrollBar>("ScrollBar5")->value(), 300);
    QCOMPARE(current->text(), QStringLiteral("3"));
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

namespace {

// Posts itself again until its count of hand-overs has passed, then acts.
struct Countdown {
    QObject *context;
    int handOvers;
    std::function<void()> action;

    static void post(std::shared_ptr<Countdown> countdown)
    {
        QTimer::singleShot(0, countdown->context, [countdown] {
            if (countdown->handOvers-- > 0)
                post(countdown);
            else
                countdown->action();
        });
    }
};

} // namespace

void TForm1Test::atHandOver(int k, std::function<void()> action, bool *during)
{
    Countdown::post(std::make_shared<Countdown>(
        Countdown{m_form.get(), k, [this, action = std::move(action), during] {
                      if (during)
                          *during = m_form->isDrawing();
                      action();
                  }}));
}

// --- the screen ----------------------------------------------------------------

// What the handlers leave on the screen: after each handler the drawing area
// that the window shows (its backing store, where no panel covers it) is the
// model's picture. Each row first puts something on the screen that its handler
// must change.
void TForm1Test::screenAfterHandler_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("handler");
    const auto row = [](const char *name, const char *before, const char *handler) {
        QTest::newRow(name) << QString::fromLatin1(before) << QString::fromLatin1(handler);
    };
    row("Button1Click", "", "Button1");
    row("Button3Click", "distance 250", "Button3");
    row("Button4Click", "draw", "Button4");
    row("Button5Click", "strength view, probe 150", "Button5");
    row("Button6Click", "draw", "Button6");
    row("Button7Click", "draw", "Button7");
    row("Button8Click", "draw, Info", "Button8");
    row("Button9Click", "draw, Hinweis", "Button9");
    row("ScrollBar1Change, field-line view", "draw", "distance 265");
    row("ScrollBar1Change, strength view", "strength view", "distance 265");
    row("ScrollBar2Change", "strength view", "probe 10");
    row("ScrollBar3Change", "strength view", "radius 5");
    row("ScrollBar4Change", "strength view", "turns 400");
    row("ScrollBar5Change", "strength view", "current 500");
    row("RadioButton1Click", "draw", "RadioButton1");
    row("RadioButton2Click", "niedrig, draw", "RadioButton2");
    row("RadioButton3Click", "draw", "RadioButton3");
    row("RadioButton4Click", "strength view", "RadioButton4");
    row("RadioButton5Click", "draw", "RadioButton5");
    row("RadioButton6Click, field-line view", "schwarz, draw", "RadioButton6");
    row("RadioButton6Click, strength view", "strength view, schwarz", "RadioButton6");
    row("RadioButton7Click, field-line view", "draw", "RadioButton7");
    row("RadioButton7Click, strength view", "strength view", "RadioButton7");
}

void TForm1Test::screenAfterHandler()
{
    QFETCH(QString, before);
    QFETCH(QString, handler);
    closeInformation();
    const auto perform = [this](const QString &action) {
        const QStringList words = action.split(QLatin1Char(' '));
        const std::pair<const char *, const char *> sliders[] = {{"distance", "ScrollBar1"},
                                                                 {"probe", "ScrollBar2"},
                                                                 {"radius", "ScrollBar3"},
                                                                 {"turns", "ScrollBar4"},
                                                                 {"current", "ScrollBar5"}};
        for (const auto &[word, slider] : sliders)
            if (words.first() == QLatin1String(word)) {
                find<QScrollBar>(slider)->setValue(words.last().toInt());
                return;
            }
        const std::pair<const char *, const char *> buttons[] = {{"draw", "Button1"},
                                                                 {"Info", "Button6"},
                                                                 {"Hinweis", "Button4"},
                                                                 {"niedrig", "RadioButton1"},
                                                                 {"schwarz", "RadioButton7"}};
        for (const auto &[word, button] : buttons)
            if (action == QLatin1String(word))
                return click(button);
        if (action == QLatin1String("strength view"))
            return enterStrengthView();
        click(qPrintable(action));
    };
    if (!before.isEmpty())
        for (const QString &action : before.split(QStringLiteral(", ")))
            perform(action);
    QCOMPARE(shownDifference(), QPoint(-1, -1));
    const QImage model = m_form->drawingArea().image();
    perform(handler);
    QCOMPARE(shownDifference(), QPoint(-1, -1));
    // Rows whose handler changes the picture show a changed picture.
    if (!QByteArray(QTest::currentDataTag()).startsWith("Button") &&
        !QByteArray(QTest::currentDataTag()).contains("ScrollBar3") &&
        !QByteArray(QTest::currentDataTag()).contains("ScrollBar4") &&
        !QByteArray(QTest::currentDataTag()).contains("ScrollBar5"))
        QVERIFY(m_form->drawingArea().image() != model);
}

// In the middle of a drawing, at every hand-over, the screen shows the lines
// traced so far: the model's picture, and that is the picture traced without
// the window for as many steps.
void TForm1Test::screenDuringDrawing()
{
    closeInformation();
    m_form->setHandOverEverySteps(HandOverSteps);
    koax::test::TracedDrawing traced({12, 200}); // "mittel" at P_d = 100: 13 lines
    int handOvers = 0;
    QString fault;
    std::function<void()> look = [&] {
        if (!m_form->isDrawing())
            return;
        if (handOvers > 0)
            traced.steps(HandOverSteps);
        ++handOvers;
        if (fault.isEmpty() && shownDifference() != QPoint(-1, -1))
            fault =
                QStringLiteral("the screen lags behind the model at hand-over %1").arg(handOvers);
        if (fault.isEmpty() && m_form->drawingArea().image() != traced.area.image())
            fault = QStringLiteral("the picture differs from the traced one at hand-over %1")
                        .arg(handOvers);
        QTimer::singleShot(0, m_form.get(), look);
    };
    QTimer::singleShot(0, m_form.get(), look);
    click("Button1");
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // 13 lines of 1000 to 2060 steps each.
    QVERIFY(handOvers > 250);
    traced.finish();
    QCOMPARE(shownDifference(), QPoint(-1, -1));
    QVERIFY(m_form->drawingArea().image() == traced.area.image());
}

// --- the drawing loop ----------------------------------------------------------

// Each density by its own start rows at the start distance: the first step from
// a start point (300, row) goes straight along the axis and is plotted at
// (300, row) and (300, 600 - row). The whole picture is the one traced without
// the window.
void TForm1Test::drawingDensities_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("lastLine");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<QList<int>>("startRows");
    QTest::addColumn<QList<int>>("noStartRows");
    QTest::newRow("niedrig: 7 lines, 20 px apart")
        << "RadioButton1" << 6 << 100 << QList<int>{300, 320, 340, 360, 380, 400, 420}
        << QList<int>{310, 330, 350, 370, 390, 410, 440};
    QTest::newRow("mittel: 13 lines, 10 px apart")
        << "RadioButton2" << 12 << 200
        << QList<int>{300, 310, 320, 330, 340, 350, 360, 370, 380, 390, 400, 410, 420}
        << QList<int>{305, 315, 395, 415, 425, 430};
    QTest::newRow("hoch: 25 lines, 5 px apart")
        << "RadioButton3" << 24 << 400 << QList<int>{305, 315, 325, 335, 345, 405, 415, 420}
        << QList<int>{303, 308, 412, 425};
}

void TForm1Test::drawingDensities()
{
    QFETCH(QString, choice);
    QFETCH(int, lastLine);
    QFETCH(int, divisor);
    QFETCH(QList<int>, startRows);
    QFETCH(QList<int>, noStartRows);
    closeInformation();
    click(qPrintable(choice));
    click("Button1");
    for (const int row : startRows) {
        QCOMPARE(areaPixel(300, row), Rgb(koax::Black));
        QCOMPARE(areaPixel(300, 600 - row), Rgb(koax::Black));
    }
    for (const int row : noStartRows)
        QCOMPARE(areaPixel(300, row), Rgb(koax::White));
    koax::test::TracedDrawing traced({lastLine, divisor});
    traced.finish();
    QVERIFY(m_form->drawingArea().image() == traced.area.image());
    QCOMPARE(shownDifference(), QPoint(-1, -1));
}

// A change in the middle of a drawing acts from the next step on: the picture
// is the one traced without the window for the steps before the change, then
// changed as the control changes the area (a refresh erases the lines so far,
// a background switch paints the new background), then traced on with the
// settings in force from there.
void TForm1Test::changeDuringDrawing_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("handOver");
    QTest::newRow("distance to 265 in line 4") << "distance 265" << 100;
    QTest::newRow("distance to 0 in line 1") << "distance 0" << 5;
    QTest::newRow("Graustufen on in line 4") << "Graustufen" << 100;
    QTest::newRow("schwarz in line 3") << "schwarz" << 80;
    QTest::newRow("schwarz and Graustufen in line 9") << "schwarz Graustufen" << 250;
    QTest::newRow("hoch in line 2: erased, the drawing goes on") << "hoch" << 30;
    QTest::newRow("hoch, then Zeichnen: starts again with hoch") << "hoch Zeichnen" << 30;
    QTest::newRow("Feldstaerke in line 4: the lines go on over the curves") << "Feldstaerke" << 100;
}

void TForm1Test::changeDuringDrawing()
{
    QFETCH(QString, change);
    QFETCH(int, handOver);
    closeInformation();
    m_form->setHandOverEverySteps(HandOverSteps);
    const QStringList actions = change.split(QLatin1Char(' '));
    bool during = false;
    atHandOver(
        handOver,
        [this, actions] {
            for (const QString &action : actions) {
                if (action == QLatin1String("distance"))
                    continue;
                if (action.front().isDigit())
                    find<QScrollBar>("ScrollBar1")->setValue(action.toInt());
                else if (action == QLatin1String("Graustufen"))
                    click("CheckBox1");
                else if (action == QLatin1String("schwarz"))
                    click("RadioButton7");
                else if (action == QLatin1String("hoch"))
                    click("RadioButton3");
                else if (action == QLatin1String("Feldstaerke"))
                    enterStrengthView();
            }
        },
        &during);
    if (actions.contains(QLatin1String("Zeichnen")))
        atHandOver(handOver + 1, [this] { click("Button1"); });
    click("Button1");
    QVERIFY(during);
    QVERIFY(!m_form->isDrawing());

    // The same drawing without the window: "mittel" at P_d = 100 up to the change.
    koax::test::TracedDrawing traced({12, 200});
    QCOMPARE(traced.steps(handOver * HandOverSteps), handOver * HandOverSteps);
    koax::DrawingArea &area = traced.area;
    for (const QString &action : actions) {
        if (action.front().isDigit()) {
            const int distance = action.toInt();
            traced.settings.halfDistance = koax::test::HalfDistanceAt(distance);
            // Coil pictures at 304 - 2000 h and 304 + 2000 h.
            if (distance == 265)
                area.placeCoilPictures(171, 436);
            else
                area.placeCoilPictures(304, 304);
            area.refresh();
        } else if (action == QLatin1String("Graustufen")) {
            traced.settings.greyLevels = true;
        } else if (action == QLatin1String("schwarz")) {
            traced.settings.background = koax::Background::Black;
            area.setBackground(koax::Background::Black);
        } else if (action == QLatin1String("hoch")) {
            area.refresh();
        } else if (action == QLatin1String("Zeichnen")) {
            // One more hand-over of the old drawing, then all of "hoch" (25
            // lines) from the first line, over what is there.
            traced.steps(HandOverSteps);
            koax::test::TracedDrawing again({24, 400});
            again.area = area;
            again.finish();
            area = again.area;
        }
    }
    if (!actions.contains(QLatin1String("Zeichnen")))
        traced.finish();
    if (actions.contains(QLatin1String("Feldstaerke"))) {
        // Compared where the strength view's curves are not: the lines drawn
        // after the change must be there, in black, at their traced pixels.
        koax::test::TracedDrawing rest({12, 200});
        rest.steps(handOver * HandOverSteps);
        koax::DrawingArea empty;
        rest.area = empty;
        rest.finish();
        int compared = 0;
        for (int row = 0; row < koax::AreaSize; ++row)
            for (int column = 0; column < koax::AreaSize; ++column)
                if (Rgb(rest.area.pixel(column, row)) == Rgb(koax::Black) &&
                    Rgb(empty.pixel(column, row)) != Rgb(koax::Black)) {
                    QCOMPARE(areaPixel(column, row), Rgb(koax::Black));
                    ++compared;
                }
        QVERIFY(compared > 1000);
        return;
    }
    QVERIFY(m_form->drawingArea().image() == area.image());
    QCOMPARE(shownDifference(), QPoint(-1, -1));
}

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
    const koax::JpegDecodeResult information = koax::DecodeJpeg(koax::test::InformationJpeg());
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
    QVERIFY(m_form->ShowInformationPicture(koax::test::InformationJpeg()));
}

void TForm1Test::brokenInformationPicture_data()
{
    const QByteArray jpeg = koax::test::InformationJpeg();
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

KOAX_WINDOW_SUITE(TForm1Test)
#include "tform1_test.moc"
