// SPDX-License-Identifier: MIT
#include "pictures/strength_labels.h"

#include "field/number_text.h"
#include "field/pixel_scale.h"
#include "field/strength_scale.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include <array>

namespace koax {
namespace {

// The view's geometry (field_strength_view.cpp): the probe line on row
// P_s + 201, the ticks 50 pixels apart on the mid-plane, the lowest 47 pixels
// above the probe line; 100 pixels per radius along the axis.
constexpr int ScaleColumn = CentreColumn;
// Labels are kept this far inside the area, so that none is cut in half.
constexpr int Margin = 8;

const QString Minus = QStringLiteral("\u2212");

// The labels' words, for Qt's translation tools.
QString Tr(const char *text)
{
    return QCoreApplication::translate("StrengthLabels", text);
}

QString Signed(int value, const QString &unit)
{
    if (value == 0)
        return QStringLiteral("0");
    return (value < 0 ? Minus : QString()) + QString::number(value < 0 ? -value : value) + unit;
}

// Text with a one-pixel rim of the background round every letter, so that it
// stays readable where it crosses a curve or a grey line.
void DrawHaloText(QPainter &painter, const QRect &box, int flags, const QString &text,
                  QRgb textColor, QRgb haloColor)
{
    painter.setPen(QColor::fromRgb(haloColor));
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx != 0 || dy != 0)
                painter.drawText(box.translated(dx, dy), flags, text);
    painter.setPen(QColor::fromRgb(textColor));
    painter.drawText(box, flags, text);
}

} // namespace

StrengthLabels MakeStrengthLabels(const StrengthLabelSettings &settings)
{
    StrengthLabels labels;
    const int probe = settings.sliders.probe;
    labels.probeRow = probe + ProbeRowOffset;
    labels.curveWidth = settings.curveWidth;
    const bool black = settings.background == Background::Black;
    labels.textColor = black ? White : Black;
    labels.haloColor = black ? Black : White;

    const StrengthScale scale = StrengthScaleFor(settings.sliders, settings.fixedScale);
    for (int k = 1; k <= 5; ++k) {
        TickLabel tick;
        tick.row = probe + 204 - 50 * k;
        if (tick.row < Margin || tick.row >= AreaSize - Margin)
            continue;
        tick.height = labels.probeRow - tick.row;
        tick.millitesla = tick.height / scale.pixelsPerMillitesla;
        tick.text = QString::fromStdString(TickNumberText(tick.millitesla, settings.separator));
        labels.ticks.push_back(tick);
    }
    if (!labels.ticks.empty())
        labels.unit = Tr("B in mT");

    for (int radii = -2; radii <= 2; ++radii) {
        AxisLabel mark;
        mark.column = ScaleColumn + static_cast<int>(PixelsPerRadius) * radii;
        mark.radii = Signed(radii, QStringLiteral(" R"));
        mark.centimetres = Signed(radii * settings.sliders.radius, QStringLiteral(" cm"));
        labels.axis.push_back(mark);
    }

    const QRgb combined = black ? White : Black;
    labels.legend = {
        {Tr("linke Spule"), Silver}, {Tr("beide Spulen"), combined}, {Tr("rechte Spule"), Silver}};
    return labels;
}

void PaintStrengthLabels(QPainter &painter, const StrengthLabels &labels, const QFont &font)
{
    painter.save();
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QFontMetrics metrics(font);
    const int lineHeight = metrics.height();

    // The numbers left of the scale line, each centred on its tick; the unit
    // right of the line beside the highest one.
    for (const TickLabel &tick : labels.ticks) {
        const QRect box(ScaleColumn - 8 - 120, tick.row - lineHeight / 2, 120, lineHeight);
        DrawHaloText(painter, box, Qt::AlignRight | Qt::AlignVCenter, tick.text, labels.textColor,
                     labels.haloColor);
    }
    if (!labels.ticks.empty()) {
        const QRect box(ScaleColumn + 8, labels.ticks.back().row - lineHeight / 2, 160, lineHeight);
        DrawHaloText(painter, box, Qt::AlignLeft | Qt::AlignVCenter, labels.unit, labels.textColor,
                     labels.haloColor);
    }

    // The x axis: a short mark under the probe line at every radius, the
    // distance from the mid-plane in radii and, below it, in centimetres.
    const int markTop = labels.probeRow + 2;
    painter.setPen(QPen(QColor::fromRgb(Gray), 1));
    for (const AxisLabel &mark : labels.axis)
        painter.drawLine(mark.column, markTop, mark.column, markTop + 4);
    for (const AxisLabel &mark : labels.axis) {
        const QRect radii(mark.column - 50, markTop + 6, 100, lineHeight);
        DrawHaloText(painter, radii, Qt::AlignHCenter | Qt::AlignTop, mark.radii, labels.textColor,
                     labels.haloColor);
        DrawHaloText(painter, radii.translated(0, lineHeight), Qt::AlignHCenter | Qt::AlignTop,
                     mark.centimetres, labels.textColor, labels.haloColor);
    }

    // The legend along the foot of the area, left coil at the left, right coil
    // at the right, clear of the probe panel that covers the last 48 columns.
    const int legendRow = AreaSize - Margin - lineHeight / 2;
    const std::array<int, 3> lefts{Margin, 196, 384};
    for (std::size_t i = 0; i < labels.legend.size() && i < lefts.size(); ++i) {
        const LegendEntry &entry = labels.legend[i];
        const int left = lefts[i];
        const QRect box(left, legendRow - lineHeight / 2, 160, lineHeight);
        const QRect textBox(left + 30, box.top(), 130, lineHeight);
        // A rim of the background under the sample as under the letters.
        painter.fillRect(
            QRect(left - 1, legendRow - 2 - labels.curveWidth / 2, 26, labels.curveWidth + 4),
            QColor::fromRgb(labels.haloColor));
        painter.fillRect(QRect(left, legendRow - labels.curveWidth / 2, 24, labels.curveWidth),
                         QColor::fromRgb(entry.color));
        DrawHaloText(painter, textBox, Qt::AlignLeft | Qt::AlignVCenter, entry.text,
                     labels.textColor, labels.haloColor);
    }
    painter.restore();
}

} // namespace koax
