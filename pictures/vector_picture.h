// SPDX-License-Identifier: MIT
#pragma once

// The drawing area as a vector picture, for SVG and PDF files and for the
// printer: the background, the coil pictures, every line as the polyline its
// pixels were rounded from (the field lines from the tracer's own positions,
// in the colour of each step, with their mirror images; the strength view's
// axes and curves), the homogeneity lines if shown, and a caption line with
// the settings below the picture. One painting for every device, in the
// area's own coordinates: 600 x 600 units for the picture, VectorCaptionHeight
// below it for the caption; the caller scales the painter to its page.

#include "pictures/drawing_area.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QPainter;

namespace koax {

inline constexpr int VectorCaptionHeight = 32;

// The picture with its caption, in area units.
inline constexpr QSize VectorPictureSize(AreaSize, AreaSize + VectorCaptionHeight);

struct VectorPictureExtras {
    // The homogeneity lines for this distance-slider position, if shown,
    // about the axis row of the view.
    std::optional<int> homogeneityDistance;
    int axisRow = 300;
    // The right coil's sense for those lines: with opposite currents they are
    // the lines of the gradient's deviation (field/homogeneity.h).
    CurrentSense homogeneityRightCoil = CurrentSense::Forward;
    // Their width: the field lines' and curves' (wider with "dicke Linien").
    int homogeneityLineWidth = 1;
    // Where they are cut: the boxes of the labels' letters under them.
    std::vector<QRect> homogeneityKeepClear;
    // The colour map's pixels over the background and under the coil
    // pictures and the lines, if shown (null: none), and whether it is shown
    // alone, without the lines.
    QImage colourMap;
    bool colourMapAlone = false;
    // The settings, one line in the caption strip (empty: a blank strip).
    QString caption;
    QFont captionFont;
    // Painted over the views in area coordinates, under the homogeneity
    // lines, as on the screen (the strength view's labels); unset, nothing.
    std::function<void(QPainter &)> overViews;
};

void PaintVectorPicture(QPainter &painter, const DrawingArea &area,
                        const VectorPictureExtras &extras);

} // namespace koax
