// SPDX-License-Identifier: MIT
// The sweep as a video: each frame's distance, each frame the picture the
// program draws for it, the frames read back from the MP4 and the WebP file
// with the libraries that wrote them, and what a cancelled or failed video
// leaves behind.
#include "video/video_writer.h"

#include "model/settings_model.h"
#include "tests/video/video_decoder.h"
#include "video/mp4_module.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace koax {
namespace {

using test::Compare;
using test::DecodeMp4;
using test::DecodeWebp;

struct SweepCase {
    const char *name;
    VideoSweep sweep;
    std::vector<int> distances;
};

class SweepDistances : public testing::TestWithParam<SweepCase>
{};

TEST_P(SweepDistances, AreWholePositionsEvenlySpaced)
{
    const SweepCase &c = GetParam();
    std::vector<int> distances;
    for (int k = 0; k < c.sweep.frames; ++k)
        distances.push_back(SweepDistance(c.sweep, k));
    EXPECT_EQ(distances, c.distances);
}

INSTANTIATE_TEST_SUITE_P(
    Video, SweepDistances,
    testing::Values(SweepCase{"ThreeFromZeroToFour", {0, 400, 3, 25}, {0, 200, 400}},
                    SweepCase{"Backwards", {400, 0, 5, 25}, {400, 300, 200, 100, 0}},
                    // 1.5 and 2.5 positions: the tie goes to the even one.
                    SweepCase{"TiesToEvenUp", {0, 3, 3, 25}, {0, 2, 3}},
                    SweepCase{"TiesToEvenDown", {0, 5, 3, 25}, {0, 2, 5}},
                    SweepCase{"StandingStill", {100, 100, 3, 25}, {100, 100, 100}},
                    SweepCase{"ThirdsRounded", {10, 20, 4, 25}, {10, 13, 17, 20}}),
    [](const testing::TestParamInfo<SweepCase> &info) { return std::string(info.param.name); });

TEST(Video, DefaultSweepIsEverySecondPositionInEightSeconds)
{
    const VideoSweep sweep;
    EXPECT_EQ(sweep.frames, 201);
    EXPECT_EQ(sweep.frameRate, 25);
    for (int k = 0; k < sweep.frames; ++k)
        ASSERT_EQ(SweepDistance(sweep, k), 2 * k);
}

// The settings a case starts from, set through the model's own operations as
// the window's handlers set them; the distance is changed last, from another
// one, so that the model's picture has a history the frame's has not.
struct PictureCase {
    const char *name;
    void (*set)(SettingsModel &model);
    int distance;
};

SettingsModel &Prepared(SettingsModel &model, const PictureCase &c)
{
    model.setDensity(LineDensity::Low);
    c.set(model);
    model.setDistance(c.distance == 250 ? 60 : 250);
    model.setDistance(c.distance);
    if (model.settings().fieldLineView())
        model.drawFieldLinesToEnd();
    return model;
}

class FramePictures : public testing::TestWithParam<PictureCase>
{};

// The frame's upper 600 x 600 pixels are "Bild speichern …"'s PNG file of the
// same settings, pixel for pixel; below it the caption on paper.
TEST_P(FramePictures, AreThePictureSavedForTheDistance)
{
    const PictureCase &c = GetParam();
    SettingsModel model;
    Prepared(model, c);
    QTemporaryDir folder;
    const QString png = folder.filePath(QStringLiteral("bild.png"));
    ASSERT_FALSE(SavePicture(png, model));
    const QImage saved = QImage(png).convertToFormat(QImage::Format_RGB32);

    SettingsModel other;
    other.setDistance(330);
    VideoSnapshot snapshot = SnapshotOf(model);
    snapshot.settings.sliders.distance = 330;
    const QImage frame = VideoFrame(snapshot, c.distance);
    ASSERT_EQ(frame.size(), QSize(600, 640));
    EXPECT_EQ(frame.copy(0, 0, 600, 600), saved);

    int dark = 0;
    bool paper = true;
    for (int y = 600; y < 640; ++y)
        for (int x = 0; x < 600; ++x) {
            const QRgb pixel = frame.pixel(x, y);
            dark += qGray(pixel) < 128;
            paper &= qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel);
        }
    EXPECT_GT(dark, 200) << "the caption's letters";
    EXPECT_TRUE(paper) << "black letters on white";
    EXPECT_EQ(frame.pixel(0, 600), qRgb(255, 255, 255));
    EXPECT_EQ(frame.pixel(599, 639), qRgb(255, 255, 255));
    // The distance stands in the caption: another distance writes another one.
    const QImage elsewhere = VideoFrame(snapshot, c.distance + 1);
    EXPECT_NE(frame.copy(0, 600, 600, 40), elsewhere.copy(0, 600, 600, 40));
}

