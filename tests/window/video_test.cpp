// SPDX-License-Identifier: MIT
// "Video speichern …" through the window and "--video" through the built
// program: the window's video is the command line's for the same settings
// (the WebP files byte for byte, the MP4 files' decoded frames), settings
// changed while a video is written stay out of it, a cancelled video leaves
// nothing, a failure is told, and the command line's video options are read
// and refused as its other options are.

#include "tests/video/video_decoder.h"
#include "window/qt_translations.h"
#include "window/tform1.h"
#include "window/video_export.h"

#include "window_fixture.h"
#include "window_suites.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using koax::VideoExport;
using koax::VideoRequest;
using koax::VideoSweep;
using koax::test::WithSeparator;

namespace {

// An outcome keeps exitCode at -1 unless the program ended normally, so a hang, a crash or a
// failed start can never pass for one of the codes the tests expect (0, 1 or 2).
struct Outcome {
    int exitCode = -1;
    QByteArray err;
};

// The built program, without a display, in folder.
Outcome RunProgram(const QStringList &arguments, const QString &folder)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The program inherits the test's environment except for these four variables; with them it
    // could pick up the display or the Qt platform that the test itself runs on.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
        environment.remove(QLatin1String(name));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder);
    program.start(QStringLiteral(KOAX_PROGRAM), arguments);
    Outcome outcome;
    // A generous bound against a hang, not a measure of speed.
    if (!program.waitForFinished(300000) || program.exitStatus() != QProcess::NormalExit) {
        // waitForFinished also returns false when the program never started; kill then does
        // nothing. After a timeout, the second wait lets the killed process end before the
        // QProcess is destroyed.
        program.kill();
        program.waitForFinished();
        outcome.err = "did not end normally";
        return outcome;
    }
    outcome.exitCode = program.exitCode();
    outcome.err = program.readAllStandardError();
    return outcome;
}

// A missing or unreadable file gives the same empty array as an empty one. Comparing two results
// therefore proves something only once one of the files is known to have content, which the
// callers establish first.
QByteArray Bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs init and cleanup around each test function and each data row, so every case starts
// with its own window. The temporary folder is shared by the whole suite instead, which is why the
// tests use different file names in it.
class VideoTest : public QObject, koax::test::WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void buttonOnTheExportPage();
    void windowVideoIsTheCommandLines_data();
    void windowVideoIsTheCommandLines();
    void settingsChangedMeanwhileStayOut();
    void cancelledLeavesNothing();
    void failureIsTold();
    void commandLineRefuses_data();
    void commandLineRefuses();

private:
    // Asks for the video through the button, as the user would, and waits
    // for its end; the outcome's written flag.
    bool saveVideo(const VideoRequest &request);
    // The settings of the cases: "niedrig", "Graustufen", arrows on.
    void setLowGreyArrows();

    // Belongs to the form as its child and is looked up again in each init, because the pointer is
    // of no use once the window is dropped.
    VideoExport *m_video = nullptr;
    QTemporaryDir m_dir;
    QStringList m_messages;
    // The progress hook calls through this member, so a test can replace the behaviour after init
    // without installing a new hook. Returning false cancels the video. Tests store lambdas here
    // that refer to their local variables; init puts the harmless default back before the next
    // case.
    std::function<bool(int, int)> m_progress;
    int m_dialogs = 0;
};

void VideoTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    koax::InstallQtTranslations(*qApp);
}

void VideoTest::init()
{
    QVERIFY(showWindow());
    m_video = m_form->findChild<VideoExport *>(QStringLiteral("VideoExport"));
    QVERIFY(m_video);
    m_messages.clear();
    m_dialogs = 0;
    m_progress = [](int, int) { return true; };
    m_video->setMessageHook([this](const QString &message) { m_messages << message; });
    m_video->setProgressHook([this](int done, int frames) { return m_progress(done, frames); });
    closeInformation();
}

void VideoTest::cleanup()
{
    dropWindow();
}

// The chooser hook stands in for the file dialog and answers with the given request whatever was
// suggested. It captures the request by value because the hook stays installed after this call
// returns. False covers several ends alike: nothing started, time ran out, cancelled or failed;
// callers tell them apart by the messages and their own counters.
bool VideoTest::saveVideo(const VideoRequest &request)
{
    m_video->setVideoChooser([this, request](const VideoRequest &suggested) {
        ++m_dialogs;
        // The whole sweep is offered, as the command line's defaults are.
        if (!(suggested.sweep == VideoSweep()))
            qWarning("another sweep offered");
        return std::optional<VideoRequest>(request);
    });
    // The spy has to exist before the click, since the signal may already be sent while the click
    // is handled; a spy made later would miss it and the wait would run to its bound.
    QSignalSpy finished(m_video, &VideoExport::finished);
    openPage("ExportPage");
    click("SaveVideoButton");
    // Neither writing nor finished means the click started nothing, so there is no signal to wait
    // for.
    if (!m_video->writing() && finished.isEmpty())
        return false;
    // Waits for the signal, not a time: the bound only ends a hang.
    if (finished.isEmpty() && !finished.wait(300000))
        return false;
    return finished.takeFirst().at(0).toBool();
}

