// SPDX-License-Identifier: MIT
// The program's command line, run as the user runs it: the built executable as
// a child process, with no display (DISPLAY, WAYLAND_DISPLAY and
// QT_QPA_PLATFORM unset, so the program must do without one by itself) and no
// desktop session (XDG_RUNTIME_DIR unset). CTest runs it under the real
// locales C, de_DE.UTF-8 and en_US.UTF-8, which the child inherits: the
// numbers it reads take a comma or a point under each, and those it writes
// follow the locale.
//
// The oracles are the window itself, in this process: a TForm1 driven to the
// same settings through its controls as a user drives it (clicks on the
// choices, slider positions written down here from the options' meaning, not
// computed by the program's reader), and its clipboard copy and its own table
// writer compared with what the child wrote. The error cases compare the whole
// German sentence written down here.

#include "cli/command_line.h"
#include "field/readout.h"
#include "model/settings_file.h"
#include "window/export_actions.h"
#include "window/measurement_table.h"
#include "window/qt_translations.h"
#include "window/tform1.h"

#include "vector_compare.h"
#include "window_fixture.h"
#include "window_suites.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

using koax::TForm1;
using koax::test::AskedSeparator;
using koax::test::CommaLocale;
using koax::test::PictureDifference;
using koax::test::ReadFile;
using koax::test::Rgb;
using koax::test::WithSeparator;

namespace {

struct Outcome {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the program with arguments in folder, without display or session;
// sanitizerOptions are added to ASAN_OPTIONS.
Outcome RunProgram(const QStringList &arguments, const QString &folder,
                   const QString &sanitizerOptions = {})
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
        environment.remove(QLatin1String(name));
    if (!sanitizerOptions.isEmpty()) {
        const QString earlier = environment.value(QStringLiteral("ASAN_OPTIONS"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           earlier.isEmpty() ? sanitizerOptions
                                             : earlier + QLatin1Char(':') + sanitizerOptions);
    }
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder);
    program.start(QStringLiteral(KOAX_PROGRAM), arguments);
    Outcome outcome;
    // A generous bound against a hang, not a measure of speed.
    if (!program.waitForFinished(300000) || program.exitStatus() != QProcess::NormalExit) {
        program.kill();
        program.waitForFinished();
        outcome.err = "did not end normally: " + program.errorString().toUtf8();
        return outcome;
    }
    outcome.exitCode = program.exitCode();
    outcome.out = program.readAllStandardOutput();
    outcome.err = program.readAllStandardError();
    return outcome;
}

// The settings of a case as the window's controls hold them.
struct Settings {
    bool strength = false;
    bool black = false;
    const char *density = "RadioButton2"; // "mittel"
    bool grey = false;
    int distance = 100;
    int probe = 102;
    int radius = 20;
    int turns = 154;
    int current = 100;
    int voltage = 0; // the tube view at U in V, or 0
    // The coils group: "gegensinnig" and "Richtungspfeile".
    bool opposite = false;
    bool arrows = false;
    // "Farbkarte", with "linear" for its scale.
    bool colourMap = false;
    bool linear = false;
    bool alone = false; // "nur Farbkarte"
};

} // namespace

Q_DECLARE_METATYPE(Settings)

class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void pictureAsTheWindowShowsIt_data();
    void pictureAsTheWindowShowsIt();
    void vectorAsTheWindowWritesIt_data();
    void vectorAsTheWindowWritesIt();
    void vectorAfterEveryDrawing_data();
    void vectorAfterEveryDrawing();
    void valuesAsTheWindowWritesThem_data();
    void valuesAsTheWindowWritesThem();
    void refused_data();
    void refused();
    void settingsFileBothWays_data();
    void settingsFileBothWays();
    void settingsFileUnderLaterOptions_data();
    void settingsFileUnderLaterOptions();
    void measuredValues_data();
    void measuredValues();
    void fullDisk_data();
    void fullDisk();
    void help_data();
    void help();
    void helpInTheLanguage_data();
    void helpInTheLanguage();
    void valuesInEnglish();
    void version();
    void noArgumentsIsTheWindow_data();
    void noArgumentsIsTheWindow();
    void everyTwoDecimalValueShowsAgain_data();
    void everyTwoDecimalValueShowsAgain();

private:
    // The window, shown, driven to settings as a user would; its copy of
    // the area after that ("Graphik in die Zwischenablage").
    QByteArray windowPicture(TForm1 &form, const Settings &settings);
    void drive(TForm1 &form, const Settings &settings);

    QTemporaryDir m_dir;
    QString m_mountPoint;
};

void CommandLineTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    koax::InstallQtTranslations(*qApp);
}

void CommandLineTest::cleanup()
{
    if (!m_mountPoint.isEmpty()) {
        ::umount2(QFile::encodeName(m_mountPoint).constData(), MNT_DETACH);
        m_mountPoint.clear();
    }
}

void CommandLineTest::drive(TForm1 &form, const Settings &settings)
{
    const auto click = [&form](const char *name) {
        QTest::mouseClick(koax::test::Control<QWidget>(form, QLatin1String(name)), Qt::LeftButton);
    };
    const auto slide = [&form](const char *name, int position) {
        koax::test::Control<QScrollBar>(form, QLatin1String(name))->setValue(position);
    };
    click("Button8"); // "Information schließen"
    click(settings.black ? "RadioButton7" : "RadioButton6");
    if (settings.opposite || settings.arrows) {
        click("CoilsPageTitle"); // "Spulen"
        if (settings.opposite)
            click("OppositeSense");
        if (settings.arrows)
            click("DirectionArrows");
    }
    if (settings.voltage) {
        click("TubePageTitle");
        click("TubeShown"); // "Fadenstrahlrohr zeigen"
        slide("ScrollBar1", settings.distance);
        slide("ScrollBar3", settings.radius);
        slide("ScrollBar4", settings.turns);
        slide("ScrollBar5", settings.current);
        slide("VoltageSlider", settings.voltage);
    } else if (settings.strength) {
        click("RadioButton5");
        slide("ScrollBar1", settings.distance);
        slide("ScrollBar2", settings.probe);
        slide("ScrollBar3", settings.radius);
        slide("ScrollBar4", settings.turns);
        slide("ScrollBar5", settings.current);
    } else {
        click(settings.density);
        if (settings.grey)
            click("CheckBox1");
        slide("ScrollBar1", settings.distance);
        if (settings.colourMap) {
            click("DisplayPageTitle"); // "Darstellung"
            // On the box's mark: its short caption leaves the middle of the
            // row empty, where a click does not reach it.
            const auto tick = [&form](const char *name) {
                auto *box = koax::test::Control<QWidget>(form, QLatin1String(name));
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
            };
            tick("ColourMap");
            if (settings.linear)
                tick("ColourScaleLinear");
            if (settings.alone)
                tick("ColourMapAlone");
            slide("ScrollBar3", settings.radius);
            slide("ScrollBar4", settings.turns);
            slide("ScrollBar5", settings.current);
        }
        click("Button1"); // "Zeichnen", to the last line
        QVERIFY(!form.isDrawing());
    }
}

// The PNG that the window's "Bild speichern …" writes for the settings.
QByteArray CommandLineTest::windowPicture(TForm1 &form, const Settings &settings)
{
    drive(form, settings);
    auto *exporter = form.findChild<koax::ExportActions *>(QStringLiteral("ExportActions"));
    if (!exporter)
        return {};
    const QString own = m_dir.filePath(QStringLiteral("fenster.png"));
    if (!exporter->writePictureFile(own))
        return {};
    return ReadFile(own);
}

