// SPDX-License-Identifier: MIT
#pragma once

// How the lines of equal deviation from the centre field are drawn, on the
// screen and in vector pictures alike: grey on white and on black, told apart
// by their dashes and labels.

#include <QColor>
#include <Qt>

#include <array>

namespace koax {

struct ContourStyle {
    double level; // |B - B0| / B0 on the line
    Qt::PenStyle pen;
    const char *label;
};

inline constexpr std::array<ContourStyle, 3> ContourStyles{{
    {0.01, Qt::DashLine, "1 %"},
    {0.05, Qt::DotLine, "5 %"},
    {0.10, Qt::SolidLine, "10 %"},
}};

inline QColor ContourGrey()
{
    return QColor(128, 128, 128);
}

// The field-line view draws the axis on row 300, the strength view on row 303;
// both 100 pixels per radius, the mid-plane on column 300.
inline constexpr int FieldLineAxisRow = 300;
inline constexpr int StrengthAxisRow = 303;
inline constexpr int CentreColumn = 300;
inline constexpr double PixelsPerRadius = 100;

} // namespace koax
