// SPDX-License-Identifier: MIT
#pragma once

// What the picture tests read from a drawing area's vector record, and the
// nearest pixel of a position.

#include "pictures/drawing_area.h"

#include <cmath>
#include <variant>
#include <vector>

namespace koax::test {

// The record's items of one kind, in their order.
template <class Item> std::vector<Item> ItemsOf(const DrawingArea &area)
{
    std::vector<Item> items;
    for (const VectorItem &item : area.vectorRecord().items)
        if (const auto *one = std::get_if<Item>(&item))
            items.push_back(*one);
    return items;
}

inline std::vector<VectorStroke> Strokes(const DrawingArea &area)
{
    return ItemsOf<VectorStroke>(area);
}

// Nearest pixel, ties either way: a tie is a position the tests may not meet
// exactly, and either neighbour is then accepted by the callers' tolerance.
inline int Nearest(double value)
{
    return static_cast<int>(std::floor(value + 0.5));
}

} // namespace koax::test
