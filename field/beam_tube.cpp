// SPDX-License-Identifier: MIT
#include "field/beam_tube.h"

#include "field/physical_constants.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace koax {
namespace {

constexpr double FullTurn = 2 * std::numbers::pi;
constexpr int MaxShortenings = 8;

// Where the chord from a (inside the bulb) to b leaves it: a + lambda (b - a)
// with |a + lambda (b - a)| = BulbRadius, the root in (0, 1].
TubePoint GlassCrossing(TubePoint a, TubePoint b)
{
    const double dr = b.right - a.right;
    const double du = b.up - a.up;
    const double dd = dr * dr + du * du;
    const double ad = a.right * dr + a.up * du;
    const double aa = a.right * a.right + a.up * a.up;
    const double lambda = (-ad + std::sqrt(ad * ad - dd * (aa - BulbRadius * BulbRadius))) / dd;
    return {a.right + lambda * dr, a.up + lambda * du};
}

} // namespace

double ElectronSpeed(double voltage)
{
    return std::sqrt(2 * voltage * ElectronChargeToMass);
}

double HomogeneousRadius(double voltage, double tesla)
{
    return std::sqrt(2 * voltage / ElectronChargeToMass) / std::fabs(tesla);
}

std::optional<double> ChargeToMassFromDiameter(double voltage, double tesla, double diameter)
{
    const bool usable = std::isfinite(voltage) && voltage > 0 && std::isfinite(tesla) &&
                        tesla != 0 && std::isfinite(diameter) && diameter > 0;
    if (!usable)
        return std::nullopt;
    // A diameter or field so small that B^2 D^2 vanishes in doubles gives no
    // value either, rather than a division by zero.
    const double product = tesla * tesla * diameter * diameter;
    if (!(product > 0))
        return std::nullopt;
    const double quotient = 8 * voltage / product;
    if (!std::isfinite(quotient))
        return std::nullopt;
    return quotient;
}

double ChargeToMassDeviationPercent(double chargeToMass)
{
    return (chargeToMass / ElectronChargeToMass - 1) * 100;
}

bool GunInWinding(int distancePosition, int radiusCm)
{
    // 1000 h = 1000 (P_d / 100) (R / 2) = 5 P_d R, and R cancels; across the
    // axis in millimetres, R = 10 R_cm.
    const bool alongAxis = 5 * distancePosition <= WindingHalfWidthPerMille;
    const int radiusMm = 10 * radiusCm;
    const bool acrossAxis =
        1000 * std::abs(GunBelowCentreMm - radiusMm) <= WindingHalfHeightPerMille * radiusMm;
    return alongAxis && acrossAxis;
}

MidPlaneField MidPlaneFieldOf(const BasicCoilPair<double> &coils)
{
    return coils.left == coils.right ? MidPlaneField::Axial : MidPlaneField::Radial;
}

double MidPlaneAxialTesla(const BasicCoilPair<double> &coils, double teslaPerSum, double rho,
                          LoopFieldKernel kernel)
{
    // The sums are written for the sense in which the field at a loop's centre
    // points towards -x; the field meter's sense turns them round.
    const PairComponents<double> sums = PairSum<double>(CoilFieldsAt(coils, 0.0, rho, 0.0, kernel));
    return -teslaPerSum * sums.axial;
}

