// SPDX-License-Identifier: MIT
#pragma once

// Frames to an animated WebP file in memory, lossless (libwebp's
// WebPAnimEncoder): every pixel of every frame comes back exactly as given,
// in all the colours a picture has (GIF would keep 256 of them per frame,
// fewer than the grey levels, the labels' smoothed edges and the caption
// bring). It loops for ever, as a picture on a learning platform should.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

namespace koax {

class WebpEncoder
{
public:
    WebpEncoder(QSize size, int frameRate);
    ~WebpEncoder();
    WebpEncoder(const WebpEncoder &) = delete;
    WebpEncoder &operator=(const WebpEncoder &) = delete;

    bool ok() const;
    bool add(const QImage &frame);
    std::optional<QByteArray> finish();
    const QString &error() const;

private:
    struct State;
    std::unique_ptr<State> m;
};

} // namespace koax
