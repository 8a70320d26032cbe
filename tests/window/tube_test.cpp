// SPDX-License-Identifier: MIT
// The fine-beam tube's page of the Extras panel, driven through its controls:
// the view chosen and left by its check box and by the view's radio buttons,
// the panels it shows, the beam's top where the closed form puts it, the
// diameter typed by the class taken or refused with a sentence, the e/m that
// follows from it, and the sentence instead of a circle with opposite
// currents.

#include "tests/oracle/elliptic_loop.h"
#include "window/tform1.h"

#include "window_fixture.h"
#include "window_suites.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <cmath>

using koax::test::Rgb;

namespace {

// CODATA 2018, written down here: e / m_e in C/kg.
constexpr double AcceptedChargeToMass = 1.75882001076e11;
constexpr QRgb Beam = 0x0080b0; // 24 bits, as Rgb() gives them

// The textbook field at the centre of a Helmholtz pair (d = R) in T; the
// program's 100-sample sum agrees with it to 1e-5.
double HelmholtzTesla(double radiusM, int turns, double amperes)
{
    return koax::oracle::PairCentre(radiusM, turns * amperes, radiusM / 2);
}

double HomogeneousDiameter(double volts, double tesla)
{
    return 2 * std::sqrt(2 * volts / AcceptedChargeToMass) / tesla;
}

} // namespace

class TubeTest : public QObject, private koax::test::WindowFixture
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(showWindow(true));
        closeInformation();
        openPage("TubePage");
    }
    void cleanup() { dropWindow(); }

    void chosenOnThePage();
    void radioButtonsLeaveIt();
    void slidersMoveTheBeam();
    void typedDiameter_data();
    void typedDiameter();
    void chargeToMassOfTheFormulasDiameter();
    void noCircleWithOppositeCurrents();
    void gunOnTheWire();
    void beamToTheGlass();

private:
    // Types text into the measured diameter's field and presses Enter.
    void typeDiameter(const QString &typed)
    {
        auto *edit = find<QLineEdit>("MeasuredDiameter");
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // The row of the beam's top on the mid-plane: 3 px per mm above the
    // gun's muzzle at row 450.
    static int TopRow(double diameterM)
    {
        return static_cast<int>(std::lround(450 - 3000 * diameterM));
    }
};

// "Fadenstrahlrohr zeigen": the tube in the area with the beam's top where
// the homogeneous circle has it (d = R), the readout's panel without the
// probe line's, the radio buttons as they were; unchecked, the field-line
// view as before.
void TubeTest::chosenOnThePage()
{
    const QImage before = m_form->drawingArea().image();
    click("TubeShown");
    QVERIFY(find("Panel3")->isVisible());
    QVERIFY(!find("Panel2")->isVisible());
    QVERIFY(!find("Panel1")->isVisible());
    QVERIFY(find<QRadioButton>("RadioButton4")->isChecked());
    QCOMPARE(text("Edit5"), QStringLiteral("0,692"));
    const int top = TopRow(HomogeneousDiameter(100, HelmholtzTesla(0.2, 154, 1)));
    bool beamAtTop = false;
    for (int row = top - 2; row <= top + 2; ++row)
        beamAtTop |= areaPixel(300, row) == Beam;
    QVERIFY2(beamAtTop, qPrintable(QString::number(top)));
    QCOMPARE(areaPixel(540, 300), Rgb(0xff808080)); // the bulb, 8 cm right of the centre
    QCOMPARE(Rgb(copy().pixel(300, top - 40)), Rgb(0xffffffff));
    // The numbers right of the long marks at 2 and 6 cm (rows 390 and 270),
    // where the beam is far off, in the copy and not in the area's pixels.
    const QImage copied = copy();
    for (const int row : {390, 270}) {
        int dark = 0;
        for (int y = row - 7; y <= row + 7; ++y)
            for (int x = 312; x < 330; ++x)
                dark += qGray(copied.pixel(x, y)) < 100;
        QVERIFY2(dark >= 8, qPrintable(QStringLiteral("%1: %2").arg(row).arg(dark)));
        QCOMPARE(areaPixel(320, row), Rgb(0xffffffff));
    }

    click("TubeShown");
    QVERIFY(find("Panel2")->isVisible());
    QVERIFY(!find("Panel3")->isVisible());
    QVERIFY(m_form->drawingArea().image() == before);
}

