// SPDX-License-Identifier: MIT
#pragma once

// The frames of a distance sweep: for each frame a whole position of the
// distance slider, from one distance to another, and the picture the program
// draws there for the settings as they are (the view, its options, the field
// lines to the end), with the caption of those settings in a strip below it.
// Each frame is drawn by a settings model of its own from a snapshot of the
// settings, so that it is the picture "Bild speichern …" writes for that
// distance whatever was drawn before, and frames may be drawn off the window's
// thread.

#include "model/settings.h"

#include <QImage>
#include <QSize>

#include <string>

namespace koax {

class SettingsModel;

// The strip below the 600 x 600 picture: two lines of the caption's text.
// The frame's height stays even, as H.264 in 4:2:0 needs it.
inline constexpr int VideoCaptionHeight = 40;
inline constexpr QSize VideoFrameSize(AreaSize, AreaSize + VideoCaptionHeight);
static_assert(VideoFrameSize.width() % 2 == 0 && VideoFrameSize.height() % 2 == 0);

// What a sweep runs through: distance-slider positions (hundredths of a
// radius), how many frames and how many of them a second.
struct VideoSweep {
    int from = DistanceSlider.minimum;
    int to = DistanceSlider.maximum;
    // 201 frames at 25 a second: every second position from 0 to 4 R in 8 s.
    int frames = 201;
    int frameRate = 25;

    bool operator==(const VideoSweep &) const = default;
};

inline constexpr int MinVideoFrames = 2;
inline constexpr int MaxVideoFrames = 2000;
inline constexpr int MinVideoFrameRate = 1;
inline constexpr int MaxVideoFrameRate = 60;

// The distance of frame k (0 ... frames - 1): the nearest whole position on
// the even spacing from "from" to "to", a tie to the even position.
int SweepDistance(const VideoSweep &sweep, int frame);

// What a frame is drawn from: the settings, and what the window's model knows
// of its screen and locale beside them.
struct VideoSnapshot {
    Settings settings;
    std::string decimalSeparator = ",";
    int thickLineWidth = 2;
};
VideoSnapshot SnapshotOf(const SettingsModel &model);

// The frame for a distance: the picture alone (as the PNG file has it) above
// the strip with the caption (in which the distance stands).
QImage VideoFrame(const VideoSnapshot &snapshot, int distance);

} // namespace koax