INSTANTIATE_TEST_SUITE_P(Video, FramePictures,
                         testing::Values(PictureCase{"FieldLines",
                                                     [](SettingsModel &m) {
                                                         m.setGreyLevels(true);
                                                         m.setDirectionArrows(true);
                                                         m.setHomogeneity(true);
                                                     },
                                                     100},
                                         PictureCase{"OppositeOnBlack",
                                                     [](SettingsModel &m) {
                                                         m.setRightCoil(CurrentSense::Reverse);
                                                         m.setBackground(Background::Black);
                                                         m.setThickLines(true);
                                                         m.setAxisLabels(true);
                                                     },
                                                     250},
                                         PictureCase{"Strength",
                                                     [](SettingsModel &m) {
                                                         m.setView(View::Strength);
                                                         m.setHomogeneity(true);
                                                         m.setComponents(true);
                                                         m.setCompareDistances(true);
                                                     },
                                                     150},
                                         PictureCase{"Tube",
                                                     [](SettingsModel &m) {
                                                         m.setTubeView(true);
                                                         m.setVoltage(250);
                                                     },
                                                     300}),
                         [](const testing::TestParamInfo<PictureCase> &info) {
                             return std::string(info.param.name);
                         });

VideoSnapshot SmallSweepSettings()
{
    SettingsModel model;
    model.setDensity(LineDensity::Low);
    model.setGreyLevels(true);
    model.setHomogeneity(true);
    model.setDirectionArrows(true);
    return SnapshotOf(model);
}

constexpr VideoSweep SmallSweep{0, 400, 5, 10};

// Lossless: every frame comes back exactly, at its time.
TEST(Video, WebpFramesAreExact)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sweep.webp"));
    const VideoSnapshot snapshot = SmallSweepSettings();
    std::vector<int> progress;
    const VideoOutcome outcome = WriteVideo(path, snapshot, SmallSweep, [&](int done) {
        progress.push_back(done);
        return true;
    });
    ASSERT_TRUE(outcome.written())
        << (outcome.failure ? outcome.failure->message.toStdString() : "cancelled");
    EXPECT_EQ(progress, (std::vector<int>{1, 2, 3, 4, 5}));
    const test::WebpFacts webp = DecodeWebp(path);
    EXPECT_EQ(webp.width, 600);
    EXPECT_EQ(webp.height, 640);
    EXPECT_EQ(webp.loopCount, 0) << "for ever";
    EXPECT_EQ(webp.timestamps, (std::vector<int>{100, 200, 300, 400, 500}));
    ASSERT_EQ(webp.frames.size(), 5u);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(webp.frames[static_cast<std::size_t>(k)], VideoFrame(snapshot, 100 * k))
            << "frame " << k;
}

// H.264 in 4:2:0 loses a little, most of it the colour's half resolution at
// the coils' red stripes: measured, these frames differ from the pictures by
// 0.3 to 0.8 levels on average per channel at 34.7 to 38 dB PSNR (at crf 6
// still 35.4 dB: the loss is the subsampling's, not the quantiser's). The
// bounds leave room for another x264; a frame of the neighbouring distance
// falls far below them.
TEST(Video, Mp4FramesAreThePicturesWithinTheCodecsLoss)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sweep.mp4"));
    const VideoSnapshot snapshot = SmallSweepSettings();
    ASSERT_TRUE(WriteVideo(path, snapshot, SmallSweep).written());
    const test::Mp4Facts mp4 = DecodeMp4(path);
    EXPECT_EQ(mp4.codec, QStringLiteral("h264"));
    EXPECT_EQ(mp4.profile, QStringLiteral("High"));
    EXPECT_EQ(mp4.pixelFormat, QStringLiteral("yuv420p"));
    EXPECT_EQ(mp4.width, 600);
    EXPECT_EQ(mp4.height, 640);
    EXPECT_DOUBLE_EQ(mp4.frameRate, 10);
    ASSERT_EQ(mp4.frames.size(), 5u);
    for (int k = 0; k < 5; ++k) {
        const test::ImageDifference d =
            Compare(mp4.frames[static_cast<std::size_t>(k)], VideoFrame(snapshot, 100 * k));
        EXPECT_LT(d.meanAbsolute, 1.5) << "frame " << k;
        EXPECT_GT(d.psnr, 33.0) << "frame " << k;
    }
    // "faststart": the index before the frames' data, so that a player starts
    // while the file loads.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_GE(bytes.indexOf("moov"), 0);
    EXPECT_LT(bytes.indexOf("moov"), bytes.indexOf("mdat"));
}