// In the tube view a click on a view's radio button, the checked one too,
// goes to that view with its panels.
void TubeTest::radioButtonsLeaveIt()
{
    enterStrengthView();
    click("TubeShown");
    QVERIFY(!find("Panel1")->isVisible());
    QTest::mouseClick(find("RadioButton5"), Qt::LeftButton);
    QVERIFY(!m_form->model().settings().tubeView());
    QVERIFY(find("Panel1")->isVisible());
    QVERIFY(!find<QAbstractButton>("TubeShown")->isChecked());

    click("TubeShown");
    QTest::mouseClick(find("RadioButton4"), Qt::LeftButton);
    QVERIFY(m_form->model().settings().fieldLineView());
    QVERIFY(find("Panel2")->isVisible());
    QVERIFY(!find("Panel3")->isVisible());
    QVERIFY(!find<QAbstractButton>("TubeShown")->isChecked());
}

// The current and U move the beam's top as the closed form does, and the
// readout follows.
void TubeTest::slidersMoveTheBeam()
{
    click("TubeShown");
    slide("ScrollBar5", 150); // I = 1,5 A
    slide("VoltageSlider", 200);
    QCOMPARE(text("VoltageLabel"), QStringLiteral("Beschleunigungsspannung\nU = 200 V"));
    const double diameter = HomogeneousDiameter(200, HelmholtzTesla(0.2, 154, 1.5));
    const int top = TopRow(diameter);
    bool beamAtTop = false;
    for (int row = top - 2; row <= top + 2; ++row)
        beamAtTop |= areaPixel(300, row) == Beam;
    QVERIFY2(beamAtTop, qPrintable(QString::number(top)));
    const QString readout = text("TubeReadout");
    QVERIFY2(readout.startsWith(QStringLiteral("U = 200 V\nB (Mitte) = 1,039 mT\n")),
             qPrintable(readout));
    QVERIFY2(readout.contains(QStringLiteral("D = %1 cm")
                                  .arg(QString::number(diameter * 100, 'f', 2)
                                           .replace(QLatin1Char('.'), QLatin1Char(',')))),
             qPrintable(readout));
}

void TubeTest::typedDiameter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("hundredths"); // the value in force afterwards
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("sentence");
    const QString range = QStringLiteral("Der Durchmesser D reicht von 0,10 cm bis 13,00 cm.");
    QTest::newRow("comma") << "9,75" << 975 << "9,75"
                           << "";
    QTest::newRow("point") << "9.5" << 950 << "9,50"
                           << "";
    QTest::newRow("rounded to the step") << "9,755" << 976 << "9,76"
                                         << "Gerundet auf 9,76 cm, in Schritten von 0,01 cm.";
    QTest::newRow("no number") << "neun" << 0 << ""
                               << QStringLiteral("„neun“ ist keine Zahl. ") + range;
    QTest::newRow("beyond the bulb")
        << "14" << 0 << "" << QStringLiteral("14,00 cm lässt sich nicht einstellen: ") + range;
    QTest::newRow("zero") << "0" << 0 << ""
                          << QStringLiteral("0,00 cm lässt sich nicht einstellen: ") + range;
}

// Typed as the R, n, I fields take it: read on Enter, a comma or a point,
// moved to the step with a note; refused with a sentence beside the field,
// the value in force shown again (none at the start).
void TubeTest::typedDiameter()
{
    QFETCH(QString, typed);
    QFETCH(int, hundredths);
    QFETCH(QString, shown);
    QFETCH(QString, sentence);
    click("TubeShown");
    typeDiameter(typed);
    QCOMPARE(m_form->model().settings().measuredDiameter, hundredths);
    QCOMPARE(text("MeasuredDiameter"), shown);
    auto *message = find<QLabel>("MeasuredDiameterMessage");
    QCOMPARE(message->isVisible(), !sentence.isEmpty());
    if (!sentence.isEmpty())
        QCOMPARE(message->text(), sentence);
    const QString chargeToMass = text("ChargeToMass");
    QCOMPARE(chargeToMass.contains(QStringLiteral("Abweichung")), hundredths > 0);
}

// The diameter of the homogeneous formula, typed as the formula gives it,
// gives the accepted e/m: U = 200 V and I = 1,41 A give D = 9,77000 cm.
void TubeTest::chargeToMassOfTheFormulasDiameter()
{
    click("TubeShown");
    slide("ScrollBar5", 141);
    slide("VoltageSlider", 200);
    const double diameter = HomogeneousDiameter(200, HelmholtzTesla(0.2, 154, 1.41));
    QVERIFY2(std::fabs(diameter * 100 - 9.77) < 1e-5, qPrintable(QString::number(diameter * 100)));
    typeDiameter(QStringLiteral("9,77"));
    const QString shown = text("ChargeToMass");
    QCOMPARE(shown, QStringLiteral("e/m = 8 U / (B² D²)\n= 1,759·10¹¹ C/kg\nanerkannt (CODATA "
                                   "2018):\n1,75882·10¹¹ C/kg\nAbweichung: 0,00 %"));
    // 1 % off in the diameter is 2 % off in e/m, the other way.
    typeDiameter(QStringLiteral("9,87"));
    const double deviation = (std::pow(diameter / 0.0987, 2) - 1) * 100;
    QVERIFY2(text("ChargeToMass")
                 .endsWith(QStringLiteral("Abweichung: −%1 %")
                               .arg(QString::number(-deviation, 'f', 2)
                                        .replace(QLatin1Char('.'), QLatin1Char(',')))),
             qPrintable(text("ChargeToMass")));
}

