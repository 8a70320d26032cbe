// SPDX-License-Identifier: MIT
#include "pictures/pattern_pieces.h"

#include <algorithm>
#include <cstdlib>

namespace koax {

std::vector<QPolygonF> PatternPieces(const QPolygonF &path, const std::vector<QPoint> &pixels,
                                     const PatternOn &on)
{
    std::vector<QPolygonF> pieces;
    if (path.size() < 2 || static_cast<std::size_t>(path.size()) != pixels.size())
        return pieces;
    bool open = false;
    std::int64_t step = 0;
    const std::size_t segments = pixels.size() - 1;
    for (std::size_t k = 0; k < segments; ++k) {
        const QPointF a = path[static_cast<qsizetype>(k)];
        const QPointF b = path[static_cast<qsizetype>(k + 1)];
        const QPoint d = pixels[k + 1] - pixels[k];
        const std::int64_t n = std::max(std::abs(d.x()), std::abs(d.y()));
        // The state from parameter u of the segment on.
        const auto set = [&](bool state, double u) {
            if (state == open)
                return;
            const QPointF at = a + (b - a) * u;
            if (state)
                pieces.push_back(QPolygonF{at});
            else
                pieces.back() << at;
            open = state;
        };
        for (std::int64_t t = 0; t < n; ++t)
            set(on(step + t, t), t == 0 ? 0.0 : (t - 0.5) / static_cast<double>(n));
        // The next segment's first step, or after the last segment the step
        // that would come next.
        const bool next = k + 1 < segments ? on(step + n, 0) : on(step + n, n);
        set(next, n == 0 ? 0.0 : (n - 0.5) / static_cast<double>(n));
        if (open)
            pieces.back() << b;
        step += n;
    }
    return pieces;
}

} // namespace koax