BeamPath TraceBeam(double voltage, const TubeField &field, const BeamSteps &steps)
{
    BeamPath path;
    const double speed = ElectronSpeed(voltage);
    // dv/dt = -(e / m_e) v x B with B = B_x towards the viewer: in the view's
    // frame d(v_right)/dt = -omega v_up, d(v_up)/dt = omega v_right, a
    // counter-clockwise turn at omega = (e / m_e) B_x.
    const auto angularSpeed = [&field](TubePoint p) {
        return ElectronChargeToMass * field(std::hypot(p.right, p.up));
    };

    TubePoint position{0, GunUp};
    double vRight = speed;
    double vUp = 0;
    path.points.push_back(position);
    double omega = angularSpeed(position);
    double turned = 0; // the velocity's turn so far, counter-clockwise, rad
    path.end = BeamEnd::StepLimit;
    for (int step = 0; step < steps.maxCount; ++step) {
        if (!std::isfinite(omega)) {
            path.end = BeamEnd::OnWire;
            break;
        }
        double dt = steps.maxLength / speed;
        if (std::fabs(omega) * dt > steps.maxTurn)
            dt = steps.maxTurn / std::fabs(omega);
        // Near a wire (coils that pass through the bulb) the field can grow
        // by orders of magnitude within a step: a step that would turn the
        // beam by more than twice the limit is taken again, shorter, with the
        // field found at its middle.
        TubePoint half;
        for (int attempt = 0;; ++attempt) {
            half = {position.right + vRight * dt / 2, position.up + vUp * dt / 2};
            omega = angularSpeed(half);
            if (!std::isfinite(omega) || std::fabs(omega) * dt <= 2 * steps.maxTurn ||
                attempt == MaxShortenings)
                break;
            dt = steps.maxTurn / std::fabs(omega);
        }
        if (!std::isfinite(omega)) {
            path.end = BeamEnd::OnWire;
            break;
        }
        double t = omega * dt / 2; // tan(theta / 2)
        double theta = 2 * std::atan(t);
        const bool closes = std::fabs(turned + theta) >= FullTurn;
        if (closes) {
            // The rest of the full turn, with the step's rate of turning.
            theta = std::copysign(FullTurn, turned + theta) - turned;
            t = std::tan(theta / 2);
            dt = 2 * t / omega;
            half = {position.right + vRight * dt / 2, position.up + vUp * dt / 2};
        }
        const double cosine = (1 - t * t) / (1 + t * t);
        const double sine = 2 * t / (1 + t * t);
        const double turnedRight = cosine * vRight - sine * vUp;
        vUp = sine * vRight + cosine * vUp;
        vRight = turnedRight;
        const TubePoint next{half.right + vRight * dt / 2, half.up + vUp * dt / 2};
        if (std::hypot(next.right, next.up) >= BulbRadius) {
            path.points.push_back(GlassCrossing(position, next));
            path.end = BeamEnd::Glass;
            break;
        }
        position = next;
        path.points.push_back(position);
        turned += theta;
        if (closes) {
            path.end = BeamEnd::Closed;
            break;
        }
    }
    for (const TubePoint &p : path.points)
        path.highestUp = std::max(path.highestUp, p.up);
    path.tracedDiameter = path.highestUp - GunUp;
    return path;
}

BeamTube ComputeBeamTube(const BeamTubeSettings &settings, LoopFieldKernel kernel,
                         const BeamSteps &steps)
{
    BasicCoilPair<double> coils = ReadoutCoilPair(settings.sliders);
    coils.left = settings.left;
    coils.right = settings.right;
    const double teslaPerSum = TeslaPerSum(settings.sliders);

    BeamTube tube;
    tube.field = MidPlaneFieldOf(coils);
    tube.voltage = settings.voltage;
    const double centre = MidPlaneAxialTesla(coils, teslaPerSum, 0.0, kernel);
    tube.centreTesla = std::fabs(centre);
    tube.coilRadius = coils.radius;
    tube.coilsThroughBulb = coils.radius * coils.radius + coils.halfDistance * coils.halfDistance <
                            BulbRadius * BulbRadius;
    if (tube.field == MidPlaneField::Radial)
        return tube;

    tube.homogeneousRadius = HomogeneousRadius(tube.voltage, centre);
    tube.homogeneousDiameter = 2 * *tube.homogeneousRadius;
    if (GunInWinding(settings.sliders.distance, settings.sliders.radius)) {
        tube.path.end = BeamEnd::GunInWinding;
        return tube;
    }
    tube.path = TraceBeam(
        tube.voltage,
        [&](double rho) { return MidPlaneAxialTesla(coils, teslaPerSum, rho, kernel); }, steps);
    tube.tracedDiameter = tube.path.tracedDiameter;
    return tube;
}

} // namespace koax
