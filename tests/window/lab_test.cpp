// SPDX-License-Identifier: MIT
// The lab group of the Extras panel, driven through its controls: measured
// values typed, pasted and opened, saved and opened again unchanged; each kind
// of bad row and file refused with its sentence, the good rows kept and the
// typed text left in its cell; a file opened into rows only as the question
// is answered; a failed save that leaves the earlier file; the deviation of a point on the curve;
// the points in the picture and the copy; the compared distances typed in radii against the
// strength view drawn for them directly.

#include "field/readout.h"
#include "field/strength_scale.h"
#include "pictures/field_strength_view.h"
#include "tests/oracle/elliptic_loop.h"
#include "window/measurement_table.h"
#include "window/tform1.h"

#include "window_fixture.h"
#include "window_suites.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <sys/mount.h>

#include <cerrno>
#include <cmath>
#include <cstring>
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
    void cleanup();

    void roundTrip_data();
    void roundTrip();
    void refused_data();
    void refused();
    void typedTextIsKept();
    void tableCoversNoControl();
    void openIntoRows_data();
    void openIntoRows();
    void failedSave_data();
    void failedSave();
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

    // The rows' texts as typed, x to dB, up to the last filled row.
    QList<QStringList> rows() const
    {
        QList<QStringList> texts;
        for (int row = 0; row < table()->table()->rowCount(); ++row)
            texts << QStringList{cell(row, 0), cell(row, 1), cell(row, 2)};
        while (!texts.isEmpty() && texts.back().join(QString()).trimmed().isEmpty())
            texts.removeLast();
        return texts;
    }

    QTemporaryDir m_dir;
    QString m_mountPoint; // a tiny file system, mounted for one case
};

void LabTest::init()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(showWindow());
    closeInformation();
    openPage("LabPage");
    click("MeasurementTableButton");
    QVERIFY(table()->isVisible());
    // A file opened into rows replaces them, as the refusals below expect;
    // the question itself is tested in openIntoRows.
    table()->setOpenQuestionHook(
        [](const QString &, const QString &) { return MeasurementTable::OpenChoice::Replace; });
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

void LabTest::cleanup()
{
    m_form.reset();
    if (!m_mountPoint.isEmpty()) {
        ::umount2(QFile::encodeName(m_mountPoint).constData(), MNT_DETACH);
        m_mountPoint.clear();
    }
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

void LabTest::failedSave_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("left"); // what became of a file of the target's name
    QTest::newRow("parent is a file") << "parent is a file"
                                      << "ist kein Ordner, sondern eine Datei"
                                      << "Es wurde keine Datei angelegt.";
    QTest::newRow("full disk") << "full disk"
                               << "Der Datenträger ist voll"
                               << "Die schon vorhandene Datei dieses Namens ist unverändert.";
}

