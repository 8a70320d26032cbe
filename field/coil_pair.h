// SPDX-License-Identifier: MIT
#pragma once

// Two identical coaxial loops: where they sit, the sense of each one's
// current, and the field of the pair.
//
// Plane coordinates: x in metres along the common axis, 0 midway between the
// coil centres; y in metres across the axis (the loop coordinate v; u is 0 in
// every caller). The left loop is centred at x = -h, the right one at x = +h.
//
// The pictures draw loops of radius 0.05 m in extended precision; the readout,
// the field meter and the probe curve compute the coils of the radius set by
// the user in doubles. Both are one type over the real type, so that each
// keeps its own arithmetic (and so its digits) while sharing the one sum.

#include "field/loop_field.h"

namespace koax {

// Radius of both drawn coils, in metres.
inline constexpr long double DrawnLoopRadius = 0.05L;

// Half the centre distance in metres: (P_d / 100) * 0.025, in extended precision.
long double HalfDistance(int distancePosition);

// The sense of a coil's current. Forward is the sense the loop sums are
// written for: the field at the loop's centre points towards -x. Reverse
// turns the coil's field round.
enum class CurrentSense { Forward, Reverse };

// What the program shows of the field's direction (the field meter, the
// direction arrows on the field lines, the current marks on the coil
// pictures) is the negative of the loop sums: the pictures present the
// current of a Forward coil as the one whose field at the coil's centre
// points along +x, so that with both coils Forward the field between them
// points along +x. Seen from +x towards -x, that current runs anticlockwise;
// in the drawing plane it comes out of the drawing at the coil's
// cross-section above the axis (a dot) and goes into it at the one below (a
// cross), and by the right-hand rule the field runs anticlockwise round the
// upper cross-section as seen on the screen. A Reverse coil has it all the
// other way round. With opposite currents the left coil keeps its sense and
// the right one is reversed: the field on the axis points towards the centre
// from both sides, and away from the axis on the mid-plane.
inline constexpr int PresentedFieldSign = -1;

// Whether the presented current of a coil of this sense comes out of the
// drawing plane at its cross-section above the axis (it then goes into the
// plane at the one below).
constexpr bool CurrentOutOfDrawingAboveAxis(CurrentSense sense)
{
    return sense == CurrentSense::Forward;
}

template <class Real> struct BasicCoilPair {
    Real radius = 0;       // of both loops, in metres
    Real halfDistance = 0; // h: half the centre distance, in metres
    CurrentSense left = CurrentSense::Forward;
    CurrentSense right = CurrentSense::Forward;
};

// The drawn coils of the pictures, in extended precision.
using CoilPair = BasicCoilPair<long double>;

// The drawn coils at distance position P_d, both currents forward.
CoilPair DrawnCoilPair(int distancePosition);

// The drawn coils at P_d with the right coil's current in the given sense
// (the left one forward): Reverse is the pair with opposite currents.
CoilPair DrawnCoilPair(int distancePosition, CurrentSense rightCoil);

// The field of each loop at one point, its current's sense applied.
struct CoilFields {
    LoopFieldResult left;
    LoopFieldResult right;
};

// The pair field as its three components, each the sum of the two loops'
// sums (unit 1/m^2 times the scale).
template <class Real> struct PairComponents {
    Real axial = 0;
    Real across = 0;
    Real out = 0;
};

namespace detail {
inline LoopFieldResult WithSense(LoopFieldResult sums, CurrentSense sense)
{
    if (sense == CurrentSense::Reverse)
        return {-sums.AxialSum, -sums.VSum, -sums.USum};
    return sums;
}
} // namespace detail

// The fields of both loops at the plane point (x, y): the left loop called with
// w = x + h, the right one with w = x - h, the positions formed in Real.
template <class Real>
CoilFields CoilFieldsAt(const BasicCoilPair<Real> &pair, Real x, Real y, Real u = 0,
                        LoopFieldKernel kernel = LoopField)
{
    const Real leftW = x + pair.halfDistance;
    const Real rightW = x - pair.halfDistance;
    return {detail::WithSense(kernel(leftW, y, u, pair.radius), pair.left),
            detail::WithSense(kernel(rightW, y, u, pair.radius), pair.right)};
}

// The pair field: each loop's sum taken in Real and multiplied by scale, then
// the two added. (The tracer scales before it adds; a scale of 1 changes no
// bit.)
template <class Real> PairComponents<Real> PairSum(const CoilFields &fields, Real scale = 1)
{
    const LoopFieldResult &a = fields.left;
    const LoopFieldResult &b = fields.right;
    return {scale * static_cast<Real>(a.AxialSum) + scale * static_cast<Real>(b.AxialSum),
            scale * static_cast<Real>(a.VSum) + scale * static_cast<Real>(b.VSum),
            scale * static_cast<Real>(a.USum) + scale * static_cast<Real>(b.USum)};
}

} // namespace koax