void CommandLineTest::pictureAsTheWindowShowsIt_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<Settings>("settings");
    const auto lines = [](int distance, const char *density, bool grey, bool black) {
        Settings s;
        s.distance = distance;
        s.density = density;
        s.grey = grey;
        s.black = black;
        return s;
    };
    const auto strength = [](int distance, int probe, int radius, int turns, int current,
                             bool black) {
        return Settings{true,  black,  "RadioButton2", false,  distance,
                        probe, radius, turns,          current};
    };
    QTest::newRow("field lines at the start values") << QStringList{} << Settings{};
    QTest::newRow("field lines, 2,5 radii apart, dense")
        << QStringList{"--abstand", "2,5", "--dichte", "hoch"}
        << lines(250, "RadioButton3", false, false);
    QTest::newRow("field lines, 0.37 with a point, sparse, grey on black")
        << QStringList{"--abstand",    "0.37",          "--dichte", "niedrig",
                       "--graustufen", "--hintergrund", "schwarz"}
        << lines(37, "RadioButton1", true, true);
    QTest::newRow("field lines, coils together, as a slider position")
        << QStringList{"--ansicht", "feldlinien", "--abstand-position", "0", "--graustufen"}
        << lines(0, "RadioButton2", true, false);
    QTest::newRow("field lines, 4 radii apart, dense on black")
        << QStringList{"--abstand=4", "--dichte=hoch", "--hintergrund=schwarz"}
        << lines(400, "RadioButton3", false, true);
    QTest::newRow("strength at the start values")
        << QStringList{"--ansicht", "feldstaerke"} << strength(100, 102, 20, 154, 100, false);
    // 0,25 radii above the axis is 25,5 rows: the row farther from the axis.
    QTest::newRow("strength, probe 0,25 above, every readout slider")
        << QStringList{"--ansicht", "feldstaerke", "--abstand",   "1,5", "--messlinie", "0,25",
                       "--radius",  "10",          "--windungen", "400", "--strom",     "5"}
        << strength(150, 76, 10, 400, 500, false);
    // 0.9 radii below: 91,8 rows, the lowest row 194; the option under its
    // former name.
    QTest::newRow("strength, probe 0.9 below, coils together, on black")
        << QStringList{"--ansicht", "Feldstärke",    "--sonde", "-0.9",          "--abstand",
                       "0",         "--hintergrund", "weiß",    "--hintergrund", "schwarz"}
        << strength(0, 194, 20, 154, 100, true);
    QTest::newRow("strength, slider positions at their ends")
        << QStringList{"--ansicht", "feldstaerke", "--messlinie-position",
                       "10",        "--abstand",   "4,00",
                       "--radius",  "5",           "--windungen",
                       "50",        "--strom",     "0,1"}
        << strength(400, 10, 5, 50, 10, false);
    Settings tube;
    tube.distance = 300;
    tube.voltage = 250;
    tube.black = true;
    QTest::newRow("tube, 3 radii apart, 250 V, on black")
        << QStringList{"--ansicht", "fadenstrahlrohr", "--abstand", "3", "--spannung",
                       "250",       "--hintergrund",   "schwarz"}
        << tube;
    tube = Settings{};
    tube.voltage = 80;
    tube.current = 175;
    tube.radius = 15;
    QTest::newRow("tube at d = R, 80 V, every readout slider")
        << QStringList{"--ansicht", "fadenstrahlrohr", "--spannung", "80", "--strom",
                       "1,75",      "--radius",        "15"}
        << tube;
    // The coils through the glass, the gun on their wire: no beam, the
    // windings and the notes.
    tube = Settings{};
    tube.distance = 0;
    tube.radius = 5;
    tube.voltage = 100;
    QTest::newRow("tube, gun on the wire")
        << QStringList{"--ansicht", "fadenstrahlrohr", "--abstand", "0", "--radius", "5"} << tube;
    // The coils group: opposite currents at the distance of the most uniform
    // gradient with the direction arrows and the current marks, in both views.
    Settings opposite = lines(173, "RadioButton2", true, true);
    opposite.opposite = true;
    opposite.arrows = true;
    QTest::newRow("field lines, opposite currents with arrows, grey on black")
        << QStringList{"--strom-rechts", "gegensinnig",  "--richtungspfeile", "--abstand",
                       "1,73",           "--graustufen", "--hintergrund",     "schwarz"}
        << opposite;
    Settings oppositeStrength = strength(100, 60, 20, 154, 100, false);
    oppositeStrength.opposite = true;
    oppositeStrength.arrows = true;
    QTest::newRow("strength, opposite currents with the current marks")
        << QStringList{"--ansicht",         "feldstaerke",      "--strom-rechts=gegensinnig",
                       "--richtungspfeile", "--sonde-position", "60"}
        << oppositeStrength;
    Settings map = lines(173, "RadioButton2", false, true);
    map.opposite = true;
    map.colourMap = true;
    QTest::newRow("field lines over the colour map, opposite currents on black")
        << QStringList{"--farbkarte", "--strom-rechts", "gegensinnig", "--abstand",
                       "1,73",        "--hintergrund",  "schwarz"}
        << map;
    map = lines(100, "RadioButton2", false, false);
    map.colourMap = true;
    map.linear = true;
    map.radius = 10;
    map.current = 250;
    QTest::newRow("field lines over the colour map, linear, R and I set")
        << QStringList{"--farbkarte", "--farbskala", "linear", "--radius", "10", "--strom", "2,5"}
        << map;
    // "nur Farbkarte" is the map too, without the lines.
    map = lines(400, "RadioButton3", false, true);
    map.colourMap = true;
    map.alone = true;
    QTest::newRow("the colour map alone, 4 radii apart, on black")
        << QStringList{"--nur-farbkarte", "--abstand", "4", "--dichte", "hoch",
                       "--hintergrund",   "schwarz"}
        << map;
}

// The PNG the command line writes is the file the window saves for the same
// settings, byte for byte, and its pixels are the drawing area's with what is
// painted over it (in the strength view too, where the window shows the probe
// slider over the area's right edge); nothing is said on success.
void CommandLineTest::pictureAsTheWindowShowsIt()
{
    QFETCH(QStringList, options);
    QFETCH(Settings, settings);
    const QString file = m_dir.filePath(QStringLiteral("bild-%1.png").arg(QTest::currentDataTag()));
    const Outcome outcome = RunProgram(QStringList{"--export", file} + options, m_dir.path());
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.out, QByteArray());
    QCOMPARE(outcome.exitCode, 0);
    QImage written(file, "PNG");
    QVERIFY2(!written.isNull(), qPrintable(file));
    written = written.convertToFormat(QImage::Format_RGB32);

    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QByteArray saved = windowPicture(form, settings);
    QVERIFY(!saved.isEmpty());
    QVERIFY(saved == ReadFile(file));
    // Over the colour map the area's pixels are only the lines and the coils.
    if (settings.colourMap)
        return;
    // The area with what the window paints over it (the tube's numbers and
    // notes), without the panels that lie over it on the screen.
    QImage area = form.drawingArea().image().convertToFormat(QImage::Format_RGB32);
    {
        QPainter painter(&area);
        form.model().scene().paint(painter);
    }
    const QString difference = PictureDifference(written, area);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void CommandLineTest::vectorAsTheWindowWritesIt_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<Settings>("settings");
    Settings lines;
    lines.distance = 250;
    lines.density = "RadioButton3";
    lines.grey = true;
    lines.black = true;
    const Settings strength{true, false, "RadioButton2", false, 150, 76, 10, 400, 500};
    const QStringList lineOptions{"--abstand",    "2,5",           "--dichte", "hoch",
                                  "--graustufen", "--hintergrund", "schwarz"};
    const QStringList strengthOptions{"--ansicht",   "feldstaerke", "--abstand", "1,5",
                                      "--messlinie", "0,25",        "--radius",  "10",
                                      "--windungen", "400",         "--strom",   "5"};
    QTest::newRow("SVG, field lines") << ".svg" << lineOptions << lines;
    QTest::newRow("SVG, strength") << ".svg" << strengthOptions << strength;
    QTest::newRow("PDF, field lines") << ".pdf" << lineOptions << lines;
    QTest::newRow("PDF, strength") << ".pdf" << strengthOptions << strength;
}

