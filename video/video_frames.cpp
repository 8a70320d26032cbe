// SPDX-License-Identifier: MIT
#include "video/video_frames.h"

#include "model/export_files.h"
#include "model/settings_model.h"
#include "model/settings_table.h"
#include "pictures/picture_font.h"

#include <QPainter>

#include <cmath>

namespace koax {

int SweepDistance(const VideoSweep &sweep, int frame)
{
    if (sweep.frames < 2)
        return sweep.from;
    // Positions and frame counts are small integers: the quotient is exact
    // where it is a half, so nearbyint's tie to even is the exact one.
    const double step = static_cast<double>(sweep.to - sweep.from) * frame / (sweep.frames - 1);
    return sweep.from + static_cast<int>(std::nearbyint(step));
}

VideoSnapshot SnapshotOf(const SettingsModel &model)
{
    return {model.settings(), model.decimalSeparator(), model.thickLineWidth()};
}

QImage VideoFrame(const VideoSnapshot &snapshot, int distance)
{
    SettingsModel model;
    model.setDecimalSeparator(snapshot.decimalSeparator);
    model.setThickLineWidth(snapshot.thickLineWidth);
    Settings settings = snapshot.settings;
    settings.sliders.distance = distance;
    model.setSettings(settings);
    if (settings.fieldLineView())
        model.drawFieldLinesToEnd();

    QImage frame(VideoFrameSize, QImage::Format_RGB32);
    frame.fill(Qt::white);
    QPainter painter(&frame);
    PaintPictureAlone(painter, model);
    // The strip is paper, as the vector picture's caption is, whatever the
    // picture's background.
    painter.setPen(Qt::black);
    painter.setFont(UiFont(14, false));
    painter.drawText(QRect(6, AreaSize, AreaSize - 12, VideoCaptionHeight),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, PictureCaption(model));
    return frame;
}

} // namespace koax
