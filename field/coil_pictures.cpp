// SPDX-License-Identifier: MIT
#include "field/coil_pictures.h"

#include "field/coil_pair.h"
#include "field/pixel_scale.h"
#include "field/rounding.h"

namespace koax {

// The left edge of a picture centred on column 300, in edge numbering.
static constexpr int CentredEdge = CoilPictureEdgeOffset + AreaSize / 2 - CoilPictureWidth / 2;
static_assert(CentredEdge == 304);

CoilPictureEdges CoilPictureLeftEdges(int distancePosition)
{
    // Each step is its own extended operation; volatile keeps the compiler from
    // merging or reordering them, which would move the eleven exceptional edges.
    volatile long double half = HalfDistance(distancePosition);
    volatile long double s = half * PixelsPerMetre;
    volatile long double leftArgument = CentredEdge - s;
    volatile long double rightArgument = s + CentredEdge;
    return {Round(leftArgument), Round(rightArgument)};
}

} // namespace koax
