// SPDX-License-Identifier: MIT
#include "pictures/strength_labels.h"
#include "pictures/label_text.h"

#include "field/number_text.h"
#include "field/pixel_scale.h"
#include "field/strength_scale.h"
#include "pictures/field_strength_view.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace koax {
namespace {

// The view's geometry (field_strength_view.cpp): the probe line on row
// P_s + 201, the ticks 50 pixels apart on the mid-plane, the lowest 47 pixels
// above the probe line; 100 pixels per radius along the axis.
constexpr int ScaleColumn = CentreColumn;
// Labels are kept this far inside the area, so that none is cut in half.
constexpr int Margin = 8;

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

// The sample of a legend entry, 24 pixels wide from left on the entry's row,
// on a rim of the background as the letters are: the curve's pen (its dashes
// counted from the left end, as along a curve), or a measured value's mark
// with an error bar.
void PaintLegendSample(QPainter &painter, const LegendEntry &entry, int left, int row,
                       const StrengthLabels &labels)
{
    const int width = labels.curveWidth;
    const QColor color = QColor::fromRgb(entry.color);
    if (entry.mark) {
        const int centre = left + 12;
        const double radius = MeasuredMarkRadius(width);
        painter.fillRect(QRect(centre - 5, row - 8, 11, 17), QColor::fromRgb(labels.haloColor));
        painter.fillRect(QRect(centre - width / 2, row - 6, width, 13), color);
        painter.fillRect(QRect(centre - 3, row - 6 - width / 2, 7, width), color);
        painter.fillRect(QRect(centre - 3, row + 6 - width / 2, 7, width), color);
        const int reach = static_cast<int>(radius);
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (dx * dx + dy * dy <= radius * radius)
                    painter.fillRect(QRect(centre + dx, row + dy, 1, 1), color);
        return;
    }
    painter.fillRect(QRect(left - 1, row - 2 - width / 2, 26, width + 4),
                     QColor::fromRgb(labels.haloColor));
    if (entry.style == PenStyle::Solid) {
        painter.fillRect(QRect(left, row - width / 2, 24, width), color);
        return;
    }
    for (int step = 0; step < 24; ++step)
        if (PenPatternOn(entry.style, step))
            painter.fillRect(QRect(left + step, row - width / 2, 1, width), color);
}

// Where each text of the labels stands: the box it is aligned in, with its
// alignment. The painting and the boxes kept clear of the homogeneity lines
// both take them from here.
struct PlacedText {
    QRect box;
    int flags = 0;
    QString text;
};

int LegendRow(const LegendEntry &entry, int lineHeight)
{
    return AreaSize - Margin - lineHeight / 2 - entry.line * (lineHeight + 2);
}

int LegendLeft(const LegendEntry &entry)
{
    const std::array<int, 3> lefts{Margin, 196, 384};
    return lefts[static_cast<std::size_t>(std::clamp(entry.slot, 0, 2))];
}

std::vector<PlacedText> NumbersAndUnit(const StrengthLabels &labels, int lineHeight)
{
    std::vector<PlacedText> texts;
    for (const std::vector<TickLabel> *ticks : {&labels.ticks, &labels.ticksBelow})
        for (const TickLabel &tick : *ticks)
            texts.push_back(
                {QRect(ScaleColumn - 8 - 120, tick.row - lineHeight / 2, 120, lineHeight),
                 Qt::AlignRight | Qt::AlignVCenter, tick.text});
    if (!labels.ticks.empty())
        texts.push_back(
            {QRect(ScaleColumn + 8, labels.ticks.back().row - lineHeight / 2, 160, lineHeight),
             Qt::AlignLeft | Qt::AlignVCenter, labels.unit});
    return texts;
}

std::vector<PlacedText> AxisTexts(const StrengthLabels &labels, int lineHeight)
{
    std::vector<PlacedText> texts;
    const int markTop = labels.probeRow + 2;
    for (const AxisLabel &mark : labels.axis) {
        const QRect radii(mark.column - 50, markTop + 6, 100, lineHeight);
        texts.push_back({radii, Qt::AlignHCenter | Qt::AlignTop, mark.radii});
        texts.push_back(
            {radii.translated(0, lineHeight), Qt::AlignHCenter | Qt::AlignTop, mark.centimetres});
    }
    return texts;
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
    // With the fixed scale the numbers stand at the round ticks, else at the
    // view's five.
    const RoundTicks roundUp = settings.fixedScale
                                   ? RoundTicksFor(scale.pixelsPerMillitesla, RoundTickReach)
                                   : RoundTicks{};
    const auto roundRow = [&](double millitesla) {
        return static_cast<int>(std::nearbyint(millitesla * scale.pixelsPerMillitesla));
    };
    if (settings.fixedScale) {
        for (const double value : roundUp.major) {
            TickLabel tick;
            tick.height = roundRow(value);
            tick.row = labels.probeRow - tick.height;
            if (tick.row < Margin || tick.row >= AreaSize - Margin)
                continue;
            tick.millitesla = value;
            tick.text =
                QString::fromStdString(RoundTickText(value, roundUp.step, settings.separator));
            labels.ticks.push_back(tick);
        }
    }
    for (int k = 1; k <= 5 && !settings.fixedScale; ++k) {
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
        labels.unit = QCoreApplication::translate("StrengthLabels", "B in mT");

    for (int radii = -2; radii <= 2; ++radii) {
        AxisLabel mark;
        mark.column = ScaleColumn + static_cast<int>(PixelsPerRadius) * radii;
        mark.radii = SignedLabel(radii, QStringLiteral(" R"));
        mark.centimetres = SignedLabel(radii * settings.sliders.radius, QStringLiteral(" cm"));
        labels.axis.push_back(mark);
    }

    if (settings.components && settings.fixedScale) {
        const RoundTicks roundDown =
            RoundTicksFor(scale.pixelsPerMillitesla, ScaleBelowLowestRow - labels.probeRow);
        for (const double value : roundDown.major) {
            TickLabel tick;
            tick.height = -roundRow(value);
            tick.row = labels.probeRow - tick.height;
            tick.millitesla = -value;
            tick.text = MinusSign() + QString::fromStdString(
                                          RoundTickText(value, roundDown.step, settings.separator));
            labels.ticksBelow.push_back(tick);
        }
    }
    if (settings.components && !settings.fixedScale) {
        for (int k = 1; k <= 5; ++k) {
            TickLabel tick;
            tick.row = labels.probeRow - 3 + 50 * k;
            if (tick.row > ScaleBelowLowestRow)
                continue;
            tick.height = labels.probeRow - tick.row;
            tick.millitesla = tick.height / scale.pixelsPerMillitesla;
            tick.text = MinusSign() + QString::fromStdString(
                                          TickNumberText(-tick.millitesla, settings.separator));
            labels.ticksBelow.push_back(tick);
        }
    }

    const QRgb combined = black ? White : Black;
    labels.legend = {{QCoreApplication::translate("StrengthLabels", "linke Spule"), Silver,
                      PenStyle::Solid, false, 0, 0},
                     {QCoreApplication::translate("StrengthLabels", "beide Spulen"), combined,
                      PenStyle::Solid, false, 0, 1},
                     {QCoreApplication::translate("StrengthLabels", "rechte Spule"), Silver,
                      PenStyle::Solid, false, 0, 2}};
    // Compared distances: every combined curve with its distance, the view's
    // own one too.
    const std::vector<ComparedDistance> compared =
        ComparedDistanceStyles(settings.sliders.distance, settings.comparedDistances);
    const auto distanceText = [&settings](int distancePosition) {
        return QCoreApplication::translate("StrengthLabels", "beide, d = %1 R")
            .arg(QString::fromStdString(FormatFixed(
                static_cast<long double>(distancePosition) / 100, 6, 2, settings.separator)));
    };
    int line = 0;
    if (!compared.empty()) {
        labels.legend[1].text = distanceText(settings.sliders.distance);
        ++line;
    }
    int slot = 0;
    for (const ComparedDistance &distance : compared)
        labels.legend.push_back({distanceText(distance.distancePosition), combined, distance.style,
                                 false, line, slot++});
    if (settings.components || settings.measurements) {
        ++line;
        slot = 0;
    }
    const StrengthAdditionColors colors = StrengthAdditionColorsFor(settings.background);
    if (settings.components) {
        labels.legend.push_back({QCoreApplication::translate("StrengthLabels", "B axial"),
                                 colors.axial, PenStyle::Solid, false, line, slot++});
        labels.legend.push_back({QCoreApplication::translate("StrengthLabels", "B radial"),
                                 colors.radial, PenStyle::Dashed, false, line, slot++});
    }
    if (settings.measurements)
        labels.legend.push_back({QCoreApplication::translate("StrengthLabels", "Messwerte"),
                                 colors.measured, PenStyle::Solid, true, line, slot});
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
    for (const PlacedText &text : NumbersAndUnit(labels, lineHeight))
        DrawHaloText(painter, text.box, text.flags, text.text, labels.textColor, labels.haloColor);

    // The x axis: a short mark under the probe line at every radius, the
    // distance from the mid-plane in radii and, below it, in centimetres.
    const int markTop = labels.probeRow + 2;
    painter.setPen(QPen(QColor::fromRgb(Gray), 1));
    for (const AxisLabel &mark : labels.axis)
        painter.drawLine(mark.column, markTop, mark.column, markTop + 4);
    for (const PlacedText &text : AxisTexts(labels, lineHeight))
        DrawHaloText(painter, text.box, text.flags, text.text, labels.textColor, labels.haloColor);

    // The legend along the foot of the area, left coil at the left, right coil
    // at the right, clear of the probe panel that covers the last 48 columns.
    // Further lines above it.
    for (const LegendEntry &entry : labels.legend) {
        const int left = LegendLeft(entry);
        const int legendRow = LegendRow(entry, lineHeight);
        const QRect textBox(left + 30, legendRow - lineHeight / 2, 130, lineHeight);
        PaintLegendSample(painter, entry, left, legendRow, labels);
        DrawHaloText(painter, textBox, Qt::AlignLeft | Qt::AlignVCenter, entry.text,
                     labels.textColor, labels.haloColor);
    }
    painter.restore();
}

std::vector<QRect> StrengthLabelTextBoxes(const StrengthLabels &labels, const QFont &font)
{
    const QFontMetrics metrics(font);
    const int lineHeight = metrics.height();
    std::vector<PlacedText> texts = NumbersAndUnit(labels, lineHeight);
    for (PlacedText &text : AxisTexts(labels, lineHeight))
        texts.push_back(std::move(text));
    for (const LegendEntry &entry : labels.legend)
        texts.push_back({QRect(LegendLeft(entry) + 30,
                               LegendRow(entry, lineHeight) - lineHeight / 2, 130, lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, entry.text});
    // The letters' own box, with their one-pixel rim and one pixel more.
    std::vector<QRect> boxes;
    for (const PlacedText &text : texts)
        if (!text.text.isEmpty())
            boxes.push_back(
                metrics.boundingRect(text.box, text.flags, text.text).adjusted(-2, -2, 2, 2));
    return boxes;
}

} // namespace koax
