// SPDX-License-Identifier: MIT
#include "pictures/pattern_pieces.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace koax {
namespace {

// A segment's steps: how many, and where on it (0 ... 1) each step's part
// begins; beyond the last step's part the next segment's first step begins.
struct SegmentSteps {
    std::int64_t count = 0;
    std::function<double(std::int64_t)> boundary; // before step t = 1 ... count
};

std::vector<QPolygonF> Cut(const QPolygonF &path, const PatternOn &on,
                           const std::function<SegmentSteps(qsizetype)> &stepsOf)
{
    std::vector<QPolygonF> pieces;
    if (path.size() < 2)
        return pieces;
    bool open = false;
    std::int64_t step = 0;
    const qsizetype segments = path.size() - 1;
    for (qsizetype k = 0; k < segments; ++k) {
        const QPointF a = path[k];
        const QPointF b = path[k + 1];
        const SegmentSteps steps = stepsOf(k);
        const std::int64_t n = steps.count;
        // The state from parameter u of the segment on.
        const auto set = [&](bool state, double u) {
            if (state == open)
                return;
            const QPointF at = a + (b - a) * std::clamp(u, 0.0, 1.0);
            if (state)
                pieces.push_back(QPolygonF{at});
            else
                pieces.back() << at;
            open = state;
        };
        for (std::int64_t t = 0; t < n; ++t)
            set(on(step + t, t), t == 0 ? 0.0 : steps.boundary(t));
        // The next segment's first step, or after the last segment the step
        // that would come next.
        const bool next = k + 1 < segments ? on(step + n, 0) : on(step + n, n);
        set(next, n == 0 ? 0.0 : steps.boundary(n));
        if (open)
            pieces.back() << b;
        step += n;
    }
    return pieces;
}

} // namespace

std::vector<QPolygonF> PatternPieces(const QPolygonF &path, const std::vector<QPoint> &pixels,
                                     const PatternOn &on)
{
    if (static_cast<std::size_t>(path.size()) != pixels.size())
        return {};
    return Cut(path, on, [&pixels, &path](qsizetype k) {
        const QPoint p = pixels[static_cast<std::size_t>(k)];
        const QPoint d = pixels[static_cast<std::size_t>(k) + 1] - p;
        const bool xMajor = std::abs(d.x()) >= std::abs(d.y());
        const std::int64_t n = std::max(std::abs(d.x()), std::abs(d.y()));
        const int sign = (xMajor ? d.x() : d.y()) < 0 ? -1 : 1;
        // Step t's pixel reaches from t - 1/2 to t + 1/2 along the major
        // axis from the first pixel: the exact segment is cut where its major
        // coordinate crosses those edges (each end lies within half a pixel
        // of its pixel, so the edges lie on the segment), or evenly where it
        // has no extent that way.
        const double start = xMajor ? path[k].x() : path[k].y();
        const double extent = (xMajor ? path[k + 1].x() : path[k + 1].y()) - start;
        const double origin = xMajor ? p.x() : p.y();
        return SegmentSteps{n, [=](std::int64_t t) {
                                if (extent * sign <= 0)
                                    return (t - 0.5) / static_cast<double>(n);
                                return (origin + sign * (t - 0.5) - start) / extent;
                            }};
    });
}

std::vector<QPolygonF> CentrePatternPieces(const QPolygonF &path, const PatternOn &on)
{
    return Cut(path, on, [&path](qsizetype k) {
        const QPointF a = path[k];
        const QPointF b = path[k + 1];
        // The major axis as the raster engine takes it: y where |dx| < |dy|.
        const bool xMajor = !(std::abs(b.x() - a.x()) < std::abs(b.y() - a.y()));
        const double s0 = xMajor ? a.x() : a.y();
        const double s1 = xMajor ? b.x() : b.y();
        if (s0 == s1)
            return SegmentSteps{};
        // The pixels whose centres c + 1/2 lie between the ends (from the
        // lower end on, the upper one left out), in the segment's direction;
        // a step's part ends at its pixel's edge.
        const double low = std::min(s0, s1);
        const double high = std::max(s0, s1);
        const auto first = static_cast<std::int64_t>(std::ceil(low - 0.5));
        const auto last = static_cast<std::int64_t>(std::ceil(high - 0.5)) - 1;
        const std::int64_t n = std::max<std::int64_t>(0, last - first + 1);
        const bool up = s1 > s0;
        return SegmentSteps{n, [=](std::int64_t t) {
                                const double edge = up ? static_cast<double>(first + t)
                                                       : static_cast<double>(last + 1 - t);
                                return (edge - s0) / (s1 - s0);
                            }};
    });
}

} // namespace koax
