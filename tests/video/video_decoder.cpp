// SPDX-License-Identifier: MIT
#include "tests/video/video_decoder.h"

#include <QFile>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <webp/demux.h>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace koax::test {

// Reads finished MP4 and WebP files back into RGB32 images with the facts stored beside them, and
// measures how far two images differ. Neither decoder reports an error: a step that fails ends the
// reading, and the result keeps what was gathered until then, so a caller has to check the number
// of frames. Both decoders deliver 32-bit pixels, which is what Compare() reads. In the MP4 part
// each step runs only if the one before it succeeded, and everything after the opening leads to
// one clean-up at the end.
Mp4Facts DecodeMp4(const QString &path)
{
    Mp4Facts facts;
    AVFormatContext *format = nullptr;
    // On failure avformat_open_input() frees the context itself, so nothing is left to release.
    if (avformat_open_input(&format, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
        return facts;
    AVCodecContext *codec = nullptr;
    AVPacket *packet = av_packet_alloc();
    AVFrame *frame = av_frame_alloc();
    SwsContext *scale = nullptr;
    // A negative index, for an unreadable file or one without video, leaves decoder and codec null
    // and skips the decoding.
    const int index = avformat_find_stream_info(format, nullptr) >= 0
                          ? av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0)
                          : -1;
    const AVCodec *decoder =
        index >= 0 ? avcodec_find_decoder(format->streams[index]->codecpar->codec_id) : nullptr;
    if (decoder) {
        const AVCodecParameters *parameters = format->streams[index]->codecpar;
        facts.codec = QString::fromUtf8(avcodec_get_name(parameters->codec_id));
        if (const char *profile = avcodec_profile_name(parameters->codec_id, parameters->profile))
            facts.profile = QString::fromUtf8(profile);
        if (const char *name = av_get_pix_fmt_name(static_cast<AVPixelFormat>(parameters->format)))
            facts.pixelFormat = QString::fromUtf8(name);
        facts.width = parameters->width;
        facts.height = parameters->height;
        facts.frameRate = av_q2d(format->streams[index]->avg_frame_rate);
        facts.colourSpace = parameters->color_space;
        facts.colourRange = parameters->color_range;
        codec = avcodec_alloc_context3(decoder);
    }
    // Fetches every frame that is ready. One packet may yield none or several, since the decoder
    // can hold frames back to reorder them; the loop ends both when it wants more input and when
    // it is drained.
    const auto take = [&]() {
        while (avcodec_receive_frame(codec, frame) == 0) {
            // Size and pixel format are taken from the first frame, and the one context then
            // serves all of them, so they must not change within the file.
            if (!scale) {
                scale = sws_getContext(
                    frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                    frame->width, frame->height, AV_PIX_FMT_BGR0,
                    SWS_BICUBIC | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT, nullptr, nullptr, nullptr);
                const int *bt709 = sws_getCoefficients(SWS_CS_ITU709);
                // Without this call swscale would convert with its default BT.601 matrix and shift
                // the colours. The 0 is the limited range of the source, the 1 the full range of
                // the RGB; 1 << 16 is a factor of 1.0 for contrast and saturation.
                sws_setColorspaceDetails(scale, bt709, 0, bt709, 1, 0, 1 << 16, 1 << 16);
            }
            QImage image(frame->width, frame->height, QImage::Format_RGB32);
            uint8_t *target[1] = {image.bits()};
            const int stride[1] = {static_cast<int>(image.bytesPerLine())};
            sws_scale(scale, frame->data, frame->linesize, 0, frame->height, target, stride);
            facts.frames.push_back(image);
        }
    };
    if (codec && avcodec_parameters_to_context(codec, format->streams[index]->codecpar) >= 0 &&
        avcodec_open2(codec, decoder, nullptr) >= 0) {
        while (av_read_frame(format, packet) >= 0) {
            if (packet->stream_index == index && avcodec_send_packet(codec, packet) >= 0)
                take();
            // Each packet read has to be released, those of other streams too.
            av_packet_unref(packet);
        }
        // The null packet says that no more input comes. The decoder then hands out the frames it
        // still held back, which would otherwise be missing at the end.
        avcodec_send_packet(codec, nullptr);
        take();
    }
    // These calls accept null, so they also serve when a step above failed.
    sws_freeContext(scale);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
    return facts;
}

WebpFacts DecodeWebp(const QString &path)
{
    WebpFacts facts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return facts;
    const QByteArray bytes = file.readAll();
    // Only points into bytes, which must therefore outlive the decoder.
    WebPData data{reinterpret_cast<const uint8_t *>(bytes.constData()),
                  static_cast<std::size_t>(bytes.size())};
    WebPAnimDecoderOptions options;
    WebPAnimDecoderOptionsInit(&options);
    options.color_mode = MODE_BGRA;
    options.use_threads = 0;
    WebPAnimDecoder *decoder = WebPAnimDecoderNew(&data, &options);
    if (!decoder)
        return facts;
    WebPAnimInfo info;
    if (WebPAnimDecoderGetInfo(decoder, &info)) {
        facts.width = static_cast<int>(info.canvas_width);
        facts.height = static_cast<int>(info.canvas_height);
        facts.loopCount = static_cast<int>(info.loop_count);
        while (WebPAnimDecoderHasMoreFrames(decoder)) {
            // The decoder owns this buffer and reuses it for the next frame.
            uint8_t *pixels = nullptr;
            int timestamp = 0;
            if (!WebPAnimDecoderGetNext(decoder, &pixels, &timestamp))
                break;
            // BGRA in memory is Qt's ARGB32; every pixel is opaque.
            const QImage canvas(pixels, facts.width, facts.height, facts.width * 4,
                                QImage::Format_ARGB32);
            // The conversion to another format makes a copy with its own pixels; canvas itself
            // only refers to the decoder's buffer.
            facts.frames.push_back(canvas.convertToFormat(QImage::Format_RGB32));
            facts.timestamps.push_back(timestamp);
        }
    }
    WebPAnimDecoderDelete(decoder);
    return facts;
}

ImageDifference Compare(const QImage &a, const QImage &b)
{
    ImageDifference difference;
    // Images of different sizes get the worst values, so that any sensible bound on them fails.
    if (a.size() != b.size())
        return {255, 0, 255};
    double absolute = 0;
    double squared = 0;
    for (int y = 0; y < a.height(); ++y) {
        // Read as QRgb, so both images must have 32 bits per pixel; alpha is left out.
        const auto *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *q = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            for (const int d : {qRed(p[x]) - qRed(q[x]), qGreen(p[x]) - qGreen(q[x]),
                                qBlue(p[x]) - qBlue(q[x])}) {
                absolute += std::abs(d);
                squared += static_cast<double>(d) * d;
                difference.largest = std::max(difference.largest, std::abs(d));
            }
    }
    const double samples = 3.0 * a.width() * a.height();
    difference.meanAbsolute = absolute / samples;
    // A difference of 1 in every channel gives a mean square of 1 and about 48.1 dB. Equal images
    // would divide by zero, so they are given infinity, which passes any lower bound.
    difference.psnr = squared == 0 ? std::numeric_limits<double>::infinity()
                                   : 10 * std::log10(255.0 * 255.0 / (squared / samples));
    return difference;
}

} // namespace koax::test
