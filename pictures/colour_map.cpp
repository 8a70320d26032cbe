// SPDX-License-Identifier: MIT
#include "pictures/colour_map.h"

#include "field/number_text.h"
#include "pictures/viridis_table.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace koax {
namespace {

constexpr int Entries = static_cast<int>(ViridisTable.size());

std::array<QRgb, 256> MakeColours(std::optional<Background> mixedWith)
{
    std::array<QRgb, 256> colours{};
    const double under = mixedWith == Background::Black ? 0 : 255;
    for (int i = 0; i < Entries; ++i) {
        int channel[3];
        for (int c = 0; c < 3; ++c) {
            const double value = ViridisTable[static_cast<std::size_t>(i)][c] * 255;
            channel[c] =
                static_cast<int>(std::lround(mixedWith ? (3 * value + 2 * under) / 5 : value));
        }
        colours[static_cast<std::size_t>(i)] = qRgb(channel[0], channel[1], channel[2]);
    }
    return colours;
}

const std::array<QRgb, 256> &Colours(ColourMapLook look)
{
    static const std::array<QRgb, 256> own = MakeColours(std::nullopt);
    static const std::array<QRgb, 256> onWhite = MakeColours(Background::White);
    static const std::array<QRgb, 256> onBlack = MakeColours(Background::Black);
    if (look.alone)
        return own;
    return look.background == Background::Black ? onBlack : onWhite;
}

// The power of ten at or below value, and the one at or above it.
double DecadeBelow(double value)
{
    return std::pow(10.0, std::floor(std::log10(value) + 1e-9));
}
double DecadeAbove(double value)
{
    return std::pow(10.0, std::ceil(std::log10(value) - 1e-9));
}

// The round value 1, 2 or 5 times a power of ten at or above value.
double RoundAbove(double value)
{
    const double decade = DecadeBelow(value);
    for (const double step : {1.0, 2.0, 5.0})
        if (step * decade >= value * (1 - 1e-9))
            return step * decade;
    return 10 * decade;
}

// Where the colour bar stands: its plate in the top right corner, clear of the
// right coil's picture at the widest distance (columns 496 ... 504).
constexpr QRect BarPlate(516, 4, 80, 232);
constexpr QRect Bar(574, 30, 14, 196);

} // namespace

int ColourScale::entry(double millitesla) const
{
    double share = 0;
    if (kind == ColourScaleKind::Logarithmic)
        share = millitesla > 0 ? std::log(millitesla / low) / std::log(high / low) : 0;
    else
        share = (millitesla - low) / (high - low);
    if (!(share > 0))
        return 0;
    return std::min(static_cast<int>(share * Entries), Entries - 1);
}

std::vector<double> ColourScale::ticks() const
{
    std::vector<double> values;
    if (kind == ColourScaleKind::Logarithmic) {
        for (double value = low; value <= high * (1 + 1e-9); value *= 10)
            values.push_back(value);
        return values;
    }
    for (int i = 0; i <= 4; ++i)
        values.push_back(low + (high - low) * i / 4);
    return values;
}

ColourScale ColourScaleFor(const SliderPositions &sliders, ColourScaleKind kind)
{
    const double b0 = FieldMapReferenceMillitesla(sliders);
    ColourScale scale;
    scale.kind = kind;
    if (kind == ColourScaleKind::Logarithmic) {
        scale.low = DecadeBelow(b0 / 100);
        scale.high = DecadeAbove(10 * b0);
    } else {
        scale.low = 0;
        scale.high = RoundAbove(2 * b0);
    }
    return scale;
}

QRgb ScaleColour(int entry)
{
    return Colours({true, Background::White})[static_cast<std::size_t>(std::clamp(entry, 0, 255))];
}

QRgb MixedScaleColour(int entry, Background background)
{
    return Colours({false, background})[static_cast<std::size_t>(std::clamp(entry, 0, 255))];
}

