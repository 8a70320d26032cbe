// SPDX-License-Identifier: MIT
#pragma once

// The field-line picture: lines j = 0 ... n start on the mid-plane (column 300)
// at heights j / divisor metres below the axis and follow the pair field in steps
// of 0.1 mm. Every step's point is plotted four times, mirrored about the axis
// and the mid-plane, so each traced half-line yields a whole line and its mirror
// image. A line ends when it crosses the mid-plane again, leaves the area or has
// taken 3001 steps.
//
// Thick lines widen every plotted pixel into a square of the line width; the
// traced points and the end tests stay the same.
//
// With opposite currents (the right coil reversed) the field on the mid-plane
// is purely radial and no line crosses it: the mid-plane and the axis are
// field lines, and every other line closes round one wire within its half of
// the plane. Lines j = 0 ... n - 1 then start in the right coil's plane, at
// x = h and heights j / divisor (DensityFor with the sense, field/line_density.h),
// and the last one, j = n, on the mid-plane at the wires' height. Each line is
// traced in two halves from its start point, first along the loop sums and
// then against them, each until it comes back to the plane it started from
// (for a line round the wire: at the far side of the wire, where the two
// halves meet), crosses the mid-plane or the axis, leaves the area or has taken
// 3001 steps. The field's curves are mirror images about the axis and the
// mid-plane for either sense (only their direction differs), so every step is
// plotted four times as before, and the mirror images give the left coil's
// lines. The step, the kernel, the grey levels and the one step per call are
// those of the lines with equal senses; the line j = 0 runs along the axis
// from the coil's centre, and the half that reaches the centre ends there, at
// the mid-plane.
//
// Direction arrows ("Richtungspfeile"): each traced part of a line gets
// arrowheads at even arc lengths, about 80 pixels apart and at least one,
// half a spacing from either end so that the mirror images continue the
// spacing, pointing along the field as the pictures present it
// (PresentedFieldSign, field/coil_pair.h: the negative of the loop sums).
// They are drawn when the last line has ended, in the call that ends it, all
// above the lines (a line drawn later would cut through them), each over a
// one-pixel rim in the background's colour; a picture that is not traced to
// its end has none.
// Where lines run closer together than an arrowhead is long (along the
// mid-plane with opposite currents, round the wires) an arrowhead that would
// come within its own length of one already drawn, or of one of its own
// mirror images, is left out; a traced part whose every arrowhead would be
// left out keeps the one with the most room.
// Each arrowhead is drawn at the four mirror images of its point, each
// pointing along the field there: with equal senses the field is the mirror
// image about the axis, and about the mid-plane the mirror image turned round;
// with opposite currents it is the mirror image about both.
//
// The tracer advances one step per call and takes the live settings at every
// step, so that a window can handle events between steps and a change of the
// distance, the grey levels or the background acts on the following steps.

#include "field/coil_pair.h"
#include "field/line_density.h"
#include "field/slider_ranges.h"
#include "pictures/drawing_area.h"

#include <QPoint>
#include <vector>

namespace koax {

// The settings as they are at one step.
struct TraceSettings {
    long double halfDistance = HalfDistance(DistanceSlider.start);
    bool greyLevels = false;                   // "Graustufen"
    Background background = Background::White; // "weiss" / "schwarz"
    int lineWidth = 1;                         // 1, 2 or 3 pixels ("dicke Linien")
    bool directionArrows = false;              // "Richtungspfeile"
};

// How a line ended, in the order the end tests are made.
enum class LineEnd {
    MidPlane,  // crossed the mid-plane: TraceX * x_prev < 0
    Bottom,    // Y > 600
    Top,       // Y < 1
    Left,      // X < 1
    Right,     // X > 600
    StepLimit, // 3001 steps
    ZeroField, // the field vanished exactly at the tracer's position
    OnWire,    // the field is not finite there: the tracer stands on a wire
    // Opposite currents only, tested after MidPlane and before Bottom:
    CoilPlane, // came back to the plane x = const it started from
    Axis,      // crossed the axis (not tested for the line that starts on it)
};

// One traced line; with opposite currents one half of a line.
struct TracedLine {
    int steps = 0; // steps taken
    LineEnd end = LineEnd::StepLimit;
    QPoint lastPixel;         // the first of the four pixels of the last step
    int line = 0;             // the line's number j
    bool againstSums = false; // the half traced against the loop sums
};

class FieldLineTracer
{
public:
    // Both currents in the same sense.
    explicit FieldLineTracer(DensitySetting density, LoopFieldKernel kernel = LoopField);
    // The right coil's current in the given sense (the left one forward), with
    // the density of DensityFor for that sense. With opposite currents the
    // lines start in the right coil's plane: each where the coil is at the
    // line's first step; halfDistance is where the first line is expected to
    // start, as TraceX shows before that step (the distance of the latest step
    // for the lines after it).
    FieldLineTracer(DensitySetting density, CurrentSense rightCoil, long double halfDistance,
                    LoopFieldKernel kernel = LoopField);