// SVG and PDF by the file's extension: the SVG is the file the window's
// "Bild speichern …" writes for the same settings, byte for byte, and its
// lines lie on the window's pixels; the PDF is one page of the picture's size.
void CommandLineTest::vectorAsTheWindowWritesIt()
{
    QFETCH(QString, suffix);
    QFETCH(QStringList, options);
    QFETCH(Settings, settings);
    const QString file = m_dir.filePath(
        QStringLiteral("vektor-%1").arg(QTest::currentDataTag()).remove(' ') + suffix);
    const Outcome outcome = RunProgram(QStringList{"--export", file} + options, m_dir.path());
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.exitCode, 0);
    const QByteArray written = ReadFile(file);

    if (suffix == QLatin1String(".pdf")) {
        QVERIFY2(written.startsWith("%PDF-"), written.left(16).constData());
        const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        if (pdfinfo.isEmpty())
            QSKIP("pdfinfo (poppler-utils, tools/install-deps) is needed to read the PDF back");
        QProcess info;
        info.start(pdfinfo, {file});
        QVERIFY(info.waitForFinished(30000));
        const QString text = QString::fromUtf8(info.readAllStandardOutput());
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("450 x 474 pts")), qPrintable(text));
        return;
    }

    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    drive(form, settings);
    auto *exporter = form.findChild<koax::ExportActions *>(QStringLiteral("ExportActions"));
    QVERIFY(exporter);
    const QString own = m_dir.filePath(QStringLiteral("fenster.svg"));
    QVERIFY(exporter->writePictureFile(own));
    QCOMPARE(written, ReadFile(own));
    bool valid = false;
    const QImage vector = koax::test::RasteriseSvg(file, &valid);
    QVERIFY2(valid, "Qt cannot read the SVG file back");
    const koax::test::VectorComparison comparison = koax::test::CompareWithVector(
        form.drawingArea().image(), vector, settings.black ? 0xff000000 : 0xffffffff);
    QVERIFY2(comparison.same(), qPrintable(comparison.describe()));
}

void CommandLineTest::vectorAfterEveryDrawing_data()
{
    QTest::addColumn<Settings>("settings");
    // After the window's first "Zeichnen": "draw" clicks it again, "grey"
    // switches "Graustufen", "clear" erases the picture (the background
    // switched there and back); "stop@n", "restart@n" and "grey@n" click
    // "Zeichnen" and, at the drawing's n-th hand-over to the event loop
    // (every 200 steps), stop it, click "Zeichnen" again or switch
    // "Graustufen".
    QTest::addColumn<QStringList>("steps");
    // The command line's picture that the window's then shows.
    QTest::addColumn<QStringList>("options");
    const QStringList fiveMore{"draw", "draw", "draw", "draw", "draw"};
    QTest::newRow("six drawings of the same lines") << Settings{} << fiveMore << QStringList{};
    Settings grey;
    grey.grey = true;
    QTest::newRow("grey levels over lines without them")
        << Settings{} << QStringList{"grey", "draw"} << QStringList{"--graustufen"};
    QTest::newRow("lines without grey levels over grey ones")
        << grey << QStringList{"grey", "draw"} << QStringList{};
    QTest::newRow("stopped in the middle, then drawn whole")
        << Settings{} << QStringList{"clear", "stop@6", "draw"} << QStringList{};
    QTest::newRow("drawn again inside a running drawing")
        << Settings{} << QStringList{"clear", "restart@6"} << QStringList{};
    QTest::newRow("grey levels switched on while drawing, then drawn whole with them")
        << Settings{} << QStringList{"clear", "grey@6", "draw"} << QStringList{"--graustufen"};
    Settings arrows;
    arrows.opposite = true;
    arrows.arrows = true;
    arrows.black = true;
    arrows.density = "RadioButton3";
    QTest::newRow("six drawings, opposite currents with arrows, dense on black")
        << arrows << fiveMore
        << QStringList{
               "--strom-rechts", "gegensinnig", "--richtungspfeile", "--hintergrund", "schwarz",
               "--dichte",       "hoch"};
}

// "Zeichnen" over the picture adds to the SVG only what it changes: after
// any sequence of drawings the window's SVG is the command line's, byte for
// byte, where the window shows the command line's picture (its pixels are
// checked against the PNG the command line writes).
void CommandLineTest::vectorAfterEveryDrawing()
{
    QFETCH(Settings, settings);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, options);
    const QString tag = QStringLiteral("%1").arg(QTest::currentDataTag()).replace(' ', '-');
    const QString svg = m_dir.filePath(QStringLiteral("kommandozeile-") + tag + ".svg");
    const QString png = m_dir.filePath(QStringLiteral("kommandozeile-") + tag + ".png");
    for (const QString &file : {svg, png}) {
        const Outcome outcome = RunProgram(QStringList{"--export", file} + options, m_dir.path());
        QCOMPARE(outcome.err, QByteArray());
        QCOMPARE(outcome.exitCode, 0);
    }

    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    drive(form, settings);
    form.setHandOverEverySteps(200);
    const auto click = [&form](const char *name) {
        koax::test::Control<QAbstractButton>(form, QLatin1String(name))->click();
    };
    for (const QString &step : steps) {
        const QStringList parts = step.split(QLatin1Char('@'));
        if (parts.size() == 1) {
            if (step == QLatin1String("draw"))
                click("Button1");
            else if (step == QLatin1String("grey"))
                click("CheckBox1");
            else if (step == QLatin1String("clear")) {
                click(settings.black ? "RadioButton6" : "RadioButton7");
                click(settings.black ? "RadioButton7" : "RadioButton6");
            }
            continue;
        }
        // A zero timer fires once at every hand-over of the drawing.
        const int at = parts[1].toInt();
        int handOvers = 0;
        QTimer counter;
        counter.setInterval(0);
        connect(&counter, &QTimer::timeout, this, [&] {
            if (++handOvers != at)
                return;
            if (parts[0] == QLatin1String("stop"))
                form.model().stopDrawing();
            else if (parts[0] == QLatin1String("restart"))
                click("Button1");
            else
                click("CheckBox1");
        });
        counter.start();
        click("Button1");
        counter.stop();
        QVERIFY2(handOvers >= at, "the drawing ended before the change");
    }
    QVERIFY(!form.isDrawing());

    const QString difference =
        PictureDifference(QImage(png).convertToFormat(QImage::Format_RGB32),
                          form.drawingArea().image().convertToFormat(QImage::Format_RGB32));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    auto *exporter = form.findChild<koax::ExportActions *>(QStringLiteral("ExportActions"));
    QVERIFY(exporter);
    const QString own = m_dir.filePath(QStringLiteral("fenster-") + tag + ".svg");
    QVERIFY(exporter->writePictureFile(own));
    const QByteArray written = ReadFile(own);
    QVERIFY2(written == ReadFile(svg),
             qPrintable(QStringLiteral("the window's SVG has %1 bytes, the command line's %2")
                            .arg(written.size())
                            .arg(ReadFile(svg).size())));
}

