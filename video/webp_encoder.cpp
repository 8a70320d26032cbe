// SPDX-License-Identifier: MIT
#include "video/webp_encoder.h"

#include <webp/encode.h>
#include <webp/mux.h>

#include <cmath>

namespace koax {

namespace {

QString AnimError(const WebPAnimEncoder *encoder)
{
    const char *text =
        encoder ? WebPAnimEncoderGetError(const_cast<WebPAnimEncoder *>(encoder)) : nullptr;
    return text && *text ? QString::fromUtf8(text) : QStringLiteral("libwebp");
}

} // namespace

struct WebpEncoder::State {
    QSize size;
    int frameRate = 25;
    int frames = 0;
    QString error;
    WebPAnimEncoder *encoder = nullptr;
    WebPConfig config;

    // The frame k starts at k / rate seconds, in whole milliseconds (the
    // format's unit), so that the durations add up to the sweep's length.
    int timestamp(int frame) const
    {
        return static_cast<int>(std::lround(1000.0 * frame / frameRate));
    }
    bool fail(const QString &what)
    {
        if (error.isEmpty())
            error = what;
        return false;
    }
};

WebpEncoder::WebpEncoder(QSize size, int frameRate) : m(std::make_unique<State>())
{
    m->size = size;
    m->frameRate = frameRate;
    WebPAnimEncoderOptions options;
    if (!WebPAnimEncoderOptionsInit(&options) || !WebPConfigInit(&m->config)) {
        m->fail(QStringLiteral("libwebp"));
        return;
    }
    options.anim_params.loop_count = 0;
    options.anim_params.bgcolor = 0xffffffff;
    // Lossless only: no frame may be taken in the lossy way to save bytes.
    options.allow_mixed = 0;
    options.minimize_size = 0;
    // Lossless effort 1 of 9: measured on a 26-frame sweep, level 0 is a
    // sixth quicker and a quarter larger, level 3 a fifth smaller and half as
    // slow again.
    if (!WebPConfigLosslessPreset(&m->config, 1)) {
        m->fail(QStringLiteral("libwebp"));
        return;
    }
    m->config.exact = 1;
    m->encoder = WebPAnimEncoderNew(size.width(), size.height(), &options);
    if (!m->encoder)
        m->fail(QStringLiteral("libwebp"));
}

WebpEncoder::~WebpEncoder()
{
    if (m->encoder)
        WebPAnimEncoderDelete(m->encoder);
}

bool WebpEncoder::ok() const
{
    return m->error.isEmpty();
}

const QString &WebpEncoder::error() const
{
    return m->error;
}

bool WebpEncoder::add(const QImage &image)
{
    if (!ok())
        return false;
    if (image.size() != m->size || image.format() != QImage::Format_RGB32)
        return m->fail(QStringLiteral("Bildgröße"));
    WebPPicture picture;
    if (!WebPPictureInit(&picture))
        return m->fail(QStringLiteral("libwebp"));
    picture.use_argb = 1;
    picture.width = image.width();
    picture.height = image.height();
    // Qt's RGB32 lies in memory as blue, green, red, padding.
    bool added = WebPPictureImportBGRX(&picture, image.constBits(),
                                       static_cast<int>(image.bytesPerLine())) != 0;
    if (added)
        added = WebPAnimEncoderAdd(m->encoder, &picture, m->timestamp(m->frames), &m->config) != 0;
    WebPPictureFree(&picture);
    if (!added)
        return m->fail(AnimError(m->encoder));
    ++m->frames;
    return true;
}

std::optional<QByteArray> WebpEncoder::finish()
{
    if (!ok())
        return std::nullopt;
    // The end of the last frame's duration.
    if (!WebPAnimEncoderAdd(m->encoder, nullptr, m->timestamp(m->frames), nullptr)) {
        m->fail(AnimError(m->encoder));
        return std::nullopt;
    }
    WebPData data;
    WebPDataInit(&data);
    if (!WebPAnimEncoderAssemble(m->encoder, &data)) {
        m->fail(AnimError(m->encoder));
        return std::nullopt;
    }
    QByteArray bytes(reinterpret_cast<const char *>(data.bytes), static_cast<qsizetype>(data.size));
    WebPDataClear(&data);
    return bytes;
}

} // namespace koax