// A save that fails says so in German, names the file and the reason, and
// leaves the earlier file of that name byte for byte as it was (the table is
// written beside it and put in its place only when complete); the points
// stay, and the next save works.
void LabTest::failedSave()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    QFETCH(QString, left);
    QStringList warnings;
    table()->setWarningHook([&warnings](const QString &message) { warnings << message; });
    table()->paste(QStringLiteral("-20\t0,3\t0,01\n0\t0,7\n20\t0,3\n"));
    QCOMPARE(points().size(), 3u);

    const QString folder = m_dir.filePath(QStringLiteral("fehler"));
    QVERIFY(QDir().mkpath(folder));
    const QByteArray earlier = "x in cm;B in mT\n1;2\n";
    QString earlierFile, target;
    if (fault == QLatin1String("parent is a file")) {
        earlierFile = folder + QStringLiteral("/messreihe");
        target = earlierFile + QStringLiteral("/neu.csv");
    } else {
        // A tmpfs of 64 KiB, filled up but for the earlier file. Mounting
        // needs root (as in CI's containers); elsewhere the case is skipped.
        if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") != 0)
            QSKIP(qPrintable(QStringLiteral("cannot mount a small tmpfs: %1")
                                 .arg(QString::fromLocal8Bit(std::strerror(errno)))));
        m_mountPoint = folder;
        earlierFile = target = folder + QStringLiteral("/messreihe.csv");
    }
    writeFile(QDir(m_dir.path()).relativeFilePath(earlierFile), earlier);
    if (!m_mountPoint.isEmpty()) {
        QFile filler(folder + QStringLiteral("/füllung"));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(1024, 'x');
        while (filler.write(block) == block.size()) {
        }
    }

    QVERIFY(!table()->saveFile(target));
    QCOMPARE(warnings.size(), 1);
    const QString message = warnings.first();
    QVERIFY2(message.startsWith(QStringLiteral("Die Messreihe konnte nicht gespeichert werden.")),
             qPrintable(message));
    QVERIFY2(message.contains(QDir::toNativeSeparators(target)), qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
    QVERIFY2(message.endsWith(left), qPrintable(message));
    QFile file(earlierFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), earlier);
    file.close();
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot).size(),
             m_mountPoint.isEmpty() ? 1 : 2); // no temporary file left beside it
    QCOMPARE(points().size(), 3u);

    warnings.clear();
    const QString after = m_dir.filePath(QStringLiteral("danach.csv"));
    QVERIFY(table()->saveFile(after));
    QCOMPARE(warnings, QStringList());
    QVERIFY(QFileInfo(after).size() > earlier.size());
}

// The open table lies where no other control of the window is, inside the
// window's 1024 x 768, and the controls of its page stay where they were.
void LabTest::tableCoversNoControl()
{
    const QRect shown(table()->mapToGlobal(QPoint(0, 0)), table()->size());
    const QRect window(m_form->mapToGlobal(QPoint(0, 0)), QSize(1024, 768));
    QVERIFY(window.contains(shown));
    int controls = 0;
    for (const QWidget *control : m_form->findChildren<QWidget *>()) {
        if (!control->isVisible() || !(control->focusPolicy() & Qt::TabFocus) ||
            control == table() || table()->isAncestorOf(control))
            continue;
        ++controls;
        const QRect at(control->mapToGlobal(QPoint(0, 0)), control->size());
        QVERIFY2(!at.intersects(shown), qPrintable(control->objectName()));
    }
    QVERIFY(controls > 20);
}

Q_DECLARE_METATYPE(MeasurementTable::OpenChoice)

void LabTest::openIntoRows_data()
{
    using Choice = MeasurementTable::OpenChoice;
    QTest::addColumn<Choice>("answer");
    QTest::addColumn<bool>("badRows"); // the file has a row that cannot be taken
    QTest::addColumn<bool>("editing"); // a value left in an open cell editor
    QTest::newRow("replace") << Choice::Replace << false << false;
    QTest::newRow("add") << Choice::Append << false << false;
    QTest::newRow("cancel") << Choice::Cancel << false << false;
    QTest::newRow("replace, file with bad rows") << Choice::Replace << true << false;
    QTest::newRow("add, file with bad rows") << Choice::Append << true << false;
    QTest::newRow("cancel, file with bad rows") << Choice::Cancel << true << false;
    QTest::newRow("add, cell being edited") << Choice::Append << true << true;
    QTest::newRow("cancel, cell being edited") << Choice::Cancel << false << true;
}

