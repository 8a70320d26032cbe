// SPDX-License-Identifier: MIT
#include "pictures/colour_map.h"

#include "field/number_text.h"
#include "pictures/viridis_table.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace koax {
namespace {

// Turns a field map's values in millitesla into coloured pixels and draws the bar that explains
// the colours. ColourScaleFor picks the range from the slider positions; EntryOfValue turns a
// value into an index on that range, and Colours gives the palette the index is looked up in.
// PaintColourMapImage uses both to fill an image, which ComposeOverColourMap then puts under the
// drawn lines and coil pictures. The picture and the bar have to be given the same scale and look,
// or the bar would name the wrong colours.
constexpr int Entries = static_cast<int>(ViridisTable.size());

// Mixed colours are three parts map and two parts background, so lines drawn on top stand out: a
// channel of 0 becomes 102 on white, one of 255 becomes 153 on black. Without a background the
// table's colour is taken as it is.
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
        // qRgb sets the alpha to 255, as Format_RGB32 expects of pixels written directly.
        colours[static_cast<std::size_t>(i)] = qRgb(channel[0], channel[1], channel[2]);
    }
    return colours;
}

// The three palettes are built on the first call and live until the program ends, so the reference
// returned stays valid. With alone set, the background plays no part.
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
    // The 1e-9 absorbs the logarithm's rounding: a value a hair under 0.01 still gives 0.01 and
    // not 0.001. The value must be positive.
    return std::pow(10.0, std::floor(std::log10(value) + 1e-9));
}
double DecadeAbove(double value)
{
    return std::pow(10.0, std::ceil(std::log10(value) - 1e-9));
}

// The round value 1, 2 or 5 times a power of ten at or above value.
double RoundAbove(double value)
{
    // For 3 the decade is 1, and 5 is the first step that reaches it; for 0.7 the decade is 0.1,
    // none of the steps reaches it, and the result is 1.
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

// The entry of a value on the scale: 256 times its share of the range, on
// the logarithm for the logarithmic scale (one logarithm, a product and a
// difference per value), rounded down; zero, negative or no share the first.
class EntryOfValue
{
public:
    explicit EntryOfValue(const ColourScale &scale)
        : m_logarithmic(scale.kind == ColourScaleKind::Logarithmic),
          m_perUnit(m_logarithmic ? Entries / std::log(scale.high / scale.low)
                                  : Entries / (scale.high - scale.low)),
          m_offset(m_logarithmic ? std::log(scale.low) * m_perUnit : scale.low * m_perUnit)
    {}
    int operator()(double millitesla) const
    {
        const double position =
            (m_logarithmic ? std::log(millitesla) : millitesla) * m_perUnit - m_offset;
        // A value at the top of the range gives 256 and is held at the last entry. The logarithm
        // of zero is minus infinity and that of a negative number NaN; both fail the comparison
        // and give entry 0. On a linear scale from 0 to 5, the value 2 gives 102.4 and so entry
        // 102.
        return position > 0 ? std::min(static_cast<int>(position), Entries - 1) : 0;
    }

private:
    // The order of these fields matters: the constructor computes each from the ones before it.
    bool m_logarithmic;
    double m_perUnit;
    double m_offset;
};

} // namespace

// Sets up the scale's factors anew for a single value; a loop over many values should keep one
// EntryOfValue, as PaintColourMapImage does.
int ColourScale::entry(double millitesla) const
{
    return EntryOfValue(*this)(millitesla);
}

std::vector<double> ColourScale::ticks() const
{
    std::vector<double> values;
    if (kind == ColourScaleKind::Logarithmic) {
        // The tolerance keeps the last tick when repeated multiplication lands just above high.
        // Low must be positive, since zero times ten never moves on.
        for (double value = low; value <= high * (1 + 1e-9); value *= 10)
            values.push_back(value);
        return values;
    }
    for (int i = 0; i <= 4; ++i)
        values.push_back(low + (high - low) * i / 4);
    return values;
}