    // True once the last line has ended.
    bool finished() const;

    // One step of the current line: the pair field at (TraceX, TraceY), the
    // 0.1 mm step along it, the four mirrored pixels, the end tests. Starts the
    // next line when this one ends.
    void step(DrawingArea &area, const TraceSettings &settings);

    // The lines that have ended so far, in order.
    const std::vector<TracedLine> &lines() const { return m_lines; }

    // The tracer state (metres; FieldX, FieldY scaled by 0.001).
    long double TraceX() const { return m_traceX; }
    long double TraceY() const { return m_traceY; }
    long double TraceU() const { return m_traceU; }
    long double FieldX() const { return m_fieldX; }
    long double FieldY() const { return m_fieldY; }
    int currentLine() const { return m_line; }
    // Steps taken so far on the current line, and the colour of the latest step.
    int currentSteps() const { return m_steps; }
    QRgb currentColor() const { return m_color; }

    CurrentSense rightCoil() const { return m_rightCoil; }
    // +1 while the current line (or half) steps along the loop sums, -1 while
    // it steps against them.
    int currentDirection() const { return m_againstSums ? -1 : 1; }
    // Where the current line starts (with opposite currents fixed at its
    // first step, from the distance of that step; until then the start for
    // the distance expected).
    long double lineStartX() const { return m_startX; }
    long double lineStartY() const { return m_startY; }

private:
    struct TracedPoint {
        long double x, y; // the position after the step, metres
        QPoint pixel;     // the first of its four pixels
        double dx, dy;    // the step that led there
        QRgb color;
    };

    // Where an arrowhead of a traced part may go.
    struct ArrowPlace {
        int trace;         // the traced part's number, in order
        QPoint pixel;      // the first of its four pixels
        QPointF exact;     // unrounded, area pixels
        QPointF direction; // along the presented field
        QRgb lineColor;
    };

    bool opposite() const { return m_rightCoil == CurrentSense::Reverse; }
    void startLine();
    void endLine(LineEnd end, QPoint lastPixel, DrawingArea &area, const TraceSettings &settings);
    void collectArrowPlaces();
    void drawArrows(DrawingArea &area, const TraceSettings &settings) const;

    DensitySetting m_density;
    CurrentSense m_rightCoil = CurrentSense::Forward;
    LoopFieldKernel m_kernel;
    int m_line = 0;
    int m_steps = 0;
    bool m_againstSums = false;
    bool m_startPlaced = false;
    long double m_lastHalfDistance = 0;
    long double m_startX = 0;
    long double m_startY = 0;
    long double m_traceX = 0;
    long double m_traceY = 0;
    long double m_traceU = 0;
    long double m_fieldX = 0;
    long double m_fieldY = 0;
    QRgb m_color = Black;
    std::vector<TracedPoint> m_points; // of the current line or half
    std::vector<ArrowPlace> m_arrowPlaces;
    std::vector<TracedLine> m_lines;
};

// The whole picture at once, without event processing (tests, benchmarks).
std::vector<TracedLine> DrawFieldLines(DrawingArea &area, int distancePosition, LineDensity density,
                                       bool greyLevels, LoopFieldKernel kernel = LoopField,
                                       int lineWidth = 1);

// The same with every choice: the right coil's sense and the arrows as well
// (the area's current marks are the caller's: DrawingArea::setCurrentMarks).
struct FieldLineOptions {
    bool greyLevels = false;
    int lineWidth = 1;
    CurrentSense rightCoil = CurrentSense::Forward;
    bool directionArrows = false;
    LoopFieldKernel kernel = LoopField;
};
std::vector<TracedLine> DrawFieldLines(DrawingArea &area, int distancePosition, LineDensity density,
                                       const FieldLineOptions &options);

} // namespace koax
