// SPDX-License-Identifier: MIT
#pragma once

// "Video speichern …" and "koaxring --video": the frames of a distance sweep
// (video_frames.h) written as MP4 (".mp4": H.264, for presentation programs
// and browsers) or as an animated lossless WebP (".webp": for learning
// platforms that take pictures only), chosen by the file's extension.
//
// The file is written through QSaveFile, opened before the first frame is
// drawn: a folder that is missing or may not be written is told at once, and
// a sweep that is cancelled or fails leaves no file and any earlier file of
// the name as it was.

#include "model/export_files.h"
#include "video/video_frames.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <optional>

namespace koax {

enum class VideoFormat { Mp4, Webp };

// ".mp4" or ".webp", case aside; nothing for any other extension.
std::optional<VideoFormat> VideoFormatFor(const QString &path);

// What became of a video: written, cancelled (nothing written), or failed.
struct VideoOutcome {
    bool cancelled = false;
    std::optional<WriteFailure> failure;

    bool written() const { return !cancelled && !failure; }
};

// Writes the sweep's frames, drawn from the snapshot, to path. progress gets
// the number of frames done after each one and returns false to cancel.
VideoOutcome WriteVideo(const QString &path, const VideoSnapshot &snapshot, const VideoSweep &sweep,
                        const std::function<bool(int framesDone)> &progress = {});

class VideoTexts
{
    Q_DECLARE_TR_FUNCTIONS(VideoTexts)
};

} // namespace koax
