// SPDX-License-Identifier: MIT
#pragma once

// An oracle for the tests, independent of the program's 100-sample sum: the
// exact Biot-Savart field of a circular loop in the closed form with the
// complete elliptic integrals K and E (std::comp_ellint_1 and
// std::comp_ellint_2 take the modulus k), and of the coil pair as the program
// presents it (the left coil's current such that its field at its centre
// points along +x, the right coil's in the sense given).

#include <cmath>
#include <numbers>

namespace koax::oracle {

inline constexpr double Mu0 = 4e-7 * std::numbers::pi; // T m / A

struct AxialRadial {
    double axial = 0;  // along the loop's axis, towards +z
    double radial = 0; // away from the axis
};

// The flux density in tesla of a loop of radius a (metres) carrying the
// current I (amperes; positive: the field at the centre points along +z), at
// the axial offset z from the loop's plane and the distance rho >= 0 from its
// axis.
inline AxialRadial LoopField(double a, double current, double z, double rho)
{
    const double plus = (a + rho) * (a + rho) + z * z;
    const double minus = (a - rho) * (a - rho) + z * z;
    const double k = std::sqrt(4 * a * rho / plus);
    const double K = std::comp_ellint_1(k);
    const double E = std::comp_ellint_2(k);
    const double c = Mu0 * current / (2 * std::numbers::pi * std::sqrt(plus));
    AxialRadial b;
    b.axial = c * (K + (a * a - rho * rho - z * z) / minus * E);
    // Near the axis the bracket cancels to O(rho^2): there the first term of
    // its series, B_rho = 3 mu0 I a^2 z rho / (4 (a^2 + z^2)^(5/2)).
    if (rho < 1e-6 * a)
        b.radial = 3 * Mu0 * current * a * a * z * rho / (4 * std::pow(a * a + z * z, 2.5));
    else
        b.radial = c * z / rho * (-K + (a * a + rho * rho + z * z) / minus * E);
    return b;
}

struct PlaneField {
    double x = 0; // along the axis
    double y = 0; // across it, in the direction of growing y
};

// The pair at half distance h, both of radius a and n I ampere-turns: the left
// coil at x = -h with its field at its centre along +x, the right one at +h
// with its field at its centre along +x when sameSense, along -x otherwise. At
// the plane point (x, y), y signed (the field is symmetric about the axis).
inline PlaneField PairField(double a, double ampereTurns, double h, bool sameSense, double x,
                            double y)
{
    const double rho = std::fabs(y);
    const double side = y < 0 ? -1 : 1;
    const AxialRadial left = LoopField(a, ampereTurns, x + h, rho);
    const AxialRadial right = LoopField(a, sameSense ? ampereTurns : -ampereTurns, x - h, rho);
    return {left.axial + right.axial, side * (left.radial + right.radial)};
}

// The field of one loop on its axis and its derivative along the axis, in T
// and T/m: B(z) = mu0 I a^2 / (2 (a^2 + z^2)^(3/2)).
inline double OnAxis(double a, double current, double z)
{
    return Mu0 * current * a * a / (2 * std::pow(a * a + z * z, 1.5));
}
inline double OnAxisDerivative(double a, double current, double z)
{
    return -3 * Mu0 * current * a * a * z / (2 * std::pow(a * a + z * z, 2.5));
}

// The pair's field on its axis in T, both coils of radius a with the
// ampere-turns n I in the same sense, their centres at -h and +h, at x:
// mu0 n I a^2 / 2 * (1 / (a^2 + (x + h)^2)^(3/2) + 1 / (a^2 + (x - h)^2)^(3/2)).
inline double PairOnAxis(double a, double ampereTurns, double h, double x)
{
    return OnAxis(a, ampereTurns, x + h) + OnAxis(a, ampereTurns, x - h);
}

// At the pair's centre: mu0 n I a^2 / (a^2 + h^2)^(3/2); at the distance of one
// radius (h = a / 2) the textbook value (4/5)^(3/2) mu0 n I / a.
inline double PairCentre(double a, double ampereTurns, double h)
{
    return PairOnAxis(a, ampereTurns, h, 0);
}

} // namespace koax::oracle
