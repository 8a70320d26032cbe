// SPDX-License-Identifier: MIT
// The measuring group of the Extras panel, driven through its controls: the
// field meter against the closed form on the axis and against the readout on
// the probe line, its crosshair on the screen but not in the clipboard copy,
// the homogeneity lines in the picture and the copy, the note on the extent of
// the 1 % region against an independent Biot-Savart integration, and the
// textbook value of a Helmholtz pair.

#include "pictures/homogeneity_lines.h"
#include "pictures/picture_font.h"
#include "tests/oracle/elliptic_loop.h"
#include "window/tform1.h"
#include "window/window_coordinates.h"

#include "window_fixture.h"
#include "window_suites.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

using koax::TForm1;
using koax::test::Control;
using koax::test::ControlText;
using koax::test::Rgb;

namespace {

// The on-axis field of two coaxial loops of radius r (m), n turns and current
// i (A) at x (m) from the centre, centres at +-h (m): in mT.
double OnAxisMillitesla(double r, double n, double i, double h, double x)
{
    return koax::oracle::PairOnAxis(r, n * i, h, x) * 1000;
}

// |B| of the pair in the plane, for a radius of 1 and current 1, by summing
// Biot-Savart over 20000 pieces of each loop: independent of the program's
// 100-sample sum (it differs from it near the wires only).
double PairMagnitude(double h, double x, double y)
{
    constexpr int Pieces = 20000;
    double bx = 0, by = 0, bz = 0;
    for (double centre : {-h, h})
        for (int k = 0; k < Pieces; ++k) {
            const double phi = 2 * std::numbers::pi * (k + 0.5) / Pieces;
            const double dphi = 2 * std::numbers::pi / Pieces;
            // Loop in the plane x = centre; point (x, y, 0); dl = (0, -sin, cos) dphi.
            const double ly = std::cos(phi), lz = std::sin(phi);
            const double dy = -std::sin(phi) * dphi, dz = std::cos(phi) * dphi;
            const double rx = x - centre, ry = y - ly, rz = -lz;
            const double d3 = std::pow(rx * rx + ry * ry + rz * rz, 1.5);
            bx += (dy * rz - dz * ry) / d3;
            by += (dz * rx - 0 * rz) / d3;
            bz += (0 * ry - dy * rx) / d3;
        }
    return std::sqrt(bx * bx + by * by + bz * bz);
}

// The first distance from the centre (in radii, outwards in steps of 1e-3 and
// then by bisection) where |B| departs by `level` from its centre value.
double FirstCrossing(const std::function<double(double)> &magnitude, double level)
{
    const double b0 = magnitude(0);
    const auto outside = [&](double s) { return std::fabs(magnitude(s) - b0) / b0 > level; };
    double inside = 0, step = 0.01;
    while (inside + step < 3 && !outside(inside + step))
        inside += step;
    double lo = inside, hi = inside + step;
    for (int k = 0; k < 30; ++k) {
        const double mid = (lo + hi) / 2;
        (outside(mid) ? hi : lo) = mid;
    }
    return lo;
}

// A reading's value in mT from "... = 0,692 mT" or "1,294 µT".
double Millitesla(const QString &text)
{
    QString number = text.section(QLatin1Char(' '), -2, -2);
    number.replace(QLatin1Char(','), QLatin1Char('.')).replace(QChar(0x2212), QLatin1Char('-'));
    const double value = number.toDouble();
    return text.endsWith(QStringLiteral("µT")) ? value / 1000 : value;
}

QString Line(const QString &text, const QString &start)
{
    for (const QString &line : text.split(QLatin1Char('\n')))
        if (line.startsWith(start))
            return line;
    return {};
}

// As the additions write a number: a comma or the locale's separator, and the
// minus sign U+2212.
QString Fixed(double value, int decimals, const std::string &separator)
{
    return QString::number(value, 'f', decimals)
        .replace(QLatin1Char('.'), QString::fromStdString(separator))
        .replace(QLatin1Char('-'), QChar(0x2212));
}

} // namespace

