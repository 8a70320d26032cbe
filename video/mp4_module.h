// SPDX-License-Identifier: MIT
#pragma once

// The MP4 encoder's FFmpeg side, a module of its own (koaxring-mp4.so) that
// the program loads the first time it writes an MP4. FFmpeg's libraries and
// the hundred libraries they bring (every codec FFmpeg knows) would otherwise
// be loaded and linked at every start of the program: three quarters of the
// time a start takes, for a feature most runs never use.
//
// The module and the program are built and installed together; the factory's
// name carries the version of this interface, so that a module of another
// interface is refused rather than called.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace koax {

// One MP4 file in the making; Mp4Encoder (mp4_encoder.h) says what each
// function does.
class Mp4Encoding
{
public:
    virtual ~Mp4Encoding() = default;
    virtual bool ok() const = 0;
    virtual bool add(const QImage &frame) = 0;
    virtual std::optional<QByteArray> finish() = 0;
    virtual const QString &error() const = 0;
};

// The module's file, found on the program's run path: the installed
// program's private library folder (lib/<multiarch>/koaxring beside bin/), the
// build tree's video folder.
inline constexpr char Mp4ModuleFile[] = "koaxring-mp4.so";
inline constexpr char Mp4ModuleFactory[] = "koaxring_mp4_encoding_1";
using Mp4Factory = Mp4Encoding *(int width, int height, int frameRate);

// The program's side: the module's factory, or why there is none.
struct Mp4ModuleLoad {
    Mp4Factory *factory = nullptr;
    QString error;
};
// Loads the module from path (a bare file name is looked for on the program's
// run path). The encoders load the program's own module, once.
Mp4ModuleLoad LoadMp4Module(const QString &path);

} // namespace koax
