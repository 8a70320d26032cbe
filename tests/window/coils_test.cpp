// SPDX-License-Identifier: MIT
// The coils group of the Extras panel, driven through its controls: the page
// at the start, the right coil's sense with the gradient beside the readout's
// flux density and the textbook comparison (against the closed form worked
// out here), the distance of the most uniform gradient, the current marks on
// the coil pictures (a dot for a current out of the drawing, a cross for one
// into it) and the window as before once everything is switched back.

#include "window/tform1.h"

#include "window_fixture.h"
#include "window_suites.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

using koax::TForm1;
using koax::test::Rgb;
using koax::test::WithSeparator;

namespace {

constexpr QRgb MarkBlack = 0x000000;
constexpr QRgb MarkWhite = 0xffffff;

} // namespace

class CoilsTest : public QObject, protected koax::test::WindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_form.reset(); }

    void pageAtTheStart();
    void gradientBesideTheFluxDensity_data();
    void gradientBesideTheFluxDensity();
    void mostUniformDistance();
    void homogeneityOfTheGradient();
    void currentMarks_data();
    void currentMarks();
    void backToTheStartChangesNoPixel();

private:
    bool checked(const char *name) const { return find<QAbstractButton>(name)->isChecked(); }
    // Whether the mark centred at (column, row) is a dot (current out of the
    // drawing) or a cross (into it): a dot is black beside its centre and
    // white on the diagonal two pixels out, a cross the other way round.
    QString markAt(int column, int row) const
    {
        const QRgb beside = areaPixel(column + 1, row);
        const QRgb diagonal = areaPixel(column + 2, row + 2);
        if (beside == MarkBlack && diagonal == MarkWhite)
            return QStringLiteral("dot");
        if (beside == MarkWhite && diagonal == MarkBlack)
            return QStringLiteral("cross");
        return QStringLiteral("no mark (#%1, #%2)")
            .arg(beside, 6, 16, QLatin1Char('0'))
            .arg(diagonal, 6, 16, QLatin1Char('0'));
    }
};

void CoilsTest::init()
{
    QVERIFY(showWindow());
    closeInformation();
}

void CoilsTest::pageAtTheStart()
{
    openPage("CoilsPage");
    QVERIFY(find("DirectionArrows")->isVisible());
    QCOMPARE(text("CoilsPageTitle"), QStringLiteral("Spulen"));
    QCOMPARE(text("DirectionArrows"), QStringLiteral("Richtungspfeile"));
    QCOMPARE(text("RightCoilLabel"), QStringLiteral("Strom in der rechten Spule:"));
    QCOMPARE(text("SameSense"), QStringLiteral("gleichsinnig"));
    QCOMPARE(text("OppositeSense"), QStringLiteral("gegensinnig"));
    QCOMPARE(text("MostUniformDistance"), QStringLiteral("Abstand = √3 · Radius"));
    QVERIFY(!checked("DirectionArrows"));
    QVERIFY(checked("SameSense"));
    QVERIFY(!checked("OppositeSense"));
    QCOMPARE(text("CoilsNote"),
             QStringLiteral("Punkt: Strom aus der Zeichenebene heraus, Kreuz: hinein (technische "
                            "Stromrichtung). Linke Spule: oben Punkt, unten Kreuz; ihr Feld zeigt "
                            "in der Mitte nach rechts. Rechte Spule: ebenso. Feld und Strom folgen "
                            "der Rechte-Hand-Regel."));
    click("OppositeSense");
    QVERIFY(text("CoilsNote").contains(QStringLiteral("Rechte Spule: oben Kreuz, unten Punkt.")));
    QCOMPARE(m_form->model().settings().sliders.rightCoil, koax::CurrentSense::Reverse);
    // The readout's gradient belongs to the strength view.
    QVERIFY(find("GradientReadout")->isHidden());
}

void CoilsTest::gradientBesideTheFluxDensity_data()
{
    QTest::addColumn<int>("radius");
    QTest::addColumn<int>("turns");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("distance");
    QTest::addColumn<QString>("gradient"); // '#' for the decimal separator
    // G = 3 mu0 n I R^2 h / (R^2 + h^2)^(5/2), h = d / 2, worked out
    // beforehand and rounded to five significant digits.
    QTest::newRow("start values") << 20 << 154 << 100 << 100 << "4#1542";
    QTest::newRow("small strong coils at sqrt 3 radii") << 5 << 400 << 500 << 173 << "645#57";
    QTest::newRow("large weak coils far apart") << 30 << 50 << 10 << 400 << "0#0074931";
}