void CommandLineTest::valuesAsTheWindowWritesThem_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<Settings>("settings");
    // Lines of the table's head, written for a German spreadsheet (';'
    // between fields, '#' for the decimal separator).
    QTest::addColumn<QStringList>("head");
    QTest::newRow("a CSV file takes the strength view by itself")
        << QStringList{} << Settings{true}
        << QStringList{"Radius R;20;cm", "Abstand der Spulen;1#00;R",
                       "Abstand der Messlinie von der Achse;0#00;R",
                       "Flussdichte zwischen den Spulen (x=0);0#692;mT"};
    // 0,3 radii are 30,6 rows: row 71, which the probe label shows as 0,30.
    QTest::newRow("every setting")
        << QStringList{"--ansicht",     "feldstaerke", "--abstand",   "1.5", "--messlinie", "0,3",
                       "--radius",      "12",          "--windungen", "300", "--strom",     "2,25",
                       "--hintergrund", "schwarz"}
        << Settings{true, true, "RadioButton2", false, 150, 71, 12, 300, 225}
        << QStringList{"Radius R;12;cm", "Windungszahl n;300;", "Stromstärke I;2#25;A",
                       "Abstand der Spulen;1#50;R", "Abstand der Messlinie von der Achse;0#30;R"};
    // Row 194 is 92 rows below the axis: 0,90 radii (the position under its
    // former name).
    QTest::newRow("slider positions")
        << QStringList{"--abstand-position", "37", "--sonde-position", "194"}
        << Settings{true, false, "RadioButton2", false, 37, 194}
        << QStringList{"Abstand der Spulen;0#37;R", "Abstand der Messlinie von der Achse;0#90;R"};
    Settings tube;
    tube.voltage = 180;
    tube.turns = 130;
    QTest::newRow("tube") << QStringList{"--ansicht", "fadenstrahlrohr", "--spannung",
                                         "180",       "--windungen",     "130"}
                          << tube
                          << QStringList{"Windungszahl n;130;", "Abstand der Spulen;1#00;R",
                                         "Beschleunigungsspannung U;180;V",
                                         "waagerecht in cm;senkrecht in cm", "0#000;-5#000"};
    // A beam that reaches the glass, and a gun on the coils' wire: what the
    // path does, and no diameter where there is none.
    Settings glass;
    glass.distance = 300;
    glass.voltage = 230;
    QTest::newRow("tube, beam on the glass")
        << QStringList{"--ansicht", "fadenstrahlrohr", "--abstand", "3", "--spannung", "230"}
        << glass
        << QStringList{"Bahn;trifft das Glas;",
                       "Höchster Punkt der Bahn über der Kanone;0#7118;cm"};
    Settings onWire;
    onWire.distance = 0;
    onWire.radius = 5;
    onWire.voltage = 100;
    QTest::newRow("tube, gun on the wire")
        << QStringList{"--ansicht", "fadenstrahlrohr", "--abstand", "0", "--radius", "5"} << onWire
        << QStringList{"Bahn;keine: die Kanone sitzt auf dem Draht der Spulen;",
                       "waagerecht in cm;senkrecht in cm"};
    // The gradient at the centre by the closed form, 3 mu0 n I R^2 h / (R^2 +
    // h^2)^(5/2) with h = d / 2: 3.1068096 mT/m for R = 0.2 m, n = 154, I = 1 A,
    // d = 1.73 R.
    Settings opposite{true, false, "RadioButton2", false, 173};
    opposite.opposite = true;
    QTest::newRow("opposite currents")
        << QStringList{"--strom-rechts", "gegensinnig", "--abstand", "1,73"} << opposite
        << QStringList{"Flussdichte zwischen den Spulen (x=0);0#000;mT",
                       "Strom in der rechten Spule;gegensinnig;",
                       "Feldgradient in der Mitte (x=0);3#10681;mT/m"};
    // The colour map's values: with --farbkarte a CSV file is the field-line
    // view's. At the centre of the Helmholtz pair the closed form's
    // 0,692366 mT, at the top left corner (3 R to the left, 3 R up) the
    // exact field's 0,0100617 mT (elliptic integrals).
    Settings map;
    map.colourMap = true;
    QTest::newRow("colour map") << QStringList{"--farbkarte", "--abstand", "1"} << map
                                << QStringList{"Radius R;20;cm", "Abstand der Spulen;1#00;R",
                                               "x in cm;y in cm;|B| in mT", "0#00;0#00;0#692366",
                                               "-60#00;60#00;0#0100617"};
}

// The CSV file is the one "Messwerte speichern …" writes for the same
// settings, byte for byte, in the locale's separators.
void CommandLineTest::valuesAsTheWindowWritesThem()
{
    QFETCH(QStringList, options);
    QFETCH(Settings, settings);
    QFETCH(QStringList, head);
    const QString file =
        m_dir.filePath(QStringLiteral("werte-%1.csv").arg(QTest::currentDataTag()));
    const Outcome outcome = RunProgram(QStringList{"--export", file} + options, m_dir.path());
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.out, QByteArray());
    QCOMPARE(outcome.exitCode, 0);
    const QByteArray written = ReadFile(file);

    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    drive(form, settings);
    auto *exporter = form.findChild<koax::ExportActions *>(QStringLiteral("ExportActions"));
    QVERIFY(exporter);
    const QString own = m_dir.filePath(QStringLiteral("fenster.csv"));
    QVERIFY(exporter->writeTableFile(own));
    QCOMPARE(written, ReadFile(own));

    const QStringList lines = QString::fromUtf8(written).split(QLatin1Char('\n'));
    for (const QString &line : head) {
        QString expected = WithSeparator(line.toUtf8().constData());
        if (!CommaLocale())
            expected.replace(QLatin1Char(';'), QLatin1Char(','));
        QVERIFY2(lines.contains(expected), qPrintable(expected));
    }
}

