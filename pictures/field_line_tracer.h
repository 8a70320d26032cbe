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
};

struct TracedLine {
    int steps = 0; // steps taken
    LineEnd end = LineEnd::StepLimit;
    QPoint lastPixel; // the first of the four pixels of the last step
};

class FieldLineTracer
{
public:
    explicit FieldLineTracer(DensitySetting density, LoopFieldKernel kernel = LoopField);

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

private:
    void startLine();
    void endLine(LineEnd end, QPoint lastPixel);

    DensitySetting m_density;
    LoopFieldKernel m_kernel;
    int m_line = 0;
    int m_steps = 0;
    long double m_traceX = 0;
    long double m_traceY = 0;
    long double m_traceU = 0;
    long double m_fieldX = 0;
    long double m_fieldY = 0;
    QRgb m_color = Black;
    std::vector<TracedLine> m_lines;
};

// The whole picture at once, without event processing (tests, benchmarks).
std::vector<TracedLine> DrawFieldLines(DrawingArea &area, int distancePosition, LineDensity density,
                                       bool greyLevels, LoopFieldKernel kernel = LoopField,
                                       int lineWidth = 1);

} // namespace koax