// For a reference of 3 mT the logarithmic scale runs from 0.01 to 100 and the linear one from 0 to
// 10. The logarithmic range spans at least a factor of 1000, so its ends never coincide.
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
    // Fetched once before the rows are shared out, so the threads only read it.
    const std::array<QRgb, 256> &colours = Colours(look);
    // scanLine() of a shared image would detach it inside the threads.
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const EntryOfValue entryOf(scale);
    // Rows 0 ... 300; row 300 + k is the mirror image of row 300 - k, in
    // the values and so in the colours.
    ShareRows(AreaSize / 2 + 1, threads, [&](int first, int last) {
        for (int row = first; row < last; ++row) {
            QRgb *line = reinterpret_cast<QRgb *>(bits + row * stride);
            const double *values = map.millitesla.data() + static_cast<std::size_t>(row) * AreaSize;
            for (int column = 0; column < AreaSize; ++column)
                line[column] = colours[static_cast<std::size_t>(entryOf(values[column]))];
            // Row 0 would mirror to the row just past the image and the middle row to itself, so
            // neither is copied. Other rows write themselves and their own mirror, so no two rows
            // touch the same line.
            const int mirror = AreaSize - row;
            if (mirror < AreaSize && mirror != row)
                std::memcpy(bits + mirror * stride, line, AreaSize * sizeof(QRgb));
        }
    });
}

// Repaints only rect, cut to the area; the rest of shown keeps its pixels. An image newly made
// here therefore needs one call with the whole area.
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
    const int width = part.width();
    // Compared without alpha. A pixel in the background's colour counts as not drawn and lets the
    // map through.
    const QRgb backgroundColour = background & 0xffffff;
    for (int row = part.top(); row <= part.bottom(); ++row) {
        const QRgb *drawn =
            reinterpret_cast<const QRgb *>(area.image().constScanLine(row)) + part.left();
        const QRgb *colour =
            reinterpret_cast<const QRgb *>(mapImage.constScanLine(row)) + part.left();
        QRgb *out = reinterpret_cast<QRgb *>(shown.scanLine(row)) + part.left();
        if (alone)
            std::memcpy(out, colour, static_cast<std::size_t>(width) * sizeof(QRgb));
        else
            for (int k = 0; k < width; ++k)
                out[k] = (drawn[k] & 0xffffff) != backgroundColour ? drawn[k] : colour[k];
        // The coil pictures as the area shows them.
        if (!pictures)
            continue;
        // Copied whole from the area, even with alone set: the test above would let the map show
        // through those parts of a coil picture that have the background's colour.
        for (const QRect &coil : {left, right}) {
            const QRect covered = coil & QRect(part.left(), row, width, 1);
            if (!covered.isEmpty())
                std::memcpy(out + (covered.left() - part.left()),
                            drawn + (covered.left() - part.left()),
                            static_cast<std::size_t>(covered.width()) * sizeof(QRgb));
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
        // The bottom row shows entry 0 and the top row 195 * 256 / 196 = 254; with fewer rows than
        // entries, some entries are skipped.
        const int entry = (Bar.height() - 1 - y) * Entries / Bar.height();
        painter.fillRect(QRect(Bar.left(), Bar.top() + y, Bar.width(), 1),
                         QColor::fromRgb(colours[static_cast<std::size_t>(entry)]));
    }
    painter.setPen(text);
    // drawRect's outline reaches one pixel beyond the rectangle's width and height, so it is
    // shrunk to stay on the bar.
    painter.drawRect(Bar.adjusted(0, 0, -1, -1));
    painter.setFont(font);
    const QFontMetrics metrics(font);
    painter.drawText(QRect(BarPlate.left(), BarPlate.top() + 2, BarPlate.width() - 4, 20),
                     Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("|B| in mT"));
    const std::vector<double> ticks = scale.ticks();
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        // Ticks are placed by index, not by value, which holds because ticks() spaces them evenly
        // on either scale. The first falls on the bar's bottom row, 225, the last on its top row,
        // 30; the second of five is 48.75, rounded to 49, rows up, on row 176. There must be at
        // least two ticks, or the divisor is zero.
        const int y = Bar.bottom() -
                      static_cast<int>(std::lround(static_cast<double>(i) * (Bar.height() - 1) /
                                                   static_cast<double>(ticks.size() - 1)));
        painter.drawLine(Bar.left() - 4, y, Bar.left() - 1, y);
        // The label's box ends two pixels left of the tick line, and its text is centred on the
        // tick's row.
        const QRect label(BarPlate.left(), y - metrics.height() / 2,
                          Bar.left() - 6 - BarPlate.left(), metrics.height());
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter,
                         ColourScaleLabel(ticks[i], separator));
    }
    painter.restore();
}

} // namespace koax
