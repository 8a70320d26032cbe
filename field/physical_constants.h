// SPDX-License-Identifier: MIT
#pragma once

// The electron's constants, as the CODATA 2018 adjustment recommends them
// (E. Tiesinga, P. J. Mohr, D. B. Newell, B. N. Taylor, "CODATA recommended
// values of the fundamental physical constants: 2018", Rev. Mod. Phys. 93,
// 025010 (2021); NIST, physics.nist.gov/constants, published May 2019).

namespace koax {

// Elementary charge e in C: exact since the SI of 2019.
inline constexpr double ElementaryCharge = 1.602176634e-19;

// Electron mass m_e in kg, relative standard uncertainty 3.0e-10.
inline constexpr double ElectronMass = 9.1093837015e-31;

// The electron's charge-to-mass quotient e / m_e in C/kg, CODATA's own value
// (listed as -e/m_e = -1.758 820 010 76(53) e11 C/kg); e / m_e from the two
// values above agrees with it to 1e-11.
inline constexpr double ElectronChargeToMass = 1.75882001076e11;

// Speed of light in vacuum c in m/s, exact.
inline constexpr double SpeedOfLight = 299792458.0;

} // namespace koax
