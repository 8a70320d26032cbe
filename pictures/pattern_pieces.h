// SPDX-License-Identifier: MIT
#pragma once

// A patterned pen's dashes as geometry: the pixels count the pattern in whole
// pixels along each segment's major axis (one step per pixel, the end pixel
// left to the next segment), so a steep segment holds as many steps as its
// rows, not as its length. The parts of the exact polyline that those steps
// set are cut out of it, to be stroked solid at any resolution.

#include <QPoint>
#include <QPolygonF>

#include <cstdint>
#include <functional>
#include <vector>

namespace koax {

// Whether a step sets its pixels: step counts from the polyline's first
// point, inSegment from its segment's first point.
using PatternOn = std::function<bool(std::int64_t step, std::int64_t inSegment)>;

// The pieces of path (exact positions) whose steps are on, for the pixels the
// positions were rounded to (one per position). Step t of a segment holds
// the part of it that lies over its pixel along the major axis, half a pixel
// either side of the pixel's centre; the part beyond the last step belongs to
// the next segment's first.
std::vector<QPolygonF> PatternPieces(const QPolygonF &path, const std::vector<QPoint> &pixels,
                                     const PatternOn &on);

// The same for a line the raster engine draws one pixel wide from exact
// positions (pixel c covers c ... c + 1): a segment's steps are the pixels
// whose centres its major coordinate passes, each step's part reaching to
// its pixel's edges.
std::vector<QPolygonF> CentrePatternPieces(const QPolygonF &path, const PatternOn &on);

} // namespace koax
