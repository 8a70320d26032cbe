// SPDX-License-Identifier: MIT
#pragma once

// The numbers of the scales' labels, with a true minus sign (U+2212) as print
// writes it.

#include <QString>

namespace koax {

inline QString MinusSign()
{
    return QStringLiteral("\u2212");
}

// A whole number with its unit: "−2 R", "3 cm"; zero as "0", without one.
inline QString SignedLabel(int value, const QString &unit)
{
    if (value == 0)
        return QStringLiteral("0");
    return (value < 0 ? MinusSign() : QString()) + QString::number(value < 0 ? -value : value) +
           unit;
}

} // namespace koax
