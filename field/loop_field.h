// SPDX-License-Identifier: MIT
#pragma once

// The field of one circular current loop, by the fixed 100-sample Biot-Savart sum.
//
// Loop frame: the loop of radius R (metres) lies in the plane w = 0, centred at the
// origin; its points are (u, v, w) = (R cos t, R sin t, 0). The field point is
// (u, v, w) in metres, w along the loop axis. With the samples t_k = k * dt,
// k = 0 ... 99, dt = 2 pi / 100, and D_k the cube of the distance from the field
// point to the loop point at t_k:
//
//   AxialSum = sum_k ((u cos t_k + v sin t_k) - R) / D_k * dt
//   VSum     = sum_k (-w sin t_k) / D_k * dt
//   USum     = sum_k (-w cos t_k) / D_k * dt
//
// These are (1/R) times the loop integral of (r x dl) / |r|^3 (unit 1/m^2). Times
// mu0/(4 pi) = 1e-7 T m/A, the current I, the radius R and the number of turns n
// they give the flux density in tesla; at the loop centre AxialSum = -2 pi / R^2.
//
// The sum is very accurate far from the wire (against the sample spacing
// 2 pi R / 100) and coarse close to it. Everything the program shows is built
// from this sum, near the wire too, so no closed-form (elliptic) field is used.
//
// Special cases:
//   - field point on the wire (a sample point itself): division by zero; no
//     caller evaluates such a point;
//   - u = v = 0 (on the axis): VSum and USum cancel to rounding, since the
//     sample sines and cosines sum to zero.

#include <vector>

namespace koax {

// The three sums of one loop evaluation.
struct LoopFieldResult {
    long double AxialSum = 0; // component along the loop axis (w)
    long double VSum = 0;     // component along v
    long double USum = 0;     // component along u
};

// Number of samples around the circumference; exact, counted by an integer.
inline constexpr int LoopSampleCount = 100;

// The angular step 2 pi / 100, as the extended constant the sum has always used.
inline constexpr long double LoopAngleStep = 0.0628318530717958648L;

// A loop-field kernel: the arguments w, v, u and radius, in metres, in this order.
using LoopFieldKernel = LoopFieldResult (*)(long double w, long double v, long double u,
                                            long double radius);

// The kernel every picture and the readout use: the same sum in doubles,
// vectorised, with the samples that share a distance evaluated once. Picks the
// widest instruction set the processor offers when the program starts.
LoopFieldResult LoopField(long double w, long double v, long double u, long double radius);

// The shipped kernel's baseline x86-64 path, which machines without AVX2 and FMA
// run; callable on any machine so that it is tested everywhere.
LoopFieldResult LoopFieldBaseline(long double w, long double v, long double u, long double radius);

// Every path of the shipped kernel this processor can run, so that tests and
// benchmarks reach each of them, not only the one LoopField picks: the grouped
// sum stated in plain scalar C++ ("scalar", which LoopField never picks; the
// others are that statement in vector instructions), the baseline x86-64 path,
// and AVX2 and AVX-512 where the processor has them.
struct LoopFieldPath {
    const char *name;
    LoopFieldKernel kernel;
};
std::vector<LoopFieldPath> LoopFieldPaths();

// The same sum in 80-bit extended precision with the sample sines and cosines
// taken from a table computed once: the reference the faster kernel is held to.
LoopFieldResult LoopFieldExtended(long double w, long double v, long double u, long double radius);

// The sum exactly as first written: the angle advanced by repeated addition and
// its sine and cosine evaluated at every sample of every call. Slow; kept to show
// that the tables change nothing and as the baseline of the benchmarks.
LoopFieldResult LoopFieldLiteral(long double w, long double v, long double u, long double radius);

} // namespace koax
