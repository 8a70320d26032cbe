// SPDX-License-Identifier: MIT
#pragma once

// How the lines of equal deviation from the centre field are drawn, on the
// screen and in vector pictures alike: grey on white and on black, told apart
// by their dashes and labels.

#include "field/pixel_scale.h"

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

} // namespace koax
