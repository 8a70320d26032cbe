// SPDX-License-Identifier: MIT
#include "pictures/picture_scene.h"

#include "pictures/picture_font.h"

#include <QPainter>

#include <utility>

namespace koax {

QFont PictureScene::LabelFont()
{
    return UiFont(13, false);
}

QFont PictureScene::SmallFont()
{
    return UiFont(11, false);
}

void PictureScene::setColourBar(const ColourScale &scale, ColourMapLook look, std::string separator)
{
    m_colourBar = ColourBar{scale, look, std::move(separator)};
}

void PictureScene::setFieldLineScales(FieldLineScales scales)
{
    m_labels = std::move(scales);
    // Boxes left from earlier strength labels would cut homogeneity lines where no letters stand
    // any more.
    m_labelBoxes.clear();
}

void PictureScene::setStrengthLabels(StrengthLabels labels)
{
    // Measured before the move below empties the labels, and in the font paint() uses, so that the
    // boxes fit the drawn letters.
    m_labelBoxes = StrengthLabelTextBoxes(labels, LabelFont());
    m_labels = std::move(labels);
}

void PictureScene::setTubeNote(const BeamPath &path, int beamWidth, Background background,
                               QRgb noteColour, QString bulbNote, QString marginNote)
{
    m_labels = TubeNote{MarkNumbers(path, beamWidth, LabelFont()), background, noteColour,
                        std::move(bulbNote), std::move(marginNote)};
    m_labelBoxes.clear();
}

// Call this after the setter of the view's labels: the boxes are taken as they stand now, and a
// later change of labels leaves these lines as they were. The levels must not be null, since they
// are dereferenced at once.
void PictureScene::setHomogeneityLines(std::shared_ptr<const std::vector<HomogeneityLevel>> levels,
                                       Background background, int lineWidth, int axisRow)
{
    Homogeneity lines{std::move(levels), {background, lineWidth, axisRow, m_labelBoxes}, {}};
    // Reads the levels through lines, as the parameter was moved from above.
    lines.labels = PlaceHomogeneityLabels(*lines.levels, lines.look, SmallFont());
    m_homogeneity = std::move(lines);
}

void PictureScene::paintTubeNote(QPainter &painter, const TubeNote &note) const
{
    const QFont font = LabelFont();
    PaintMarkNumbers(painter, note.numbers, note.background, font);
    painter.save();
    painter.setPen(QColor::fromRgb(note.colour));
    painter.setFont(font);
    // Centred on column 300, row 280, and wrapped within 360 pixels; the margin's note shares the
    // column, centred on row 30.
    if (!note.bulbNote.isEmpty())
        painter.drawText(QRect(120, 240, 360, 80), Qt::AlignCenter | Qt::TextWordWrap,
                         note.bulbNote);
    if (!note.marginNote.isEmpty())
        painter.drawText(QRect(40, 4, 520, 52), Qt::AlignCenter | Qt::TextWordWrap,
                         note.marginNote);
    painter.restore();
}

void PictureScene::paint(QPainter &painter) const
{
    // No setter empties the bar or the homogeneity lines again, so a picture without them needs a
    // new scene.
    if (m_colourBar)
        PaintColourBar(painter, m_colourBar->scale, m_colourBar->look, m_colourBar->separator,
                       SmallFont());
    // At most one branch paints, as the variant holds one kind of labels; before any is set it
    // holds monostate and nothing is drawn.
    if (const auto *scales = std::get_if<FieldLineScales>(&m_labels))
        PaintFieldLineScales(painter, *scales, LabelFont());
    else if (const auto *labels = std::get_if<StrengthLabels>(&m_labels))
        PaintStrengthLabels(painter, *labels, LabelFont());
    else if (const auto *note = std::get_if<TubeNote>(&m_labels))
        paintTubeNote(painter, *note);
    if (m_homogeneity)
        PaintHomogeneityLines(painter, *m_homogeneity->levels, m_homogeneity->look,
                              m_homogeneity->labels, SmallFont());
}

} // namespace koax
