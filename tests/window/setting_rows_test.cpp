// SPDX-License-Identifier: MIT
// The settings table row by row: for each row that has an option, the file
// the command line writes with it and the file the window saves after the
// same setting is made at its controls, as a user makes it, are the same
// bytes. The window's steps are written down here from the controls' meaning
// (which box, which slider position, which typed value), not taken from the
// table, so that an option whose effect is lost, or a control bound to
// another field, shows as a difference. Every row of the table that has an
// option must have its case here.

#include "model/settings_table.h"
#include "window/export_actions.h"
#include "window/measurement_table.h"
#include "window/tform1.h"

#include "window_fixture.h"
#include "window_suites.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <vector>

using koax::TForm1;
using koax::test::ReadFile;

namespace {

// The measured values that --messwerte reads and the window's table opens.
const QByteArray MeasuredValues = "x in cm;B in mT;dB in mT\n-10;0,55;0,02\n0;0,69;0,02\n5;0,65;\n";

// The window's side of a case: what the user does at the controls.
class Steps
{
public:
    Steps(TForm1 &form, const QString &folder) : m_form(form), m_folder(folder) {}

    void click(const char *name) { QTest::mouseClick(control<QWidget>(name), Qt::LeftButton); }
    // A check box or radio button on a page of the Extras panel, clicked on
    // its mark (a short caption leaves the middle of the row empty).
    void tick(const char *page, const char *name)
    {
        click(page);
        auto *box = control<QWidget>(name);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    }
    void slide(const char *name, int position) { control<QScrollBar>(name)->setValue(position); }
    // A value typed into a field and taken as the field takes it on leaving.
    void type(const char *name, const QString &text)
    {
        auto *edit = control<QLineEdit>(name);
        edit->setText(text);
        edit->setModified(true);
        emit edit->editingFinished();
    }
    void strengthView() { click("RadioButton5"); }
    void tubeView() { tick("TubePageTitle", "TubeShown"); }
    void openMeasuredValues()
    {
        strengthView();
        click("MeasurementTableButton");
        auto *table = m_form.findChild<koax::MeasurementTable *>();
        QVERIFY(table);
        QVERIFY(table->openFile(m_folder + QStringLiteral("/messung.csv")));
    }

private:
    template <class T> T *control(const char *name)
    {
        return koax::test::Control<T>(m_form, QLatin1String(name));
    }

