// SPDX-License-Identifier: MIT
#pragma once

// The flux-density readout of the field-strength view and the two label texts
// that show slider positions in radii.

#include "field/coil_pair.h"
#include "field/slider_ranges.h"

#include <string>
#include <string_view>

namespace koax {

// The five slider positions, at their start values unless set, and the sense
// of the right coil's current against the left one's (Forward: the same
// sense, as the program has always shown; Reverse: opposite currents).
struct SliderPositions {
    int distance = DistanceSlider.start; // P_d
    int probe = ProbeSlider.start;       // P_s
    int radius = RadiusSlider.start;     // P_R
    int turns = TurnsSlider.start;       // P_n
    int current = CurrentSlider.start;   // P_I

    bool operator==(const SliderPositions &) const = default;
    CurrentSense rightCoil = CurrentSense::Forward;
};

// The coils the readout computes, in doubles: radius Rm = P_R / 100 m and half
// distance h = (P_d / 100) Rm / 2, the left current forward and the right one
// in the sense of the sliders' rightCoil.
BasicCoilPair<double> ReadoutCoilPair(const SliderPositions &sliders);

// The probe line's distance from the axis in metres for the readout's radius:
// rho = |(P_s - 102) Rm / 102| (102 pixels of probe offset per radius).
double ProbeOffsetMetres(const SliderPositions &sliders);

// From the loop sums of the readout's coils to tesla: mu0 / (4 pi) n I Rm =
// 1e-7 n I Rm, with n = P_n and I = P_I / 100 A, formed in this order.
double TeslaPerSum(const SliderPositions &sliders);

// The flux density in millitesla of the pair on the mid-plane (x = 0), at the
// probe line's distance from the axis, for the readout's radius, turns and
// current. Computed in doubles:
//   Rm = P_R / 100 m, n = P_n, I = P_I / 100 A,
//   rho = |(P_s - 102) Rm / 102| (102 pixels of probe offset per radius),
//   h = (P_d / 100) Rm / 2,
//   B = |1e-7 n I Rm (A1 + A2)| T with A1, A2 the AxialSums at w = -h and w = +h.
// Only the axial components enter: on the mid-plane the across components cancel.
// With opposite currents it is the other way round: the axial sums cancel
// exactly on the mid-plane and the across sums add, so the field there points
// away from the axis; B is then 1e-7 n I Rm |(A, V)| T, the magnitude of the
// pair's sums (the field meter's formula), 0 on the axis up to rounding.
double FluxDensityMillitesla(const SliderPositions &sliders, LoopFieldKernel kernel = LoopField);

// The four readout texts: radius in cm, turns, current in A, flux density in mT.
struct ReadoutFields {
    std::string radius;
    std::string turns;
    std::string current;
    std::string fluxDensity;
};

// The texts for the readout fields: P_R and P_n as integers, the current in the
// general format and the flux density with three decimals (at most five
// significant digits): 20, 154, 1 and 0,692 at the start values.
ReadoutFields ReadoutTexts(const SliderPositions &sliders, std::string_view separator,
                           LoopFieldKernel kernel = LoopField);

// The distance label: " F " with F = P_d / 100, the centre distance in radii
// that the field lines, the curves and the readout use, two decimals: " 1,00 "
// at the start, " 0,01 " one step right of 0.
std::string DistanceLabelText(int distancePosition, std::string_view separator);

// The probe label: "F R" with F = |P_s - 102| / 102, two decimals: "0,00 R" on the axis.
std::string ProbeLabelText(int probePosition, std::string_view separator);

} // namespace koax
