// SPDX-License-Identifier: MIT
#pragma once

// Where the field of the pair is homogeneous: the lines in the drawing plane
// on which the magnitude |B| differs from its value B0 at the centre by a given
// fraction, |B - B0| / B0 = level (1 %, 5 %, 10 %), and how far the region
// inside the 1 % line reaches along the axis and across it.
//
// Ratios of field magnitudes do not depend on the radius, the turns or the
// current, so everything here is computed for the drawn coils (radius 0.05 m,
// the half distance of the distance slider) and given in radii: x along the
// axis, y across it, the origin at the centre between the coils.
//
// For the pair with opposite currents the field vanishes at the centre; what
// that arrangement makes uniform is the gradient along the axis, dB_x/dx
// (field/axial_gradient.h). For such a pair every function here measures the
// deviation of dB_x/dx from its value G0 at the centre instead,
// |dB_x/dx - G0| / |G0|, from the same 100-sample sum; ratios of gradients do
// not depend on the radius, the turns or the current either. Its lines are
// mirror images in all four quadrants as well (B_x is odd in x, so its
// derivative along x is even).

#include "field/coil_pair.h"

#include <span>
#include <vector>

namespace koax {

struct PlanePoint {
    double x = 0; // along the axis, in radii
    double y = 0; // across the axis, in radii
};

// A contour line as a polyline; a closed one ends at the point it starts from.
using Contour = std::vector<PlanePoint>;

// The quantity whose uniformity is measured: |B| for equal senses (the
// Helmholtz pair), dB_x/dx for opposite currents (the gradient pair).
enum class HomogeneityQuantity { FieldMagnitude, AxialGradient };
HomogeneityQuantity HomogeneityQuantityOf(const CoilPair &coils);

struct HomogeneityLevel {
    double level = 0; // the fraction |B - B0| / B0 on the lines
    std::vector<Contour> contours;
};

// The contour lines for each level, over the square of the drawing area (three
// radii either side of the centre in x and y), from the field on a grid of
// 0.02 radii (two pixels of the pictures) by marching squares with linear
// interpolation along the cell edges. The field is the same in all four
// quadrants, so only one quadrant is evaluated and mirrored. Within 0.1 radii
// of a wire, where the 100-sample sum is no longer the field, the grid points
// and the cells round them are left out.
std::vector<HomogeneityLevel> HomogeneityContours(const CoilPair &coils,
                                                  std::span<const double> levels,
                                                  LoopFieldKernel kernel = LoopField);

// The relative deviation |B - B0| / B0 at a point, in radii.
double HomogeneityDeviation(const CoilPair &coils, PlanePoint point,
                            LoopFieldKernel kernel = LoopField);

// How far the region where the deviation stays below `level` reaches from the
// centre: along the axis (y = 0) and across it on the mid-plane (x = 0), in
// radii, to 1e-6 radii; the first crossing going outwards. A region that
// reaches the edge of the area (3 radii) gives 3. When the centre value is 0
// (opposite currents with the coils together, P_d = 0: no field at all) there
// is no region: both extents are 0 and defined is false; there are no
// contours then either.
struct HomogeneityExtent {
    double alongAxis = 0;
    double acrossAxis = 0;
    bool defined = true;
};
HomogeneityExtent HomogeneityExtentOf(const CoilPair &coils, double level,
                                      LoopFieldKernel kernel = LoopField);

} // namespace koax