class MeasuringTest : public QObject, protected koax::test::WindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_form.reset(); }

    void meterOnTheAxis_data();
    void meterOnTheAxis();
    void meterEqualsTheReadoutOnTheProbeLine_data();
    void meterEqualsTheReadoutOnTheProbeLine();
    void meterFollowsTheArrowKeys();
    void crosshairOnScreenButNotInTheCopy();
    void contoursInPictureAndCopy_data();
    void contoursInPictureAndCopy();
    void contourLabelsReadable_data();
    void contourLabelsReadable();
    void noteGivesTheExtentOfTheOnePercentRegion_data();
    void noteGivesTheExtentOfTheOnePercentRegion();
    void textbookValue_data();
    void textbookValue();
    void allOffLeavesThePicturesUnchanged();

private:
    QWidget *area() const { return Control(*m_form, QStringLiteral("PaintBox1")); }
    void moveMouse(QPoint point)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(point), area()->mapToGlobal(QPointF(point)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(area(), &move);
    }
    QString reading() const { return text("FieldMeterReading"); }
};

void MeasuringTest::init()
{
    QVERIFY(showWindow());
    closeInformation(); // the page no longer covers the area
    QVERIFY(!Control<QCheckBox>(*m_form, QStringLiteral("FieldMeter"))->isChecked());
    QVERIFY(!Control<QCheckBox>(*m_form, QStringLiteral("HomogeneityRegion"))->isChecked());
}

void MeasuringTest::meterOnTheAxis_data()
{
    QTest::addColumn<bool>("strengthView");
    QTest::addColumn<int>("radius");
    QTest::addColumn<int>("turns");
    QTest::addColumn<int>("current");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<double>("xRadii");
    QTest::newRow("centre, start values") << false << 20 << 154 << 100 << QPoint(300, 300) << 0.0;
    QTest::newRow("half a radius right") << false << 20 << 154 << 100 << QPoint(350, 300) << 0.5;
    QTest::newRow("two radii left, R 5 cm") << false << 5 << 154 << 100 << QPoint(100, 300) << -2.0;
    QTest::newRow("strength view centre, n 400, I 2,5 A")
        << true << 20 << 400 << 250 << QPoint(300, 303) << 0.0;
    QTest::newRow("strength view, far right: microtesla")
        << true << 30 << 50 << 10 << QPoint(599, 303) << 2.99;
}

void MeasuringTest::meterOnTheAxis()
{
    QFETCH(bool, strengthView);
    QFETCH(int, radius);
    QFETCH(int, turns);
    QFETCH(int, current);
    QFETCH(QPoint, pixel);
    QFETCH(double, xRadii);
    if (strengthView)
        click("RadioButton5");
    slide("ScrollBar3", radius);
    slide("ScrollBar4", turns);
    slide("ScrollBar5", current);
    click("FieldMeter");
    moveMouse(pixel);

    const double r = radius / 100.0;
    const double expected = OnAxisMillitesla(r, turns, current / 100.0, r / 2, xRadii * r);
    const QString text = reading();
    const QString magnitude = Line(text, QStringLiteral("|B| = "));
    QVERIFY2(!magnitude.isEmpty(), qPrintable(text));
    // Three decimals of the unit shown.
    const double unit = magnitude.endsWith(QStringLiteral("µT")) ? 1e-3 : 1;
    QCOMPARE(expected < 0.1, unit < 1);
    QVERIFY2(std::fabs(Millitesla(magnitude) - expected) <= 0.0005 * unit + 1e-12,
             qPrintable(magnitude + QStringLiteral(" vs %1 mT").arg(expected, 0, 'g', 8)));
    // On the axis the field is axial, pointing along +x.
    QCOMPARE(Line(text, QStringLiteral("axial: ")).mid(7), magnitude.mid(6));
    QVERIFY2(std::fabs(Millitesla(Line(text, QStringLiteral("radial: ")))) < 1e-6,
             qPrintable(text));
    const std::string &sep = m_form->decimalSeparator();
    QCOMPARE(Line(text, QStringLiteral("Richtung: ")),
             QStringLiteral("Richtung: ") + Fixed(0, 1, sep) + QStringLiteral("°"));
    QCOMPARE(Line(text, QStringLiteral("x = ")),
             QStringLiteral("x = %1 R = %2 cm")
                 .arg(Fixed(xRadii, 2, sep), Fixed(xRadii * radius, 1, sep)));
    QCOMPARE(Line(text, QStringLiteral("R = ")),
             QStringLiteral("R = %1 cm, n = %2, I = %3 A")
                 .arg(radius)
                 .arg(turns)
                 .arg(QString::number(current / 100.0)
                          .replace(QLatin1Char('.'), QString::fromStdString(sep))));
}

