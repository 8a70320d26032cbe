// SPDX-License-Identifier: MIT
#include "video/mp4_encoder.h"

#include "video/mp4_module.h"
#include "video/video_writer.h"

#include <QFile>

#include <dlfcn.h>

namespace koax {

Mp4ModuleLoad LoadMp4Module(const QString &path)
{
    // Called from the program's own code, dlopen() searches the program's run
    // path for a bare file name (a library of the program's would search its
    // own): koax_video is a static library for that reason. The module stays
    // loaded until the program ends.
    void *module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        return {nullptr, VideoTexts::tr("Das Modul für MP4 ließ sich nicht laden: %1")
                             .arg(QString::fromLocal8Bit(dlerror()))};
    auto *factory = reinterpret_cast<Mp4Factory *>(dlsym(module, Mp4ModuleFactory));
    if (!factory) {
        const QString why = QString::fromLocal8Bit(dlerror());
        dlclose(module);
        return {nullptr,
                VideoTexts::tr("Das Modul für MP4 passt nicht zu diesem Programm: %1").arg(why)};
    }
    return {factory, {}};
}

namespace {

// Loaded by the first encoder; a static's initialisation runs once, whatever
// the threads.
const Mp4ModuleLoad &Module()
{
    static const Mp4ModuleLoad load = LoadMp4Module(QString::fromLatin1(Mp4ModuleFile));
    return load;
}

} // namespace

Mp4Encoder::Mp4Encoder(QSize size, int frameRate)
{
    const Mp4ModuleLoad &module = Module();
    if (module.factory)
        m_encoding.reset(module.factory(size.width(), size.height(), frameRate));
    else
        m_error = module.error;
}

Mp4Encoder::~Mp4Encoder() = default;

bool Mp4Encoder::ok() const
{
    return m_encoding && m_encoding->ok();
}

bool Mp4Encoder::add(const QImage &frame)
{
    return m_encoding && m_encoding->add(frame);
}

std::optional<QByteArray> Mp4Encoder::finish()
{
    if (!m_encoding)
        return std::nullopt;
    return m_encoding->finish();
}

const QString &Mp4Encoder::error() const
{
    return m_encoding ? m_encoding->error() : m_error;
}

} // namespace koax