    TForm1 &m_form;
    QString m_folder;
};

struct RowCase {
    const char *name;
    QStringList arguments; // after --export FILE
    const char *suffix;    // the file written: ".png" (and ".svg") or ".csv"
    std::function<void(Steps &)> steps;
};

const std::vector<RowCase> &Cases()
{
    static const std::vector<RowCase> cases = {
        {"view", {"--ansicht", "feldstaerke"}, ".png", [](Steps &s) { s.strengthView(); }},
        {"distance", {"--abstand", "2,5"}, ".png", [](Steps &s) { s.slide("ScrollBar1", 250); }},
        {"density", {"--dichte", "hoch"}, ".png", [](Steps &s) { s.click("RadioButton3"); }},
        {"grey levels", {"--graustufen"}, ".png", [](Steps &s) { s.click("CheckBox1"); }},
        {"background",
         {"--hintergrund", "schwarz"},
         ".png",
         [](Steps &s) { s.click("RadioButton7"); }},
        {"axis labels, field lines",
         {"--achsen-beschriften"},
         ".png",
         [](Steps &s) { s.tick("DisplayPageTitle", "AxisLabels"); }},
        {"axis labels, strength",
         {"--ansicht", "feldstaerke", "--achsen-beschriften"},
         ".png",
         [](Steps &s) {
             s.strengthView();
             s.tick("DisplayPageTitle", "AxisLabels");
         }},
        {"fixed scale",
         {"--ansicht", "feldstaerke", "--feste-skala", "--radius", "10"},
         ".png",
         [](Steps &s) {
             s.strengthView();
             s.tick("DisplayPageTitle", "AxisLabels");
             s.tick("DisplayPageTitle", "FixedScale");
             s.slide("ScrollBar3", 10);
         }},
        {"thick lines",
         {"--dicke-linien"},
         ".png",
         [](Steps &s) { s.tick("DisplayPageTitle", "ThickLines"); }},
        {"thick lines, tube",
         {"--ansicht", "fadenstrahlrohr", "--dicke-linien"},
         ".png",
         [](Steps &s) {
             s.tubeView();
             s.tick("DisplayPageTitle", "ThickLines");
         }},
        {"colour map",
         {"--farbkarte"},
         ".png",
         [](Steps &s) { s.tick("DisplayPageTitle", "ColourMap"); }},
        {"colour scale",
         {"--farbkarte", "--farbskala", "linear"},
         ".png",
         [](Steps &s) {
             s.tick("DisplayPageTitle", "ColourMap");
             s.tick("DisplayPageTitle", "ColourScaleLinear");
         }},
        {"colour map alone",
         {"--nur-farbkarte"},
         ".png",
         [](Steps &s) {
             s.tick("DisplayPageTitle", "ColourMap");
             s.tick("DisplayPageTitle", "ColourMapAlone");
         }},
        {"homogeneity, field lines",
         {"--homogenitaetsbereich"},
         ".png",
         [](Steps &s) { s.tick("MeasuringPageTitle", "HomogeneityRegion"); }},
        {"homogeneity, values",
         {"--ansicht", "feldstaerke", "--homogenitaetsbereich", "--strom-rechts", "gegensinnig"},
         ".csv",
         [](Steps &s) {
             s.strengthView();
             s.tick("MeasuringPageTitle", "HomogeneityRegion");
             s.tick("CoilsPageTitle", "OppositeSense");
         }},
        {"probe line",
         {"--ansicht", "feldstaerke", "--messlinie", "0,25"},
         ".png",
         [](Steps &s) {
             s.strengthView();
             s.slide("ScrollBar2", 76);
         }},
        {"radius",
         {"--radius", "10"},
         ".csv",
         [](Steps &s) {
             s.strengthView();
             s.slide("ScrollBar3", 10);
         }},
        {"turns",
         {"--windungen", "300"},
         ".csv",
         [](Steps &s) {
             s.strengthView();
             s.slide("ScrollBar4", 300);
         }},
        {"current",
         {"--strom", "2,5"},
         ".csv",
         [](Steps &s) {
             s.strengthView();
             s.slide("ScrollBar5", 250);
         }},
        {"components",
         {"--komponenten"},
         ".csv",
         [](Steps &s) {
             s.strengthView();
             s.tick("LabPageTitle", "Components");
         }},
        {"compare distances",
         {"--ansicht", "feldstaerke", "--abstaende-vergleichen"},
         ".png",
         [](Steps &s) {
             s.strengthView();
             s.tick("LabPageTitle", "CompareDistances");
         }},
        {"compared distances",
         {"--ansicht", "feldstaerke", "--verglichene-abstaende", "0,75//3"},
         ".png",
         [](Steps &s) {
             s.strengthView();
             s.click("LabPageTitle");
             s.type("ComparedDistance1", QStringLiteral("0.75"));
             s.type("ComparedDistance2", QString());
             s.type("ComparedDistance3", QStringLiteral("3"));
             s.tick("LabPageTitle", "CompareDistances");
         }},
        {"measured values, picture",
         {"--ansicht", "feldstaerke", "--messwerte", "messung.csv"},
         ".png",
         [](Steps &s) { s.openMeasuredValues(); }},
        {"measured values, values",
         {"--messwerte", "messung.csv"},
         ".csv",
         [](Steps &s) { s.openMeasuredValues(); }},
        {"voltage",
         {"--ansicht", "fadenstrahlrohr", "--spannung", "200"},
         ".png",
         [](Steps &s) {
             s.tubeView();
             s.slide("VoltageSlider", 200);
         }},
        {"measured diameter",
         {"--ansicht", "fadenstrahlrohr", "--durchmesser", "9,5"},
         ".csv",
         [](Steps &s) {
             s.tubeView();
             s.type("MeasuredDiameter", QStringLiteral("9.5"));
         }},
        {"right coil",
         {"--strom-rechts", "gegensinnig"},
         ".png",
         [](Steps &s) { s.tick("CoilsPageTitle", "OppositeSense"); }},
        {"direction arrows",
         {"--richtungspfeile"},
         ".png",
         [](Steps &s) { s.tick("CoilsPageTitle", "DirectionArrows"); }},
        {"without the coil pictures",
         {"--ohne-spulen"},
         ".png",
         [](Steps &s) { s.tick("CoilsPageTitle", "CoilPictures"); }},
        // Through the tube view and back: the pictures stay hidden.
        {"without the coil pictures, strength",
         {"--ansicht", "feldstaerke", "--ohne-spulen"},
         ".png",
         [](Steps &s) {
             s.tick("CoilsPageTitle", "CoilPictures");
             s.tubeView();
             s.strengthView();
         }},
    };
    return cases;
}

// Runs the program in folder without a display, as a user runs it in a
// shell; the exit code, or -1 where it did not end normally.
int RunProgram(const QStringList &arguments, const QString &folder, QByteArray *err)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
        environment.remove(QLatin1String(name));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder);
    program.start(QStringLiteral(KOAX_PROGRAM), arguments);
    // A generous bound against a hang, not a measure of speed.
    if (!program.waitForFinished(300000) || program.exitStatus() != QProcess::NormalExit) {
        program.kill();
        program.waitForFinished();
        return -1;
    }
    *err = program.readAllStandardError();
    return program.exitCode();
}

} // namespace

class SettingRowsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void everyRowWithAnOptionHasItsCase();
    void sameFileAsTheWindow_data();
    void sameFileAsTheWindow();

private:
    QTemporaryDir m_dir;
};

void SettingRowsTest::everyRowWithAnOptionHasItsCase()
{
    for (const koax::SettingRow &row : koax::SettingsTable()) {
        if (row.options.empty())
            continue;
        bool found = false;
        for (const RowCase &c : Cases())
            for (const koax::SettingOption &option : row.options)
                found = found || c.arguments.contains(QStringLiteral("--") + option.name);
        QVERIFY2(found, qPrintable(row.options.front().name));
    }
}

void SettingRowsTest::sameFileAsTheWindow_data()
{
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < Cases().size(); ++i)
        QTest::newRow(Cases()[i].name) << static_cast<int>(i);
}

void SettingRowsTest::sameFileAsTheWindow()
{
    QFETCH(int, index);
    const RowCase &c = Cases()[static_cast<std::size_t>(index)];
    QTemporaryDir folder(m_dir.filePath(QStringLiteral("zeile-XXXXXX")));
    QVERIFY(folder.isValid());
    {
        QFile file(folder.filePath(QStringLiteral("messung.csv")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(MeasuredValues), MeasuredValues.size());
    }
    // A picture also as SVG, which carries the caption.
    const QStringList suffixes = QLatin1String(c.suffix) == QLatin1String(".png")
                                     ? QStringList{".png", ".svg"}
                                     : QStringList{c.suffix};
    for (const QString &suffix : suffixes) {
        const QString written = folder.filePath(QStringLiteral("programm") + suffix);
        QByteArray err;
        QCOMPARE(RunProgram(QStringList{"--export", written} + c.arguments, folder.path(), &err),
                 0);
        QCOMPARE(err, QByteArray());
    }

    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Steps steps(form, folder.path());
    steps.click("Button8"); // "Information schließen"
    c.steps(steps);
    if (QTest::currentTestFailed())
        return;
    if (form.model().settings().fieldLineView())
        steps.click("Button1"); // "Zeichnen", to the last line
    QVERIFY(!form.isDrawing());
    auto *exporter = form.findChild<koax::ExportActions *>(QStringLiteral("ExportActions"));
    QVERIFY(exporter);
    for (const QString &suffix : suffixes) {
        const QString saved = folder.filePath(QStringLiteral("fenster") + suffix);
        QVERIFY(suffix == QLatin1String(".csv") ? exporter->writeTableFile(saved)
                                                : exporter->writePictureFile(saved));
        QVERIFY2(ReadFile(folder.filePath(QStringLiteral("programm") + suffix)) == ReadFile(saved),
                 qPrintable(suffix));
    }
}

KOAX_WINDOW_SUITE(SettingRowsTest)
#include "setting_rows_test.moc"
