// SPDX-License-Identifier: MIT
// The display group of the Extras panel, driven through its controls: the
// labelled strength view read like a student reads it (the combined curve's
// height at the mid-plane, on the labelled axis, against the readout), the
// labels in the clipboard copy, the signed probe label, the fixed scale under
// a doubled current, thick field lines against the tracer run without the
// window, and every pixel as before with the group off.

#include "field/strength_scale.h"
#include "pictures/field_line_scales.h"
#include "pictures/field_line_tracer.h"
#include "pictures/strength_labels.h"
#include "window/display_options.h"
#include "window/extras_panel.h"
#include "window/form_style.h"
#include "window/paint_box.h"
#include "window/presentation_mode.h"
#include "window/tform1.h"
#include "window/window_coordinates.h"

#include "window_fixture.h"
#include "window_suites.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <cmath>
#include <memory>

using koax::TForm1;
using koax::test::Control;
using koax::test::ControlText;
using koax::test::Rgb;

namespace {

// The number a text shows, in the window's separator.
double Number(const QString &text, const std::string &separator)
{
    QString plain = text;
    plain.replace(QString::fromStdString(separator), QStringLiteral("."));
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok)
        qFatal("not a number: %s", qPrintable(text));
    return value;
}

} // namespace

class DisplayTest : public QObject, protected koax::test::WindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_form.reset(); }

    void groupLayout();
    void fixedScaleGoesWithTheLabels();
    void labelledAxisReadsTheReadout_data();
    void labelledAxisReadsTheReadout();
    void copyIncludesTheLabels_data();
    void copyIncludesTheLabels();
    void probeLabelIsSignedWhileLabelled_data();
    void probeLabelIsSignedWhileLabelled();
    void fixedScaleShowsADoubledCurrent();
    void fixedScaleTicksAtRoundValues_data();
    void fixedScaleTicksAtRoundValues();
    void fieldLineScales_data();
    void fieldLineScales();
    void thickFieldLinesAsTheTracerDrawsThem();
    void thickLineWidthByScreenDensity();
    void switchedOffEveryPixelAsBefore();
    void presentationFactor_data();
    void presentationFactor();
    void presentationContentIsTheWindowsLayout();
    void enlargedAreaSharpAtWholeFactors_data();
    void enlargedAreaSharpAtWholeFactors();
    void presentationScalesAndLeavingRestores();
    void leavingPutsBackTheGeometryItself();
    void presentationKeepsTheControlsWorking();
    void escapeClosesPagesBeforeLeaving();

private:
    QCheckBox *box(const char *name) const { return find<QCheckBox>(name); }
    koax::SliderPositions sliders() const
    {
        koax::SliderPositions s;
        s.distance = Control<QScrollBar>(*m_form, QStringLiteral("ScrollBar1"))->value();
        s.probe = Control<QScrollBar>(*m_form, QStringLiteral("ScrollBar2"))->value();
        s.radius = Control<QScrollBar>(*m_form, QStringLiteral("ScrollBar3"))->value();
        s.turns = Control<QScrollBar>(*m_form, QStringLiteral("ScrollBar4"))->value();
        s.current = Control<QScrollBar>(*m_form, QStringLiteral("ScrollBar5"))->value();
        return s;
    }
    // The combined curve's row at a column: its pixel in the curve colour.
    int combinedRow(int column, QRgb color) const
    {
        const koax::DrawingArea &area = m_form->drawingArea();
        for (int row = 0; row < koax::AreaSize; ++row)
            if (Rgb(area.pixel(column, row)) == Rgb(color))
                return row;
        return -1;
    }
};

void DisplayTest::init()
{
    QVERIFY(showWindow());
    closeInformation(); // the page no longer covers the area
}