void CommandLineTest::refused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("earlier"); // a file there before, which must stay
    QTest::addColumn<int>("exitCode");
    // '#' for the locale's decimal separator, '@' for the folder it runs in.
    QTest::addColumn<QString>("sentence");
    const auto add = [](const char *name, QStringList arguments, const char *earlier, int code,
                        const char *sentence) {
        QTest::newRow(name) << arguments << QString::fromUtf8(earlier) << code
                            << QString::fromUtf8(sentence);
    };
    add("unknown option", {"--export", "alt.png", "--farbe", "rot"}, "alt.png", 2,
        "Die Option „--farbe“ gibt es nicht; „koaxring --help“ zeigt alle Optionen.");
    add("a colour scale without the map", {"--export", "alt.png", "--farbskala", "linear"},
        "alt.png", 2,
        "Die Option --farbskala wirkt nur zusammen mit --farbkarte oder --nur-farbkarte.");
    add("the colour map in the strength view",
        {"--export", "alt.png", "--ansicht", "feldstaerke", "--farbkarte"}, "alt.png", 2,
        "Die Option --farbkarte gilt nur in der Ansicht feldlinien, hier ist es die Ansicht "
        "feldstaerke.");
    add("a settings file that is not there",
        {"--export", "neu.png", "--einstellungen", "fehlt.koaxring"}, "alt.png", 2,
        "Die Datei „fehlt.koaxring“ gibt es nicht.");
    add("a settings file that is no JSON", {"--export", "neu.png", "--einstellungen", "alt.png"},
        "alt.png", 2,
        "Die Einstellungen aus „alt.png“ wurden nicht übernommen: Die Datei ist kein gültiges "
        "JSON: ein ungültiger Wert (bei Byte 1).");
    add("unknown short option", {"-x", "--export", "alt.png"}, "alt.png", 2,
        "Die Option „-x“ gibt es nicht; „koaxring --help“ zeigt alle Optionen.");
    add("value missing", {"--export", "alt.png", "--abstand"}, "alt.png", 2,
        "Zur Option „--abstand“ fehlt der Wert.");
    // A wrong language is said in German, whatever was asked for.
    add("a language the program has not", {"--sprache", "fr", "--export", "neu.png"}, "alt.png", 2,
        "„fr“ ist kein Wert für --sprache: möglich sind de und en.");
    add("a language alone, not known", {"--sprache=english"}, "alt.png", 2,
        "„english“ ist kein Wert für --sprache: möglich sind de und en.");
    add("a language without its value", {"--export", "neu.png", "--sprache"}, "alt.png", 2,
        "Zur Option „--sprache“ fehlt der Wert.");
    add("value given to a switch", {"--export", "alt.png", "--graustufen=ja"}, "alt.png", 2,
        "Die Option „--graustufen“ nimmt keinen Wert.");
    add("not a number", {"--export", "alt.png", "--abstand", "eins"}, "alt.png", 2,
        "„eins“ ist kein Wert für --abstand: erwartet wird eine Zahl mit höchstens zwei "
        "Nachkommastellen, etwa 1#25.");
    add("three decimals", {"--export", "alt.png", "--abstand", "1,005"}, "alt.png", 2,
        "„1,005“ ist kein Wert für --abstand: erwartet wird eine Zahl mit höchstens zwei "
        "Nachkommastellen, etwa 1#25.");
    add("distance beyond 4 radii", {"--export", "alt.png", "--abstand", "4,01"}, "alt.png", 2,
        "Der Wert „4,01“ für --abstand liegt nicht im Bereich von 0#00 bis 4#00 Radien.");
    add("negative distance", {"--export", "alt.png", "--abstand=-0.5"}, "alt.png", 2,
        "Der Wert „-0.5“ für --abstand liegt nicht im Bereich von 0#00 bis 4#00 Radien.");
    add("distance position below 0", {"--export", "alt.png", "--abstand-position", "-1"}, "alt.png",
        2, "Der Wert „-1“ für --abstand-position liegt nicht im Bereich von 0 bis 400.");
    add("probe beyond 0,90 radii",
        {"--export", "alt.png", "--ansicht", "feldstaerke", "--messlinie", "0.91"}, "alt.png", 2,
        "Der Wert „0.91“ für --messlinie liegt nicht im Bereich von -0#90 bis 0#90 Radien.");
    // A message names the option as it was given.
    add("probe under its former name beyond 0,90 radii",
        {"--export", "alt.png", "--ansicht", "feldstaerke", "--sonde", "-1"}, "alt.png", 2,
        "Der Wert „-1“ für --sonde liegt nicht im Bereich von -0#90 bis 0#90 Radien.");
    add("probe under both names", {"--export", "alt.csv", "--messlinie", "0,5", "--sonde", "0,5"},
        "alt.csv", 2,
        "Die Optionen --messlinie und --sonde geben dasselbe an; bitte nur eine von beiden.");
    add("probe under its former name in the field-line view",
        {"--export", "alt.png", "--sonde-position", "50"}, "alt.png", 2,
        "Die Option --sonde-position gilt nur in der Ansicht feldstaerke, hier ist es die "
        "Ansicht feldlinien.");
    add("probe position above the slider",
        {"--export", "alt.png", "--ansicht", "feldstaerke", "--sonde-position", "9"}, "alt.png", 2,
        "Der Wert „9“ für --sonde-position liegt nicht im Bereich von 10 bis 194.");
    add("radius above 30 cm", {"--export", "alt.csv", "--radius", "31"}, "alt.csv", 2,
        "Der Wert „31“ für --radius liegt nicht im Bereich von 5 bis 30 cm.");
    add("radius not whole", {"--export", "alt.csv", "--radius", "20,5"}, "alt.csv", 2,
        "„20,5“ ist kein Wert für --radius: erwartet wird eine ganze Zahl.");
    add("turns below 50", {"--export", "alt.csv", "--windungen", "49"}, "alt.csv", 2,
        "Der Wert „49“ für --windungen liegt nicht im Bereich von 50 bis 400.");
    add("current below 0,10 A", {"--export", "alt.csv", "--strom", "0,09"}, "alt.csv", 2,
        "Der Wert „0,09“ für --strom liegt nicht im Bereich von 0#10 bis 5#00 A.");
    add("unknown density", {"--export", "alt.png", "--dichte", "gross"}, "alt.png", 2,
        "„gross“ ist kein Wert für --dichte: möglich sind niedrig, mittel und hoch.");
    add("unknown background", {"--export", "alt.png", "--hintergrund", "grau"}, "alt.png", 2,
        "„grau“ ist kein Wert für --hintergrund: möglich sind weiss und schwarz.");
    add("unknown view", {"--export", "alt.png", "--ansicht", "3d"}, "alt.png", 2,
        "„3d“ ist kein Wert für --ansicht: möglich sind feldlinien, feldstaerke und "
        "fadenstrahlrohr.");
    add("unknown extension", {"--export", "alt.jpg"}, "alt.jpg", 2,
        "Die Endung der Datei „alt.jpg“ ist unbekannt: möglich sind .png, .svg, .pdf und .csv.");
    add("values in the field-line view", {"--export", "alt.csv", "--ansicht", "feldlinien"},
        "alt.csv", 2,
        "Messwerte (.csv) gibt es nur in den Ansichten feldstaerke und fadenstrahlrohr, nicht im "
        "Feldlinienverlauf.");
    add("readout setting in the field-line view", {"--export", "alt.png", "--strom", "2"},
        "alt.png", 2,
        "Die Option --strom gilt nur in den Ansichten feldstaerke und fadenstrahlrohr, hier ist es "
        "die Ansicht feldlinien.");
    add("voltage in the field-line view", {"--export", "alt.png", "--spannung", "200"}, "alt.png",
        2,
        "Die Option --spannung gilt nur in der Ansicht fadenstrahlrohr, hier ist es die Ansicht "
        "feldlinien.");
    add("voltage below 50 V",
        {"--export", "alt.png", "--ansicht", "fadenstrahlrohr", "--spannung", "49"}, "alt.png", 2,
        "Der Wert „49“ für --spannung liegt nicht im Bereich von 50 bis 300 V.");
    add("probe in the tube view",
        {"--export", "alt.csv", "--ansicht", "fadenstrahlrohr", "--sonde", "0,5"}, "alt.csv", 2,
        "Die Option --sonde gilt nur in der Ansicht feldstaerke, hier ist es die Ansicht "
        "fadenstrahlrohr.");
    add("measured diameter beyond the bulb",
        {"--export", "alt.csv", "--ansicht", "fadenstrahlrohr", "--durchmesser", "13,01"},
        "alt.csv", 2,
        "Der Wert „13,01“ für --durchmesser liegt nicht im Bereich von 0#10 bis 13#00 cm.");
    add("field-line setting in the strength view", {"--export", "alt.csv", "--dichte", "hoch"},
        "alt.csv", 2,
        "Die Option --dichte gilt nur in der Ansicht feldlinien, hier ist es die Ansicht "
        "feldstaerke.");
    add("distance twice", {"--export", "alt.png", "--abstand", "1", "--abstand-position", "100"},
        "alt.png", 2,
        "Die Optionen --abstand und --abstand-position geben dasselbe an; bitte nur eine von "
        "beiden.");
    add("file without --export", {"alt.png"}, "alt.png", 2,
        "Das Argument „alt.png“ gehört zu keiner Option; die Datei steht hinter --export.");
    add("setting without --export", {"--abstand", "2"}, "alt.png", 2,
        "Die Option „--abstand“ wirkt nur zusammen mit --export DATEI.");
    add("empty file name", {"--export", ""}, "alt.png", 2,
        "Hinter --export fehlt der Name der Datei.");
    add("missing folder", {"--export", "fehlt/bild.png"}, "alt.png", 1,
        "Das Bild konnte nicht gespeichert werden (Datei: fehlt/bild.png). Den Ordner "
        "„@/fehlt“ gibt es nicht. Es wurde keine Datei angelegt.");
    add("a folder of that name", {"--export", "ordner.png"}, "alt.png", 1,
        "Das Bild konnte nicht gespeichert werden (Datei: ordner.png). „ordner.png“ ist ein "
        "Ordner. Es wurde keine Datei angelegt.");
    add("a file as the folder", {"--export", "alt.png/bild.png"}, "alt.png", 1,
        "Das Bild konnte nicht gespeichert werden (Datei: alt.png/bild.png). „@/alt.png“ ist "
        "kein Ordner, sondern eine Datei. Es wurde keine Datei angelegt.");
    // /proc takes no new file, whatever room its file system reports (none):
    // the system's reason, not a full disk. Only root passes the folder's
    // permissions to try.
    add("a folder the system makes no file in", {"--export", "/proc/x.png"}, "alt.png", 1,
        ::geteuid() == 0
            ? "Das Bild konnte nicht gespeichert werden (Datei: /proc/x.png). Im Ordner „/proc“ "
              "lässt sich keine Datei anlegen (Die Datei oder das Verzeichnis konnte nicht "
              "gefunden werden). Es wurde keine Datei angelegt."
            : "Das Bild konnte nicht gespeichert werden (Datei: /proc/x.png). In den Ordner "
              "„/proc“ darf nicht geschrieben werden. Es wurde keine Datei angelegt.");
    add("values in a folder the system makes no file in", {"--export", "/proc/x.csv"}, "alt.csv", 1,
        ::geteuid() == 0
            ? "Die Messwerte konnten nicht gespeichert werden (Datei: /proc/x.csv). Im Ordner "
              "„/proc“ lässt sich keine Datei anlegen (Die Datei oder das Verzeichnis konnte "
              "nicht gefunden werden). Es wurde keine Datei angelegt."
            : "Die Messwerte konnten nicht gespeichert werden (Datei: /proc/x.csv). In den Ordner "
              "„/proc“ darf nicht geschrieben werden. Es wurde keine Datei angelegt.");
}

// Every refusal: its exit status, one German sentence on stderr (the reason
// for a file not written in one line), nothing on stdout, and the earlier file
// as it was.
void CommandLineTest::refused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, earlier);
    QFETCH(int, exitCode);
    QFETCH(QString, sentence);
    QTemporaryDir folder(m_dir.filePath(QStringLiteral("fall-XXXXXX")));
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("ordner.png")));
    const QByteArray before = "die frühere Datei\n";
    {
        QFile file(folder.filePath(earlier));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(before), before.size());
    }

    const Outcome outcome = RunProgram(arguments, folder.path());
    QCOMPARE(
        QString::fromUtf8(outcome.err),
        QStringLiteral("koaxring: ") +
            WithSeparator(sentence.toUtf8().constData()).replace(QLatin1Char('@'), folder.path()) +
            QLatin1Char('\n'));
    QCOMPARE(outcome.out, QByteArray());
    QCOMPARE(outcome.exitCode, exitCode);
    QCOMPARE(ReadFile(folder.filePath(earlier)), before);
    // Nothing else was written, no temporary file either.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{earlier, QStringLiteral("ordner.png")}));
}