// With the right coil's current turned round the field on the mid-plane is
// radial: the readout says why there is no circle, no beam is drawn and the
// sentence stands over the tube in the copy.
void TubeTest::noCircleWithOppositeCurrents()
{
    koax::Settings settings = m_form->model().settings();
    settings.view = koax::View::Tube;
    settings.sliders.rightCoil = koax::CurrentSense::Reverse;
    m_form->model().setSettings(settings);
    const QString sentence = QStringLiteral(
        "Bei entgegengesetzten Strömen zeigt das Feld in der Mittelebene von der Achse weg: Es "
        "liegt in der Ebene des Strahls und lenkt die Elektronen aus ihr heraus, daher gibt es "
        "keine Kreisbahn.");
    QVERIFY2(text("TubeReadout").endsWith(sentence), qPrintable(text("TubeReadout")));
    QCOMPARE(text("ChargeToMass"), QStringLiteral("e/m: ohne Kreisbahn kein Wert"));
    const QImage area = m_form->drawingArea().image();
    for (int row = 0; row < area.height(); ++row)
        for (int column = 0; column < area.width(); ++column)
            QVERIFY(Rgb(area.pixel(column, row)) != Beam);
    const QImage copied = copy();
    int dark = 0;
    for (int row = 240; row < 320; ++row)
        for (int column = 120; column < 480; ++column)
            dark += qGray(copied.pixel(column, row)) < 100;
    QVERIFY2(dark > 200, qPrintable(QString::number(dark)));
}

// The coils together at R = 5 cm: their wire runs through the gun. The
// sliders set it; the readout says there is no beam, the area shows the
// windings in the coil pictures' red and no beam, and the copy carries the
// note in the margin above the bulb, where the start has none.
void TubeTest::gunOnTheWire()
{
    click("TubeShown");
    const auto darkInMargin = [this] {
        const QImage copied = copy();
        int dark = 0;
        for (int row = 4; row < 56; ++row)
            for (int column = 40; column < 560; ++column)
                dark += qGray(copied.pixel(column, row)) < 100;
        return dark;
    };
    QCOMPARE(darkInMargin(), 0);
    slide("ScrollBar1", 0);
    slide("ScrollBar3", 5);
    const QString readout = text("TubeReadout");
    QVERIFY2(readout.endsWith(QStringLiteral("\nBahn: keine, die Kanone sitzt\nauf dem Draht der "
                                             "Spulen\nDie Spulen gehen durch den Glaskolben.")),
             qPrintable(readout));
    QVERIFY2(!readout.contains(QStringLiteral("Bahn: D")), qPrintable(readout));
    // The windings 5 cm (150 pixels) left and right of the centre.
    QCOMPARE(areaPixel(150, 300), Rgb(0xffd30101));
    QCOMPARE(areaPixel(450, 300), Rgb(0xffd30101));
    const QImage area = m_form->drawingArea().image();
    for (int row = 0; row < area.height(); ++row)
        for (int column = 0; column < area.width(); ++column)
            QVERIFY(Rgb(area.pixel(column, row)) != Beam);
    const int dark = darkInMargin();
    QVERIFY2(dark > 200, qPrintable(QString::number(dark)));
}

// Three radii apart with 230 V the beam reaches the glass: the readout gives
// its highest point, and no diameter of the path.
void TubeTest::beamToTheGlass()
{
    click("TubeShown");
    slide("ScrollBar1", 300);
    slide("VoltageSlider", 230);
    const QString readout = text("TubeReadout");
    QVERIFY2(readout.endsWith(QStringLiteral(
                 "\nBahn: trifft das Glas,\nhöchster Punkt 0,71 cm über der Kanone")),
             qPrintable(readout));
    QVERIFY2(!readout.contains(QStringLiteral("Bahn: D")), qPrintable(readout));
}

KOAX_WINDOW_SUITE(TubeTest)

#include "tube_test.moc"
