// SPDX-License-Identifier: MIT
#include "window/jpeg_decoder.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>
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

    ErrorManager manager;
    if (!Decompress(reinterpret_cast<const unsigned char *>(data.data()),
                    static_cast<unsigned long>(data.size()), &result.image, &manager)) {
        result.image = QImage();
        result.error = QString::fromLocal8Bit(manager.message);
        if (result.error.isEmpty())
            result.error = QStringLiteral("JPEG decoding failed");
    }
    return result;
}

} // namespace koax