void DisplayTest::groupLayout()
{
    QWidget *page = Control<QWidget>(*m_form, QStringLiteral("DisplayPage"));
    QCOMPARE(ControlText(*m_form, QStringLiteral("DisplayPageTitle")),
             QStringLiteral("Darstellung"));
    click("DisplayPageTitle");
    // Check boxes in rows 22 pixels apart, "feste Skala" under "Achsen
    // beschriften", the presentation button at the page's foot.
    const struct {
        const char *name;
        const char *text;
        QRect geometry;
    } boxes[] = {{"AxisLabels", "Achsen beschriften", {8, 8, 168, 17}},
                 {"FixedScale", "feste Skala", {24, 30, 152, 17}},
                 {"ThickLines", "dicke Linien", {8, 52, 168, 17}},
                 // After the drawing options, a row's space apart.
                 {"ColourMap", "Farbkarte", {8, 126, 168, 17}},
                 {"ColourMapAlone", "nur Farbkarte", {24, 192, 152, 17}}};
    for (const auto &b : boxes) {
        QCheckBox *control = box(b.name);
        QCOMPARE(control->parentWidget(), page);
        QCOMPARE(control->text(), QString::fromUtf8(b.text));
        QCOMPARE(control->geometry(), b.geometry);
        QVERIFY2(!control->isChecked(), b.name);
        QVERIFY2(control->isVisible(), b.name);
    }
    const auto *button = Control<QPushButton>(*m_form, QStringLiteral("Presentation"));
    QCOMPARE(button->geometry(), QRect(27, 222, 129, 25));
    QVERIFY(button->text().contains(QStringLiteral("F11")));
}

void DisplayTest::fixedScaleGoesWithTheLabels()
{
    QCheckBox *labels = box("AxisLabels");
    QCheckBox *fixed = box("FixedScale");
    QVERIFY(!fixed->isEnabled());
    labels->click();
    QVERIFY(fixed->isEnabled());
    fixed->click();
    QVERIFY(fixed->isChecked());
    // Without the labels the choice is kept but the view's own scale returns.
    click("RadioButton5");
    slide("ScrollBar5", 500);
    const int fixedRow = combinedRow(300, koax::Black);
    labels->click();
    QVERIFY(!fixed->isEnabled());
    QVERIFY(fixed->isChecked());
    const int ownRow = combinedRow(300, koax::Black);
    // The view's own scale: 201 pixels above the probe line whatever the current.
    QCOMPARE(ownRow, 303 - 201);
    QVERIFY(fixedRow != ownRow);
}

void DisplayTest::labelledAxisReadsTheReadout_data()
{
    QTest::addColumn<int>("radius");
    QTest::addColumn<int>("turns");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("probe");
    QTest::addColumn<bool>("fixed");
    QTest::newRow("start values") << 20 << 154 << 100 << 100 << 102 << false;
    QTest::newRow("strongest on the axis") << 5 << 400 << 500 << 0 << 102 << false;
    QTest::newRow("weakest, coils four radii apart") << 30 << 50 << 10 << 400 << 102 << false;
    QTest::newRow("a tenth of a radius above the axis") << 20 << 154 << 100 << 100 << 92 << false;
    QTest::newRow("a fifth below, R 13 cm, 2,5 A") << 13 << 200 << 250 << 150 << 122 << false;
    QTest::newRow("fixed scale, start values") << 20 << 154 << 100 << 100 << 102 << true;
    QTest::newRow("fixed scale, R 5 cm, 400 turns, 2,5 A") << 5 << 400 << 250 << 100 << 102 << true;
    QTest::newRow("fixed scale, strongest") << 5 << 400 << 500 << 0 << 102 << true;
}