void CommandLineTest::settingsFileBothWays_data()
{
    QTest::addColumn<Settings>("settings");
    Settings lines;
    lines.black = true;
    lines.grey = true;
    lines.density = "RadioButton3"; // "hoch"
    lines.distance = 163;
    lines.opposite = true;
    lines.arrows = true;
    QTest::newRow("field lines") << lines;
    Settings strength;
    strength.strength = true;
    strength.distance = 87;
    strength.probe = 140;
    strength.radius = 13;
    strength.turns = 222;
    strength.current = 333;
    QTest::newRow("strength") << strength;
    Settings tube;
    tube.voltage = 240;
    tube.distance = 120;
    QTest::newRow("tube") << tube;
    Settings map;
    map.colourMap = true;
    map.linear = true;
    map.distance = 250;
    QTest::newRow("colour map") << map;
}

// A file the window saves gives the command line the picture the window
// saves; a file made elsewhere, opened in the window, gives the window the
// picture the command line writes for it.
void CommandLineTest::settingsFileBothWays()
{
    QFETCH(Settings, settings);
    const QString tag =
        QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    const QString settingsFile = m_dir.filePath(tag + QStringLiteral(".koaxring"));
    koax::Settings written;
    QByteArray windowBytes;
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        windowBytes = windowPicture(form, settings);
        QVERIFY(!windowBytes.isEmpty());
        auto *exporter = form.findChild<koax::ExportActions *>(QStringLiteral("ExportActions"));
        QVERIFY(exporter->writeSettingsFile(settingsFile));
        written = form.model().settings();
    }
    const QString cliFile = m_dir.filePath(tag + QStringLiteral("-befehl.png"));
    Outcome outcome =
        RunProgram({"--export", cliFile, "--einstellungen", settingsFile}, m_dir.path());
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.exitCode, 0);
    QVERIFY(ReadFile(cliFile) == windowBytes);

    // The reverse: the model's file with measured values and compared
    // distances in the strength view, opened by a window that starts afresh.
    koax::Settings other = written;
    if (other.strengthView()) {
        other.measurements = {{-10, 1.25, 0.2}, {5, 2.5, std::nullopt}};
        other.axisLabels = true;
        other.components = true;
        other.compareDistances = true;
        other.comparedDistances = {40, std::nullopt, 300};
    } else {
        other.sliders.distance = 35;
        other.thickLines = true;
    }
    const QString otherFile = m_dir.filePath(tag + QStringLiteral("-anders.koaxring"));
    QVERIFY(!koax::SaveSettings(otherFile, other));
    outcome = RunProgram({"--einstellungen", otherFile, "--export", cliFile}, m_dir.path());
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.exitCode, 0);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(koax::test::Control<QWidget>(form, QStringLiteral("Button8")),
                      Qt::LeftButton);
    auto *exporter = form.findChild<koax::ExportActions *>(QStringLiteral("ExportActions"));
    QVERIFY(exporter->openSettingsFile(otherFile));
    QCOMPARE(form.model().settings(), other);
    if (other.fieldLineView())
        QTest::mouseClick(koax::test::Control<QWidget>(form, QStringLiteral("Button1")),
                          Qt::LeftButton);
    QVERIFY(!form.isDrawing());
    const QString own = m_dir.filePath(tag + QStringLiteral("-fenster.png"));
    QVERIFY(exporter->writePictureFile(own));
    QVERIFY(ReadFile(own) == ReadFile(cliFile));
}

void CommandLineTest::settingsFileUnderLaterOptions_data()
{
    QTest::addColumn<QStringList>("withFile");
    QTest::addColumn<QStringList>("alone");
    // The file: the strength view at 1,50 R, 3,00 A, "gegensinnig".
    QTest::newRow("an option after the file")
        << QStringList{"--einstellungen", "FILE", "--abstand", "0,5"}
        << QStringList{"--ansicht", "feldstaerke", "--abstand",      "0.5",
                       "--strom",   "3",           "--strom-rechts", "gegensinnig"};
    QTest::newRow("an option before the file")
        << QStringList{"--abstand", "0,7", "--einstellungen", "FILE"}
        << QStringList{"--ansicht", "feldstaerke", "--abstand",      "0.7",
                       "--strom",   "3",           "--strom-rechts", "gegensinnig"};
    QTest::newRow("another view") << QStringList{"--einstellungen", "FILE",     "--ansicht",
                                                 "feldlinien",      "--dichte", "hoch"}
                                  << QStringList{"--abstand",      "1.5",        "--dichte", "hoch",
                                                 "--strom-rechts", "gegensinnig"};
}

void CommandLineTest::settingsFileUnderLaterOptions()
{
    QFETCH(QStringList, withFile);
    QFETCH(QStringList, alone);
    koax::Settings file;
    file.view = file.viewOfChoices = koax::View::Strength;
    file.sliders.distance = 150;
    file.sliders.current = 300;
    file.sliders.rightCoil = koax::CurrentSense::Reverse;
    const QString settingsFile = m_dir.filePath(QStringLiteral("vorgabe.koaxring"));
    QVERIFY(!koax::SaveSettings(settingsFile, file));
    withFile.replace(withFile.indexOf(QStringLiteral("FILE")), settingsFile);
    const QString one = m_dir.filePath(QStringLiteral("mit-datei.png"));
    const QString two = m_dir.filePath(QStringLiteral("ohne-datei.png"));
    Outcome outcome = RunProgram(QStringList{"--export", one} + withFile, m_dir.path());
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.exitCode, 0);
    outcome = RunProgram(QStringList{"--export", two} + alone, m_dir.path());
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.exitCode, 0);
    QVERIFY(ReadFile(one) == ReadFile(two));
    QVERIFY(!ReadFile(one).isEmpty());
}

void CommandLineTest::measuredValues_data()
{
    QTest::addColumn<QByteArray>("values"); // the file's bytes
    QTest::addColumn<QString>("target");    // the file exported
    QTest::addColumn<QStringList>("options");
    // Empty: written as the window writes it; else '#' for the separator.
    QTest::addColumn<QString>("sentence");
    const QByteArray good = "\xEF\xBB\xBFx in cm;B in mT;dB in mT\n-20;0,4;0,03\n5;0,65;\n";
    QTest::newRow("CSV") << good << "werte.csv" << QStringList{} << QString();
    QTest::newRow("picture, point file")
        << QByteArray("-20,0.4,0.03\n5,0.65\n") << "bild.png"
        << QStringList{"--ansicht", "feldstaerke", "--radius", "10"} << QString();
    QTest::newRow("bad row")
        << QByteArray("-20;0,4\n5;viel\n7;-1\n") << "werte.csv" << QStringList{}
        << "Die Messwerte in „messung.csv“ wurden nicht übernommen: Zeile 2: „viel“ ist keine "
           "Zahl. Dazu ein weiterer Fehler.";
    QTest::newRow("outside the range of R = 10 cm")
        << QByteArray("-40;0,4\n") << "werte.csv" << QStringList{"--radius", "10"}
        << "Die Messwerte in „messung.csv“ wurden nicht übernommen: Zeile 1: x = \u221240 cm "
           "liegt außerhalb des gezeichneten Bereichs von \u221230 bis 30 cm.";
    QTest::newRow("not text") << QByteArray("1;1\n\0", 5) << "werte.csv" << QStringList{}
                              << "Die Messwerte in „messung.csv“ wurden nicht übernommen: Zeile "
                                 "2: Die Datei enthält ein Nullbyte; sie ist keine Textdatei und "
                                 "wurde nicht gelesen.";
    QTest::newRow("no values") << QByteArray("x;B\n") << "werte.csv" << QStringList{}
                               << "Die Datei „messung.csv“ enthält keine Messwerte.";
    QTest::newRow("field lines") << good << "bild.png" << QStringList{}
                                 << "Die Option --messwerte gilt nur in der Ansicht feldstaerke, "
                                    "hier ist es die Ansicht feldlinien.";
}

