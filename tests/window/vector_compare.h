// SPDX-License-Identifier: MIT
#pragma once

// A vector picture rasterised against the bitmap the views drew, in both
// directions: every pixel the views set lies within one pixel of the
// vector's ink (no line missing), and every pixel of the vector's ink lies
// within two pixels of one the views set (no line extra, none misplaced).
// Ink is anything but the background colour; the reach of two pixels allows
// for the half pixel of rounding and the anti-aliased edge.

#include "window_fixture.h"

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QString>
#include <QSvgRenderer>

#include <vector>

namespace koax::test {

inline constexpr int VectorAreaSize = 600;
inline constexpr int VectorCaptionRows = 32;

// One flag for each pixel of the area, a byte each: std::vector<bool> reaches
// its bits through calls that the sanitizer build, which leaves the tests
// unoptimised, makes a tenth of the comparison's time.
using PixelMask = std::vector<unsigned char>;

inline PixelMask Ink(const QImage &image, QRgb background)
{
    PixelMask ink(VectorAreaSize * VectorAreaSize);
    for (int y = 0; y < VectorAreaSize; ++y)
        for (int x = 0; x < VectorAreaSize; ++x)
            ink[y * VectorAreaSize + x] = Rgb(image.pixel(x, y)) != Rgb(background);
    return ink;
}

inline bool InkNear(const PixelMask &ink, int x, int y, int reach)
{
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const int u = x + dx;
            const int v = y + dy;
            if (u >= 0 && u < VectorAreaSize && v >= 0 && v < VectorAreaSize &&
                ink[v * VectorAreaSize + u])
                return true;
        }
    return false;
}

struct VectorComparison {
    int missing = 0; // bitmap pixels with no vector ink within one pixel
    int extra = 0;   // vector ink with no bitmap pixel within two pixels
    QPoint firstMissing{-1, -1};
    QPoint firstExtra{-1, -1};
    int bitmapInk = 0;

    bool same() const { return missing == 0 && extra == 0; }
    QString describe() const
    {
        return QStringLiteral("%1 of %2 drawn pixels without vector ink near (first at %3, %4); "
                              "%5 vector pixels far from any drawn one (first at %6, %7)")
            .arg(missing)
            .arg(bitmapInk)
            .arg(firstMissing.x())
            .arg(firstMissing.y())
            .arg(extra)
            .arg(firstExtra.x())
            .arg(firstExtra.y());
    }
};

inline VectorComparison CompareWithVector(const QImage &bitmap, const QImage &vector,
                                          QRgb background)
{
    const PixelMask drawn = Ink(bitmap, background);
    const PixelMask painted = Ink(vector, background);
    VectorComparison result;
    for (int y = 0; y < VectorAreaSize; ++y)
        for (int x = 0; x < VectorAreaSize; ++x) {
            const int i = y * VectorAreaSize + x;
            if (drawn[i]) {
                ++result.bitmapInk;
                if (!InkNear(painted, x, y, 1) && result.missing++ == 0)
                    result.firstMissing = {x, y};
            }
            if (painted[i] && !InkNear(drawn, x, y, 2) && result.extra++ == 0)
                result.firstExtra = {x, y};
        }
    return result;
}

// The SVG file drawn by Qt's own renderer, picture and caption strip at one
// pixel per unit; *ok tells whether Qt could read it.
inline QImage RasteriseSvg(const QString &path, bool *ok)
{
    QSvgRenderer renderer(path);
    *ok = renderer.isValid();
    QImage image(VectorAreaSize, VectorAreaSize + VectorCaptionRows, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, image.width(), image.height()));
    painter.end();
    return image;
}

} // namespace koax::test