void MeasuringTest::meterEqualsTheReadoutOnTheProbeLine_data()
{
    QTest::addColumn<int>("probe");
    QTest::addColumn<int>("distance");
    for (int probe : {102, 80, 40, 10, 150, 194})
        QTest::addRow("P_s %d, d = R", probe) << probe << 100;
    QTest::newRow("P_s 60, d = 2 R") << 60 << 200;
    QTest::newRow("P_s 30, d = 0,3 R") << 30 << 30;
}

void MeasuringTest::meterEqualsTheReadoutOnTheProbeLine()
{
    QFETCH(int, probe);
    QFETCH(int, distance);
    click("RadioButton5");
    slide("ScrollBar1", distance);
    slide("ScrollBar2", probe);
    click("FieldMeter");
    // The probe line lies on row P_s + 201.
    moveMouse(QPoint(300, probe + 201));
    const QString edit5 = ControlText(*m_form, QStringLiteral("Edit5"));
    QVERIFY(!edit5.isEmpty());
    QVERIFY2(Millitesla(edit5 + QStringLiteral(" mT")) >= 0.1, "the readout switches units below");
    QCOMPARE(Line(reading(), QStringLiteral("|B| = ")),
             QStringLiteral("|B| = ") + edit5 + QStringLiteral(" mT"));
}

// Without a mouse: Tab from the meter's box reaches the drawing area, the
// arrow keys move the point, Shift+Tab leaves it; every key goes to the
// window as the system delivers it.
void MeasuringTest::meterFollowsTheArrowKeys()
{
    QApplication::setActiveWindow(m_form.get());
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    const auto key = [this](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(m_form->windowHandle(), key, modifiers);
    };
    openPage("MeasuringPage");
    auto *meter = find<QCheckBox>("FieldMeter");
    meter->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Space);
    QVERIFY(meter->isChecked());
    QWidget *paintBox = area();
    key(Qt::Key_Tab);
    QVERIFY2(paintBox->hasFocus(), qPrintable(QApplication::focusWidget()->objectName()));
    const std::string &sep = m_form->decimalSeparator();
    // Taking the focus puts the point on the centre; each key moves it by a pixel.
    QCOMPARE(Line(reading(), QStringLiteral("x = ")).section(QLatin1Char(' '), 2, 2),
             Fixed(0, 2, sep));
    for (int k = 0; k < 5; ++k)
        key(Qt::Key_Left);
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    key(Qt::Key_Down);
    QCOMPARE(Line(reading(), QStringLiteral("x = ")).section(QLatin1Char(' '), 2, 2),
             Fixed(-0.05, 2, sep));
    QCOMPARE(Line(reading(), QStringLiteral("y = ")).section(QLatin1Char(' '), 2, 2),
             Fixed(0.01, 2, sep));
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(meter->hasFocus());
    // Off, the area is no keyboard stop and the readout is empty.
    key(Qt::Key_Space);
    QCOMPARE(paintBox->focusPolicy(), Qt::NoFocus);
    key(Qt::Key_Tab);
    QVERIFY(!paintBox->hasFocus());
    QVERIFY(reading().isEmpty());
}