// A student's reading: the curve's height over the probe line at the
// mid-plane, converted with the numbers at the ticks, is the flux density that
// the readout shows, to the axis's resolution (one pixel), the readout's last
// digit and the rounding of the tick number.
void DisplayTest::labelledAxisReadsTheReadout()
{
    QFETCH(int, radius);
    QFETCH(int, turns);
    QFETCH(int, current);
    QFETCH(int, distance);
    QFETCH(int, probe);
    QFETCH(bool, fixed);
    click("RadioButton5");
    click("AxisLabels");
    if (fixed)
        click("FixedScale");
    slide("ScrollBar1", distance);
    slide("ScrollBar2", probe);
    slide("ScrollBar3", radius);
    slide("ScrollBar4", turns);
    slide("ScrollBar5", current);

    koax::StrengthLabelSettings settings;
    settings.sliders = sliders();
    settings.fixedScale = fixed;
    settings.separator = m_form->decimalSeparator();
    const koax::StrengthLabels labels = koax::MakeStrengthLabels(settings);
    QVERIFY(!labels.ticks.empty());
    const koax::TickLabel &top = labels.ticks.back();
    const double perPixel = Number(top.text, settings.separator) / top.height;

    const int row = combinedRow(300, koax::Black);
    QVERIFY(row >= 0);
    const int height = probe + 201 - row;
    const double reading = height * perPixel;
    const double readout =
        Number(ControlText(*m_form, QStringLiteral("Edit5")), settings.separator);
    // Half a unit in the last of three significant digits of the tick number.
    const double tickRounding =
        0.5 * std::pow(10.0, std::floor(std::log10(Number(top.text, settings.separator))) - 2) /
        Number(top.text, settings.separator);
    const double tolerance = perPixel + 0.0005 + reading * tickRounding;
    QVERIFY2(std::fabs(reading - readout) <= tolerance,
             qPrintable(QStringLiteral("read %1 mT (%2 px at %3 mT/px), readout %4 mT")
                            .arg(reading)
                            .arg(height)
                            .arg(perPixel)
                            .arg(readout)));
}

void DisplayTest::copyIncludesTheLabels_data()
{
    QTest::addColumn<bool>("black");
    QTest::addColumn<bool>("fixed");
    QTest::newRow("on white") << false << false;
    QTest::newRow("on black, fixed scale") << true << true;
}

// The copy is the area as displayed: the retained picture with the labels
// painted over it, the probe panel where it covers the area.
void DisplayTest::copyIncludesTheLabels()
{
    QFETCH(bool, black);
    QFETCH(bool, fixed);
    click("RadioButton5");
    if (black)
        click("RadioButton7");
    slide("ScrollBar3", 12);
    click("AxisLabels");
    if (fixed)
        click("FixedScale");
    const QImage copied = copy();

    QImage expected = m_form->drawingArea().image().convertToFormat(QImage::Format_RGB32);
    const QImage unlabelled = expected;
    koax::StrengthLabelSettings settings;
    settings.sliders = sliders();
    settings.fixedScale = fixed;
    settings.background = black ? koax::Background::Black : koax::Background::White;
    settings.separator = m_form->decimalSeparator();
    {
        QPainter painter(&expected);
        koax::PaintStrengthLabels(painter, koax::MakeStrengthLabels(settings),
                                  koax::UiFont(13, false));
    }
    // Columns 552 ... 599 lie under the probe panel.
    const QRect open(0, 0, 552, koax::AreaSize);
    QCOMPARE(copied.copy(open), expected.copy(open));
    QVERIFY(copied.copy(open) != unlabelled.copy(open));
    // "12 cm" per radius at the right place: the cm labels follow the radius.
    const koax::StrengthLabels labels = koax::MakeStrengthLabels(settings);
    QCOMPARE(labels.axis.back().centimetres, QStringLiteral("24 cm"));
    QCOMPARE(labels.axis.front().centimetres, QStringLiteral("\u221224 cm"));
}

void DisplayTest::fieldLineScales_data()
{
    QTest::addColumn<bool>("black");
    QTest::addColumn<int>("radius");
    QTest::addColumn<QStringList>("centimetres");
    QTest::newRow("on white, R 20 cm")
        << false << 20 << QStringList{"\u221240 cm", "\u221220 cm", "0", "20 cm", "40 cm"};
    QTest::newRow("on black, R 7 cm")
        << true << 7 << QStringList{"\u221214 cm", "\u22127 cm", "0", "7 cm", "14 cm"};
}

