// SPDX-License-Identifier: MIT
// The module koaxring-mp4.so (mp4_module.h): frames to an MP4 file in memory
// through FFmpeg, as Mp4Encoder (mp4_encoder.h) describes it.
#include "video/mp4_module.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>
#include <mutex>
#include <type_traits>

namespace koax {

namespace {

QString AvError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

// The file as it grows, with a position of its own for each context on it:
// the muxer writes and seeks back to fill in sizes, and for "faststart" reads
// the file again while it moves the data behind the index it puts in front.
struct MemoryFile {
    QByteArray bytes;
};

struct MemoryCursor {
    MemoryFile *file = nullptr;
    qint64 position = 0;
};

int WriteBytes(void *opaque, uint8_t *data, int size)
{
    auto *cursor = static_cast<MemoryCursor *>(opaque);
    QByteArray &bytes = cursor->file->bytes;
    const qint64 end = cursor->position + size;
    if (end > bytes.size())
        bytes.resize(end);
    std::memcpy(bytes.data() + cursor->position, data, static_cast<std::size_t>(size));
    cursor->position = end;
    return size;
}

int ReadBytes(void *opaque, uint8_t *data, int size)
{
    auto *cursor = static_cast<MemoryCursor *>(opaque);
    const QByteArray &bytes = cursor->file->bytes;
    const qint64 left = bytes.size() - cursor->position;
    if (left <= 0)
        return AVERROR_EOF;
    const int n = static_cast<int>(std::min<qint64>(left, size));
    std::memcpy(data, bytes.constData() + cursor->position, static_cast<std::size_t>(n));
    cursor->position += n;
    return n;
}

int64_t SeekBytes(void *opaque, int64_t offset, int whence)
{
    auto *cursor = static_cast<MemoryCursor *>(opaque);
    const qint64 size = cursor->file->bytes.size();
    if (whence & AVSEEK_SIZE)
        return size;
    qint64 target = offset;
    switch (whence & ~AVSEEK_FORCE) {
    case SEEK_SET:
        break;
    case SEEK_CUR:
        target += cursor->position;
        break;
    case SEEK_END:
        target += size;
        break;
    default:
        return AVERROR(EINVAL);
    }
    if (target < 0)
        return AVERROR(EINVAL);
    cursor->position = target;
    return target;
}

constexpr int IoBufferSize = 1 << 16;

AVIOContext *NewMemoryContext(MemoryCursor *cursor, bool writable)
{
    auto *buffer = static_cast<unsigned char *>(av_malloc(IoBufferSize));
    if (!buffer)
        return nullptr;
    AVIOContext *context = avio_alloc_context(buffer, IoBufferSize, writable ? 1 : 0, cursor,
                                              writable ? nullptr : ReadBytes,
                                              writable ? WriteBytes : nullptr, SeekBytes);
    if (!context)
        av_free(buffer);
    return context;
}

void FreeMemoryContext(AVIOContext *&context)
{
    if (!context)
        return;
    av_freep(&context->buffer);
    avio_context_free(&context);
}

// The muxer's second pass for "faststart" opens the output again to read it:
// here a reading cursor on the same bytes.
int OpenAgain(AVFormatContext *format, AVIOContext **pb, const char *, int flags, AVDictionary **)
{
    if (flags & AVIO_FLAG_WRITE)
        return AVERROR(EPERM);
    auto *writer = static_cast<MemoryCursor *>(format->opaque);
    auto *reader = new MemoryCursor{writer->file, 0};
    *pb = NewMemoryContext(reader, false);
    if (!*pb) {
        delete reader;
        return AVERROR(ENOMEM);
    }
    return 0;
}

int CloseAgain(AVFormatContext *, AVIOContext *pb)
{
    if (!pb)
        return 0;
    delete static_cast<MemoryCursor *>(pb->opaque);
    FreeMemoryContext(pb);
    return 0;
}

// FFmpeg's and x264's notes (the encoder's statistics at the end) would go to
// stderr; the caller says what failed in its own words.
void QuietLibraries()
{
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

// The file's encoder, muxer and colour conversion, all in memory.
class FfmpegMp4 final : public Mp4Encoding
{
public:
    FfmpegMp4(QSize size, int frameRate) : size(size) { open(frameRate); }
    ~FfmpegMp4() override;
    FfmpegMp4(const FfmpegMp4 &) = delete;
    FfmpegMp4 &operator=(const FfmpegMp4 &) = delete;

    bool ok() const override { return failure.isEmpty(); }
    bool add(const QImage &frame) override;
    std::optional<QByteArray> finish() override;
    const QString &error() const override { return failure; }

private:
    QSize size;
    QString failure;
    MemoryFile file;
    MemoryCursor cursor{&file, 0};
    AVFormatContext *format = nullptr;
    AVIOContext *io = nullptr;
    AVCodecContext *codec = nullptr;
    AVStream *stream = nullptr;
    AVFrame *frame = nullptr;
    AVPacket *packet = nullptr;
    SwsContext *scale = nullptr;
    int64_t next = 0;

    bool fail(const QString &what, int code)
    {
        if (failure.isEmpty())
            failure = code ? QStringLiteral("%1: %2").arg(what, AvError(code)) : what;
        return false;
    }

    bool open(int frameRate);
    bool drain(bool flushing);
};

bool FfmpegMp4::open(int frameRate)
{
    QuietLibraries();
    int code = avformat_alloc_output_context2(&format, nullptr, "mp4", nullptr);
    if (code < 0 || !format)
        return fail(QStringLiteral("mp4"), code);
    io = NewMemoryContext(&cursor, true);
    if (!io)
        return fail(QStringLiteral("avio"), AVERROR(ENOMEM));
    format->pb = io;
    format->flags |= AVFMT_FLAG_CUSTOM_IO;
    format->opaque = &cursor;
    format->io_open = OpenAgain;
    format->io_close2 = CloseAgain;

    const AVCodec *h264 = avcodec_find_encoder_by_name("libx264");
    if (!h264)
        return fail(QStringLiteral("libx264 fehlt"), 0);
    codec = avcodec_alloc_context3(h264);
    if (!codec)
        return fail(QStringLiteral("libx264"), AVERROR(ENOMEM));
    codec->width = size.width();
    codec->height = size.height();
    codec->time_base = AVRational{1, frameRate};
    codec->framerate = AVRational{frameRate, 1};
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    codec->color_range = AVCOL_RANGE_MPEG;
    codec->colorspace = AVCOL_SPC_BT709;
    codec->color_primaries = AVCOL_PRI_BT709;
    codec->color_trc = AVCOL_TRC_BT709;
    // A key frame every two seconds: a slide's player can jump in the sweep.
    codec->gop_size = 2 * frameRate;
    if (format->oformat->flags & AVFMT_GLOBALHEADER)
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // High profile plays in every browser and presentation program; constant
    // quality 18 keeps the one-pixel lines sharp, "animation" suits large flat
    // areas with thin lines. "veryfast" takes a fifth less of the processor
    // than "medium" for a quarter more bytes (measured on a 26-frame sweep),
    // and costs nothing the eye sees. Most of what is lost is the colour's half
    // resolution of 4:2:0 at the coils' red stripes, which no quality setting
    // gives back (crf 6 gains 0.6 dB over 18).
    av_opt_set(codec->priv_data, "profile", "high", 0);
    av_opt_set(codec->priv_data, "preset", "veryfast", 0);
    av_opt_set(codec->priv_data, "tune", "animation", 0);
    av_opt_set(codec->priv_data, "crf", "18", 0);
    code = avcodec_open2(codec, h264, nullptr);
    if (code < 0)
        return fail(QStringLiteral("libx264"), code);

    stream = avformat_new_stream(format, nullptr);
    if (!stream)
        return fail(QStringLiteral("mp4"), AVERROR(ENOMEM));
    stream->time_base = codec->time_base;
    stream->avg_frame_rate = codec->framerate;
    code = avcodec_parameters_from_context(stream->codecpar, codec);
    if (code < 0)
        return fail(QStringLiteral("mp4"), code);
    AVDictionary *options = nullptr;
    av_dict_set(&options, "movflags", "+faststart", 0);
    code = avformat_write_header(format, &options);
    av_dict_free(&options);
    if (code < 0)
        return fail(QStringLiteral("mp4"), code);

    frame = av_frame_alloc();
    packet = av_packet_alloc();
    if (!frame || !packet)
        return fail(QStringLiteral("libx264"), AVERROR(ENOMEM));
    frame->format = codec->pix_fmt;
    frame->width = codec->width;
    frame->height = codec->height;
    frame->color_range = codec->color_range;
    frame->colorspace = codec->colorspace;
    code = av_frame_get_buffer(frame, 0);
    if (code < 0)
        return fail(QStringLiteral("libx264"), code);
    // Qt's RGB32 lies in memory as blue, green, red, padding. The matrix is
    // BT.709's, from full-range RGB to the limited range the file is tagged
    // with, as players take it back.
    scale =
        sws_getContext(size.width(), size.height(), AV_PIX_FMT_BGR0, size.width(), size.height(),
                       AV_PIX_FMT_YUV420P, SWS_BICUBIC | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INP,
                       nullptr, nullptr, nullptr);
    if (!scale)
        return fail(QStringLiteral("swscale"), AVERROR(EINVAL));
    const int *bt709 = sws_getCoefficients(SWS_CS_ITU709);
    sws_setColorspaceDetails(scale, bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16);
    return true;
}

// Every packet the encoder has ready goes into the file.
bool FfmpegMp4::drain(bool flushing)
{
    for (;;) {
        const int code = avcodec_receive_packet(codec, packet);
        if (code == AVERROR(EAGAIN) || (flushing && code == AVERROR_EOF))
            return true;
        if (code < 0)
            return fail(QStringLiteral("libx264"), code);
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        const int written = av_interleaved_write_frame(format, packet);
        av_packet_unref(packet);
        if (written < 0)
            return fail(QStringLiteral("mp4"), written);
    }
}

FfmpegMp4::~FfmpegMp4()
{
    sws_freeContext(scale);
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
    if (format)
        avformat_free_context(format);
    FreeMemoryContext(io);
}

bool FfmpegMp4::add(const QImage &image)
{
    if (!ok())
        return false;
    if (image.size() != size || image.format() != QImage::Format_RGB32)
        return fail(QStringLiteral("Bildgröße"), AVERROR(EINVAL));
    int code = av_frame_make_writable(frame);
    if (code < 0)
        return fail(QStringLiteral("libx264"), code);
    const uint8_t *source[1] = {image.constBits()};
    const int stride[1] = {static_cast<int>(image.bytesPerLine())};
    sws_scale(scale, source, stride, 0, image.height(), frame->data, frame->linesize);
    frame->pts = next++;
    code = avcodec_send_frame(codec, frame);
    if (code < 0)
        return fail(QStringLiteral("libx264"), code);
    return drain(false);
}

std::optional<QByteArray> FfmpegMp4::finish()
{
    if (!ok())
        return std::nullopt;
    const int code = avcodec_send_frame(codec, nullptr);
    if (code < 0) {
        fail(QStringLiteral("libx264"), code);
        return std::nullopt;
    }
    if (!drain(true))
        return std::nullopt;
    const int trailer = av_write_trailer(format);
    if (trailer < 0) {
        fail(QStringLiteral("mp4"), trailer);
        return std::nullopt;
    }
    avio_flush(io);
    return file.bytes;
}

} // namespace

} // namespace koax

extern "C" Q_DECL_EXPORT koax::Mp4Encoding *koaxring_mp4_encoding_1(int width, int height,
                                                                    int frameRate)
{
    return new koax::FfmpegMp4(QSize(width, height), frameRate);
}
static_assert(std::is_same_v<decltype(koaxring_mp4_encoding_1), koax::Mp4Factory>);