void MeasuringTest::crosshairOnScreenButNotInTheCopy()
{
    const QImage before = koax::test::ShownArea(*m_form);
    click("FieldMeter");
    const QPoint point(150, 120);
    moveMouse(point);
    const QImage shown = koax::test::ShownArea(*m_form);
    const QRgb red = qRgb(255, 0, 0);
    for (QPoint p : {point, point + QPoint(6, 0), point - QPoint(0, 6)})
        QCOMPARE(Rgb(shown.pixel(p)), Rgb(red));
    QCOMPARE(Rgb(shown.pixel(point + QPoint(8, 0))), Rgb(before.pixel(point + QPoint(8, 0))));
    // The copy is the picture without the mark: the area's own pixels.
    QCOMPARE(copy(), m_form->drawingArea().image().convertToFormat(QImage::Format_RGB32));
    // The readout is empty and the mark gone once the mouse leaves.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(area(), &leave);
    QVERIFY(reading().isEmpty());
    QCOMPARE(koax::test::ShownArea(*m_form), before);
}

void MeasuringTest::contoursInPictureAndCopy_data()
{
    QTest::addColumn<bool>("strengthView");
    QTest::addColumn<bool>("black");
    QTest::addColumn<int>("distance");
    QTest::newRow("field lines, white, d = R") << false << false << 100;
    QTest::newRow("field lines, black, d = 1,4 R") << false << true << 140;
    QTest::newRow("strength view, white, d = 0,6 R") << true << false << 60;
}

void MeasuringTest::contoursInPictureAndCopy()
{
    QFETCH(bool, strengthView);
    QFETCH(bool, black);
    QFETCH(int, distance);
    if (strengthView)
        click("RadioButton5");
    if (black)
        click("RadioButton7");
    // Set before the lines are on, so that the check below sees them follow
    // a change of the distance too.
    slide("ScrollBar1", 100);
    const QImage model = m_form->drawingArea().image().convertToFormat(QImage::Format_RGB32);
    click("HomogeneityRegion");
    slide("ScrollBar1", distance);
    const QImage picture = m_form->drawingArea().image().convertToFormat(QImage::Format_RGB32);
    const QImage shown = koax::test::ShownArea(*m_form);
    const QImage copied = copy();

    // Where the solid 1 % line crosses the axis, from the on-axis closed form.
    const double h = distance / 200.0;
    const double along =
        FirstCrossing([h](double x) { return OnAxisMillitesla(1, 1, 1, h, x); }, 0.01);
    const int axisRow = strengthView ? 303 : 300;
    const QRgb grey = qRgb(128, 128, 128);
    for (const QImage *image : {&shown, &copied})
        for (int side : {-1, 1}) {
            const int column = static_cast<int>(std::lround(300 + side * 100 * along));
            bool found = false;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    found = found || Rgb(image->pixel(column + dx, axisRow + dy)) == Rgb(grey);
            QVERIFY2(found, qPrintable(QStringLiteral("no 1 %% line at column %1").arg(column)));
        }
    // The lines lie over the picture, never in it.
    QCOMPARE(m_form->drawingArea().image().convertToFormat(QImage::Format_RGB32), picture);
    QVERIFY(shown != picture);
    // Off: every pixel as the picture alone.
    click("HomogeneityRegion");
    QCOMPARE(koax::test::FirstShownDifference(*m_form, m_form->drawingArea()), QPoint(-1, -1));
    // (The strength view's probe panel covers part of the area in the copy.)
    if (!strengthView)
        QCOMPARE(copy(), picture);
    Q_UNUSED(model);
}

void MeasuringTest::contourLabelsReadable_data()
{
    QTest::addColumn<bool>("strengthView");
    QTest::addColumn<bool>("black");
    QTest::addColumn<int>("distance");
    QTest::newRow("field lines, white, d = R") << false << false << 100;
    QTest::newRow("field lines, black, d = R") << false << true << 100;
    QTest::newRow("field lines, black, d = 2 R") << false << true << 200;
    QTest::newRow("strength view, black, d = 0,6 R") << true << true << 60;
    QTest::newRow("strength view, white, d = R") << true << false << 100;
}