// "Achsen beschriften" in the field-line view: a scale along the axis at the
// foot of the area and one across it at the left edge, a mark every half
// radius (50 pixels from the centre), numbered at the whole radii in radii and
// in cm; over the picture, in the copy, and gone again when switched off.
void DisplayTest::fieldLineScales()
{
    QFETCH(bool, black);
    QFETCH(int, radius);
    QFETCH(QStringList, centimetres);
    if (black)
        click("RadioButton7");
    slide("ScrollBar3", radius);
    m_form->model().drawFieldLinesToEnd();
    const QImage picture = m_form->drawingArea().image().convertToFormat(QImage::Format_RGB32);
    click("AxisLabels");
    const QImage copied = copy();
    QCOMPARE(m_form->drawingArea().image().convertToFormat(QImage::Format_RGB32), picture);

    const QRgb ink = Rgb(black ? koax::White : koax::Black);
    for (const int k : {-5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5}) {
        const int length = k % 2 == 0 ? 6 : 3;
        for (int d = 0; d < length; ++d) {
            QCOMPARE(koax::test::Rgb(copied.pixel(300 + 50 * k, 599 - d)), ink);
            QCOMPARE(koax::test::Rgb(copied.pixel(d, 300 + 50 * k)), ink);
        }
    }
    const koax::FieldLineScales scales = koax::MakeFieldLineScales(
        radius, black ? koax::Background::Black : koax::Background::White);
    QStringList along, across;
    for (const koax::FieldLineScaleMark &mark : scales.along)
        if (mark.whole)
            along << mark.centimetres;
    for (const koax::FieldLineScaleMark &mark : scales.across)
        if (mark.whole)
            across.prepend(mark.centimetres);
    QCOMPARE(along, centimetres);
    QCOMPARE(across, centimetres);
    // The numbers are there: in the strip above the foot's "1 R" mark the
    // copy differs from the field lines alone, by smoothed letters and their
    // rim.
    int more = 0;
    for (int y = 560; y < 593; ++y)
        for (int x = 380; x < 420; ++x)
            more += koax::test::Rgb(copied.pixel(x, y)) != koax::test::Rgb(picture.pixel(x, y));
    QVERIFY2(more > 20, qPrintable(QString::number(more)));

    click("AxisLabels");
    QCOMPARE(copy(), picture);
}

void DisplayTest::probeLabelIsSignedWhileLabelled_data()
{
    QTest::addColumn<int>("probe");
    QTest::addColumn<QString>("signedText");
    QTest::addColumn<QString>("plainText");
    QTest::newRow("0.9 radius above") << 10 << "+0,90 R"
                                      << "0,90 R";
    QTest::newRow("0.9 radius below") << 194 << "\u22120,90 R"
                                      << "0,90 R";
    QTest::newRow("on the axis") << 102 << "0,00 R"
                                 << "0,00 R";
}

void DisplayTest::probeLabelIsSignedWhileLabelled()
{
    QFETCH(int, probe);
    QFETCH(QString, signedText);
    QFETCH(QString, plainText);
    const QString separator = QString::fromStdString(m_form->decimalSeparator());
    signedText.replace(QLatin1Char(','), separator);
    plainText.replace(QLatin1Char(','), separator);
    click("RadioButton5");
    slide("ScrollBar2", probe);
    QCOMPARE(ControlText(*m_form, QStringLiteral("Edit1")), plainText);
    click("AxisLabels");
    QCOMPARE(ControlText(*m_form, QStringLiteral("Edit1")), signedText);
    // And after a move there and back.
    slide("ScrollBar2", probe == 102 ? 103 : 102);
    slide("ScrollBar2", probe);
    QCOMPARE(ControlText(*m_form, QStringLiteral("Edit1")), signedText);
    click("AxisLabels");
    QCOMPARE(ControlText(*m_form, QStringLiteral("Edit1")), plainText);
}

