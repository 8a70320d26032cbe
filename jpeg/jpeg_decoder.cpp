// SPDX-License-Identifier: MIT
#include "jpeg/jpeg_decoder.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <limits>

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

#ifndef JCS_EXTENSIONS
#error                                                                                             \
    "The decoder writes QImage's 32-bit pixels directly: it needs libjpeg-turbo's JCS_EXT_* spaces"
#endif

namespace koax {
namespace {

// Limits on the frame, checked after the header and before the pixels are allocated. The
// information picture is 581 x 585; these leave ample room and keep a forged header from asking
// for gigabytes (a JPEG side may be up to 65535).
constexpr unsigned kMaxSide = 4096;
constexpr unsigned long kMaxPixels = 4UL * 1024 * 1024;

// QImage::Format_RGB32 holds 0xffRRGGBB in native byte order, so in memory it is B, G, R, 0xff
// on a little-endian machine and 0xff, R, G, B on a big-endian one. libjpeg-turbo writes 0xff
// into the X byte of its extended spaces.
constexpr J_COLOR_SPACE kRgb32Space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;

// libjpeg reports failures through this manager. Its error_exit must not return; instead of the
// default exit() it jumps back to the setjmp in Decompress, which then cleans up and reports.
struct ErrorManager {
    jpeg_error_mgr pub; // first member: libjpeg sees only this part
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void ErrorExit(j_common_ptr cinfo)
{
    auto *manager = reinterpret_cast<ErrorManager *>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, manager->message);
    std::longjmp(manager->escape, 1);
}

// Level -1 is a warning: corrupt data that libjpeg would decode anyway, filling a truncated file
// with grey or resynchronising after a damaged entropy segment. A picture with such holes is not
// the one we carry, so a warning ends the decoding as an error. Levels 0 and above are trace
// messages and are dropped.
void EmitMessage(j_common_ptr cinfo, int msg_level)
{
    if (msg_level < 0) {
        ++cinfo->err->num_warnings;
        ErrorExit(cinfo);
    }
}

// Nothing is printed: every message reaches the caller through the result.
void OutputMessage(j_common_ptr) {}

// Walks the marker segments in front of the first scan and refuses what a JFIF baseline file
// cannot contain, where libjpeg itself would read on: APP0 "JFIF" must follow the start of image
// directly, every segment needs a length word of at least 2 (libjpeg skips nothing for a shorter
// one and so reads the length bytes as the next marker), parameterless markers (RSTn, TEM) and
// bare bytes have no place between segments, and the frame must be SOF0, the baseline frame
// (libjpeg 6.2 does not tell which SOF it read). A segment cut off by the end of the data is
// left to libjpeg, which reports it. Writes a message and returns false on refusal.
bool CheckSegments(const unsigned char *data, std::size_t size, char *message,
                   std::size_t messageSize)
{
    if (size < 2 || data[0] != 0xFF || data[1] != 0xD8) {
        std::snprintf(message, messageSize, "Not a JPEG file: no start-of-image marker");
        return false;
    }
    static constexpr unsigned char jfif[] = {0xFF, 0xE0, 0, 0, 'J', 'F', 'I', 'F', 0};
    if (size < 2 + sizeof jfif || data[2] != jfif[0] || data[3] != jfif[1] ||
        std::memcmp(data + 6, jfif + 4, 5) != 0) {
        std::snprintf(message, messageSize,
                      "Not a JFIF file: the APP0 JFIF marker does not follow the start of image");
        return false;
    }
    std::size_t i = 2;
    while (i + 2 <= size) {
        if (data[i] != 0xFF) {
            std::snprintf(message, messageSize,
                          "Corrupt JPEG: byte 0x%02x at offset %zu is outside any segment", data[i],
                          i);
            return false;
        }
        const unsigned marker = data[i + 1];
        if (marker == 0xFF) { // a fill byte before a marker
            ++i;
            continue;
        }
        if (marker == 0xDA) // start of scan: the entropy-coded data follow
            return true;
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9)) {
            std::snprintf(message, messageSize,
                          "Corrupt JPEG: marker 0x%02x at offset %zu before the first scan", marker,
                          i);
            return false;
        }
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame && marker != 0xC0) {
            std::snprintf(message, messageSize, "Not a baseline JPEG: the frame is SOF%u, not SOF0",
                          marker - 0xC0);
            return false;
        }
        if (i + 4 > size)
            return true;
        const std::size_t length = (std::size_t{data[i + 2]} << 8) | data[i + 3];
        if (length < 2) {
            std::snprintf(message, messageSize,
                          "Corrupt JPEG: segment 0x%02x at offset %zu has length %zu", marker, i,
                          length);
            return false;
        }
        i += 2 + length;
    }
    return true;
}