// With "dicke Linien" over a finished picture, on white and on black, on the
// screen and in the copy: each label sits on an unbroken plate of the
// background with its letters in the contrasting colour inside, and the grey
// lines stay in sight between the thick field lines.
void MeasuringTest::contourLabelsReadable()
{
    QFETCH(bool, strengthView);
    QFETCH(bool, black);
    QFETCH(int, distance);
    if (strengthView)
        click("RadioButton5");
    if (black)
        click("RadioButton7");
    slide("ScrollBar1", distance);
    click("ThickLines");
    if (!strengthView)
        m_form->model().drawFieldLinesToEnd();
    click("HomogeneityRegion");
    const QImage shown = koax::test::ShownArea(*m_form);
    const QImage copied = copy();

    const koax::SettingsModel &model = m_form->model();
    const QRgb background = Rgb(black ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    const std::vector<koax::HomogeneityLabel> labels = koax::PlaceHomogeneityLabels(
        model.homogeneityContours(),
        {model.settings().background, model.lineWidth(), model.axisRow()}, koax::UiFont(11, false));
    QCOMPARE(labels.size(), std::size_t(3));
    for (const QImage *image : {&shown, &copied})
        for (const koax::HomogeneityLabel &label : labels) {
            const QRect box = label.box;
            int letters = 0, rim = 0, rimPixels = 0;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x) {
                    const QRgb pixel = Rgb(image->pixel(x, y));
                    const bool edge =
                        y == box.top() || y == box.bottom() || x == box.left() || x == box.right();
                    if (edge) {
                        ++rimPixels;
                        rim += pixel == background;
                    } else {
                        // The letters are smoothed: most of the way to the ink.
                        letters += std::abs(qGray(pixel) - qGray(background)) > 128;
                    }
                }
            QVERIFY2(rim == rimPixels, qPrintable(label.text));
            QVERIFY2(
                letters >= 10,
                qPrintable(QStringLiteral("%1: %2 pixels of ink").arg(label.text).arg(letters)));
        }
    // Along every level's lines (away from the labels), most points show the
    // grey within a pixel.
    const QRgb grey = qRgb(128, 128, 128);
    for (const koax::HomogeneityLevel &level : model.homogeneityContours()) {
        int points = 0, seen = 0;
        for (const koax::Contour &contour : level.contours)
            for (std::size_t k = 0; k < contour.size(); k += 7) {
                const QPoint p(static_cast<int>(std::floor(300 + 100 * contour[k].x)),
                               static_cast<int>(std::floor(model.axisRow() - 100 * contour[k].y)));
                // (In the copy the probe panel covers the strength view's right edge.)
                if (!QRect(2, 2, strengthView ? 548 : 596, 596).contains(p))
                    continue;
                bool covered = false;
                for (const koax::HomogeneityLabel &label : labels)
                    covered = covered || label.box.adjusted(-3, -3, 3, 3).contains(p);
                if (covered)
                    continue;
                ++points;
                bool found = false;
                for (int dx = -1; dx <= 1 && !found; ++dx)
                    for (int dy = -1; dy <= 1 && !found; ++dy)
                        found = Rgb(copied.pixel(p.x() + dx, p.y() + dy)) == Rgb(grey);
                seen += found;
            }
        QVERIFY2(points > 0 && seen * 10 >= points * 7,
                 qPrintable(QStringLiteral("%1 of %2 points grey").arg(seen).arg(points)));
    }
}

void MeasuringTest::noteGivesTheExtentOfTheOnePercentRegion_data()
{
    QTest::addColumn<int>("distance");
    QTest::newRow("d = R") << 100;
    QTest::newRow("d = 0,8 R") << 80;
    QTest::newRow("d = 1,2 R") << 120;
}

