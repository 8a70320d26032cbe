// SPDX-License-Identifier: MIT
// The lab group of the Extras panel, driven through its controls: measured
// values typed, pasted and opened, saved and opened again unchanged; each kind
// of bad row and file refused with its sentence, the good rows kept and the
// typed text left in its cell; the deviation of a point on the curve; the
// points in the picture and the copy; the compared distances typed in radii
// against the strength view drawn for them directly.

#include "field/readout.h"
#include "field/strength_scale.h"
#include "pictures/field_strength_view.h"
#include "tests/oracle/elliptic_loop.h"
#include "window/measurement_table.h"
#include "window/tform1.h"

#include "window_fixture.h"
#include "window_suites.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <numbers>
#include <optional>

using koax::MeasuredPoint;
using koax::MeasurementSeries;
using koax::MeasurementTable;

Q_DECLARE_METATYPE(MeasurementSeries)

namespace {

// The points of every round trip: one with an uncertainty, one without.
const MeasurementSeries TwoPoints{{1.5, 0.7, 0.02}, {-10, 0.5, std::nullopt}};

QByteArray Bom()
{
    return QByteArray("\xEF\xBB\xBF");
}

} // namespace

class LabTest : public QObject, protected koax::test::WindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_form.reset(); }

    void roundTrip_data();
    void roundTrip();
    void refused_data();
    void refused();
    void typedTextIsKept();
    void deviationOfAPointOnTheCurve();
    void pointsInThePictureAndTheCopy();
    void comparedDistancesAsTheViewDrawsThem();

private:
    MeasurementTable *table() const { return find<MeasurementTable>("MeasurementTable"); }
    // Types into a cell as the table's editor hands it on.
    void type(int row, int column, const QString &text) const
    {
        QTableWidget *cells = table()->table();
        cells->model()->setData(cells->model()->index(row, column), text);
    }
    QString cell(int row, int column) const
    {
        const QTableWidgetItem *item = table()->table()->item(row, column);
        return item ? item->text() : QString();
    }
    // The window's decimal separator in a text written with a comma.
    QString inLocale(QString text) const
    {
        return text.replace(QLatin1Char(','), QString::fromStdString(m_form->decimalSeparator()));
    }
    QString writeFile(const QString &name, const QByteArray &bytes) const
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    const MeasurementSeries &points() const { return m_form->model().settings().measurements; }

    QTemporaryDir m_dir;
};

void LabTest::init()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(showWindow());
    closeInformation();
    openPage("LabPage");
    click("MeasurementTableButton");
    QVERIFY(table()->isVisible());
}

void LabTest::roundTrip_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("typed") << "typed" << QByteArray();
    QTest::newRow("pasted, decimal comma")
        << "pasted" << QByteArray("x in cm\tB in mT\tdB in mT\n1,5\t0,7\t0,02\n-10\t0,5\n");
    QTest::newRow("pasted, decimal point")
        << "pasted" << QByteArray("1.5\t0.7\t0.02\r\n-10\t0.5\r\n");
    QTest::newRow("German file with BOM")
        << "file" << Bom() + "x in cm;B in mT;dB in mT\r\n1,5;0,7;0,02\r\n-10;0,5;\r\n";
    QTest::newRow("German file without BOM") << "file" << QByteArray("1,5;0,7;0,02\n-10;0,5\n");
    QTest::newRow("point file with BOM")
        << "file" << Bom() + "x,B,dB\n1.5,0.7,0.02\n\"-10\",0.5,\n";
    QTest::newRow("point file without BOM") << "file" << QByteArray("1.5,0.7,0.02\n-10,0.5\n");
}

// However the values came in, the model has the points as written; saved
// and opened again, they are the same doubles, in the table and in the model.
void LabTest::roundTrip()
{
    QFETCH(QString, how);
    QFETCH(QByteArray, input);
    if (how == QLatin1String("typed")) {
        type(0, 0, inLocale("1,5"));
        type(0, 1, inLocale("0,7"));
        type(0, 2, QStringLiteral("0.02")); // a point is taken in every locale
        type(1, 0, QStringLiteral("\u221210"));
        type(1, 1, inLocale("0,5"));
    } else if (how == QLatin1String("pasted")) {
        table()->paste(QString::fromUtf8(input));
    } else {
        QVERIFY(table()->openFile(writeFile(QStringLiteral("werte.csv"), input)));
    }
    QCOMPARE(points(), TwoPoints);
    QCOMPARE(table()->table()->rowCount(), 3); // and one empty row to type into
    QVERIFY2(table()->messages().filter(QStringLiteral("Zeile")).isEmpty(),
             qPrintable(table()->messages().join('\n')));

    const QString saved = m_dir.filePath(QStringLiteral("gespeichert.csv"));
    QVERIFY(table()->saveFile(saved));
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith(Bom()));
    // The locale's spreadsheet form: ';' with a comma, ',' with a point.
    const bool comma = m_form->decimalSeparator() == ",";
    QVERIFY2(bytes.contains(comma ? "\n1,5;0,7;0,02\n" : "\n1.5,0.7,0.02\n"), bytes.constData());

    table()->clearRows();
    QVERIFY(points().empty());
    QCOMPARE(cell(0, 0), QString());
    QVERIFY(table()->openFile(saved));
    QCOMPARE(points(), TwoPoints);
    QCOMPARE(cell(0, 0), inLocale("1,5"));
    QCOMPARE(cell(1, 2), QString());
}

