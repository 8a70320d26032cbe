// SPDX-License-Identifier: MIT
#include "model/settings_model.h"

#include "field/coil_pictures.h"
#include "field/pixel_scale.h"
#include "field/strength_scale.h"
#include "model/model_scene.h"
#include "pictures/beam_tube_view.h"
#include "pictures/homogeneity_style.h"

#include <QMetaObject>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace koax {

SettingsModel::SettingsModel(QObject *parent)
    : QObject(parent), m_drawing(m_area, {.starting = [this] { emit fieldLinesStarting(); },
                                          .tracer = [this] { return newTracer(); },
                                          .settings = [this] { return traceSettings(); },
                                          .show = [this] { showPicture(); }})
{
    placeCoilPictures();
}

void SettingsModel::changed(Changes what)
{
    updateColourMap();
    emit settingsChanged(what);
}

void SettingsModel::updateColourMap()
{
    const bool shown = colourMapShown();
    const bool was = std::exchange(m_colourMapWasShown, shown);
    if (!shown) {
        m_colourMap.forget();
        if (was)
            emit pictureChanged(QRect(0, 0, AreaSize, AreaSize));
        return;
    }
    if (m_colourMap.update(m_settings, m_area) || !was)
        emit pictureChanged(QRect(0, 0, AreaSize, AreaSize));
}

// The part of the area drawn since the last showing, to be repainted. Under
// a map that is about to be made again (the change's own handling ends with
// it) the part is composed then, with the rest.
void SettingsModel::showPicture()
{
    const QRect changedRect = m_area.takeChangedRect();
    if (changedRect.isEmpty())
        return;
    if (colourMapShown()) {
        if (m_colourMap.stale(m_settings))
            return;
        m_colourMap.areaChanged(m_area, changedRect);
    } else {
        m_colourMap.forget();
    }
    emit pictureChanged(changedRect);
}

const QImage &SettingsModel::shownImage() const
{
    return colourMapShown() && !m_colourMap.stale(m_settings) ? m_colourMap.shown()
                                                              : m_area.image();
}

void SettingsModel::refresh()
{
    m_area.refresh();
    showPicture();
}

void SettingsModel::placeCoilPictures()
{
    const CoilPictureEdges edges = CoilPictureLeftEdges(m_settings.sliders.distance);
    m_area.placeCoilPictures(edges.left, edges.right);
}

void SettingsModel::drawStrengthView()
{
    DrawFieldStrength(m_area, m_settings.sliders.distance, m_settings.sliders.probe, curveColor(),
                      LoopField, strengthStyle());
    showPicture();
}

// The tube seen along the axis: the bulb, the gun, the marks and the beam in
// the field of the coils set, its lines as wide as the field lines.
void SettingsModel::drawTubeView()
{
    BeamTubeStyle style;
    style.beamWidth = lineWidth();
    DrawBeamTube(m_area, beamTube(), style);
    showPicture();
}

void SettingsModel::drawView()
{
    if (m_settings.tubeView())
        drawTubeView();
    else if (m_settings.strengthView())
        drawStrengthView();
    else
        refresh();
}