// A file opened into a table with typed and pasted rows (one of them
// refused) asks first, naming the file and the rows; its answer replaces
// the rows, adds the file's points after them, or leaves the table as it
// was. A value still in a cell's editor is taken before.
void LabTest::openIntoRows()
{
    using Choice = MeasurementTable::OpenChoice;
    QFETCH(Choice, answer);
    QFETCH(bool, badRows);
    QFETCH(bool, editing);
    QStringList asked;
    table()->setOpenQuestionHook([&](const QString &title, const QString &text) {
        asked << title + QLatin1Char('|') + text;
        return answer;
    });
    type(0, 0, QStringLiteral("1"));
    type(0, 1, QStringLiteral("0.5"));
    type(1, 0, QStringLiteral("2"));
    type(1, 1, QStringLiteral("vier"));
    table()->paste(QStringLiteral("3\t0,4\t0,01\n4\t0,35\n"));
    QTableWidget *cells = table()->table();
    if (editing) {
        // "vier" corrected in the cell's editor, not yet handed on.
        const QModelIndex index = cells->model()->index(1, 1);
        cells->setCurrentIndex(index);
        cells->edit(index);
        auto *editor = qobject_cast<QLineEdit *>(cells->indexWidget(index));
        QVERIFY(editor);
        editor->setText(QStringLiteral("0.45"));
        QCOMPARE(cell(1, 1), QStringLiteral("vier"));
    }
    const MeasurementSeries typed =
        editing
            ? MeasurementSeries{{1, 0.5, std::nullopt},
                                {2, 0.45, std::nullopt},
                                {3, 0.4, 0.01},
                                {4, 0.35, std::nullopt}}
            : MeasurementSeries{{1, 0.5, std::nullopt}, {3, 0.4, 0.01}, {4, 0.35, std::nullopt}};
    QList<QStringList> before = rows();
    if (editing)
        before[1][1] = QStringLiteral("0.45");
    QCOMPARE(before.size(), 4);

    const QByteArray bytes = badRows ? "6;0,3\nsieben;1\n8;0,2\n" : "6;0,3\n8;0,2\n";
    const bool opened = table()->openFile(writeFile(QStringLiteral("klasse 9b.csv"), bytes));
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().startsWith(QStringLiteral("„klasse 9b.csv“ öffnen|Die Tabelle enthält "
                                                     "schon 4 Zeilen.")),
             qPrintable(asked.first()));
    QVERIFY2(asked.first().contains(QStringLiteral("Die Datei enthält 2 Messwerte.")),
             qPrintable(asked.first()));
    QCOMPARE(asked.first().contains(QStringLiteral("1 Zeile der Datei lässt sich nicht")), badRows);
    QCOMPARE(opened, answer != Choice::Cancel);

    const MeasurementSeries file{{6, 0.3, std::nullopt}, {8, 0.2, std::nullopt}};
    const QList<QStringList> fileRows{{inLocale("6"), inLocale("0,3"), QString()},
                                      {inLocale("8"), inLocale("0,2"), QString()}};
    MeasurementSeries expected = typed;
    QList<QStringList> expectedRows = before;
    if (answer == Choice::Replace) {
        expected = file;
        expectedRows = fileRows;
    } else if (answer == Choice::Append) {
        expected.insert(expected.end(), file.begin(), file.end());
        expectedRows += fileRows;
    }
    QCOMPARE(points(), expected);
    QCOMPARE(rows(), expectedRows);
    QCOMPARE(cells->rowCount(), static_cast<int>(expectedRows.size()) + 1);
    const QStringList messages = table()->messages();
    // The refused typed row keeps its sentence while it is there.
    QCOMPARE(messages.contains(QStringLiteral("Zeile 2: „vier“ ist keine Zahl.")),
             !editing && answer != Choice::Replace);
    QCOMPARE(messages.contains(QStringLiteral("Zeile 2: „sieben“ ist keine Zahl.")),
             badRows && answer != Choice::Cancel);
    QCOMPARE(messages.contains(QStringLiteral(
                 "„klasse 9b.csv“ wurde nicht geöffnet; die Tabelle ist unverändert.")),
             answer == Choice::Cancel);

    // An empty table takes a file without asking.
    asked.clear();
    table()->clearRows();
    QVERIFY(table()->openFile(writeFile(QStringLiteral("leer.csv"), bytes)));
    QCOMPARE(asked, QStringList());
    QCOMPARE(points(), file);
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
