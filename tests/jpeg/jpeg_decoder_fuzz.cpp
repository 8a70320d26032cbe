// SPDX-License-Identifier: MIT
// Every input either decodes to an image of exactly the size its frame header
// states, or is reported as an error; nothing may crash, hang, leak or end the
// process (the sanitizers and libFuzzer watch the rest).
#include "jpeg/jpeg_decoder.h"
#include "tests/fuzz/unit_processor_limit.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

struct FrameSize {
    int width;
    int height;
};

// The size in the first start-of-frame segment, found by walking the marker
// segments independently of libjpeg.
std::optional<FrameSize> FrameHeaderSize(const std::uint8_t *data, std::size_t size)
{
    std::size_t i = 2; // after SOI
    while (i + 2 <= size) {
        if (data[i] != 0xFF)
            return std::nullopt;
        const std::uint8_t marker = data[i + 1];
        if (marker == 0xFF) { // fill byte
            ++i;
            continue;
        }
        if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) { // no length word
            i += 2;
            continue;
        }
        if (i + 4 > size)
            return std::nullopt;
        const std::size_t length = (std::size_t{data[i + 2]} << 8) | data[i + 3];
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            if (i + 9 > size)
                return std::nullopt;
            return FrameSize{(data[i + 7] << 8) | data[i + 8], (data[i + 5] << 8) | data[i + 6]};
        }
        if (marker == 0xDA || length < 2)
            return std::nullopt;
        i += 2 + length;
    }
    return std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const koax::fuzz::UnitProcessorLimit limit;
    const koax::JpegDecodeResult result = koax::DecodeJpeg(
        QByteArrayView(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    if (!result.ok()) {
        if (!result.image.isNull()) {
            std::fprintf(stderr, "an error came with an image\n");
            std::abort();
        }
        return 0;
    }
    const std::optional<FrameSize> header = FrameHeaderSize(data, size);
    if (!header || result.image.width() != header->width ||
        result.image.height() != header->height) {
        std::fprintf(stderr, "decoded %dx%d, header says otherwise\n", result.image.width(),
                     result.image.height());
        std::abort();
    }
    return 0;
}