void LabTest::refused_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("sentence");
    // The model's points after it: how many, and the last one's x.
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("lastX");
    // Pasted rows are added to the point typed before; a file with points
    // replaces it, one with none leaves the table as it was.
    QTest::newRow("no number") << "pasted" << QByteArray("1\t0,5\nabc\t1\n")
                               << "Zeile 2: „abc“ ist keine Zahl." << 2 << 1.0;
    QTest::newRow("four values")
        << "pasted" << QByteArray("1\t2\t3\t4\n2\t0,5\n")
        << "Zeile 1: 4 Werte statt zwei oder drei (x in cm, B in mT, ΔB in mT)." << 2 << 2.0;
    QTest::newRow("one value") << "file" << QByteArray("1;0,5\n7\n2;0,5\n")
                               << "Zeile 2: 1 Wert statt zwei oder drei (x in cm, B in mT, ΔB in "
                                  "mT)."
                               << 2 << 2.0;
    QTest::newRow("x outside the drawn range")
        << "file" << QByteArray("75;1\n1;0,5\n")
        << "Zeile 1: x = 75 cm liegt außerhalb des gezeichneten Bereichs von \u221260 bis 60 cm."
        << 1 << 1.0;
    QTest::newRow("negative B") << "pasted" << QByteArray("1\t-2\n2\t1\n")
                                << "Zeile 1: B = \u22122 mT ist negativ; bitte den Betrag von B "
                                   "eintragen."
                                << 2 << 2.0;
    QTest::newRow("B not finite") << "file" << QByteArray("1;inf\n2;1\n")
                                  << "Zeile 1: „inf“ ist keine endliche Zahl." << 1 << 2.0;
    QTest::newRow("not text") << "file" << QByteArray("1;1\n\0\x01\x02", 7)
                              << "Zeile 2: Die Datei enthält ein Nullbyte; sie ist keine "
                                 "Textdatei und wurde nicht gelesen."
                              << 1 << -20.0;
    QTest::newRow("pasted control characters")
        << "pasted" << QByteArray("1\t1\n\x1b[0m\t2\n")
        << "Zeile 2: Der eingefügte Text enthält ein Steuerzeichen; er ist kein Text und wurde "
           "nicht gelesen."
        << 1 << -20.0;
    QTest::newRow("over 1 MiB") << "file" << QByteArray("1;1\n") + QByteArray(1 << 20, ' ')
                                << "Die Datei ist größer als 1 MiB und wurde nicht gelesen." << 1
                                << -20.0;
    QTest::newRow("over 10000 rows")
        << "file" << QByteArray("1;1\n").repeated(10000) + "2;1\n"
        << "Zeile 10001: mehr als 10000 Zeilen mit Messwerten; diese und die folgenden Zeilen "
           "wurden nicht gelesen."
        << 10000 << 1.0;
}

// A good point typed before; the input refused in part or as a whole, its
// sentence shown, its good rows taken.
void LabTest::refused()
{
    QFETCH(QString, how);
    QFETCH(QByteArray, input);
    QFETCH(QString, sentence);
    QFETCH(int, count);
    QFETCH(double, lastX);
    type(0, 0, QStringLiteral("-20"));
    type(0, 1, QStringLiteral("0.25"));
    QCOMPARE(points().size(), 1u);
    if (how == QLatin1String("pasted"))
        table()->paste(QString::fromUtf8(input));
    else
        table()->openFile(writeFile(QStringLiteral("schlecht.csv"), input));
    QVERIFY2(table()->messages().contains(sentence), qPrintable(table()->messages().join('\n')));
    QCOMPARE(static_cast<int>(points().size()), count);
    QCOMPARE(points().back().xCm, lastX);
    QCOMPARE(table()->table()->rowCount(), count + 1);
}

// A value that cannot be taken stays in its cell, marked, with the sentence
// of its row; corrected, the row is taken.
void LabTest::typedTextIsKept()
{
    type(0, 0, QStringLiteral("3"));
    type(0, 1, QStringLiteral("0.4"));
    type(1, 0, QStringLiteral("4"));
    type(1, 1, QStringLiteral("vier"));
    QCOMPARE(points(), (MeasurementSeries{{3, 0.4, std::nullopt}}));
    QCOMPARE(cell(1, 1), QStringLiteral("vier"));
    QCOMPARE(table()->messages(), QStringList{QStringLiteral("Zeile 2: „vier“ ist keine Zahl.")});
    QVERIFY(table()->table()->item(1, 1)->background() !=
            table()->table()->item(1, 0)->background());
    type(1, 1, QStringLiteral("0.45"));
    QCOMPARE(points(), (MeasurementSeries{{3, 0.4, std::nullopt}, {4, 0.45, std::nullopt}}));
    QVERIFY(table()->messages().isEmpty());
    // Other settings keep the points.
    enterStrengthView();
    slide("ScrollBar1", 200);
    slide("ScrollBar3", 10);
    QCOMPARE(points().size(), 2u);
    QCOMPARE(cell(1, 1), QStringLiteral("0.45"));
}