// On the fixed scale the current slider redraws the curves: twice the current,
// twice the height; on the view's own scale the curves stay as they are.
void DisplayTest::fixedScaleShowsADoubledCurrent()
{
    click("RadioButton5");
    slide("ScrollBar3", 5);
    slide("ScrollBar4", 400);
    slide("ScrollBar5", 100);
    const int ownRow = combinedRow(300, koax::Black);
    slide("ScrollBar5", 200);
    QCOMPARE(combinedRow(300, koax::Black), ownRow);

    click("AxisLabels");
    click("FixedScale");
    slide("ScrollBar5", 100);
    const int once = 303 - combinedRow(300, koax::Black);
    slide("ScrollBar5", 200);
    const int twice = 303 - combinedRow(300, koax::Black);
    QVERIFY2(once > 20, qPrintable(QString::number(once)));
    QVERIFY2(std::abs(twice - 2 * once) <= 1,
             qPrintable(QStringLiteral("%1 then %2 pixels").arg(once).arg(twice)));
    // The turns slider too: half the turns, half the height.
    slide("ScrollBar5", 100);
    slide("ScrollBar4", 200);
    const int halfTurns = 303 - combinedRow(300, koax::Black);
    QVERIFY2(std::abs(2 * halfTurns - once) <= 1,
             qPrintable(QStringLiteral("%1 then %2 pixels").arg(once).arg(halfTurns)));
}

void DisplayTest::fixedScaleTicksAtRoundValues_data()
{
    QTest::addColumn<int>("probe");
    QTest::addColumn<QStringList>("numbers");
    // 5 pixels per mT: a major tick every 10 mT (50 pixels), a minor one every
    // 2 mT, as far as the scale line goes; the numbers of those in the area.
    QTest::newRow("on the axis") << 102 << QStringList{"10", "20", "30", "40", "50"};
    QTest::newRow("highest probe line") << 10 << QStringList{"10", "20", "30", "40"};
    QTest::newRow("lowest probe line") << 194 << QStringList{"10", "20", "30", "40", "50"};
}

// With "feste Skala" the scale line's ticks sit at round flux densities, with
// minor ticks between; the labels only ("Achsen beschriften") keep the five
// ticks 50 pixels apart, the lowest 47 pixels above the probe line.
void DisplayTest::fixedScaleTicksAtRoundValues()
{
    QFETCH(int, probe);
    QFETCH(QStringList, numbers);
    click("RadioButton5");
    slide("ScrollBar2", probe);
    // The weakest field: the curves stay on the probe line, clear of the ticks.
    slide("ScrollBar3", 30);
    slide("ScrollBar4", 50);
    slide("ScrollBar5", 10);
    click("AxisLabels");
    const int probeRow = probe + 201;
    const auto gray = [this](int column, int row) {
        return row >= 0 && areaPixel(column, row) == Rgb(koax::Gray);
    };
    QVERIFY(gray(296, probeRow - 47));
    QVERIFY(!gray(296, probeRow - 50));

    click("FixedScale");
    koax::StrengthLabelSettings settings;
    settings.sliders = sliders();
    settings.fixedScale = true;
    settings.separator = m_form->decimalSeparator();
    QStringList shown;
    for (const koax::TickLabel &tick : koax::MakeStrengthLabels(settings).ticks) {
        shown << tick.text;
        QCOMPARE(tick.height, 5 * tick.text.toInt());
    }
    QCOMPARE(shown, numbers);
    for (int millitesla = 2; millitesla * 5 <= 288; millitesla += 2) {
        const int row = probeRow - 5 * millitesla;
        if (row < 0)
            break;
        const bool major = millitesla % 10 == 0;
        QVERIFY2(gray(298, row), qPrintable(QString::number(millitesla)));
        QVERIFY2(gray(296, row) == major, qPrintable(QString::number(millitesla)));
    }
    QVERIFY(!gray(296, probeRow - 47));
    // Off again: the five ticks as before.
    click("FixedScale");
    QVERIFY(gray(296, probeRow - 47));
    QVERIFY(!gray(298, probeRow - 10));
}