namespace {

// What a change of a setting does, each in its place in the order below.
enum Step : unsigned {
    Paces = 1u << 0,          // the drawing's steps per second
    SetsBackground = 1u << 1, // the area's background (which erases it)
    MarksCurrents = 1u << 2,  // the current marks on the coil pictures
    MovesCoils = 1u << 3,     // the coil pictures placed for the distance
    Refreshes = 1u << 4,      // the area erased
    EntersView = 1u << 5,     // the view's picture begun afresh
    RedrawsView = 1u << 6,    // the view's picture drawn again
    // The strength view drawn for the probe line, whichever view of the radio
    // buttons is shown; the tube has none.
    DrawsStrength = 1u << 7,
    RedrawsCurves = 1u << 8, // the strength view's curves, where it is shown
    RedrawsTube = 1u << 9,   // the tube's picture, where it is shown
    ShowsArea = 1u << 10,    // the area's changed pixels shown, if nothing is drawn
    // A running drawing starts again from its first line, since where its
    // lines start depends on the setting.
    RestartsDrawing = 1u << 11,
    // The field-line picture is erased (what it shows, or how its lines are
    // drawn, has changed), and drawn again with "sofort neu zeichnen".
    ClearsFieldLines = 1u << 12,
    // The coil pictures shown or hidden in the side views (which erases the
    // area).
    ShowsCoils = 1u << 13,
};

using Change = SettingsModel::Change;

// One row for each field of Settings: the bit it sets, what it does, and
// where its curves are drawn again only for some settings, for which.
struct Effect {
    bool (*differs)(const Settings &, const Settings &);
    Change change;
    unsigned steps;
    bool (*curvesFollow)(const Settings &) = nullptr;
};

// Radius, turns and current enter the readout only; the curves change with
// them only on the fixed millitesla scale, the measured points (in cm and mT
// on the readout's scale) always, the tube's beam always.
bool CurvesFollowReadout(const Settings &s)
{
    return s.fixedScaleInEffect() || !s.measurements.empty();
}

const Effect Effects[] = {
    // Entering the strength view erases the area twice and draws the axes
    // before the curves; the tube view hides the coil pictures and ends a
    // running field-line drawing, whose lines would cross the tube.
    {[](const Settings &a, const Settings &b) {
         return a.view != b.view || a.viewOfChoices != b.viewOfChoices;
     },
     Change::View, EntersView | ClearsFieldLines},
    // A running drawing traces its next steps at the new distance.
    {[](const Settings &a, const Settings &b) { return a.sliders.distance != b.sliders.distance; },
     Change::Distance, MovesCoils | RedrawsView | ClearsFieldLines},
    {[](const Settings &a, const Settings &b) { return a.sliders.probe != b.sliders.probe; },
     Change::Probe, DrawsStrength},
    {[](const Settings &a, const Settings &b) { return a.sliders.radius != b.sliders.radius; },
     Change::Readout, RedrawsTube | RedrawsCurves, CurvesFollowReadout},
    {[](const Settings &a, const Settings &b) { return a.sliders.turns != b.sliders.turns; },
     Change::Readout, RedrawsTube | RedrawsCurves, CurvesFollowReadout},
    {[](const Settings &a, const Settings &b) { return a.sliders.current != b.sliders.current; },
     Change::Readout, RedrawsTube | RedrawsCurves, CurvesFollowReadout},
    // The remaining steps of a running drawing would trace from the start
    // points of the other sense: it begins again with this one.
    {[](const Settings &a, const Settings &b) {
         return a.sliders.rightCoil != b.sliders.rightCoil;
     },
     Change::RightCoil, MarksCurrents | RedrawsView | RestartsDrawing | ClearsFieldLines},
    {[](const Settings &a, const Settings &b) { return a.density != b.density; }, Change::Density,
     Refreshes | ClearsFieldLines},
    // A running drawing takes the grey levels up after its next hand-over to
    // the event loop, from its next step on; nothing is erased.
    {[](const Settings &a, const Settings &b) { return a.greyLevels != b.greyLevels; },
     Change::GreyLevels, 0},
    {[](const Settings &a, const Settings &b) { return a.background != b.background; },
     Change::Background,
     SetsBackground | RedrawsTube | RedrawsCurves | ShowsArea | ClearsFieldLines},
    // The curves' scale changes with the labels only if the fixed scale is
    // chosen.
    {[](const Settings &a, const Settings &b) { return a.axisLabels != b.axisLabels; },
     Change::Labels, RedrawsCurves, [](const Settings &s) { return s.fixedScale; }},
    {[](const Settings &a, const Settings &b) { return a.fixedScale != b.fixedScale; },
     Change::Labels, RedrawsCurves},
    // The width changes how every line is drawn, so the field-line picture is
    // erased as a density change erases it (a running drawing goes on at the
    // new width); the strength view draws its curves again.
    {[](const Settings &a, const Settings &b) { return a.thickLines != b.thickLines; },
     Change::LineWidth, RedrawsView | ClearsFieldLines},
    {[](const Settings &a, const Settings &b) { return a.liveRedraw != b.liveRedraw; },
     Change::LiveRedraw, 0},
    // A running drawing takes its next steps at the new pace.
    {[](const Settings &a, const Settings &b) { return a.slowDrawing != b.slowDrawing; },
     Change::Pace, Paces},
    {[](const Settings &a, const Settings &b) { return a.fieldMeter != b.fieldMeter; },
     Change::FieldMeter, 0},
    {[](const Settings &a, const Settings &b) { return a.homogeneity != b.homogeneity; },
     Change::Homogeneity, 0},
    // The axial and the radial component drawn beside the magnitudes.
    {[](const Settings &a, const Settings &b) { return a.components != b.components; },
     Change::Curves, RedrawsCurves},
    {[](const Settings &a, const Settings &b) { return a.measurements != b.measurements; },
     Change::Curves, RedrawsCurves},
    {[](const Settings &a, const Settings &b) { return a.compareDistances != b.compareDistances; },
     Change::Curves, RedrawsCurves},
    {[](const Settings &a, const Settings &b) {
         return a.comparedDistances != b.comparedDistances;
     },
     Change::Curves, RedrawsCurves, [](const Settings &s) { return s.compareDistances; }},
    {[](const Settings &a, const Settings &b) { return a.voltage != b.voltage; }, Change::Beam,
     RedrawsTube},
    // The class's measurement enters the readout, not the picture.
    {[](const Settings &a, const Settings &b) { return a.measuredDiameter != b.measuredDiameter; },
     Change::MeasuredDiameter, 0},
    // The arrowheads change how the field lines are drawn, the marks the
    // coil pictures: the field-line picture is erased.
    {[](const Settings &a, const Settings &b) { return a.directionArrows != b.directionArrows; },
     Change::Arrows, MarksCurrents | RedrawsView | ClearsFieldLines},
    // The colour map lies under the picture and follows the coils by itself
    // as each change is told; the field-line picture stays.
    {[](const Settings &a, const Settings &b) { return a.colourMap != b.colourMap; },
     Change::ColourMap, 0},
    {[](const Settings &a, const Settings &b) { return a.colourScale != b.colourScale; },
     Change::ColourMap, 0},
    {[](const Settings &a, const Settings &b) { return a.colourMapAlone != b.colourMapAlone; },
     Change::ColourMap, 0},
    // Without the pictures the lines are seen where they pass through the
    // windings; the area is erased and the view drawn again.
    {[](const Settings &a, const Settings &b) { return a.coilPictures != b.coilPictures; },
     Change::CoilPictures, ShowsCoils | RedrawsView | ClearsFieldLines},
};

} // namespace