// --messwerte: the points drawn into the picture and added to the CSV file,
// the same bytes as the window writes with the same file opened in its
// table; a file with a bad row or none refused with its sentence.
void CommandLineTest::measuredValues()
{
    QFETCH(QByteArray, values);
    QFETCH(QString, target);
    QFETCH(QStringList, options);
    QFETCH(QString, sentence);
    QTemporaryDir folder(m_dir.filePath(QStringLiteral("messung-XXXXXX")));
    QVERIFY(folder.isValid());
    {
        QFile file(folder.filePath(QStringLiteral("messung.csv")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(values), values.size());
    }
    const Outcome outcome = RunProgram(
        QStringList{"--export", target, "--messwerte", "messung.csv"} + options, folder.path());
    if (!sentence.isEmpty()) {
        QCOMPARE(QString::fromUtf8(outcome.err), QStringLiteral("koaxring: ") +
                                                     WithSeparator(sentence.toUtf8().constData()) +
                                                     QLatin1Char('\n'));
        QCOMPARE(outcome.exitCode, 2);
        QVERIFY(!QFile::exists(folder.filePath(target)));
        return;
    }
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.exitCode, 0);
    const QByteArray written = ReadFile(folder.filePath(target));

    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Settings settings{true};
    if (options.contains(QStringLiteral("--radius")))
        settings.radius = 10;
    drive(form, settings);
    koax::test::Control<QAbstractButton>(form, QStringLiteral("MeasurementTableButton"))->click();
    auto *table = form.findChild<koax::MeasurementTable *>();
    QVERIFY(table);
    QVERIFY(table->openFile(folder.filePath(QStringLiteral("messung.csv"))));
    auto *exporter = form.findChild<koax::ExportActions *>(QStringLiteral("ExportActions"));
    QVERIFY(exporter);
    const QString own = folder.filePath(QStringLiteral("fenster.") + QFileInfo(target).suffix());
    QVERIFY(target.endsWith(QLatin1String(".csv")) ? exporter->writeTableFile(own)
                                                   : exporter->writePictureFile(own));
    QCOMPARE(written, ReadFile(own));
    if (target.endsWith(QLatin1String(".csv")))
        QVERIFY(written.contains(
            WithSeparator("\n5;0#65;;").toUtf8().replace(';', CommaLocale() ? ';' : ',')));
}

void CommandLineTest::fullDisk_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("what");
    QTest::newRow("picture") << QStringLiteral("bild.png") << QStringLiteral("Das Bild konnte");
    QTest::newRow("values") << QStringLiteral("werte.csv")
                            << QStringLiteral("Die Messwerte konnten");
}

// A full disk: the file system takes no more, the earlier file stays as it
// was and the reason comes in one line (for the picture without the PNG
// encoder's own note).
void CommandLineTest::fullDisk()
{
    QFETCH(QString, name);
    QFETCH(QString, what);
    const QString folder = m_dir.filePath(QStringLiteral("voll-") + QTest::currentDataTag());
    QVERIFY(QDir().mkpath(folder));
    // A tmpfs of 64 KiB, filled up but for the earlier file. Mounting needs
    // root (as in CI's containers); elsewhere the case shows as skipped.
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") != 0)
        QSKIP(qPrintable(QStringLiteral("cannot mount a small tmpfs: %1")
                             .arg(QString::fromLocal8Bit(std::strerror(errno)))));
    m_mountPoint = folder;
    const QByteArray before = "die frühere Datei\n";
    const QString target = folder + QLatin1Char('/') + name;
    {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(before), before.size());
        file.close(); // on the disk before the filler takes the rest
        QCOMPARE(file.error(), QFileDevice::NoError);
        QFile filler(folder + QStringLiteral("/füllung"));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(1024, 'x');
        while (filler.write(block) == block.size()) {
        }
    }
    // When libpng gives up on a failed write it jumps out of Qt's PNG writer
    // (Qt 6.4), which loses its array of row pointers (600 x 8 bytes) on the
    // way; the program ends right after. That one leak, not the program's, is
    // not looked for in the sanitizer build.
    const QString sanitizerOptions =
        name.endsWith(QLatin1String(".png")) ? QStringLiteral("detect_leaks=0") : QString();
    const Outcome outcome = RunProgram({"--export", target}, m_dir.path(), sanitizerOptions);
    QCOMPARE(outcome.exitCode, 1);
    QCOMPARE(outcome.out, QByteArray());
    const QString err = QString::fromUtf8(outcome.err);
    QVERIFY2(err.startsWith(QStringLiteral("koaxring: %1 nicht gespeichert werden").arg(what)),
             qPrintable(err));
    // With the system's own reason (Qt's German words for ENOSPC).
    QVERIFY2(err.contains(QStringLiteral("nicht gespeichert werden (Datei: %1). Beim Schreiben "
                                         "trat ein Fehler auf: Der Datenträger ist voll (Kein "
                                         "freier Speicherplatz auf dem Gerät vorhanden).")
                              .arg(target)),
             qPrintable(err));
    QVERIFY2(err.contains(QStringLiteral("Die schon vorhandene Datei dieses Namens ist "
                                         "unverändert.")),
             qPrintable(err));
    QVERIFY2(err.endsWith(QLatin1Char('\n')) && err.count(QLatin1Char('\n')) == 1, qPrintable(err));
    QCOMPARE(ReadFile(target), before);
    QStringList left = QDir(folder).entryList(QDir::Files);
    left.sort();
    QStringList expected{name, QStringLiteral("füllung")};
    expected.sort();
    QCOMPARE(left, expected);
}

void CommandLineTest::help_data()
{
    QTest::addColumn<QString>("option");
    QTest::newRow("--help") << QStringLiteral("--help");
    QTest::newRow("-h") << QStringLiteral("-h");
}

// The help is German under every locale, Qt's own lines included, and names
// every option with its range in the locale's decimal separator.
void CommandLineTest::help()
{
    QFETCH(QString, option);
    const Outcome outcome = RunProgram({option}, m_dir.path());
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.exitCode, 0);
    const QString text = QString::fromUtf8(outcome.out);
    const QStringList lines = text.split(QLatin1Char('\n'));
    QVERIFY2(lines.first().startsWith(QLatin1String("Aufruf: ")) &&
                 lines.first().endsWith(QLatin1String(" [Optionen]")),
             qPrintable(lines.first()));
    QVERIFY(lines.contains(QStringLiteral("Optionen:")));
    // Qt's own lines, from its German catalogue (Qt wraps them where the
    // longest option leaves too little room).
    for (const char *line : {"-h, --help Zeigt Hilfe zu den Kommandozeilenoptionen an.",
                             "--version Zeigt Versionsinformation an."})
        QVERIFY2(text.simplified().contains(QLatin1String(line)), line);
    // Qt's options for its own use are not the program's.
    QVERIFY(!text.contains(QLatin1String("--help-all")));
    for (const char *name :
         {"--export <DATEI>", "--ansicht <ANSICHT>", "--abstand <RADIEN>",
          "--abstand-position <STELLUNG>", "--dichte <DICHTE>", "--graustufen",
          "--hintergrund <FARBE>", "--messlinie <RADIEN>", "--messlinie-position <STELLUNG>",
          "--radius <CM>", "--windungen <ANZAHL>", "--strom <AMPERE>", "--spannung <VOLT>",
          "--durchmesser <CM>"})
        QVERIFY2(text.contains(QLatin1String(name)), name);
    // One word for the probe line: the former option names are taken but not offered.
    QVERIFY2(!text.contains(QLatin1String("--sonde")) && !text.contains(QLatin1String("Sonde")),
             qPrintable(text));
    const QString flat = text.simplified();
    for (const char *range :
         {"0#00 bis 4#00", "-0#90 bis 0#90", "0#10 bis 5#00", "50 bis 300", "0#10 bis 13#00"})
        QVERIFY2(flat.contains(WithSeparator(range)), range);
}

