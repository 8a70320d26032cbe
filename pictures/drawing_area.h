// SPDX-License-Identifier: MIT
#pragma once

// The 600 x 600 drawing area as it is displayed: a white or black background,
// the two coil pictures above it, and whatever was drawn since the last repaint
// above them. The window only shows image(); the views draw through the
// operations below, in drawing-area pixels (column to the right, row down,
// (0, 0) top-left); anything outside columns and rows 0 ... 599 is clipped.
//
// Drawings are not retained: refresh() and a background switch repaint the area
// from the background and the coil pictures, which erases every drawing.

#include "field/coil_pair.h"
#include "field/coil_pictures.h"
#include "field/pixel_scale.h"
#include "pictures/direction_marks.h"

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRgb>

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace koax {

enum class Background { White, Black };
// Dotted: every other pixel of each line on, starting on at its first pixel,
// the gaps in the brush colour. The dashed styles run on along a polyline
// (their pattern goes on from one line to the next until a move) and leave
// their gaps as they are, so that curves stay told apart where they cross.
enum class PenStyle { Solid, Dotted, Dashed, DashDotted, ShortDashed };

// Whether step k (from the last move) of a pen's pattern sets its pixel:
// always for Solid and Dotted (whose gaps take the brush colour), the dashes
// of the dashed styles.
bool PenPatternOn(PenStyle style, std::int64_t step);

// The named colours of the views.
inline constexpr QRgb Gray = 0xff808080;
inline constexpr QRgb Silver = 0xffc0c0c0;
inline constexpr QRgb Black = 0xff000000;
inline constexpr QRgb White = 0xffffffff;

// What the area shows, kept as the geometry that made its pixels, for pictures
// at any resolution (vector files, printing). Positions are in area pixels,
// unrounded: the point (c, r) is the centre of pixel (c, r).
struct VectorStroke {
    QRgb color = Black;
    int width = 1;
    PenStyle style = PenStyle::Solid;
    // A traced field line: shown four times, mirrored about the mid-plane
    // (column 300) and the axis (row 300), as the tracer plots its pixels.
    bool mirrored = false;
    std::vector<QPointF> points;
    // A traced line's polyline that goes on from a point of the line before
    // it (where the colour changes): its first point is no step of its own.
    bool continued = false;
    // The patterned pens' count (Dotted and the dashed styles): the pixel each
    // point was rounded to, and the pattern's step at the first point.
    std::vector<QPoint> pixels = {};
    std::int64_t patternStart = 0;
};
// The current's direction shown on the coil pictures' wire cross-sections, for
// each coil: its sense as the pictures present it (CurrentOutOfDrawingAboveAxis,
// field/coil_pair.h): a Forward coil has a dot (out of the drawing) on its
// upper cross-section and a cross (into it) on its lower one.
struct CurrentMarks {
    CurrentSense left = CurrentSense::Forward;
    CurrentSense right = CurrentSense::Forward;
    bool operator==(const CurrentMarks &) const = default;
};

// The coil pictures moved to these left edges, or their current marks changed:
// their old places show the background again, the new places the pictures
// (with the marks given, if any), over what was drawn before.
struct CoilPlacement {
    int leftEdge = 0;
    int rightEdge = 0;
    std::optional<CurrentMarks> marks;
};
// A filled round mark (a measured point) of the given radius in area pixels.
struct VectorMark {
    QRgb color = Black;
    QPointF centre;
    double radius = 0;
};

// A filled ring (a coil's winding seen along the axis): the pixels whose
// centres lie from inner to outer area pixels from its centre.
struct VectorRing {
    QRgb color = Black;
    QPointF centre;
    double inner = 0;
    double outer = 0;
};

// A direction arrowhead on a field line, at its unrounded place: one of the
// four mirror images of a traced point, each recorded on its own.
struct VectorArrow {
    QPointF centre;    // area pixels, as the traced positions
    QPointF direction; // unit vector along the field, x to the right, y down
    ArrowShape shape;
    QRgb color = Black;
    // The arrowhead's number in its picture, shared by its four images, which
    // are recorded one after another: their rims are drawn before them.
    int group = 0;
};

using VectorItem = std::variant<VectorStroke, CoilPlacement, VectorMark, VectorArrow, VectorRing>;

// Everything since the last refresh, in the order it was drawn over the
// background and the coil pictures at the edges given (with their current
// marks, if shown; later changes of either are CoilPlacement items).
struct VectorRecord {
    Background background = Background::White;
    int leftEdge = 0;
    int rightEdge = 0;
    // False while the area hides the coil pictures (the view along the axis).
    bool coilPictures = true;
    std::optional<CurrentMarks> marks;
    std::vector<VectorItem> items;
};

class DrawingArea
{
public:
    DrawingArea();

    // The pixels as displayed (600 x 600, QImage::Format_RGB32).
    const QImage &image() const { return m_image; }
    QRgb pixel(int column, int row) const;

    // Shows the white or the black background; the newly shown picture is
    // painted over the area, so this erases every drawing.
    void setBackground(Background background);
    Background background() const { return m_background; }

    // Places the coil pictures at the given left edges, numbered as
    // CoilPictureLeftEdges gives them (window columns). The pictures move at
    // once: their old places show the background again, their new places the
    // coil pictures; the rest of a drawing stays until the next refresh.
    void placeCoilPictures(int leftPictureEdge, int rightPictureEdge);
    int leftPictureEdge() const { return m_leftEdge; }
    int rightPictureEdge() const { return m_rightEdge; }

    // Shows or hides the two coil pictures; shown from the start. The view
    // along the axis hides them: seen from there the coils are rings round
    // the tube, not the side views the pictures show. A change repaints the
    // area, which erases every drawing, as a background switch does; while
    // they are hidden, placeCoilPictures keeps the edges and paints nothing.
    void setCoilPicturesShown(bool shown);
    bool coilPicturesShown() const { return m_coilPicturesShown; }
    // Shows the current marks on the coil pictures' wire cross-sections, or
    // none (the default: the pictures as they have always been). The marks
    // belong to the coil pictures: a change repaints the pictures' places as a
    // move does, and every repaint paints them with the pictures. Unlike the
    // pictures they stay above every drawing: a pixel set on a mark's disc is
    // left as the mark has it, so that lines round the wires leave the
    // current's direction readable.
    void setCurrentMarks(std::optional<CurrentMarks> marks);
    const std::optional<CurrentMarks> &currentMarks() const { return m_marks; }

    // Repaints from the background and the coil pictures, erasing all drawing.
    void refresh();

    // Drawing state, kept between calls.
    void setPenColor(QRgb color) { m_penColor = color; }
    // 1, 2 or 3 pixels.
    void setPenWidth(int width) { m_penWidth = width; }
    void setPenStyle(PenStyle style) { m_penStyle = style; }
    void setBrushColor(QRgb color) { m_brushColor = color; }
    QRgb penColor() const { return m_penColor; }
    int penWidth() const { return m_penWidth; }
    PenStyle penStyle() const { return m_penStyle; }
    QRgb brushColor() const { return m_brushColor; }

    void moveTo(int column, int row);
    // A line in the current pen from the pen position to (column, row), leaving
    // out the end point; (column, row) becomes the pen position.
    void lineTo(int column, int row);
    // The same, for a point whose pixel (column, row) was rounded from exact:
    // the pixels are those above, the vector record keeps exact.
    void moveTo(int column, int row, QPointF exact);
    void lineTo(int column, int row, QPointF exact);
    void setPixel(int column, int row, QRgb color);

    // A filled round mark in the pen colour: the pixels within radius of the
    // pixel (column, row) (rounded from exact), recorded at exact.
    void drawMark(int column, int row, QPointF exact, double radius);
    // A filled ring in the pen colour round the pixel (column, row): the
    // pixels whose centres lie inner to outer pixels from it (both included),
    // recorded round that pixel's centre.
    void drawRing(int column, int row, double inner, double outer);

    // The tracer's record of one plotted step (the first of its four mirrored
    // pixels, at its unrounded position): a new polyline at the first step of
    // a line, after anything else was recorded, and where the colour changes
    // (from the previous point on, so the line stays unbroken) or the line's
    // width in pixels.
    void recordTracedStep(QPointF exact, QRgb color, bool firstOfLine, int width = 1);

    // A direction arrowhead: its rim (ArrowheadRim) in the background's
    // colour, then its pixels (ArrowheadPixels' offsets from the pixel
    // centre) in the colour; and its geometry in the record.
    void drawArrowhead(QPoint pixel, const std::vector<QPoint> &offsets,
                       const std::vector<QPoint> &rim, QRgb color);
    void recordArrowhead(const VectorArrow &arrow);

    // The picture as geometry; cleared exactly when refresh() erases the pixels.
    // It holds what the pixels show, each line once: a traced step that a
    // later one draws again (the same segment at the same width, so the same
    // pixels, in whatever colour) is left out, as is an arrowhead drawn again
    // at the same place, so that "Zeichnen" over a picture adds only what it
    // changes.
    const VectorRecord &vectorRecord() const;

    // The part of the area changed since the last call (empty if none); lets the
    // window repaint only what changed, at most once per screen frame.
    QRect takeChangedRect();

    // The 9 x 208 coil picture, the same for both coils.
    static const QImage &coilPicture();

    // The centre pixel of a current mark: on the middle column of the picture
    // with this left edge, upper or lower cross-section.
    static QPoint currentMarkCentre(int leftEdge, bool upper);
    // What a coil picture with this left edge covers, with its marks or
    // without: a move or a change of the marks repaints this rectangle.
    static QRect coilFootprint(int leftEdge, bool withMarks);

private:
    // Paints the background and the coil pictures over rect (area pixels).
    void repaint(const QRect &rect);
    QRect footprint(int leftEdge) const { return coilFootprint(leftEdge, m_marks.has_value()); }
    // Whether the row is in one of the bands of rows the current marks take.
    static bool inMarkRows(int row);
    // Whether a shown current mark covers the pixel.
    bool underMark(int column, int row) const;
    void drawLine(int column, int row);
    // Appends the pen's move from m_penExact to exact to the record, drawn
    // from the pixel `from` at the pattern's step fromStep.
    void recordLine(QPointF exact, QPoint from, std::int64_t fromStep);
    // Notes the pixel of a traced step. A step can draw again what an earlier
    // one drew only on that one's pixel: on a pixel that an earlier step took,
    // other than the one just before it (since the record was last freed of
    // repeats), the record may hold a repeat.
    void noteTracedStep(QPointF exact, bool firstOfLine);
    // Leaves out of the record the traced steps and the arrowheads that later
    // ones draw again.
    void dropRedrawn() const;

    QImage m_image;
    Background m_background = Background::White;
    int m_leftEdge = 254;
    int m_rightEdge = 354;
    bool m_coilPicturesShown = true;
    std::optional<CurrentMarks> m_marks;
    QRgb m_penColor = Black;
    int m_penWidth = 1;
    PenStyle m_penStyle = PenStyle::Solid;
    // Steps of a dashed pattern drawn since the last move.
    std::int64_t m_patternStep = 0;
    QRgb m_brushColor = White;
    int m_penColumn = 0;
    int m_penRow = 0;
    QPointF m_penExact;
    QRect m_changed;
    // Freed of repeats when it is read (and while it grows, once it holds
    // twice what it held after the last time).
    mutable VectorRecord m_record;
    mutable bool m_mayHoldRepeats = false;
    mutable std::size_t m_tracedPoints = 0;     // in the record's traced lines
    mutable std::size_t m_tracedPointsKept = 0; // after repeats were last left out
    mutable std::uint32_t m_stepsBeforeDrop = 0;
    std::size_t m_arrowsRecorded = 0; // since the last refresh
    // The count of the traced step that last took each pixel (0: none), its
    // pixel rounded from the recorded position; the steps up to
    // m_stepsBeforeRecord were erased by a refresh.
    std::vector<std::uint32_t> m_stepOnPixel;
    std::uint32_t m_steps = 0;
    std::uint32_t m_stepsBeforeRecord = 0;
};

} // namespace koax