void PaintColourMapImage(QImage &image, const FieldMap &map, const ColourScale &scale,
                         ColourMapLook look, unsigned threads)
{
    if (image.size() != QSize(AreaSize, AreaSize) || image.format() != QImage::Format_RGB32)
        image = QImage(AreaSize, AreaSize, QImage::Format_RGB32);
    const std::array<QRgb, 256> &colours = Colours(look);
    // scanLine() of a shared image would detach it inside the threads.
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    ShareRows(AreaSize, threads, [&](int first, int last) {
        for (int row = first; row < last; ++row) {
            QRgb *line = reinterpret_cast<QRgb *>(bits + row * stride);
            for (int column = 0; column < AreaSize; ++column)
                line[column] = colours[static_cast<std::size_t>(scale.entry(map.at(column, row)))];
        }
    });
}

void ComposeOverColourMap(QImage &shown, const DrawingArea &area, const QImage &mapImage,
                          bool alone, const QRect &rect)
{
    if (shown.size() != QSize(AreaSize, AreaSize) || shown.format() != QImage::Format_RGB32)
        shown = QImage(AreaSize, AreaSize, QImage::Format_RGB32);
    const QRect part = rect & QRect(0, 0, AreaSize, AreaSize);
    const QRgb background = area.background() == Background::White ? White : Black;
    const bool pictures = area.coilPicturesShown();
    const bool marks = area.currentMarks().has_value();
    const QRect left = DrawingArea::coilFootprint(area.leftPictureEdge(), marks);
    const QRect right = DrawingArea::coilFootprint(area.rightPictureEdge(), marks);
    for (int row = part.top(); row <= part.bottom(); ++row) {
        const QRgb *drawn = reinterpret_cast<const QRgb *>(area.image().constScanLine(row));
        const QRgb *colour = reinterpret_cast<const QRgb *>(mapImage.constScanLine(row));
        QRgb *out = reinterpret_cast<QRgb *>(shown.scanLine(row));
        for (int column = part.left(); column <= part.right(); ++column) {
            const bool coil =
                pictures && (left.contains(column, row) || right.contains(column, row));
            const bool line = !alone && (drawn[column] & 0xffffff) != (background & 0xffffff);
            out[column] = coil || line ? drawn[column] : colour[column];
        }
    }
}

QString ColourScaleLabel(double millitesla, const std::string &separator)
{
    return QString::fromStdString(FormatGeneral(millitesla, separator, 3));
}

void PaintColourBar(QPainter &painter, const ColourScale &scale, ColourMapLook look,
                    const std::string &separator, const QFont &font)
{
    const QColor plate = look.background == Background::Black ? Qt::black : Qt::white;
    const QColor text = look.background == Background::Black ? Qt::white : Qt::black;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(BarPlate, plate);
    // The bar in the colours the map shows, a band of rows per entry range.
    const std::array<QRgb, 256> &colours = Colours(look);
    for (int y = 0; y < Bar.height(); ++y) {
        const int entry = (Bar.height() - 1 - y) * Entries / Bar.height();
        painter.fillRect(QRect(Bar.left(), Bar.top() + y, Bar.width(), 1),
                         QColor::fromRgb(colours[static_cast<std::size_t>(entry)]));
    }
    painter.setPen(text);
    painter.drawRect(Bar.adjusted(0, 0, -1, -1));
    painter.setFont(font);
    const QFontMetrics metrics(font);
    painter.drawText(QRect(BarPlate.left(), BarPlate.top() + 2, BarPlate.width() - 4, 20),
                     Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("|B| in mT"));
    const std::vector<double> ticks = scale.ticks();
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const int y = Bar.bottom() -
                      static_cast<int>(std::lround(static_cast<double>(i) * (Bar.height() - 1) /
                                                   static_cast<double>(ticks.size() - 1)));
        painter.drawLine(Bar.left() - 4, y, Bar.left() - 1, y);
        const QRect label(BarPlate.left(), y - metrics.height() / 2,
                          Bar.left() - 6 - BarPlate.left(), metrics.height());
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter,
                         ColourScaleLabel(ticks[i], separator));
    }
    painter.restore();
}

} // namespace koax