// At d = R and x = 0 on the axis the pair's field is the textbook value
// (4/5)^(3/2) mu0 n I / R; a point there reads 0,0 %, one 10 % above +10,0 %,
// and the deviation follows the current.
void LabTest::deviationOfAPointOnTheCurve()
{
    const koax::SliderPositions sliders = m_form->model().settings().sliders;
    const double radius = sliders.radius / 100.0;
    const double textbook =
        koax::oracle::PairCentre(radius, sliders.turns * (sliders.current / 100.0), radius / 2) *
        1000;
    type(0, 0, QStringLiteral("0"));
    type(0, 1, QString::number(textbook, 'g', 12));
    type(1, 0, QStringLiteral("0"));
    type(1, 1, QString::number(textbook * 1.1, 'g', 12));
    QCOMPARE(cell(0, MeasurementTable::Deviation), inLocale("0,0 %"));
    QCOMPARE(cell(1, MeasurementTable::Deviation), inLocale("+10,0 %"));
    // Twice the current: the model's value doubles, the points stay.
    slide("ScrollBar5", sliders.current * 2);
    QCOMPARE(cell(0, MeasurementTable::Deviation), inLocale("\u221250,0 %"));
    QCOMPARE(cell(1, MeasurementTable::Deviation), inLocale("\u221245,0 %"));
}

// The points are drawn into the strength view (as the view draws them for
// the settings) and are in the copy; the first one labels the axes.
void LabTest::pointsInThePictureAndTheCopy()
{
    enterStrengthView();
    QVERIFY(!find<QCheckBox>("AxisLabels")->isChecked());
    const QImage before = copy();
    table()->paste(QStringLiteral("0\t0,6\t0,05\n-30\t0,2\n"));
    QVERIFY(find<QCheckBox>("AxisLabels")->isChecked());

    koax::DrawingArea expected;
    koax::StrengthStyle style;
    style.measurements = {{0, 0.6, 0.05}, {-30, 0.2, std::nullopt}};
    style.radiusCm = 20;
    style.pixelsPerMillitesla =
        koax::StrengthScaleFor(koax::SliderPositions{}, false).pixelsPerMillitesla;
    const koax::CoilPictureEdges edges = koax::CoilPictureLeftEdges(100);
    expected.placeCoilPictures(edges.left, edges.right);
    koax::DrawFieldStrength(expected, 100, 102, koax::Black, koax::LoopField, style);
    QCOMPARE(koax::test::PictureDifference(m_form->drawingArea().image(), expected.image()),
             QString());
    // The mark of the point at x = 0: red at its centre, over the scale line.
    const int row = 303 - static_cast<int>(std::lround(0.6 * style.pixelsPerMillitesla));
    const QImage copied = copy();
    QVERIFY(koax::test::Rgb(copied.pixel(300, row)) != koax::test::Rgb(before.pixel(300, row)));
    QCOMPARE(koax::test::Rgb(copied.pixel(300, row)),
             koax::test::Rgb(koax::StrengthAdditionColorsFor(koax::Background::White).measured));
}

// "Abstände vergleichen" with the distances typed in radii (a comma or a
// point, one left empty): the area is the strength view drawn for them.
void LabTest::comparedDistancesAsTheViewDrawsThem()
{
    enterStrengthView();
    const QImage plain = m_form->drawingArea().image();
    auto *second = find<QLineEdit>("ComparedDistance2");
    auto *third = find<QLineEdit>("ComparedDistance3");
    QCOMPARE(find<QLineEdit>("ComparedDistance1")->text(), inLocale("0,50"));
    QCOMPARE(second->text(), inLocale("2,00"));
    QCOMPARE(third->text(), QString());
    second->setText(QStringLiteral("3.5"));
    second->setModified(true);
    emit second->editingFinished();
    third->setText(QStringLiteral("1.00")); // the distance set: drawn once
    third->setModified(true);
    emit third->editingFinished();
    QCOMPARE(m_form->model().settings().comparedDistances[1], std::optional<int>(350));
    QCOMPARE(koax::test::PictureDifference(m_form->drawingArea().image(), plain), QString());
    click("CompareDistances");

    koax::DrawingArea expected;
    koax::StrengthStyle style;
    style.comparedDistances = {50, 350, 100};
    const koax::CoilPictureEdges edges = koax::CoilPictureLeftEdges(100);
    expected.placeCoilPictures(edges.left, edges.right);
    koax::DrawFieldStrength(expected, 100, 102, koax::Black, koax::LoopField, style);
    QCOMPARE(koax::test::PictureDifference(m_form->drawingArea().image(), expected.image()),
             QString());
    // Switched off again: the plain view.
    click("CompareDistances");
    QCOMPARE(koax::test::PictureDifference(m_form->drawingArea().image(), plain), QString());
}

KOAX_WINDOW_SUITE(LabTest)
#include "lab_test.moc"
