// SPDX-License-Identifier: MIT
#pragma once

// The shapes that show the field's and the current's direction ("Richtungspfeile"):
// the arrowheads along the field lines and the marks on the wire cross-sections
// of the coil pictures, a dot for a current out of the drawing plane and a
// cross for one into it. Both as pixels of the drawing area and as the
// geometry that vector pictures draw.

#include <QPoint>
#include <QPointF>
#include <QRgb>

#include <vector>

namespace koax {

// An arrowhead: a filled triangle whose tip lies length / 2 ahead of its centre
// along the direction, and whose base, length / 2 behind it, is 2 halfWidth
// wide; in area pixels.
struct ArrowShape {
    double length = 0;
    double halfWidth = 0;
};

// The arrowhead for a field line of the given width in pixels (1, 2 or 3):
// larger for thicker lines, so that it stays clear of the line it sits on.
ArrowShape ArrowShapeFor(int lineWidth);

// Arrowheads along a line are spaced about this arc length apart (0.04 m).
inline constexpr double ArrowSpacingPixels = 80;

// The pixels of an arrowhead centred on the centre of pixel (0, 0) and pointing
// along the unit vector direction (area pixels: x to the right, y down): the
// pixels whose centres lie inside the triangle or on its edges. The mirror
// images of an arrowhead are these offsets mirrored, so that a picture whose
// lines are mirror images has mirror-image arrowheads pixel for pixel.
std::vector<QPoint> ArrowheadPixels(QPointF direction, ArrowShape shape);

// The one-pixel rim round those pixels (their eight neighbours that are not
// among them): drawn in the background's colour under the arrowhead, it keeps
// the arrowhead visible where thick or dense lines run together into one area
// of the lines' colour, and opens a small gap in the lines round it elsewhere.
std::vector<QPoint> ArrowheadRim(const std::vector<QPoint> &arrowhead);

// The rim's width in a vector picture, outside the triangle's edges.
inline constexpr double ArrowRimWidth = 1;

// The three corners of an arrowhead at centre pointing along direction: the
// tip first, then the base's corners.
struct ArrowCorners {
    QPointF tip, baseLeft, baseRight;
};
ArrowCorners ArrowheadCorners(QPointF centre, QPointF direction, ArrowShape shape);

// The colour of an arrowhead on a line of colour lineColor: the line's grey,
// but never fainter than a contrast limit (grey levels make weak-field lines
// almost the background's colour, and the arrowhead should still be seen).
// Lines in black or white keep their colour.
QRgb ArrowColor(QRgb lineColor, bool blackBackground);

// The current marks: 11 x 11 pixels centred on a wire cross-section, a black
// ring filled white (so that it shows on the coil picture and on either
// background) with a black dot (current out of the drawing) or a black
// cross (into it).
inline constexpr int CurrentMarkRadius = 5; // pixels from the centre to the mark's edge

// The rows of the drawing area on which the marks are centred: the middle rows
// of the coil pictures' wire cross-section patterns (picture rows 3 and 204).
inline constexpr int UpperMarkRow = 201;
inline constexpr int LowerMarkRow = 402;

enum class MarkPixel { None, Ring, Fill, Symbol };
// Whether the mark covers the offset (dx, dy) from its centre: its disc.
constexpr bool CurrentMarkCovers(int dx, int dy)
{
    return dx * dx + dy * dy <= 27;
}
// What the mark puts at offset (dx, dy) from its centre, -5 ... 5 each.
MarkPixel CurrentMarkPixel(int dx, int dy, bool outOfDrawing);

// The same as geometry, in area pixels about the centre of the centre pixel:
// the ring's outer radius and its width, the dot's radius and the cross's
// half-extent along each diagonal.
inline constexpr double MarkOuterRadius = 5.2;
inline constexpr double MarkRingWidth = 1.4;
inline constexpr double MarkDotRadius = 1.6;
inline constexpr double MarkCrossHalf = 2.5;

} // namespace koax
