// SPDX-License-Identifier: MIT
// The information picture's decoder: the carried picture decodes; everything that is not a clean
// baseline JFIF JPEG within the size limits comes back as an error, in-process and silently.
// The broken inputs are made here from the real picture's bytes, and the inputs that need an
// encoder (progressive, arithmetic coded, without JFIF marker, exact sizes) with libjpeg itself.
#include "jpeg/jpeg_decoder.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

#include <jpeglib.h>

namespace koax {
namespace {

QByteArray ReadAsset(const char *name)
{
    QFile file(QStringLiteral(KOAX_ASSETS_DIR "/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

const QByteArray &InformationJpeg()
{
    static const QByteArray bytes = ReadAsset("information.jpg");
    return bytes;
}

JpegDecodeResult Decode(const QByteArray &bytes)
{
    return DecodeJpeg(QByteArrayView(bytes));
}

// ---------------------------------------------------------------------------------------------
// An encoder for the test inputs. libjpeg's default error handler would end the test program,
// so it jumps back like the decoder does.

struct EncodeOptions {
    J_COLOR_SPACE space = JCS_RGB; // JCS_RGB, JCS_GRAYSCALE or JCS_CMYK
    bool progressive = false;
    bool arithmetic = false;
    bool jfif = true;
};

struct EncoderError {
    jpeg_error_mgr pub;
    std::jmp_buf escape;
};

[[noreturn]] void EncoderErrorExit(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<EncoderError *>(cinfo->err)->escape, 1);
}

bool Compress(const unsigned char *pixels, int width, int height, qsizetype stride,
              const EncodeOptions *options, unsigned char **out, unsigned long *outSize,
              EncoderError *error)
{
    jpeg_compress_struct cinfo = {};
    cinfo.err = jpeg_std_error(&error->pub);
    error->pub.error_exit = EncoderErrorExit;
    if (setjmp(error->escape)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, out, outSize);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.in_color_space = options->space;
    cinfo.input_components =
        options->space == JCS_GRAYSCALE ? 1 : (options->space == JCS_CMYK ? 4 : 3);
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 95, TRUE);
    cinfo.comp_info[0].h_samp_factor = 1;
    cinfo.comp_info[0].v_samp_factor = 1;
    cinfo.arith_code = options->arithmetic ? TRUE : FALSE;
    if (options->progressive)
        jpeg_simple_progression(&cinfo);
    cinfo.write_JFIF_header = options->jfif ? TRUE : FALSE;
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(pixels + stride * cinfo.next_scanline);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

QByteArray Encode(const QImage &image, const EncodeOptions &options = {})
{
    // The sample layout libjpeg reads for each colour space; for CMYK the four bytes of
    // RGBA8888 serve as the four inks.
    const QImage::Format format = options.space == JCS_GRAYSCALE ? QImage::Format_Grayscale8
                                  : options.space == JCS_CMYK    ? QImage::Format_RGBA8888
                                                                 : QImage::Format_RGB888;
    const QImage samples = image.convertToFormat(format);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    EncoderError error;
    const bool ok = Compress(samples.constBits(), samples.width(), samples.height(),
                             samples.bytesPerLine(), &options, &buffer, &size, &error);
    QByteArray bytes;
    if (ok)
        bytes = QByteArray(reinterpret_cast<const char *>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    return bytes;
}

QImage Filled(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// ---------------------------------------------------------------------------------------------
// Byte surgery on the real picture

// Offset of the first marker segment `marker` (FF xx), walking the segments from SOI; -1 if
// there is none before the scan data.
qsizetype SegmentOffset(const QByteArray &jpeg, unsigned char marker)
{
    qsizetype i = 2;
    while (i + 4 <= jpeg.size() && static_cast<unsigned char>(jpeg[i]) == 0xFF) {
        const auto code = static_cast<unsigned char>(jpeg[i + 1]);
        if (code == marker)
            return i;
        if (code == 0xDA)
            return -1;
        i += 2 + ((static_cast<unsigned char>(jpeg[i + 2]) << 8) |
                  static_cast<unsigned char>(jpeg[i + 3]));
    }
    return -1;
}

constexpr unsigned char kApp0 = 0xE0;
constexpr unsigned char kSof0 = 0xC0;
constexpr unsigned char kSos = 0xDA;

QByteArray SetByte(QByteArray jpeg, unsigned char marker, int offset, unsigned char value)
{
    jpeg[SegmentOffset(jpeg, marker) + offset] = static_cast<char>(value);
    return jpeg;
}

// The frame header: FF C0, length (2), precision (1), height (2), width (2), components (1),
// then per component: id, sampling, quantisation table.
QByteArray SetFrameSize(QByteArray jpeg, int width, int height)
{
    const qsizetype sof = SegmentOffset(jpeg, kSof0);
    jpeg[sof + 5] = static_cast<char>(height >> 8);
    jpeg[sof + 6] = static_cast<char>(height & 0xFF);
    jpeg[sof + 7] = static_cast<char>(width >> 8);
    jpeg[sof + 8] = static_cast<char>(width & 0xFF);
    return jpeg;
}

struct BrokenInput {
    const char *name;
    QByteArray (*make)(const QByteArray &real);
};

void PrintTo(const BrokenInput &input, std::ostream *os)
{
    *os << input.name;
}

const BrokenInput kBrokenInputs[] = {
    {"Empty", [](const QByteArray &) { return QByteArray(); }},
    {"Text", [](const QByteArray &) { return QByteArray("Koaxring: kein Bild, nur Text.\n"); }},
    {"PngIcon", [](const QByteArray &) { return ReadAsset("koaxring-32.png"); }},
    {"OnlyStartOfImage", [](const QByteArray &real) { return real.left(2); }},
    {"CutInFrameHeader",
     [](const QByteArray &real) { return real.left(SegmentOffset(real, kSof0) + 6); }},
    {"CutAfterScanHeader",
     [](const QByteArray &real) { return real.left(SegmentOffset(real, kSos) + 16); }},
    {"CutInHalf", [](const QByteArray &real) { return real.left(real.size() / 2); }},
    {"CutBeforeEndOfImage", [](const QByteArray &real) { return real.chopped(2); }},
    // FF D8 becomes FF D9: the stream starts with an end of image.
    {"StartOfImageFlipped",
     [](const QByteArray &real) {
         QByteArray bytes = real;
         bytes[1] = static_cast<char>(bytes[1] ^ 0x01);
         return bytes;
     }},
    // "JFIF" becomes "JFIG": a JPEG still, but without the JFIF marker.
    {"JfifIdentifierFlipped",
     [](const QByteArray &real) { return SetByte(real, kApp0, 7, 'F' ^ 0x01); }},
    // The baseline frame relabelled as progressive (SOF2) and as arithmetic coded (SOF9).
    {"FrameMarkedProgressive",
     [](const QByteArray &real) { return SetByte(real, kSof0, 1, 0xC2); }},
    {"FrameMarkedArithmetic", [](const QByteArray &real) { return SetByte(real, kSof0, 1, 0xC9); }},
    {"FramePrecision12", [](const QByteArray &real) { return SetByte(real, kSof0, 4, 12); }},
    {"FrameLengthFlipped",
     [](const QByteArray &real) {
         return SetByte(real, kSof0, 3, real[SegmentOffset(real, kSof0) + 3] ^ 0x10);
     }},
    {"FrameFourComponents", [](const QByteArray &real) { return SetByte(real, kSof0, 9, 4); }},
    {"FrameHeightZero", [](const QByteArray &real) { return SetFrameSize(real, 581, 0); }},
    {"FrameWidthZero", [](const QByteArray &real) { return SetFrameSize(real, 0, 585); }},
    {"FrameAbsurdSize", [](const QByteArray &real) { return SetFrameSize(real, 65535, 65535); }},
    {"FrameTooWide", [](const QByteArray &real) { return SetFrameSize(real, 4097, 585); }},
    // The first component asks for quantisation table 3 and, in the scan, Huffman tables 3;
    // neither is defined.
    {"QuantisationTableMissing",
     [](const QByteArray &real) { return SetByte(real, kSof0, 12, 3); }},
    {"HuffmanTableMissing", [](const QByteArray &real) { return SetByte(real, kSos, 6, 0x33); }},
    // Layouts that libjpeg reads on through but that are not JFIF: a restart marker between the
    // segments, a length word of 0 (libjpeg then takes the next bytes for a marker), another
    // segment in front of APP0, and an extended-sequential frame (SOF1) around baseline data.
    {"RestartMarkerBeforeFrame",
     [](const QByteArray &real) {
         QByteArray bytes = real;
         return bytes.insert(SegmentOffset(real, kSof0), QByteArray("\xFF\xD4", 2));
     }},
    {"ZeroLengthSegment",
     [](const QByteArray &real) {
         QByteArray bytes = real;
         return bytes.insert(SegmentOffset(real, kSof0), QByteArray("\xFF\xE1\x00\x00", 4));
     }},
    {"SegmentBeforeJfif",
     [](const QByteArray &real) {
         QByteArray bytes = real;
         return bytes.insert(2, QByteArray("\xFF\xE1\x00\x04"
                                           "ab",
                                           6));
     }},
    {"FrameMarkedExtendedSequential",
     [](const QByteArray &real) { return SetByte(real, kSof0, 1, 0xC1); }},
    // Bytes that belong to no segment: libjpeg skips them with a warning and would show the
    // picture.
    {"StrayBytesBeforeScan",
     [](const QByteArray &real) {
         QByteArray bytes = real;
         bytes.insert(SegmentOffset(real, kSos), QByteArray("\x00\x01\x02", 3));
         return bytes;
     }},
    // An end-of-image marker in the middle of the entropy-coded data: libjpeg would fill the
    // rest of the picture with grey and warn.
    {"EndOfImageInsideScan",
     [](const QByteArray &real) {
         QByteArray bytes = real;
         bytes[real.size() / 2] = static_cast<char>(0xFF);
         bytes[real.size() / 2 + 1] = static_cast<char>(0xD9);
         return bytes;
     }},
};

class BrokenInputTest : public ::testing::TestWithParam<BrokenInput>
{};

TEST_P(BrokenInputTest, IsAnErrorWithoutImage)
{
    ASSERT_FALSE(InformationJpeg().isEmpty()) << "assets/information.jpg not found";
    const QByteArray bytes = GetParam().make(InformationJpeg());
    const JpegDecodeResult result = Decode(bytes);
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_TRUE(result.image.isNull()) << result.image.width() << " x " << result.image.height();
}

INSTANTIATE_TEST_SUITE_P(FromTheRealPicture, BrokenInputTest, ::testing::ValuesIn(kBrokenInputs),
                         [](const auto &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Valid JPEGs that are not what the program carries

struct ForeignJpeg {
    const char *name;
    int width;
    int height;
    EncodeOptions options;
};

void PrintTo(const ForeignJpeg &input, std::ostream *os)
{
    *os << input.name;
}

const ForeignJpeg kForeignJpegs[] = {
    {"Progressive", 64, 48, {.progressive = true}},
    {"ArithmeticCoded", 64, 48, {.arithmetic = true}},
    {"WithoutJfifMarker", 64, 48, {.jfif = false}},
    {"FourComponents", 64, 48, {.space = JCS_CMYK}},
    {"WiderThan4096", 4097, 8, {}},
    {"TallerThan4096", 8, 4097, {}},
    {"MoreThan4MiPixels", 4096, 1025, {}},
};

class ForeignJpegTest : public ::testing::TestWithParam<ForeignJpeg>
{};

TEST_P(ForeignJpegTest, IsRefused)
{
    const ForeignJpeg &input = GetParam();
    const QByteArray bytes =
        Encode(Filled(input.width, input.height, qRgb(200, 30, 30)), input.options);
    ASSERT_FALSE(bytes.isEmpty()) << "libjpeg could not make the sample";
    const JpegDecodeResult result = Decode(bytes);
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.image.isNull());
}

INSTANTIATE_TEST_SUITE_P(MadeWithLibjpeg, ForeignJpegTest, ::testing::ValuesIn(kForeignJpegs),
                         [](const auto &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// What decodes

struct GoodSize {
    const char *name;
    int width;
    int height;
};

void PrintTo(const GoodSize &size, std::ostream *os)
{
    *os << size.name;
}

const GoodSize kGoodSizes[] = {
    {"OnePixel", 1, 1},
    {"Side4096Wide", 4096, 8},
    {"Side4096Tall", 8, 4096},
    {"Exactly4MiPixels", 4096, 1024},
};

class GoodSizeTest : public ::testing::TestWithParam<GoodSize>
{};

TEST_P(GoodSizeTest, DecodesToTheHeaderSize)
{
    const GoodSize &size = GetParam();
    const JpegDecodeResult result =
        Decode(Encode(Filled(size.width, size.height, qRgb(200, 30, 30))));
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(result.image.width(), size.width);
    EXPECT_EQ(result.image.height(), size.height);
    EXPECT_EQ(result.image.format(), QImage::Format_RGB32);
}

INSTANTIATE_TEST_SUITE_P(AtTheLimits, GoodSizeTest, ::testing::ValuesIn(kGoodSizes),
                         [](const auto &info) { return std::string(info.param.name); });

// |a - b| <= tolerance in each channel; JPEG at quality 95 changes flat colours by a few steps.
::testing::AssertionResult Near(QRgb actual, QRgb expected, int tolerance = 8)
{
    if (std::abs(qRed(actual) - qRed(expected)) <= tolerance &&
        std::abs(qGreen(actual) - qGreen(expected)) <= tolerance &&
        std::abs(qBlue(actual) - qBlue(expected)) <= tolerance && qAlpha(actual) == 255)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "rgb(" << qRed(actual) << ", " << qGreen(actual) << ", " << qBlue(actual)
           << ") alpha " << qAlpha(actual) << ", expected rgb(" << qRed(expected) << ", "
           << qGreen(expected) << ", " << qBlue(expected) << ")";
}

// Four flat quadrants catch swapped channels and rows placed at the wrong height.
TEST(JpegDecoderColours, StayInTheirPlace)
{
    const QRgb red = qRgb(220, 20, 20), green = qRgb(20, 200, 40), blue = qRgb(30, 40, 210),
               white = qRgb(255, 255, 255);
    QImage image = Filled(48, 32, white);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 48; ++x)
            image.setPixel(x, y, y < 16 ? (x < 24 ? red : green) : (x < 24 ? blue : white));

    const JpegDecodeResult result = Decode(Encode(image));
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_TRUE(Near(result.image.pixel(12, 8), red));
    EXPECT_TRUE(Near(result.image.pixel(36, 8), green));
    EXPECT_TRUE(Near(result.image.pixel(12, 24), blue));
    EXPECT_TRUE(Near(result.image.pixel(36, 24), white));
}

TEST(JpegDecoderColours, GreyscaleBecomesEqualChannels)
{
    const JpegDecodeResult result =
        Decode(Encode(Filled(16, 16, qRgb(100, 100, 100)), {.space = JCS_GRAYSCALE}));
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    const QRgb pixel = result.image.pixel(5, 5);
    EXPECT_EQ(qRed(pixel), qGreen(pixel));
    EXPECT_EQ(qGreen(pixel), qBlue(pixel));
    EXPECT_TRUE(Near(pixel, qRgb(100, 100, 100), 2));
}

// The carried picture: its size, the white background in the corners, the red of the coils and
// the dark lettering.
TEST(InformationPicture, DecodesWithWhiteCornersRedCoilsAndText)
{
    ASSERT_FALSE(InformationJpeg().isEmpty()) << "assets/information.jpg not found";
    const JpegDecodeResult result = Decode(InformationJpeg());
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    const QImage &image = result.image;
    ASSERT_EQ(image.width(), 581);
    ASSERT_EQ(image.height(), 585);
    for (const QPoint corner : {QPoint(0, 0), QPoint(580, 0), QPoint(0, 584), QPoint(580, 584)})
        EXPECT_TRUE(Near(image.pixel(corner), qRgb(255, 255, 255), 3))
            << corner.x() << ", " << corner.y();

    int red = 0, dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) > 180 && qGreen(p) < 70 && qBlue(p) < 70)
                ++red;
            if (qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60)
                ++dark;
        }
    }
    EXPECT_GT(red, 1000);
    EXPECT_GT(dark, 5000);
}

// libjpeg's default message handler prints warnings such as "Premature end of JPEG file" to
// stderr; the decoder keeps them to itself.
TEST(JpegDecoderMessages, NothingGoesToStderr)
{
    ASSERT_FALSE(InformationJpeg().isEmpty()) << "assets/information.jpg not found";
    QByteArray stray = InformationJpeg();
    stray.insert(SegmentOffset(stray, kSos), QByteArray("\x00\x01\x02", 3));

    ::testing::internal::CaptureStderr();
    const JpegDecodeResult truncated = Decode(InformationJpeg().left(InformationJpeg().size() / 2));
    const JpegDecodeResult strayBytes = Decode(stray);
    const JpegDecodeResult good = Decode(InformationJpeg());
    const std::string printed = ::testing::internal::GetCapturedStderr();

    EXPECT_FALSE(truncated.ok());
    EXPECT_FALSE(strayBytes.ok());
    EXPECT_TRUE(good.ok());
    EXPECT_EQ(printed, "");
}

} // namespace
} // namespace koax
