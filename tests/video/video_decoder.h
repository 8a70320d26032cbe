// SPDX-License-Identifier: MIT
#pragma once

// The tests' own reading of a written video, with the libraries that wrote
// it: every frame of an MP4 file decoded by libavcodec and turned back into
// RGB with the BT.709 matrix of the limited range the file is tagged with,
// every frame of an animated WebP file by libwebp's WebPAnimDecoder.

#include <QImage>
#include <QString>

#include <vector>

namespace koax::test {

struct Mp4Facts {
    QString codec;   // "h264"
    QString profile; // "High"
    QString pixelFormat;
    int width = 0;
    int height = 0;
    double frameRate = 0;
    int colourSpace = 0; // AVColorSpace
    int colourRange = 0; // AVColorRange
    std::vector<QImage> frames;
};

// Empty frames and codec where the file cannot be read.
Mp4Facts DecodeMp4(const QString &path);

struct WebpFacts {
    int width = 0;
    int height = 0;
    int loopCount = -1;
    std::vector<int> timestamps; // each frame's end, in ms
    std::vector<QImage> frames;
};

WebpFacts DecodeWebp(const QString &path);

// Mean absolute difference per channel (0 ... 255) and PSNR in dB over the
// red, green and blue of two images of one size.
struct ImageDifference {
    double meanAbsolute = 0;
    double psnr = 0;
    int largest = 0;
};
ImageDifference Compare(const QImage &a, const QImage &b);

} // namespace koax::test
