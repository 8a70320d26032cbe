// SPDX-License-Identifier: MIT
#include "pictures/field_line_scales.h"
#include "pictures/label_text.h"

#include "field/pixel_scale.h"

#include <QFontMetrics>
#include <QPainter>

namespace koax {

namespace {

// Text with a one-pixel rim of the background round every letter, readable
// over the field lines.
void DrawHaloText(QPainter &painter, const QRect &box, int flags, const QString &text,
                  const FieldLineScales &scales)
{
    painter.setPen(QColor::fromRgb(scales.haloColor));
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx != 0 || dy != 0)
                painter.drawText(box.translated(dx, dy), flags, text);
    painter.setPen(QColor::fromRgb(scales.textColor));
    painter.drawText(box, flags, text);
}

} // namespace

FieldLineScales MakeFieldLineScales(int radiusCm, Background background)
{
    FieldLineScales scales;
    const bool black = background == Background::Black;
    scales.textColor = black ? White : Black;
    scales.haloColor = black ? Black : White;
    const int half = static_cast<int>(PixelsPerRadius) / 2;
    // Half radii from -3 to 3 R, inside the area (the edges themselves left out).
    for (int k = -5; k <= 5; ++k) {
        FieldLineScaleMark mark;
        mark.whole = k % 2 == 0;
        if (mark.whole) {
            mark.radii = SignedLabel(k / 2, QStringLiteral(" R"));
            mark.centimetres = SignedLabel(k / 2 * radiusCm, QStringLiteral(" cm"));
        }
        mark.position = CentreColumn + k * half;
        scales.along.push_back(mark);
        // Across: rows grow downwards, radii upwards.
        FieldLineScaleMark across = mark;
        across.position = FieldLineAxisRow + k * half;
        if (across.whole) {
            across.radii = SignedLabel(-k / 2, QStringLiteral(" R"));
            across.centimetres = SignedLabel(-k / 2 * radiusCm, QStringLiteral(" cm"));
        }
        scales.across.push_back(across);
    }
    return scales;
}

void PaintFieldLineScales(QPainter &painter, const FieldLineScales &scales, const QFont &font)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const int lineHeight = metrics.height();
    const QColor text = QColor::fromRgb(scales.textColor);
    const QColor halo = QColor::fromRgb(scales.haloColor);
    // The marks: a line of the text colour on a rim of the background.
    const auto mark = [&](QRect line) {
        painter.fillRect(line.adjusted(-1, -1, 1, 1), halo);
        painter.fillRect(line, text);
    };
    for (const FieldLineScaleMark &m : scales.along) {
        const int length = m.whole ? ScaleMarkLength : ScaleMarkLength / 2;
        mark(QRect(m.position, AlongScaleRow - length + 1, 1, length));
        if (!m.whole)
            continue;
        // Two lines above the mark: radii, then centimetres.
        const QRect box(m.position - 40, AlongScaleRow - ScaleMarkLength - 2 * lineHeight - 1, 80,
                        2 * lineHeight);
        DrawHaloText(painter, box, Qt::AlignHCenter | Qt::AlignBottom,
                     m.radii + QLatin1Char('\n') + m.centimetres, scales);
    }
    for (const FieldLineScaleMark &m : scales.across) {
        const int length = m.whole ? ScaleMarkLength : ScaleMarkLength / 2;
        mark(QRect(AcrossScaleColumn, m.position, length, 1));
        if (!m.whole)
            continue;
        // Beside the mark, the radii over the centimetres.
        const QRect box(AcrossScaleColumn + ScaleMarkLength + 3, m.position - lineHeight, 80,
                        2 * lineHeight);
        DrawHaloText(painter, box, Qt::AlignLeft | Qt::AlignVCenter,
                     m.radii + QLatin1Char('\n') + m.centimetres, scales);
    }
    painter.restore();
}

} // namespace koax