// Gives `image` its pixels; returns its first row, or nullptr when the memory is not there.
// Runs to completion between libjpeg calls, so no jump ever passes over its temporaries.
unsigned char *AllocatePixels(QImage *image, int width, int height)
{
    *image = QImage(width, height, QImage::Format_RGB32);
    return image->isNull() ? nullptr : image->bits();
}

// The libjpeg calls, after libjpeg-turbo's example.c. A longjmp out of libjpeg lands in this
// function's setjmp, so its locals are plain C data without destructors; the QImage lives in the
// caller. Returns false with manager->message filled when the data is refused.
bool Decompress(const unsigned char *data, unsigned long size, QImage *image, ErrorManager *manager)
{
    jpeg_decompress_struct cinfo = {};
    cinfo.err = jpeg_std_error(&manager->pub);
    manager->pub.error_exit = ErrorExit;
    manager->pub.emit_message = EmitMessage;
    manager->pub.output_message = OutputMessage;
    manager->message[0] = '\0';

    if (setjmp(manager->escape)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }

    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, size);
    jpeg_read_header(&cinfo, TRUE);

    const char *refusal = nullptr;
    if (!cinfo.saw_JFIF_marker)
        refusal = "Not a JFIF file: the APP0 JFIF marker is missing";
    else if (cinfo.progressive_mode)
        refusal = "Not a baseline JPEG: the frame is progressive";
    else if (cinfo.arith_code)
        refusal = "Not a baseline JPEG: the frame is arithmetic coded";
    else if (cinfo.data_precision != 8)
        refusal = "Not a baseline JPEG: the samples are not 8 bits";
    else if (cinfo.num_components != 1 && cinfo.num_components != 3)
        refusal = "Unsupported JPEG: only 1 or 3 colour components are decoded";
    else if (cinfo.image_width == 0 || cinfo.image_height == 0 || cinfo.image_width > kMaxSide ||
             cinfo.image_height > kMaxSide)
        refusal = "JPEG dimensions out of range: each side must be 1 to 4096 pixels";
    else if (static_cast<unsigned long>(cinfo.image_width) * cinfo.image_height > kMaxPixels)
        refusal = "JPEG too large: more than 4 Mi pixels";
    if (refusal) {
        std::snprintf(manager->message, sizeof manager->message, "%s (%u x %u, %d components)",
                      refusal, cinfo.image_width, cinfo.image_height, cinfo.num_components);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }

    cinfo.out_color_space = kRgb32Space;
    jpeg_start_decompress(&cinfo);
    if (cinfo.output_width != cinfo.image_width || cinfo.output_height != cinfo.image_height ||
        cinfo.output_components != 4) {
        std::snprintf(manager->message, sizeof manager->message,
                      "Unexpected decoder output: %u x %u with %d components", cinfo.output_width,
                      cinfo.output_height, cinfo.output_components);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }

    unsigned char *const pixels = AllocatePixels(image, static_cast<int>(cinfo.output_width),
                                                 static_cast<int>(cinfo.output_height));
    if (!pixels) {
        std::snprintf(manager->message, sizeof manager->message,
                      "Out of memory for a %u x %u picture", cinfo.output_width,
                      cinfo.output_height);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    const std::size_t stride = static_cast<std::size_t>(image->bytesPerLine());
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = pixels + stride * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }

    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

} // namespace

JpegDecodeResult DecodeJpeg(QByteArrayView data)
{
    JpegDecodeResult result;
    if (data.isEmpty()) {
        result.error = QStringLiteral("No JPEG data: the input is empty");
        return result;
    }
    if (static_cast<unsigned long long>(data.size()) > std::numeric_limits<unsigned long>::max()) {
        result.error = QStringLiteral("JPEG data too long");
        return result;
    }

    ErrorManager manager = {};
    const auto *bytes = reinterpret_cast<const unsigned char *>(data.data());
    const auto size = static_cast<unsigned long>(data.size());
    if (!CheckSegments(bytes, size, manager.message, sizeof manager.message) ||
        !Decompress(bytes, size, &result.image, &manager)) {
        result.image = QImage();
        result.error = QString::fromLocal8Bit(manager.message);
        if (result.error.isEmpty())
            result.error = QStringLiteral("JPEG decoding failed");
    }
    return result;
}

} // namespace koax
