// SPDX-License-Identifier: MIT
#pragma once

// The drawing area as a vector picture, for SVG and PDF files and for the
// printer: the background, the coil pictures, every line as the polyline its
// pixels were rounded from (the field lines from the tracer's own positions,
// in the colour of each step, with their mirror images; the strength view's
// axes and curves), the picture's scene over them (the labels, the
// homogeneity lines), and a caption line with the settings below the
// picture. One painting for every device, in the area's own coordinates:
// 600 x 600 units for the picture, VectorCaptionHeight below it for the
// caption; the caller scales the painter to its page.

#include "pictures/drawing_area.h"

#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

class QPainter;

namespace koax {

class PictureScene;

inline constexpr int VectorCaptionHeight = 32;

// The picture with its caption, in area units.
inline constexpr QSize VectorPictureSize(AreaSize, AreaSize + VectorCaptionHeight);

struct VectorPictureExtras {
    // The colour map's pixels over the background and under the coil
    // pictures and the lines, if shown (null: none), and whether it is shown
    // alone, without the lines.
    QImage colourMap;
    bool colourMapAlone = false;
    // The settings, one line in the caption strip (empty: a blank strip).
    QString caption;
    QFont captionFont;
    // What is painted over the views, as on the screen (the labels, the
    // homogeneity lines); none, nothing.
    const PictureScene *scene = nullptr;
};

void PaintVectorPicture(QPainter &painter, const DrawingArea &area,
                        const VectorPictureExtras &extras);

} // namespace koax