void MeasuringTest::noteGivesTheExtentOfTheOnePercentRegion()
{
    QFETCH(int, distance);
    slide("ScrollBar1", distance);
    click("HomogeneityRegion");
    const double h = distance / 200.0;
    const double along =
        FirstCrossing([h](double x) { return OnAxisMillitesla(1, 1, 1, h, x); }, 0.01);
    const double across = FirstCrossing([h](double y) { return PairMagnitude(h, 0, y); }, 0.01);
    const std::string &sep = m_form->decimalSeparator();
    QCOMPARE(ControlText(*m_form, QStringLiteral("HomogeneityNote")),
             QStringLiteral("1 %: ±%1 R längs, ±%2 R quer")
                 .arg(Fixed(along, 2, sep), Fixed(across, 2, sep)));
    click("HomogeneityRegion");
    QVERIFY(ControlText(*m_form, QStringLiteral("HomogeneityNote")).isEmpty());
}

void MeasuringTest::textbookValue_data()
{
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("radius");
    QTest::addColumn<int>("turns");
    QTest::addColumn<int>("current");
    QTest::newRow("d = R, start values") << 100 << 20 << 154 << 100;
    QTest::newRow("d = R, R 7 cm, n 400, I 3 A") << 100 << 7 << 400 << 300;
    QTest::newRow("d = 2 R") << 200 << 20 << 154 << 100;
    QTest::newRow("d = 0,5 R, R 30 cm") << 50 << 30 << 154 << 100;
}

void MeasuringTest::textbookValue()
{
    QFETCH(int, distance);
    QFETCH(int, radius);
    QFETCH(int, turns);
    QFETCH(int, current);
    QLabel *textbook = Control<QLabel>(*m_form, QStringLiteral("TextbookValue"));
    click("MeasuringPageTitle");
    QVERIFY(!textbook->isVisible()); // a part of the strength view
    click("RadioButton5");
    QVERIFY(textbook->isVisible());
    slide("ScrollBar1", distance);
    slide("ScrollBar3", radius);
    slide("ScrollBar4", turns);
    slide("ScrollBar5", current);

    const double r = radius / 100.0, i = current / 100.0;
    const double centre = OnAxisMillitesla(r, turns, i, distance / 200.0 * r, 0);
    const double formula = koax::oracle::PairCentre(r, turns * i, r / 2) * 1000;
    const std::string &sep = m_form->decimalSeparator();
    const QString text = textbook->text();
    const QString program = Line(text, QStringLiteral("Programm (Mitte): "));
    QVERIFY2(std::fabs(Millitesla(program) - centre) <= 0.0005, qPrintable(text));
    if (distance == 100) {
        QVERIFY2(std::fabs(Millitesla(Line(text, QStringLiteral("   = "))) - formula) <= 0.0005,
                 qPrintable(text));
        QCOMPARE(Line(text, QStringLiteral("Differenz: ")),
                 QStringLiteral("Differenz: ") + Fixed(0, 3, sep) + QStringLiteral(" %"));
        const QString k = Line(text, QStringLiteral("k = B/I = "));
        QVERIFY2(k.endsWith(QStringLiteral(" mT/A")), qPrintable(text));
        QString number = k.section(QLatin1Char(' '), -2, -2).replace(QLatin1Char(','), '.');
        QVERIFY2(std::fabs(number.toDouble() - centre / i) <= 0.0005, qPrintable(text));
    } else {
        QVERIFY2(text.contains(QStringLiteral("gilt nur für d = R")), qPrintable(text));
        QVERIFY(Line(text, QStringLiteral("k = ")).isEmpty());
        QVERIFY(Line(text, QStringLiteral("Differenz")).isEmpty());
    }
}

void MeasuringTest::allOffLeavesThePicturesUnchanged()
{
    const QImage start = koax::test::ShownArea(*m_form);
    click("FieldMeter");
    click("HomogeneityRegion");
    moveMouse({200, 200});
    QVERIFY(koax::test::ShownArea(*m_form) != start);
    click("FieldMeter");
    click("HomogeneityRegion");
    QCOMPARE(koax::test::ShownArea(*m_form), start);
    QCOMPARE(koax::test::FirstShownDifference(*m_form, m_form->drawingArea()), QPoint(-1, -1));
    click("RadioButton5");
    QCOMPARE(koax::test::FirstShownDifference(*m_form, m_form->drawingArea()), QPoint(-1, -1));
}

KOAX_WINDOW_SUITE(MeasuringTest)
#include "measuring_test.moc"