// Clicking toggles a check box, so this gives the named state only on a fresh window and must be
// called once per test. It leaves the coils page open; saveVideo switches to the export page
// itself.
void VideoTest::setLowGreyArrows()
{
    click("RadioButton1"); // "niedrig"
    click("CheckBox1");    // "Graustufen"
    openPage("CoilsPage");
    click("DirectionArrows");
}

void VideoTest::buttonOnTheExportPage()
{
    auto *button = find<QPushButton>("SaveVideoButton");
    QCOMPARE(button->text(), QStringLiteral("Video speichern …"));
    // The same parent also makes the comparison of the y positions below meaningful, as both are
    // then in the same coordinates.
    QCOMPARE(button->parentWidget(), find<QPushButton>("SaveValuesButton")->parentWidget());
    QVERIFY(button->y() > find<QPushButton>("SaveValuesButton")->y());
    QCOMPARE(button->accessibleName(), QStringLiteral("Video speichern …"));
}

void VideoTest::windowVideoIsTheCommandLines_data()
{
    QTest::addColumn<QString>("extension");
    QTest::newRow("webp") << QStringLiteral("webp");
    QTest::newRow("mp4") << QStringLiteral("mp4");
}

// The same settings through the window's controls and the program's options.
void VideoTest::windowVideoIsTheCommandLines()
{
    QFETCH(QString, extension);
    setLowGreyArrows();
    const QString window = m_dir.filePath(QStringLiteral("fenster.") + extension);
    const QString line = m_dir.filePath(QStringLiteral("zeile.") + extension);
    // The sweep counts in hundredths: 50 and 350 here are 0#5 and 3#50 on the command line below,
    // followed by the same 4 frames and rate of 12. Both sides have to be changed together.
    QVERIFY(saveVideo({window, {50, 350, 4, 12}}));
    QCOMPARE(m_dialogs, 1);
    QVERIFY(m_messages.isEmpty());
    const Outcome run =
        RunProgram({QStringLiteral("--video"), line, QStringLiteral("--von"), WithSeparator("0#5"),
                    QStringLiteral("--bis"), WithSeparator("3#50"), QStringLiteral("--bilder"),
                    QStringLiteral("4"), QStringLiteral("--bildrate"), QStringLiteral("12"),
                    QStringLiteral("--dichte"), QStringLiteral("niedrig"),
                    QStringLiteral("--graustufen"), QStringLiteral("--richtungspfeile")},
                   m_dir.path());
    QCOMPARE(run.exitCode, 0);
    // Not a terminal: no progress.
    QCOMPARE(run.err, QByteArray());
    if (extension == QLatin1String("webp")) {
        // Decoding first shows that the window's file holds a real video of 4 frames, so the byte
        // comparison cannot succeed on two empty results.
        QCOMPARE(koax::test::DecodeWebp(window).frames.size(), std::size_t(4));
        QCOMPARE(Bytes(line), Bytes(window));
        return;
    }
    const koax::test::Mp4Facts ours = koax::test::DecodeMp4(window);
    const koax::test::Mp4Facts theirs = koax::test::DecodeMp4(line);
    QCOMPARE(ours.codec, QStringLiteral("h264"));
    QCOMPARE(ours.frames.size(), std::size_t(4));
    // Has to come before the loop: it ends the test when the counts differ and so keeps the index
    // k valid for both lists.
    QCOMPARE(theirs.frames.size(), ours.frames.size());
    for (std::size_t k = 0; k < ours.frames.size(); ++k)
        QVERIFY2(ours.frames[k] == theirs.frames[k], qPrintable(QString::number(k)));
}

// The video keeps the settings "Speichern" found: what the user does in the
// window while it is written is not in it, however far it has come.
void VideoTest::settingsChangedMeanwhileStayOut()
{
    setLowGreyArrows();
    const QString path = m_dir.filePath(QStringLiteral("waehrend.webp"));
    const QString before = m_dir.filePath(QStringLiteral("vorher.webp"));
    // The reference is written first, while the settings are still untouched, with the same sweep
    // as the second video.
    QVERIFY(saveVideo({before, {0, 400, 3, 10}}));
    bool changed = false;
    m_progress = [this, &changed](int, int) {
        // The hook is called repeatedly, but the clicks are made at the first call only, as early
        // as the test can reach into the writing.
        if (!changed) {
            click("RadioButton3"); // "hoch"
            click("RadioButton7"); // "schwarz"
            changed = true;
        }
        return true;
    };
    QVERIFY(saveVideo({path, {0, 400, 3, 10}}));
    // Without this, a hook that was never called would leave the settings alone and the equality
    // below would prove nothing.
    QVERIFY(changed);
    QCOMPARE(Bytes(path), Bytes(before));
}