Settings SettingsModel::withRules(const Settings &before, Settings next)
{
    // The fixed scale, chosen before, comes into effect with the labels.
    if (before.measurements.empty() && !next.measurements.empty())
        next.axisLabels = true;
    if (!next.tubeView())
        next.viewOfChoices = next.view;
    return next;
}

void SettingsModel::apply(const Settings &wanted)
{
    const Settings next = withRules(m_settings, wanted);
    Changes what;
    unsigned steps = 0;
    bool curves = false;
    for (const Effect &effect : Effects) {
        if (!effect.differs(m_settings, next))
            continue;
        what |= effect.change;
        steps |= effect.steps;
        if ((effect.steps & RedrawsCurves) && (!effect.curvesFollow || effect.curvesFollow(next)))
            curves = true;
    }
    if (!what)
        return;
    const bool fromTube = m_settings.tubeView();
    m_settings = next;

    if (steps & Paces)
        m_drawing.setStepsPerSecond(next.slowDrawing ? SlowStepsPerSecond : 0);
    if (steps & SetsBackground)
        m_area.setBackground(next.background);
    if (steps & MarksCurrents)
        m_area.setCurrentMarks(currentMarks());
    if (steps & MovesCoils)
        placeCoilPictures();
    // The tube view hides them by itself, and shows them as set when left.
    if ((steps & ShowsCoils) && !next.tubeView())
        m_area.setCoilPicturesShown(next.coilPictures);
    if (steps & Refreshes)
        refresh();
    if (steps & EntersView)
        enterView(fromTube);
    else if (steps & RedrawsView)
        drawView();
    else if (next.tubeView() && (steps & RedrawsTube))
        drawTubeView();
    else if (((steps & DrawsStrength) && !next.tubeView()) || (curves && next.strengthView()))
        drawStrengthView();
    else if (steps & ShowsArea)
        showPicture();
    changed(what);
    followDrawing(steps & RestartsDrawing, steps & ClearsFieldLines);
}