// "Zeichnen" with thick lines: the picture the tracer draws without the
// window at that width, pixel for pixel.
void DisplayTest::thickFieldLinesAsTheTracerDrawsThem()
{
    m_form->setHandOverEverySteps(2000);
    click("ThickLines");
    click("RadioButton1");
    click("Button1");
    QTRY_VERIFY_WITH_TIMEOUT(!m_form->isDrawing(), 120000);
    koax::DrawingArea expected;
    const int width = koax::ThickLineWidth(
        Control<QWidget>(*m_form, QStringLiteral("PaintBox1"))->devicePixelRatioF());
    koax::DrawFieldLines(expected, 100, koax::LineDensity::Low, false, koax::LoopField, width);
    QCOMPARE(m_form->drawingArea().image(), expected.image());
    koax::DrawingArea thin;
    koax::DrawFieldLines(thin, 100, koax::LineDensity::Low, false);
    QVERIFY(m_form->drawingArea().image() != thin.image());
}

void DisplayTest::thickLineWidthByScreenDensity()
{
    QCOMPARE(koax::ThickLineWidth(1), 2);
    QCOMPARE(koax::ThickLineWidth(1.5), 2);
    QCOMPARE(koax::ThickLineWidth(2), 3);
    QCOMPARE(koax::ThickLineWidth(3), 3);
}

// Each option on and off again: the copy, the probe label and the retained
// picture are as they were before.
void DisplayTest::switchedOffEveryPixelAsBefore()
{
    click("RadioButton5");
    slide("ScrollBar2", 40);
    const QImage before = copy();
    const QImage pictureBefore = m_form->drawingArea().image();
    const QString labelBefore = ControlText(*m_form, QStringLiteral("Edit1"));
    for (const char *name : {"AxisLabels", "ThickLines"}) {
        click(name);
        QVERIFY2(copy() != before, name);
        click(name);
        QCOMPARE(copy(), before);
        QCOMPARE(m_form->drawingArea().image(), pictureBefore);
        QCOMPARE(ControlText(*m_form, QStringLiteral("Edit1")), labelBefore);
    }
    click("AxisLabels");
    click("FixedScale");
    click("FixedScale");
    click("AxisLabels");
    QCOMPARE(copy(), before);
}

void DisplayTest::presentationFactor_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("factor");
    // The layout is 1024 x 697 pixels (the Extras panel ends at 1016 x 689, the
    // margin of 8 repeated): wide screens are limited by the height.
    QTest::newRow("1280 x 1024: the width decides") << QSize(1280, 1024) << 1280.0 / 1024;
    QTest::newRow("1920 x 1080: the height decides") << QSize(1920, 1080) << 1080.0 / 697;
    QTest::newRow("3840 x 2160") << QSize(3840, 2160) << 2160.0 / 697;
    QTest::newRow("2048 x 1394: exactly twice") << QSize(2048, 1394) << 2.0;
}

void DisplayTest::presentationFactor()
{
    QFETCH(QSize, screen);
    QFETCH(double, factor);
    const double found = koax::PresentationFactor(screen, QSize(1024, 697));
    QCOMPARE(found, factor);
    // The content scaled by it fits, and touches two edges of the screen.
    const QRect scaled = koax::ScaledRect(QRect(0, 0, 1024, 697), found);
    QVERIFY(scaled.width() <= screen.width() && scaled.height() <= screen.height());
    QVERIFY(scaled.width() == screen.width() || scaled.height() == screen.height());
}