void VideoTest::cancelledLeavesNothing()
{
    const QString path = m_dir.filePath(QStringLiteral("abbruch.mp4"));
    const QString fresh = m_dir.filePath(QStringLiteral("neu.mp4"));
    {
        // The inner block closes the file, so its content is on disk before the folder is listed
        // and the video is started over it.
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
    }
    // Earlier tests may have left videos in the shared folder, so the state before is recorded
    // rather than assumed empty. Hidden files are included so that a leftover with a dot name is
    // noticed too.
    const QStringList files = QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden);
    int calls = 0;
    m_progress = [&calls](int done, int frames) {
        ++calls;
        // A call with done at 0 lets the writing go on; the first with done at 1, of 20 frames,
        // cancels it.
        return done < 1 || frames < 0;
    };
    QVERIFY(!saveVideo({path, {0, 400, 20, 25}}));
    // Shows that the false result came after the hook was asked, not from a video that never
    // started.
    QVERIFY(calls >= 1);
    // The first run had an existing file as its target, this one a name not yet in use: the former
    // must keep its old content, the latter must not appear.
    QVERIFY(!saveVideo({fresh, {0, 400, 20, 25}}));
    QCOMPARE(Bytes(path), QByteArray("earlier"));
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), files);
    // Cancelling is the user's own wish and is not reported as a failure; the button must be
    // usable again afterwards.
    QVERIFY(m_messages.isEmpty());
    QVERIFY(find<QPushButton>("SaveVideoButton")->isEnabled());
}

void VideoTest::failureIsTold()
{
    // The folder "fehlt" is never created, so the request itself is valid and only the saving can
    // fail.
    const QString path = m_dir.filePath(QStringLiteral("fehlt/video.mp4"));
    QVERIFY(!saveVideo({path, {0, 400, 3, 25}}));
    QCOMPARE(m_messages.size(), 1);
    // The two-argument form of arg fills both places in one pass, so a percent sign in the
    // temporary path is not taken for a placeholder.
    QCOMPARE(m_messages.first(),
             QStringLiteral("Das Video konnte nicht gespeichert werden.\n\nDatei: %1\n\nDen "
                            "Ordner „%2“ gibt es nicht.\n\nEs wurde keine Datei angelegt.")
                 .arg(path, m_dir.filePath(QStringLiteral("fehlt"))));
}

// Exit code 2 goes with arguments that are refused, 1 with a valid request whose file could not be
// written. In the sentences, {} stands for the working folder, whose name is known only when the
// row runs.
void VideoTest::commandLineRefuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("from out of range")
        << QStringList{"--video", "a.mp4", "--von", "5"} << 2
        << WithSeparator("Der Wert „5“ für --von liegt nicht im Bereich von 0#00 bis 4#00 Radien.");
    QTest::newRow("too few frames")
        << QStringList{"--video", "a.mp4", "--bilder", "1"} << 2
        << QStringLiteral("Der Wert „1“ für --bilder liegt nicht im Bereich von 2 bis 2000.");
    QTest::newRow("rate not a number")
        << QStringList{"--video", "a.webp", "--bildrate", "viel"} << 2
        << QStringLiteral("„viel“ ist kein Wert für --bildrate: erwartet wird eine ganze Zahl.");
    QTest::newRow("extension")
        << QStringList{"--video", "a.avi"} << 2
        << QStringLiteral("Die Endung der Datei „a.avi“ ist unbekannt: möglich sind .mp4 und "
                          ".webp.");
    QTest::newRow("sweep without video")
        << QStringList{"--export", "a.png", "--von", "1"} << 2
        << QStringLiteral("Die Option „--von“ wirkt nur zusammen mit --video DATEI.");
    QTest::newRow("both files")
        << QStringList{"--export", "a.png", "--video", "a.mp4"} << 2
        << QStringLiteral("Die Optionen --export und --video schreiben je eine Datei; bitte nur "
                          "eine von beiden.");
    QTest::newRow("distance with video")
        << QStringList{"--video", "a.mp4", "--abstand", "2"} << 2
        << QStringLiteral("Die Option --abstand gilt nicht mit --video: den Abstand geben dort "
                          "--von und --bis an.");
    QTest::newRow("missing folder")
        << QStringList{"--video", "fehlt/a.mp4", "--bilder", "2"} << 1
        << QStringLiteral("Das Video konnte nicht gespeichert werden (Datei: fehlt/a.mp4). Den "
                          "Ordner „{}/fehlt“ gibt es nicht. Es wurde keine Datei angelegt.");
}

void VideoTest::commandLineRefuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, sentence);
    // Each row gets its own empty folder as working directory, so the relative file names land
    // there and the final check can expect no files at all.
    QTemporaryDir folder;
    const Outcome run = RunProgram(arguments, folder.path());
    QCOMPARE(run.exitCode, exitCode);
    // The canonical path has symbolic links resolved; on a system whose temporary folder is
    // reached through a link, the plain path could differ from the one the program reports.
    sentence.replace(QStringLiteral("{}"), QDir(folder.path()).canonicalPath());
    // Compares the whole error output, so any additional line, such as a usage text or a Qt
    // warning, fails the row as well.
    QCOMPARE(QString::fromUtf8(run.err), QStringLiteral("koaxring: ") + sentence + u'\n');
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

KOAX_WINDOW_SUITE(VideoTest)

#include "video_test.moc"