// Cancelled after two frames: no file, or the earlier one byte for byte, and
// no temporary file beside it.
TEST(Video, CancelledLeavesNothing)
{
    for (const bool earlier : {false, true}) {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("sweep.mp4"));
        const QByteArray before("an earlier file");
        if (earlier) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(before);
        }
        const VideoOutcome outcome =
            WriteVideo(path, SmallSweepSettings(), SmallSweep, [](int done) { return done < 2; });
        EXPECT_TRUE(outcome.cancelled);
        EXPECT_FALSE(outcome.failure);
        const QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        if (earlier) {
            EXPECT_EQ(left, QStringList{QStringLiteral("sweep.mp4")});
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), before);
        } else {
            EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char(' ')).toStdString();
        }
    }
}

struct FailureCase {
    const char *name;
    const char *path; // "{}" stands for a fresh folder
    const char *reason;
};

class VideoFailures : public testing::TestWithParam<FailureCase>
{};

// Told before the first frame is drawn, in German, with what became of the
// name.
TEST_P(VideoFailures, AreToldAtOnce)
{
    const FailureCase &c = GetParam();
    QTemporaryDir folder;
    QString path = QString::fromUtf8(c.path);
    path.replace(QStringLiteral("{}"), folder.path());
    QDir(folder.path()).mkdir(QStringLiteral("ordner.mp4"));
    int frames = 0;
    const VideoOutcome outcome = WriteVideo(path, SmallSweepSettings(), SmallSweep, [&](int) {
        ++frames;
        return true;
    });
    ASSERT_TRUE(outcome.failure);
    EXPECT_FALSE(outcome.cancelled);
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(outcome.failure->title, QStringLiteral("Video speichern"));
    QString reason = QString::fromUtf8(c.reason);
    reason.replace(QStringLiteral("{}"), folder.path());
    EXPECT_TRUE(outcome.failure->message.startsWith(
        QStringLiteral("Das Video konnte nicht gespeichert werden.\n\nDatei: %1\n\n").arg(path)))
        << outcome.failure->message.toStdString();
    EXPECT_TRUE(outcome.failure->message.contains(reason))
        << outcome.failure->message.toStdString();
    EXPECT_FALSE(QFileInfo(path).isFile());
}

INSTANTIATE_TEST_SUITE_P(
    Video, VideoFailures,
    testing::Values(
        FailureCase{"MissingFolder", "{}/fehlt/sweep.mp4",
                    "Den Ordner „{}/fehlt“ gibt es nicht.\n\nEs wurde keine Datei angelegt."},
        // What is said of /proc depends on the user (root may write there,
        // but the file system has no room).
        FailureCase{"Proc", "/proc/sweep.webp", "Es wurde keine Datei angelegt."},
        FailureCase{"Folder", "{}/ordner.mp4", "„{}/ordner.mp4“ ist ein Ordner."},
        FailureCase{"Extension", "{}/sweep.avi",
                    "Die Endung „.avi“ ist kein Videoformat, das gespeichert werden kann: "
                    "möglich sind „.mp4“ und „.webp“."}),
    [](const testing::TestParamInfo<FailureCase> &info) { return std::string(info.param.name); });

struct ModuleCase {
    const char *name;
    const char *file;
    const char *error; // the start of what is said; empty for the module
    const char *detail;
};

class Mp4Modules : public testing::TestWithParam<ModuleCase>
{};

// The encoder's FFmpeg side is loaded by its name from the program's run path;
// a file that is missing or is another library is refused with a sentence
// that names what was looked for.
TEST_P(Mp4Modules, AreLoadedByNameOrRefused)
{
    const ModuleCase &c = GetParam();
    const Mp4ModuleLoad load = LoadMp4Module(QString::fromUtf8(c.file));
    if (*c.error == 0) {
        ASSERT_NE(load.factory, nullptr) << load.error.toStdString();
        EXPECT_TRUE(load.error.isEmpty());
        const std::unique_ptr<Mp4Encoding> encoding(load.factory(64, 48, 10));
        EXPECT_TRUE(encoding->ok()) << encoding->error().toStdString();
    } else {
        EXPECT_EQ(load.factory, nullptr);
        EXPECT_TRUE(load.error.startsWith(QString::fromUtf8(c.error))) << load.error.toStdString();
        EXPECT_TRUE(load.error.contains(QString::fromUtf8(c.detail))) << load.error.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Video, Mp4Modules,
    testing::Values(ModuleCase{"TheProgramsOwn", Mp4ModuleFile, "", ""},
                    ModuleCase{
                        "Missing", "koaxring-mp4-fehlt.so",
                        "Das Modul für MP4 ließ sich nicht laden: ", "koaxring-mp4-fehlt.so"},
                    ModuleCase{"AnotherLibrary", "libm.so.6",
                               "Das Modul für MP4 passt nicht zu diesem Programm: ",
                               "koaxring_mp4_encoding_1"}),
    [](const testing::TestParamInfo<ModuleCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace koax
