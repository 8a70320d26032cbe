// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace koax {

// The outcome of decoding: the picture, or a null image and a message that says why not.
struct JpegDecodeResult {
    QImage image;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// Decodes a baseline JFIF JPEG (SOF0: 8-bit samples, Huffman coded, sequential; one or three
// components) into a QImage of Format_RGB32 with the size the frame header states.
//
// Everything else is refused with a message, and nothing ever ends the process or prints: empty
// or foreign data, a file whose segments before the scan break the JFIF layout (APP0 "JFIF" not
// first, bogus length words, stray markers or bytes), progressive, arithmetic-coded, extended or
// 12-bit frames, sides of 0 or above 4096 pixels, more than 4 Mi pixels (all these before any
// pixel memory is taken), and data that libjpeg can only decode with a warning (a truncated file,
// a damaged entropy segment), whose holes it would otherwise fill with grey.
JpegDecodeResult DecodeJpeg(QByteArrayView data);

} // namespace koax