void SettingsModel::enterView(bool fromTube)
{
    if (m_settings.tubeView()) {
        m_drawing.stop();
        drawTubeView();
        return;
    }
    if (fromTube)
        m_area.setCoilPicturesShown(m_settings.coilPictures);
    refresh();
    if (m_settings.strengthView()) {
        refresh();
        DrawStrengthAxes(m_area, m_settings.sliders.distance, m_settings.sliders.probe);
        showPicture();
        drawStrengthView();
    }
}

void SettingsModel::setTubeView(bool on)
{
    if (on)
        setView(View::Tube);
    else if (m_settings.tubeView())
        setView(m_settings.viewOfChoices);
}

void SettingsModel::setComparedDistance(int index, std::optional<int> position)
{
    if (index < 0 || index >= static_cast<int>(m_settings.comparedDistances.size()))
        return;
    if (position)
        position = std::clamp(*position, DistanceSlider.minimum, DistanceSlider.maximum);
    Settings next = m_settings;
    next.comparedDistances[static_cast<std::size_t>(index)] = position;
    apply(next);
}

void SettingsModel::setDecimalSeparator(const std::string &separator)
{
    if (separator == m_separator)
        return;
    m_separator = separator;
    changed(Change::Separator);
}

void SettingsModel::drawFieldLines()
{
    // The tube view has no field lines to draw.
    if (m_settings.tubeView())
        return;
    // A slow drawing grows on an empty area: over the lines already there its
    // steps would not be seen. (At full speed "Zeichnen" draws over the
    // picture, the same lines again.)
    if (m_settings.slowDrawing)
        refresh();
    if (m_drawing.running()) {
        m_drawing.restart();
        // Pressed again in a slow drawing: the user wants the picture now.
        m_drawing.hurry();
    } else {
        m_drawing.run();
    }
}

void SettingsModel::drawFieldLinesToEnd()
{
    if (m_settings.tubeView())
        return;
    FieldLineTracer tracer = newTracer();
    while (!tracer.finished())
        tracer.step(m_area, traceSettings());
    showPicture();
}

// "sofort neu zeichnen": the field-line picture drawn again after every change
// that erases it. Changes that come while a picture is drawn are taken up at
// its next hand-over, however many they are; otherwise the drawing begins
// once the change's own handling is over, never nested in it.
void SettingsModel::followDrawing(bool restarts, bool cleared)
{
    const bool live =
        cleared && m_settings.liveRedraw && m_settings.fieldLineView() && m_pictureShown;
    if (m_drawing.running()) {
        if (restarts || live)
            m_drawing.restart();
        return;
    }
    if (!live || m_redrawPending)
        return;
    m_redrawPending = true;
    QMetaObject::invokeMethod(this, &SettingsModel::runLiveRedraw, Qt::QueuedConnection);
}

void SettingsModel::runLiveRedraw()
{
    m_redrawPending = false;
    // A drawing begun since the change draws the newest settings already; a
    // change of view, of the option or a closed window since then cancel it.
    if (m_drawing.running() || !m_settings.liveRedraw || !m_settings.fieldLineView() ||
        !m_pictureShown)
        return;
    m_drawing.run();
}

long double SettingsModel::halfDistance() const
{
    return HalfDistance(m_settings.sliders.distance);
}

QRgb SettingsModel::curveColor() const
{
    return m_settings.background == Background::Black ? White : Black;
}

int SettingsModel::lineWidth() const
{
    return m_settings.thickLines ? m_thickWidth : 1;
}

TraceSettings SettingsModel::traceSettings() const
{
    TraceSettings trace;
    trace.halfDistance = halfDistance();
    trace.greyLevels = m_settings.greyLevels;
    trace.background = m_settings.background;
    trace.lineWidth = lineWidth();
    trace.directionArrows = m_settings.directionArrows;
    return trace;
}

DensitySetting SettingsModel::densitySetting() const
{
    return DensityFor(m_settings.density, m_settings.sliders.distance,
                      m_settings.sliders.rightCoil);
}

