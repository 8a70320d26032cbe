// SPDX-License-Identifier: MIT
#pragma once

// Frames to an MP4 file in memory: H.264 through libavcodec's libx264, High
// profile in 4:2:0 (yuv420p) with the colours tagged BT.709 in the limited
// range, the index at the front of the file ("faststart") so that a browser
// or a presentation program plays it while it loads. The file is assembled in
// memory and handed over whole; the caller writes it where it belongs.
//
// FFmpeg's side is the module koaxring-mp4.so (mp4_module.h), loaded with the
// first encoder a program makes; where it cannot be loaded, the encoder is
// not ok() and error() says why.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

namespace koax {

class Mp4Encoding;

class Mp4Encoder
{
public:
    Mp4Encoder(QSize size, int frameRate);
    ~Mp4Encoder();
    Mp4Encoder(const Mp4Encoder &) = delete;
    Mp4Encoder &operator=(const Mp4Encoder &) = delete;

    // False when the encoder could not be set up or a frame not be encoded;
    // error() then says what FFmpeg said, or why the module is missing.
    bool ok() const;
    // A frame of the size given, in Format_RGB32.
    bool add(const QImage &frame);
    // The whole file, or nothing on failure.
    std::optional<QByteArray> finish();
    const QString &error() const;

private:
    std::unique_ptr<Mp4Encoding> m_encoding;
    QString m_error;
};

} // namespace koax