void DisplayTest::presentationContentIsTheWindowsLayout()
{
    QCOMPARE(m_form->presentation().contentSize(), QSize(1024, 697));
}

void DisplayTest::enlargedAreaSharpAtWholeFactors_data()
{
    QTest::addColumn<double>("factor");
    QTest::newRow("twice") << 2.0;
    QTest::newRow("three times") << 3.0;
    QTest::newRow("one and a half") << 1.5;
}

// At a whole factor every area pixel becomes a square of one colour; at any
// other the picture is smoothed, so colours between line and background occur.
void DisplayTest::enlargedAreaSharpAtWholeFactors()
{
    QFETCH(double, factor);
    koax::DrawingArea area;
    koax::DrawFieldLines(area, 100, koax::LineDensity::Medium, false);
    koax::PaintBox box(&area);
    const int side = static_cast<int>(600 * factor);
    box.resize(side, side);
    box.setScale(factor);
    const QImage shown = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(side, side));
    if (factor == std::floor(factor)) {
        const QImage squares =
            area.image().scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QCOMPARE(shown, squares.convertToFormat(QImage::Format_RGB32));
    } else {
        int between = 0;
        for (int row = 0; row < side; ++row)
            for (int column = 0; column < side; ++column) {
                const QRgb pixel = Rgb(shown.pixel(column, row));
                if (pixel != 0 && pixel != 0xffffff && qRed(pixel) == qGreen(pixel) &&
                    qGreen(pixel) == qBlue(pixel))
                    ++between;
            }
        QVERIFY2(between > 1000, qPrintable(QString::number(between)));
    }
}

// Presenting, every control is at its place scaled by the factor and its text
// in a font scaled alike; leaving, every geometry, font, the window's state and
// every shown pixel are as before.
// A window that no platform puts back (never shown, so no platform window
// keeps its normal geometry): the geometry a window manager gives a full-screen
// window, set here by hand, is undone by the mode itself when it leaves.
void DisplayTest::leavingPutsBackTheGeometryItself()
{
    QWidget window;
    window.setGeometry(40, 30, 700, 500);
    auto *button = new QPushButton(QStringLiteral("X"), &window);
    button->setGeometry(10, 10, 100, 30);
    koax::PresentationMode mode(window);
    mode.enter();
    QVERIFY(window.windowState() & Qt::WindowFullScreen);
    QVERIFY(button->geometry() != QRect(10, 10, 100, 30));
    window.setGeometry(QRect(QPoint(0, 0), window.screen()->geometry().size()));
    mode.leave();
    QCOMPARE(window.windowState(), Qt::WindowNoState);
    QCOMPARE(window.geometry(), QRect(40, 30, 700, 500));
    QCOMPARE(button->geometry(), QRect(10, 10, 100, 30));
}