FieldLineTracer SettingsModel::newTracer() const
{
    return FieldLineTracer(densitySetting(), m_settings.sliders.rightCoil, halfDistance());
}

std::optional<CurrentMarks> SettingsModel::currentMarks() const
{
    if (!m_settings.directionArrows)
        return std::nullopt;
    return CurrentMarks{CurrentSense::Forward, m_settings.sliders.rightCoil};
}

StrengthStyle SettingsModel::strengthStyle() const
{
    StrengthStyle style;
    style.pixelsPerSum =
        StrengthScaleFor(m_settings.sliders, m_settings.fixedScaleInEffect()).pixelsPerSum;
    style.curveWidth = lineWidth();
    style.components = m_settings.components;
    if (m_settings.fixedScaleInEffect())
        style.roundTickPixelsPerMillitesla =
            StrengthScaleFor(m_settings.sliders, true).pixelsPerMillitesla;
    style.rightCoil = m_settings.sliders.rightCoil;
    style.comparedDistances = m_settings.comparedDistancesInEffect();
    style.measurements = m_settings.measurements;
    style.radiusCm = m_settings.sliders.radius;
    style.pixelsPerMillitesla =
        StrengthScaleFor(m_settings.sliders, m_settings.fixedScaleInEffect()).pixelsPerMillitesla;
    return style;
}

std::string SettingsModel::probeLabelText() const
{
    const int probe = m_settings.sliders.probe;
    return m_settings.axisLabels ? SignedProbeLabelText(probe, m_separator)
                                 : ProbeLabelText(probe, m_separator);
}

int SettingsModel::axisRow() const
{
    return m_settings.strengthView() ? StrengthAxisRow : FieldLineAxisRow;
}

BeamTubeSettings SettingsModel::beamTubeSettings() const
{
    BeamTubeSettings tube;
    tube.sliders = m_settings.sliders;
    tube.sliders.probe = ProbeAxisPosition;
    tube.voltage = m_settings.voltage;
    tube.right = m_settings.sliders.rightCoil;
    return tube;
}

const BeamTube &SettingsModel::beamTube() const
{
    const BeamTubeSettings wanted = beamTubeSettings();
    const auto same = [](const BeamTubeSettings &a, const BeamTubeSettings &b) {
        return a.sliders == b.sliders && a.voltage == b.voltage && a.left == b.left &&
               a.right == b.right;
    };
    if (!m_tube || !same(wanted, m_tubeSettings)) {
        m_tube = ComputeBeamTube(wanted);
        m_tubeSettings = wanted;
    }
    return *m_tube;
}

std::optional<double> SettingsModel::measuredChargeToMass() const
{
    if (m_settings.measuredDiameter <= 0)
        return std::nullopt;
    const BeamTube &tube = beamTube();
    if (tube.field != MidPlaneField::Axial)
        return std::nullopt;
    return ChargeToMassFromDiameter(tube.voltage, tube.centreTesla,
                                    m_settings.measuredDiameter / 10000.0);
}

std::shared_ptr<const std::vector<HomogeneityLevel>>
SettingsModel::sharedHomogeneityContours() const
{
    const int distance = m_settings.sliders.distance;
    const CurrentSense rightCoil = m_settings.sliders.rightCoil;
    if (!m_contours || distance != m_contoursDistance || rightCoil != m_contoursRightCoil) {
        std::array<double, ContourStyles.size()> levels{};
        for (std::size_t i = 0; i < levels.size(); ++i)
            levels[i] = ContourStyles[i].level;
        m_contours = std::make_shared<const std::vector<HomogeneityLevel>>(
            HomogeneityContours(DrawnCoilPair(distance, rightCoil), levels));
        m_contoursDistance = distance;
        m_contoursRightCoil = rightCoil;
    }
    return m_contours;
}

const PictureScene &SettingsModel::scene() const
{
    SceneKey key{m_settings, m_separator, m_thickWidth};
    if (!m_scene || key != m_sceneKey) {
        m_scene = ComposeScene(*this);
        m_sceneKey = std::move(key);
    }
    return *m_scene;
}

} // namespace koax
