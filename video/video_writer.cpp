// SPDX-License-Identifier: MIT
#include "video/video_writer.h"

#include "video/mp4_encoder.h"
#include "video/webp_encoder.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace koax {

namespace {

QString Title()
{
    return VideoTexts::tr("Video speichern");
}

QString Failed()
{
    return VideoTexts::tr("Das Video konnte nicht gespeichert werden.");
}

// The one encoder for the format, behind one face.
class Encoder
{
public:
    Encoder(VideoFormat format, QSize size, int frameRate)
    {
        if (format == VideoFormat::Mp4)
            m_mp4 = std::make_unique<Mp4Encoder>(size, frameRate);
        else
            m_webp = std::make_unique<WebpEncoder>(size, frameRate);
    }
    bool ok() const { return m_mp4 ? m_mp4->ok() : m_webp->ok(); }
    bool add(const QImage &frame) { return m_mp4 ? m_mp4->add(frame) : m_webp->add(frame); }
    std::optional<QByteArray> finish() { return m_mp4 ? m_mp4->finish() : m_webp->finish(); }
    QString error() const { return m_mp4 ? m_mp4->error() : m_webp->error(); }

private:
    std::unique_ptr<Mp4Encoder> m_mp4;
    std::unique_ptr<WebpEncoder> m_webp;
};

// The frames drawn in a thread of their own, a few ahead of the encoder, so
// that drawing and encoding take their time side by side rather than one
// after the other. Each frame depends on its distance alone, so the frames
// and the file are the same whatever the threads' timing.
class FrameAhead
{
public:
    FrameAhead(const VideoSnapshot &snapshot, const VideoSweep &sweep)
        : m_thread([this, &snapshot, sweep] { draw(snapshot, sweep); })
    {}
    FrameAhead(const FrameAhead &) = delete;
    FrameAhead &operator=(const FrameAhead &) = delete;
    ~FrameAhead()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stopped = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }

    // The next frame, in the sweep's order.
    QImage next()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_ready.empty(); });
        QImage frame = std::move(m_ready.front());
        m_ready.pop_front();
        m_changed.notify_all();
        return frame;
    }

private:
    // Frames wait here for the encoder: enough to even out a slow frame,
    // few enough for the memory (1.5 MB each).
    static constexpr std::size_t Ahead = 4;

    void draw(const VideoSnapshot &snapshot, const VideoSweep &sweep)
    {
        for (int k = 0; k < sweep.frames; ++k) {
            {
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock, [this] { return m_stopped || m_ready.size() < Ahead; });
                if (m_stopped)
                    return;
            }
            QImage frame = VideoFrame(snapshot, SweepDistance(sweep, k));
            {
                const std::lock_guard lock(m_mutex);
                m_ready.push_back(std::move(frame));
            }
            m_changed.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<QImage> m_ready;
    bool m_stopped = false;
    std::thread m_thread; // last: it starts once the rest is in place
};

} // namespace

std::optional<VideoFormat> VideoFormatFor(const QString &path)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QLatin1String("mp4"))
        return VideoFormat::Mp4;
    if (extension == QLatin1String("webp"))
        return VideoFormat::Webp;
    return std::nullopt;
}

VideoOutcome WriteVideo(const QString &path, const VideoSnapshot &snapshot, const VideoSweep &sweep,
                        const std::function<bool(int)> &progress)
{
    VideoOutcome outcome;
    const std::optional<VideoFormat> format = VideoFormatFor(path);
    if (!format) {
        outcome.failure = WriteFailure{
            Title(), VideoTexts::tr("%1\n\nDatei: %2\n\nDie Endung „.%3“ ist kein Videoformat, das "
                                    "gespeichert werden kann: möglich sind „.mp4“ und „.webp“.")
                         .arg(Failed(), QDir::toNativeSeparators(path), QFileInfo(path).suffix())};
        return outcome;
    }
    const QFileInfo before(path);
    const bool earlierFile = before.exists() && !before.isDir();
    const auto failed = [&](QFileDevice::FileError error, const QString &systemMessage) {
        return FailedWrite(path, Title(), Failed(), error, systemMessage, earlierFile);
    };

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        outcome.failure = failed(file.error(), file.errorString());
        return outcome;
    }
    Encoder encoder(*format, VideoFrameSize, sweep.frameRate);
    {
        FrameAhead frames(snapshot, sweep);
        for (int k = 0; k < sweep.frames && encoder.ok(); ++k) {
            encoder.add(frames.next());
            if (progress && !progress(k + 1)) {
                file.cancelWriting();
                outcome.cancelled = true;
                return outcome;
            }
        }
    }
    const std::optional<QByteArray> bytes = encoder.finish();
    if (!bytes) {
        file.cancelWriting();
        outcome.failure = failed(QFileDevice::UnspecifiedError,
                                 VideoTexts::tr("Kodierer: %1").arg(encoder.error()));
        return outcome;
    }
    // As for the pictures: a write that fails in the buffer (a full disk)
    // shows only when it is flushed.
    const bool written = file.write(*bytes) == bytes->size() && file.flush() &&
                         file.error() == QFileDevice::NoError && file.commit();
    if (!written) {
        // What the system said, before cancelWriting() puts its own words in
        // their place.
        const QFileDevice::FileError error = file.error();
        const QString why = file.errorString();
        file.cancelWriting();
        outcome.failure = failed(error, why);
    }
    return outcome;
}

} // namespace koax