void DisplayTest::presentationScalesAndLeavingRestores()
{
    click("RadioButton5");
    click("AxisLabels");
    const QRect windowBefore = m_form->geometry();
    const Qt::WindowStates stateBefore = m_form->windowState();
    struct Widget {
        QWidget *widget;
        QRect geometry;
        QFont font;
    };
    std::vector<Widget> before;
    for (QWidget *w : m_form->findChildren<QWidget *>())
        before.push_back({w, w->geometry(), w->font()});
    const QImage shownBefore = m_form->grab().toImage();
    const QImage copyBefore = copy();

    click("Presentation");
    const koax::PresentationMode &mode = m_form->presentation();
    QVERIFY(mode.active());
    QVERIFY(m_form->windowState() & Qt::WindowFullScreen);
    const double factor = mode.factor();
    QCOMPARE(factor,
             koax::PresentationFactor(m_form->screen()->geometry().size(), QSize(1024, 697)));
    auto *area = Control<koax::PaintBox>(*m_form, QStringLiteral("PaintBox1"));
    QCOMPARE(area->geometry(), mode.map(QRect(8, 8, 600, 600)));
    QCOMPARE(area->scale(), factor);
    const auto *button = Control<QWidget>(*m_form, QStringLiteral("Button3"));
    for (const Widget &w : before)
        if (w.widget == button) {
            // Inside its panel: scaled, the panel itself is centred on the screen.
            QCOMPARE(button->geometry(), button->parentWidget() == m_form.get()
                                             ? mode.map(w.geometry)
                                             : koax::ScaledRect(w.geometry, factor));
            QCOMPARE(button->font().pixelSize(),
                     static_cast<int>(std::lround(w.font.pixelSize() * factor)));
        }
    // The copy stays the area's own 600 x 600 pixels, labels and all; the
    // probe panel over columns 552 ... 599 is shown enlarged and copied back.
    const QRect open(0, 0, 552, koax::AreaSize);
    QCOMPARE(copy().copy(open), copyBefore.copy(open));

    click("Presentation");
    QVERIFY(!mode.active());
    QCOMPARE(m_form->windowState(), stateBefore);
    QCOMPARE(m_form->geometry(), windowBefore);
    for (const Widget &w : before) {
        QCOMPARE(w.widget->geometry(), w.geometry);
        QCOMPARE(w.widget->font(), w.font);
    }
    QCOMPARE(m_form->grab().toImage(), shownBefore);
}

// The enlarged controls are the controls: a click where a button is shown
// presses it, a label that changes its text meanwhile fits it afterwards.
void DisplayTest::presentationKeepsTheControlsWorking()
{
    auto *label = Control<QLabel>(*m_form, QStringLiteral("Label2"));
    const QRect labelBefore = label->geometry();
    m_form->TogglePresentation();
    slide("ScrollBar1", 250);
    const auto *button = Control<QWidget>(*m_form, QStringLiteral("Button3"));
    const QPoint centre = button->geometry().center();
    QWidget *hit = m_form->childAt(button->parentWidget()->mapTo(m_form.get(), centre));
    QCOMPARE(hit, button);
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->rect().center());
    QCOMPARE(Control<QScrollBar>(*m_form, QStringLiteral("ScrollBar1"))->value(), 100);
    slide("ScrollBar1", 123);
    m_form->TogglePresentation();
    QCOMPARE(label->text(),
             QString::fromStdString(koax::DistanceLabelText(123, m_form->decimalSeparator())));
    QCOMPARE(label->pos(), labelBefore.topLeft());
    QCOMPARE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
}

// Esc closes the information page first, then the note, and only then leaves
// the presentation; F11 enters and leaves it.
void DisplayTest::escapeClosesPagesBeforeLeaving()
{
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QTest::keyClick(m_form.get(), Qt::Key_F11);
    QVERIFY(m_form->presentation().active());
    click("Button6"); // "Info"
    click("Button4"); // "Hinweis"
    QVERIFY(Control<QWidget>(*m_form, QStringLiteral("Panel7"))->isVisible());
    QTest::keyClick(m_form.get(), Qt::Key_Escape);
    QVERIFY(!Control<QWidget>(*m_form, QStringLiteral("Panel7"))->isVisible());
    QVERIFY(m_form->presentation().active());
    QVERIFY(Control<QWidget>(*m_form, QStringLiteral("Panel9"))->isVisible());
    QTest::keyClick(m_form.get(), Qt::Key_Escape);
    QVERIFY(!Control<QWidget>(*m_form, QStringLiteral("Panel9"))->isVisible());
    QVERIFY(m_form->presentation().active());
    QTest::keyClick(m_form.get(), Qt::Key_Escape);
    QVERIFY(!m_form->presentation().active());
    QTest::keyClick(m_form.get(), Qt::Key_F11);
    QVERIFY(m_form->presentation().active());
    QTest::keyClick(m_form.get(), Qt::Key_F11);
    QVERIFY(!m_form->presentation().active());
}

KOAX_WINDOW_SUITE(DisplayTest)
#include "display_test.moc"