void CommandLineTest::helpInTheLanguage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("remembered"); // the language chosen in the window before
    QTest::addColumn<bool>("english");
    QTest::newRow("--sprache en") << QStringList{"--sprache", "en", "--help"} << QString() << true;
    QTest::newRow("--sprache=EN") << QStringList{"-h", "--sprache=EN"} << QString() << true;
    QTest::newRow("English chosen in the window")
        << QStringList{"--help"} << QStringLiteral("en") << true;
    QTest::newRow("--sprache de over the window's English")
        << QStringList{"--sprache", "de", "--help"} << QStringLiteral("en") << false;
    QTest::newRow("German chosen in the window")
        << QStringList{"--help"} << QStringLiteral("de") << false;
}

// --sprache, or the language chosen in the window where it is not given,
// makes the help English: Qt's own lines in Qt's English, the program's
// lines translated, the option words as they are, not one German letter;
// German where either says so.
void CommandLineTest::helpInTheLanguage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, remembered);
    QFETCH(bool, english);
    const QString configuration = qEnvironmentVariable("XDG_CONFIG_HOME");
    QVERIFY(configuration.startsWith(QDir::tempPath()));
    const QString kept = configuration + QStringLiteral("/koaxring/koaxring.conf");
    QFile::remove(kept);
    if (!remembered.isEmpty()) {
        QVERIFY(QDir().mkpath(configuration + QStringLiteral("/koaxring")));
        QFile file(kept);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\nsprache=" + remembered.toUtf8() + "\n");
    }
    const Outcome outcome = RunProgram(arguments, m_dir.path());
    QFile::remove(kept);
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.exitCode, 0);
    const QString text = QString::fromUtf8(outcome.out);
    const QString flat = text.simplified();
    if (!english) {
        QVERIFY2(text.startsWith(QLatin1String("Aufruf: ")), qPrintable(text.left(80)));
        QVERIFY(flat.contains(QLatin1String("Magnetfeld zweier koaxialer Kreisspulen.")));
        return;
    }
    const QStringList lines = text.split(QLatin1Char('\n'));
    QVERIFY2(lines.first().startsWith(QLatin1String("Usage: ")) &&
                 lines.first().endsWith(QLatin1String(" [options]")),
             qPrintable(lines.first()));
    QVERIFY(lines.contains(QStringLiteral("Options:")));
    for (const char *line :
         {"-h, --help Displays help on commandline options.",
          "--version Displays version information.",
          "Magnetic field of two coaxial circular coils.",
          "Exit status: 0 on success, 1 if the file could not be written,", "--export <FILE>",
          "--abstand <RADII>", "--sprache <LANGUAGE>", "--dichte <DENSITY>"})
        QVERIFY2(flat.contains(QLatin1String(line)), line);
    static const QRegularExpression germanLetters(QStringLiteral("[äöüÄÖÜß]"));
    const QRegularExpressionMatch german = germanLetters.match(text);
    QVERIFY2(!german.hasMatch(),
             qPrintable(text.mid(std::max<qsizetype>(0, german.capturedStart() - 60), 120)));
}

// A CSV file written under English has English heads: the table of the
// settings and the header line of the curve's columns, in the locale's
// separators as before.
void CommandLineTest::valuesInEnglish()
{
    QTemporaryDir folder(m_dir.filePath(QStringLiteral("englisch-XXXXXX")));
    QVERIFY(folder.isValid());
    const Outcome outcome =
        RunProgram({"--sprache", "en", "--export", "werte.csv", "--abstand", "1"}, folder.path());
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.exitCode, 0);
    const QString table = QString::fromUtf8(ReadFile(folder.filePath(QStringLiteral("werte.csv"))));
    const QString field = CommaLocale() ? QStringLiteral(";") : QStringLiteral(",");
    const QStringList lines = table.split(QLatin1Char('\n'));
    QCOMPARE(lines.first(), QStringLiteral("Quantity%1Value%1Unit").arg(field));
    const qsizetype empty = lines.indexOf(QString());
    QVERIFY(empty > 0 && empty + 1 < lines.size());
    QCOMPARE(lines[empty + 1],
             QStringLiteral("x in cm%1x in R%1B left coil in mT%1B right coil in mT%1B both coils "
                            "in mT")
                 .arg(field));
}

void CommandLineTest::version()
{
    const Outcome outcome = RunProgram({QStringLiteral("--version")}, m_dir.path());
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.out, QByteArray("koaxring " KOAX_VERSION "\n"));
}

void CommandLineTest::noArgumentsIsTheWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("sentence");
    QTest::newRow("no arguments")
        << QStringList()
        << QByteArray("koaxring: Kein Bildschirm gefunden (weder DISPLAY noch WAYLAND_DISPLAY "
                      "ist gesetzt), daher kann sich das Fenster nicht öffnen; ohne Fenster "
                      "schreibt „koaxring --export DATEI“ Bilder und Messwerte.\n");
    QTest::newRow("--sprache en alone")
        << QStringList{"--sprache", "en"}
        << QByteArray("koaxring: No screen found (neither DISPLAY nor WAYLAND_DISPLAY is set), so "
                      "the window cannot open; without a window, “koaxring --export FILE” writes "
                      "pictures and values.\n");
}

// Without arguments, or with --sprache alone, the program is its window, as
// before: without a display it cannot open one and says so, in the language
// asked for, rather than writing anything.
void CommandLineTest::noArgumentsIsTheWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, sentence);
    const Outcome outcome = RunProgram(arguments, m_dir.path());
    QCOMPARE(outcome.exitCode, 1);
    QCOMPARE(outcome.out, QByteArray());
    QCOMPARE(outcome.err, sentence);
}

void CommandLineTest::everyTwoDecimalValueShowsAgain_data()
{
    QTest::addColumn<QString>("separator");
    QTest::newRow("comma") << QStringLiteral(",");
    QTest::newRow("point") << QStringLiteral(".");
}

// Every value in radii that the options take lands on a slider position whose
// label in the window shows that very value again: the distance at 100
// positions per radius, the probe at 102 rows per radius, above the axis for
// a positive value. The labels are the model's own texts, not the reader's.
void CommandLineTest::everyTwoDecimalValueShowsAgain()
{
    QFETCH(QString, separator);
    const auto parsed = [](const QStringList &options) {
        const koax::CommandLineRequest request =
            koax::ParseCommandLine(QStringList{"--export", "x.csv"} + options,
                                   QStringLiteral("koaxring"), QStringLiteral(","));
        if (request.action != koax::CommandLineRequest::Action::Export)
            qWarning("refused: %s", qPrintable(request.text));
        return request;
    };
    for (int hundredths = 0; hundredths <= 400; ++hundredths) {
        const QString value = QStringLiteral("%1%2%3")
                                  .arg(hundredths / 100)
                                  .arg(separator)
                                  .arg(hundredths % 100, 2, 10, QLatin1Char('0'));
        const koax::CommandLineRequest request = parsed({"--abstand", value});
        QCOMPARE(request.action, koax::CommandLineRequest::Action::Export);
        QCOMPARE(
            QString::fromStdString(koax::DistanceLabelText(request.settings.sliders.distance, ",")),
            QStringLiteral(" %1 ").arg(value).replace(separator, QStringLiteral(",")));
    }
    for (int hundredths = -90; hundredths <= 90; ++hundredths) {
        const int size = std::abs(hundredths);
        const QString magnitude = QStringLiteral("%1%2%3")
                                      .arg(size / 100)
                                      .arg(separator)
                                      .arg(size % 100, 2, 10, QLatin1Char('0'));
        const QString value = (hundredths < 0 ? QStringLiteral("-") : QString()) + magnitude;
        const koax::CommandLineRequest request = parsed({"--messlinie", value});
        QCOMPARE(request.action, koax::CommandLineRequest::Action::Export);
        const int position = request.settings.sliders.probe;
        QVERIFY2(position >= 10 && position <= 194, qPrintable(value));
        QVERIFY2(hundredths > 0   ? position < 102
                 : hundredths < 0 ? position > 102
                                  : position == 102,
                 qPrintable(value));
        QCOMPARE(QString::fromStdString(koax::ProbeLabelText(position, ",")),
                 QStringLiteral("%1 R").arg(magnitude).replace(separator, QStringLiteral(",")));
    }
}

KOAX_WINDOW_SUITE(CommandLineTest)
#include "command_line_test.moc"