void CoilsTest::gradientBesideTheFluxDensity()
{
    QFETCH(int, radius);
    QFETCH(int, turns);
    QFETCH(int, current);
    QFETCH(int, distance);
    QFETCH(QString, gradient);
    enterStrengthView();
    slide("ScrollBar1", distance);
    slide("ScrollBar3", radius);
    slide("ScrollBar4", turns);
    slide("ScrollBar5", current);
    const QString sameSenseFlux = text("Edit5");
    QVERIFY(find("GradientReadout")->isHidden());
    openPage("CoilsPage");
    click("OppositeSense");
    // On the axis the fields of opposite currents cancel at the centre.
    QCOMPARE(text("Edit5"), WithSeparator("0#000"));
    const QString g = WithSeparator(gradient.toUtf8().constData());
    QVERIFY(find("GradientReadout")->isVisible());
    QCOMPARE(text("GradientReadout"), QStringLiteral("G = |dB/dx|\n%1 mT/m").arg(g));
    openPage("MeasuringPage");
    const QString textbook = text("TextbookValue");
    QVERIFY2(textbook.startsWith(QStringLiteral("Lehrbuchwert (gegensinnig):\nG = 3 μ0 n I R² h "
                                                "/ (R² + h²)^(5/2), h = d/2\n   = %1 mT/m\n"
                                                "Programm: %1 mT/m\nDifferenz: ")
                                     .arg(g)),
             qPrintable(textbook));
    // The program's sum is exact on the axis: no difference in five digits.
    QVERIFY2(textbook.contains(WithSeparator("Differenz: 0#000 %")) ||
                 textbook.contains(WithSeparator("Differenz: -0#000 %")),
             qPrintable(textbook));
    openPage("CoilsPage");
    click("SameSense");
    QVERIFY(find("GradientReadout")->isHidden());
    QCOMPARE(text("Edit5"), sameSenseFlux);
    QVERIFY(text("TextbookValue").contains(QStringLiteral("B0 = (4/5)^(3/2) μ0 n I / R")));
}

void CoilsTest::mostUniformDistance()
{
    enterStrengthView();
    openPage("CoilsPage");
    click("OppositeSense");
    click("MostUniformDistance");
    QCOMPARE(find<QScrollBar>("ScrollBar1")->value(), 173);
    QCOMPARE(text("Label2"), WithSeparator(" 1#73 "));
    QVERIFY(text("TextbookValue").endsWith(QStringLiteral("\nd = √3 R: G am gleichmäßigsten.")));
    click("Button3"); // "Abstand = Radius"
    QVERIFY(
        text("TextbookValue").endsWith(QStringLiteral("\nAm gleichmäßigsten ist G bei d = √3 R.")));
}

// With opposite currents the region is that of the gradient; with the coils
// on each other there is no field and no region.
void CoilsTest::homogeneityOfTheGradient()
{
    openPage("MeasuringPage");
    click("HomogeneityRegion");
    const QString helmholtz = text("HomogeneityNote");
    QVERIFY2(helmholtz.startsWith(QStringLiteral("1 %: ±")), qPrintable(helmholtz));
    openPage("CoilsPage");
    click("OppositeSense");
    QVERIFY2(text("HomogeneityNote").startsWith(QStringLiteral("1 % (Gradient): ±")),
             qPrintable(text("HomogeneityNote")));
    slide("ScrollBar1", 0);
    QCOMPARE(text("HomogeneityNote"), QStringLiteral("Kein Feld: die Spulen liegen aufeinander."));
    click("SameSense");
    QVERIFY(text("HomogeneityNote").startsWith(QStringLiteral("1 %: ±")));
}

void CoilsTest::currentMarks_data()
{
    QTest::addColumn<bool>("opposite");
    QTest::addColumn<bool>("strength");
    QTest::newRow("same sense, field lines") << false << false;
    QTest::newRow("opposite currents, field lines") << true << false;
    QTest::newRow("opposite currents, strength view") << true << true;
}

// The left coil's current comes out of the drawing above the axis and goes
// into it below; the right coil's does the same, or with opposite currents
// the reverse. The marks sit on the coil pictures' middle columns (250 and
// 350 at the start distance) on rows 201 and 402, and stay above the lines
// drawn over them.
void CoilsTest::currentMarks()
{
    QFETCH(bool, opposite);
    QFETCH(bool, strength);
    if (strength)
        enterStrengthView();
    openPage("CoilsPage");
    // Without the arrows: the coil picture's own red and grey.
    QCOMPARE(markAt(250, 201), QStringLiteral("no mark (#d30101, #747474)"));
    if (opposite)
        click("OppositeSense");
    click("DirectionArrows");
    if (!strength)
        click("Button1"); // "Zeichnen"
    QCOMPARE(markAt(250, 201), QStringLiteral("dot"));
    QCOMPARE(markAt(250, 402), QStringLiteral("cross"));
    QCOMPARE(markAt(350, 201), opposite ? QStringLiteral("cross") : QStringLiteral("dot"));
    QCOMPARE(markAt(350, 402), opposite ? QStringLiteral("dot") : QStringLiteral("cross"));
    // The screen shows what the area holds.
    QCOMPARE(koax::test::FirstShownDifference(*m_form, m_form->drawingArea()), QPoint(-1, -1));
}

// Arrows on and off and the sense there and back: the field-line picture and
// the strength view are then pixel for pixel those of a window that never
// used the group.
void CoilsTest::backToTheStartChangesNoPixel()
{
    click("Button1");
    const QImage fieldLines = m_form->drawingArea().image();
    openPage("CoilsPage");
    click("DirectionArrows");
    click("OppositeSense");
    click("Button1");
    click("SameSense");
    click("DirectionArrows");
    click("Button1");
    QCOMPARE(koax::test::PictureDifference(m_form->drawingArea().image(), fieldLines), QString());
    enterStrengthView();
    const QImage strength = m_form->drawingArea().image();
    const QString flux = text("Edit5");
    click("OppositeSense");
    click("SameSense");
    QCOMPARE(koax::test::PictureDifference(m_form->drawingArea().image(), strength), QString());
    QCOMPARE(text("Edit5"), flux);
    QVERIFY(find("GradientReadout")->isHidden());
}

KOAX_WINDOW_SUITE(CoilsTest)
#include "coils_test.moc"
