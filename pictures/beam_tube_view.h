// SPDX-License-Identifier: MIT
#pragma once

// The fine-beam tube view: the mid-plane seen along the coil axis, with the
// glass bulb, the electron gun below its centre, the luminous marks above the
// gun and the beam traced in the field of the pair (field/beam_tube.h).
//
// Scale: 3 pixels per millimetre, the bulb's centre on the area's centre
// (300, 300). The bulb's 16 cm are 480 pixels, with 60 pixels of margin on
// every side; the gun's muzzle is at (300, 450), the marks for 2 ... 10 cm of
// diameter on rows 390 ... 150.
//
// The coils are drawn only where they pass through the glass: seen along the
// axis they are rings of the radius set (5 to 30 cm) round the bulb, at this
// scale mostly beyond the area, and the area's coil pictures show them from
// the side, as the other two views look at them. The view hides those
// pictures; the others need them shown again
// (DrawingArea::setCoilPicturesShown).

#include "field/beam_tube.h"
#include "pictures/drawing_area.h"

#include <QPointF>
#include <QRect>
#include <QRgb>
#include <QString>

#include <vector>

class QFont;
class QPainter;

namespace koax {

inline constexpr double TubePixelsPerMetre = 3000;

// The beam's colour: a blue-green like the glowing gas of the tube, dark
// enough for white and light enough for black (contrast 4.45 : 1 against
// white and 4.7 : 1 against black).
inline constexpr QRgb BeamColor = 0xff0080b0;

// The coils' windings where they pass through the glass: the red of the coil
// pictures' windings (contrast 5.5 : 1 against white, 3.8 : 1 against black).
inline constexpr QRgb WindingColor = 0xffd30101;

// The unrounded area position of a point of the mid-plane (the point (c, r)
// is the centre of pixel (c, r)).
QPointF TubeAreaPosition(TubePoint point);

struct BeamTubeStyle {
    QRgb beamColor = BeamColor;
    int beamWidth = 1; // 1, 2 or 3 pixels, as the display group sets the lines
};

// Hides the coil pictures, which repaints the area, and draws the bulb, the
// coils' windings where they pass through the glass, the marks, the beam
// (none for a radial field or a gun in a winding) and the gun over its end,
// the apparatus in gray. Every line goes through the area's moveTo and lineTo
// with its exact position, so that the vector record holds the picture. The
// pen is left solid with width 1.
void DrawBeamTube(DrawingArea &area, const BeamTube &tube, const BeamTubeStyle &style = {});

// A number on a mark: the diameter in cm of a beam whose top reaches the
// mark, and the box it is written in, in area pixels.
struct MarkNumber {
    int centimetres = 0;
    QString text;
    QRect box;
};

// The numbers of the long marks, 2, 4, 6, 8 and "10 cm", the 2 cm steps of
// the real tube's marks (the short ones between stand for the odd
// centimetres). Each stands right of its mark at its height; where the beam
// (of the width given) runs through that place, at the first place beside
// the mark it does not cross (left of it, standing on it or hanging from
// it, further out), and where it crosses all of them, right of the mark.
std::vector<MarkNumber> MarkNumbers(const BeamPath &path, int beamWidth, const QFont &font);

// The numbers in black on white and in white on black, each letter with a
// rim of the background, so that they read over the coils' windings.
void PaintMarkNumbers(QPainter &painter, const std::vector<MarkNumber> &numbers,
                      Background background, const QFont &font);

} // namespace koax
