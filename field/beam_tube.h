// SPDX-License-Identifier: MIT
#pragma once

// The fine-beam tube between the coils: a glass bulb of 16 cm diameter,
// centred on the axis in the mid-plane, with an electron gun 5 cm below its
// centre that sends the beam off horizontally. Electrons accelerated by the
// voltage U move on the mid-plane in the field of the pair, and the class
// finds e / m_e from the diameter of their circle.
//
// The view looks along the coil axis towards -x (from beyond the right coil
// back to the left one), so that +x points out of the picture at the viewer.
// Its plane coordinates are metres from the bulb's centre (on the axis):
// `right` to the viewer's right, `up` upwards; (right, up, +x) is a
// right-handed frame.
//
// Sense: as the field meter, the coils' currents are taken in the sense for
// which the field between them points along +x, towards the viewer. The force
// on the electron, F = -e v x B, then turns the beam counter-clockwise: the
// gun fires to the right and the beam bends upwards into a circle above it.
// With both currents turned round the field points away from the viewer and
// the beam bends down into the glass below the gun.

#include "field/coil_pair.h"
#include "field/readout.h"
#include "field/slider_ranges.h"

#include <functional>
#include <numbers>
#include <optional>
#include <vector>

namespace koax {

// The accelerating voltage U in volts: 50 ... 300 V in steps of 1 V. At the
// start, with the start values of R, n and I (0.692 mT), the beam's circle is
// 9.7 cm across, between the marks at 9 and 10 cm.
inline constexpr SliderRange VoltageSlider{50, 300, 100};

// The bulb: radius of the glass sphere in metres; in the mid-plane it is the
// circle the beam can reach.
inline constexpr double BulbRadius = 0.08;

// The gun's muzzle, where the beam starts moving to the right: 5 cm below
// the centre, so that a beam of 10 cm diameter is centred in the bulb.
inline constexpr int GunBelowCentreMm = 50;
inline constexpr double GunUp = -GunBelowCentreMm / 1000.0;

// A coil's winding as the side views draw its cross-section (the ends of the
// coil pictures, 9 columns along the axis by 7 rows across it at 100 pixels
// per R), in thousandths of R on either side of the loop the field is summed
// over: 45 along the axis, 35 across it.
inline constexpr int WindingHalfWidthPerMille = 45;
inline constexpr int WindingHalfHeightPerMille = 35;

// Whether the gun's muzzle lies in a coil's winding, for coils of R in cm at
// the distance position P_d (d = P_d / 100 R): the muzzle, on the mid-plane
// 5 cm from the axis, within the winding's cross-section round the loop at
// h = d R / 2, that is 1000 h <= 45 R and 1000 |5 cm - R| <= 35 R. No gun
// can sit there, and the field it would fire into is the 100-sample sum's
// within a millimetre of its samples (3 mm apart at R = 5 cm), the field of
// those samples rather than of a wire: at d = 0 the beam turns on the spot
// for 8000 steps. Of the radii the slider offers only R = 5 cm comes so
// close, at distances up to 0.09 R; from 0.10 R on the beam leaves the gun on
// a closed circle of a few millimetres. In whole numbers, so that the limit
// 0.09 R falls on the same side on every machine.
bool GunInWinding(int distancePosition, int radiusCm);

// The luminous marks above the gun, one for every centimetre of beam
// diameter: the top of a circle of diameter D started at the gun lies D above
// it, at up = GunUp + D.
inline constexpr int FirstMarkCentimetres = 2;
inline constexpr int LastMarkCentimetres = 10;

// A point of the mid-plane as the view shows it, in metres from the bulb's
// centre.
struct TubePoint {
    double right = 0;
    double up = 0;
};

// The electron's speed in m/s after the accelerating voltage U in volts:
// e U = m_e v^2 / 2, so v = sqrt(2 U e / m_e) (5.93e6 m/s at 100 V).
// Non-relativistic: at 300 V the kinetic energy is 5.9e-4 of the rest energy
// m_e c^2 = 511 keV, and this v exceeds the relativistic one by 0.044 %; the
// momentum m_e v, which sets the circle's radius, falls short of the
// relativistic momentum sqrt(2 m_e e U (1 + e U / (2 m_e c^2))) by 0.015 %.
// Both are far below the 0.1 % the beam is traced to and below what a class
// reads off the marks.
double ElectronSpeed(double voltage);

// The circle's radius in metres in a homogeneous field of flux density B in
// tesla: r = m_e v / (e |B|) = sqrt(2 U m_e / e) / |B|; 3.44 cm at 50 V and
// 0.692 mT.
double HomogeneousRadius(double voltage, double tesla);

// e / m_e in C/kg from a measured circle diameter D in metres, at the voltage
// U in volts and the flux density B in tesla: with r = D / 2 and
// r = sqrt(2 U m_e / e) / B, e / m_e = 8 U / (B^2 D^2). None for a diameter
// or field that is not positive and finite.
std::optional<double> ChargeToMassFromDiameter(double voltage, double tesla, double diameter);

// How far a value of e / m_e lies from the accepted one, in % of it.
double ChargeToMassDeviationPercent(double chargeToMass);

// The field on the mid-plane: along the axis where both currents have the same
// sense (the two axial components add, the radial ones cancel); across it,
// radial, where they are opposite (the axial components cancel). A radial
// field lies in the beam's plane, so its force -e v x B is perpendicular to
// the plane and pushes the electrons out of it: no circle.
enum class MidPlaneField { Axial, Radial };
MidPlaneField MidPlaneFieldOf(const BasicCoilPair<double> &coils);

// B_x in tesla at the distance rho in metres from the axis on the mid-plane,
// in the field meter's sense (positive between forward coils): -(1e-7 n I
// Rm) (A1 + A2) with the AxialSums A1, A2 of the two coils at (x = 0, y =
// rho), the same 100-sample sum and scale as the readout and the field meter,
// so that it is the meter's axial reading to the bit. teslaPerSum is
// TeslaPerSum of the sliders. On the mid-plane the field of the pair depends
// on rho alone (up to the sum's 100-fold sampling, which is far below the
// digits shown away from the wires).
double MidPlaneAxialTesla(const BasicCoilPair<double> &coils, double teslaPerSum, double rho,
                          LoopFieldKernel kernel = LoopField);

// The field the beam runs in: the component towards the viewer (B_x), in
// tesla, at the distance rho in metres from the axis.
using TubeField = std::function<double(double rho)>;

// How the beam is traced. Each step moves the electron at most maxLength and
// turns its velocity by about maxTurn at most (by up to twice that where the
// field changes steeply within the step); see TraceBeam.
struct BeamSteps {
    double maxTurn = 2 * std::numbers::pi / 720; // rad: 720 steps to a full circle
    double maxLength = 0.25e-3;                  // m
    // A closed circle takes at most 1700 steps; 8000 end a beam that the
    // field keeps turning back and forth (near a wire) within about a tenth
    // of a frame.
    int maxCount = 8000;
};

// Why the traced beam ends.
enum class BeamEnd {
    Closed,       // its direction has turned once round: it is back at the gun
    Glass,        // it reached the glass, BulbRadius from the centre
    StepLimit,    // maxCount steps without either (a field that turns it back and forth)
    OnWire,       // the field is not finite there: the beam runs into a wire
    GunInWinding, // nothing traced: the gun's muzzle lies in a coil's winding
};

struct BeamPath {
    std::vector<TubePoint> points; // from the gun's muzzle on, one per step
    BeamEnd end = BeamEnd::Closed;
    double highestUp = GunUp;  // the highest point's height, in metres
    double tracedDiameter = 0; // its height above the gun, highestUp - GunUp
};

// Traces an electron of the voltage U in volts from the gun's muzzle, moving to
// the right, in the field given, until it closes, reaches the glass or runs
// into a non-finite field.
//
// Integrator: the time-symmetric drift-rotate-drift step of Boris,
//   p' = p + v dt / 2;  v <- rotation of v by theta;  p <- p' + v dt / 2,
// with omega = (e / m_e) B(|p'|) and tan(theta / 2) = omega dt / 2. The
// velocity is only ever rotated, so the speed stays that of U exactly (to
// rounding), and in a homogeneous field every position lies on the exact
// circle of radius v / omega tangent to the start, for any step (the Boris
// angle and the half drifts compensate each other); the step length enters
// only where the field varies, with an error of second order in it.
// Step: dt = min(maxLength / v, maxTurn / |omega|), omega from the previous
// step's field. The turn limit (0.5 degrees) puts the highest position within
// r (1 - cos(theta / 2)) < 1e-5 r of the circle's top; the length limit
// (0.25 mm, a two-hundredth of the smallest coil radius, the length over which
// the field changes) rules where the field is weak and the circle wide. A
// quarter of this step changes the traced diameter by about 1e-6 of itself,
// far inside the 1 % and 0.1 % the beam is held to, at about 1600 steps (two
// loop sums each) for the widest circle in the bulb. The last step of a
// closed beam is shortened so that its direction has turned through exactly
// one full turn; one that reaches the glass ends at its crossing with it.
// Near a wire, where the field at the step's middle can be many times the
// estimate, a step that would turn by more than 2 maxTurn is taken again
// with dt from that field.
BeamPath TraceBeam(double voltage, const TubeField &field, const BeamSteps &steps = {});

// Everything the view and its readout show for one setting.
struct BeamTubeSettings {
    SliderPositions sliders;           // distance, radius, turns and current; the probe is not used
    int voltage = VoltageSlider.start; // U in V
    CurrentSense left = CurrentSense::Forward;
    CurrentSense right = CurrentSense::Forward;
};

struct BeamTube {
    MidPlaneField field = MidPlaneField::Axial;
    double voltage = 0; // U in V
    // |B| at the centre in tesla: for same-sense currents the readout's value
    // (FluxDensityMillitesla on the axis, P_s = 102) divided by 1000, to the
    // bit; 0 for opposite currents.
    double centreTesla = 0;
    // In metres; none for a radial field.
    std::optional<double> homogeneousRadius;
    std::optional<double> homogeneousDiameter;
    // The height of the beam's highest point above the gun, for a closed beam
    // its diameter; none for a radial field and for a gun in a winding.
    std::optional<double> tracedDiameter;
    BeamPath path; // empty for a radial field and for a gun in a winding
    // The coil rings pass through the glass: their wire lies less than
    // BulbRadius from the bulb's centre, R^2 + h^2 < (8 cm)^2 (radii below
    // 8 cm at small distances). No tube fits there; the beam is traced all
    // the same unless the gun lies in a winding (GunInWinding), and near the
    // wire the 100-sample sum is coarse.
    bool coilsThroughBulb = false;
    double coilRadius = 0; // R in metres
};

// The beam traced in the pair's mid-plane field B_x(rho) (MidPlaneAxialTesla),
// the homogeneous-field circle for the centre field and the readout values.
BeamTube ComputeBeamTube(const BeamTubeSettings &settings, LoopFieldKernel kernel = LoopField,
                         const BeamSteps &steps = {});

} // namespace koax
