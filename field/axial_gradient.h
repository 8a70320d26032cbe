// SPDX-License-Identifier: MIT
#pragma once

// The gradient along the axis of the pair's axial field, dB_x/dx, from the
// program's own 100-sample sum: what the pair with opposite currents is built
// for (a field that vanishes at the centre and grows linearly from it).
//
// How: the derivative of the pair's axial sum A(x) = A_left + A_right along x,
// at a fixed distance y from the axis, by symmetric differences of the sum
// itself, extrapolated (Richardson):
//
//   D(delta) = (A(x + delta) - A(x - delta)) / (2 delta)
//            = A' + A''' delta^2 / 6 + A^(5) delta^4 / 120 + ...
//   G        = (4 D(delta / 2) - D(delta)) / 3
//            = A' - A^(5) delta^4 / 480 + ...
//
// with delta = 0.001 radii. Truncation: the sum varies on the scale of the
// distance l to the nearest wire (about a radius round the centre, at least
// 0.1 radii wherever the homogeneity lines are drawn), so the remainder is
// about (delta / l)^4, at most 1e-8 of G. Rounding: the sums carry about 1e-15
// of the single coils' sums, which the difference divides by delta; with
// opposite currents those sums nearly cancel and A' is small where the coils
// almost coincide. Against the closed form on the axis the result is off by
// about 1e-13 of G with the coils a radius or more apart and 4e-11 at P_d = 1
// (the tests hold it to 1e-9): far below every digit shown.
//
// Why this way: the gradient the program shows must be the gradient of the
// field it draws and reads out, the 100-sample sum, not of a closed form (off
// the axis, where the homogeneity lines run, only the sum is the program's
// field). Why not simpler: a one-sided difference is wrong by O(delta), and a
// plain symmetric one over a step the pictures could resolve (a pixel, 0.01
// radii) by about (0.01)^2 = 1e-4 of G, which the comparison with the
// textbook value to five digits would show; smaller steps trade that for
// rounding. Why not the derivative of each term
// of the sum: it would be a second kernel beside the one the program has,
// while these differences use that kernel itself (and any kernel a test
// passes).
//
// On the axis the 100 samples of each loop all lie at the same distance
// sqrt(R^2 + w^2), so there the sum is the closed form -2 pi R / (R^2 + w^2)^(3/2)
// to rounding, and G at the centre of the pair with opposite currents agrees
// with the textbook value, 12 pi R h / (R^2 + h^2)^(5/2) in the sums' units
// (times 1e-7 n I R: 3 mu0 n I R^2 h / (R^2 + h^2)^(5/2)), as above.
// With equal senses A is even in x bit for bit (the loop sums are even in w
// and h enters with both signs), so G at the centre is exactly 0; with
// opposite currents A is odd in x bit for bit, so A(0) is exactly 0.

#include "field/coil_pair.h"

namespace koax {

// The offset of the symmetric differences, in radii.
inline constexpr double GradientStepRadii = 1e-3;

// d A / d x of the pair's axial sum at the plane point (x, y) in metres, in the
// units of the loop sums per metre (1/m^3); times 1e-7 n I R (TeslaPerSum) it is
// dB_x/dx in T/m for the sums' sense (the presented field's is its negative,
// PresentedFieldSign).
template <class Real>
Real AxialSumGradient(const BasicCoilPair<Real> &pair, Real x, Real y,
                      LoopFieldKernel kernel = LoopField)
{
    const Real delta = pair.radius * static_cast<Real>(GradientStepRadii);
    const auto axial = [&](Real at) {
        return PairSum<Real>(CoilFieldsAt(pair, at, y, Real(0), kernel)).axial;
    };
    const Real wide = (axial(x + delta) - axial(x - delta)) / (2 * delta);
    const Real halfDelta = delta / 2;
    const Real narrow = (axial(x + halfDelta) - axial(x - halfDelta)) / delta;
    return (4 * narrow - wide) / 3;
}

} // namespace koax
