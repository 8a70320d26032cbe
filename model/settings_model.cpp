// SPDX-License-Identifier: MIT
#include "model/settings_model.h"

#include "field/coil_pictures.h"
#include "field/pixel_scale.h"
#include "field/strength_scale.h"
#include "pictures/beam_tube_view.h"
#include "pictures/field_line_scales.h"
#include "pictures/homogeneity_lines.h"
#include "pictures/homogeneity_style.h"
#include "pictures/picture_font.h"
#include "pictures/strength_labels.h"

#include <QMetaObject>
#include <QPainter>
#include <QPolygonF>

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

void SettingsModel::strengthCurvesChanged()
{
    if (m_settings.strengthView())
        drawStrengthView();
}

// The distance moves the coil pictures at once; the strength view is drawn
// again, the field-line picture erased (a running drawing traces its next
// steps at the new distance).
void SettingsModel::setDistance(int position)
{
    if (position == m_settings.sliders.distance)
        return;
    m_settings.sliders.distance = position;
    placeCoilPictures();
    drawView();
    changed(Change::Distance);
    fieldLinePictureCleared();
}

// Draws the strength view for the new probe line, whichever view of the radio
// buttons is shown; the tube has no probe line.
void SettingsModel::setProbe(int position)
{
    if (position == m_settings.sliders.probe)
        return;
    m_settings.sliders.probe = position;
    if (!m_settings.tubeView())
        drawStrengthView();
    changed(Change::Probe);
}

// Radius, turns and current enter the readout only; the curves change with
// them only on the fixed millitesla scale, the measured points (in cm and mT
// on the readout's scale) always, the tube's beam always.
void SettingsModel::readoutChanged()
{
    if (m_settings.tubeView())
        drawTubeView();
    else if (m_settings.fixedScaleInEffect() || !m_settings.measurements.empty())
        strengthCurvesChanged();
    changed(Change::Readout);
}

void SettingsModel::setRadius(int position)
{
    if (position == m_settings.sliders.radius)
        return;
    m_settings.sliders.radius = position;
    readoutChanged();
}

void SettingsModel::setTurns(int position)
{
    if (position == m_settings.sliders.turns)
        return;
    m_settings.sliders.turns = position;
    readoutChanged();
}

void SettingsModel::setCurrent(int position)
{
    if (position == m_settings.sliders.current)
        return;
    m_settings.sliders.current = position;
    readoutChanged();
}

void SettingsModel::setDensity(LineDensity density)
{
    if (density == m_settings.density)
        return;
    m_settings.density = density;
    refresh();
    changed(Change::Density);
    fieldLinePictureCleared();
}

// Entering the strength view erases the area twice and draws the axes before
// the curves, as the view always has; the pixels are those of the curves.
// The tube view hides the coil pictures, which the other views show again,
// and ends a running field-line drawing, whose lines would cross the tube.
void SettingsModel::setView(View view)
{
    if (view == m_settings.view)
        return;
    const bool fromTube = m_settings.tubeView();
    m_settings.view = view;
    if (view == View::Tube) {
        m_drawing.stop();
        drawTubeView();
        changed(Change::View);
        return;
    }
    m_settings.viewOfChoices = view;
    if (fromTube)
        m_area.setCoilPicturesShown(true);
    refresh();
    if (view == View::Strength) {
        refresh();
        DrawStrengthAxes(m_area, m_settings.sliders.distance, m_settings.sliders.probe);
        showPicture();
        drawStrengthView();
    }
    changed(Change::View);
    fieldLinePictureCleared();
}

void SettingsModel::setBackground(Background background)
{
    if (background == m_settings.background)
        return;
    m_settings.background = background;
    m_area.setBackground(background);
    if (m_settings.tubeView())
        drawTubeView();
    else if (m_settings.strengthView())
        drawStrengthView();
    else
        showPicture();
    changed(Change::Background);
    fieldLinePictureCleared();
}

// A running drawing takes the grey levels up after its next hand-over to the
// event loop, from its next step on; nothing is erased.
void SettingsModel::setGreyLevels(bool on)
{
    if (on == m_settings.greyLevels)
        return;
    m_settings.greyLevels = on;
    changed(Change::GreyLevels);
}

void SettingsModel::setAxisLabels(bool on)
{
    if (on == m_settings.axisLabels)
        return;
    m_settings.axisLabels = on;
    // The curves' scale changes with the labels only if the fixed scale is chosen.
    if (m_settings.fixedScale)
        strengthCurvesChanged();
    changed(Change::Display);
}

void SettingsModel::setFixedScale(bool on)
{
    if (on == m_settings.fixedScale)
        return;
    m_settings.fixedScale = on;
    strengthCurvesChanged();
    changed(Change::Display);
}

// The width changes how every line is drawn, so the field-line picture is
// erased as a density change erases it (a running drawing goes on at the new
// width); the strength view draws its curves again.
void SettingsModel::setThickLines(bool on)
{
    if (on == m_settings.thickLines)
        return;
    m_settings.thickLines = on;
    drawView();
    changed(Change::Display);
    fieldLinePictureCleared();
}

void SettingsModel::setColourMap(bool on)
{
    if (on == m_settings.colourMap)
        return;
    m_settings.colourMap = on;
    changed(Change::ColourMap);
}

void SettingsModel::setColourScale(ColourScaleKind kind)
{
    if (kind == m_settings.colourScale)
        return;
    m_settings.colourScale = kind;
    changed(Change::ColourMap);
}

void SettingsModel::setColourMapAlone(bool on)
{
    if (on == m_settings.colourMapAlone)
        return;
    m_settings.colourMapAlone = on;
    changed(Change::ColourMap);
}

void SettingsModel::setLiveRedraw(bool on)
{
    if (on == m_settings.liveRedraw)
        return;
    m_settings.liveRedraw = on;
    changed(Change::Drawing);
}

// A running drawing takes its next steps at the new pace.
void SettingsModel::setSlowDrawing(bool on)
{
    if (on == m_settings.slowDrawing)
        return;
    m_settings.slowDrawing = on;
    m_drawing.setStepsPerSecond(on ? SlowStepsPerSecond : 0);
    changed(Change::Drawing);
}

void SettingsModel::setFieldMeter(bool on)
{
    if (on == m_settings.fieldMeter)
        return;
    m_settings.fieldMeter = on;
    changed(Change::Measuring);
}

void SettingsModel::setHomogeneity(bool on)
{
    if (on == m_settings.homogeneity)
        return;
    m_settings.homogeneity = on;
    changed(Change::Measuring);
}

// The axial and the radial component drawn beside the magnitudes.
void SettingsModel::setComponents(bool on)
{
    if (on == m_settings.components)
        return;
    m_settings.components = on;
    strengthCurvesChanged();
    changed(Change::Lab);
}

void SettingsModel::setTubeView(bool on)
{
    if (on)
        setView(View::Tube);
    else if (m_settings.tubeView())
        setView(m_settings.viewOfChoices);
}

void SettingsModel::setVoltage(int volts)
{
    if (volts == m_settings.voltage)
        return;
    m_settings.voltage = volts;
    if (m_settings.tubeView())
        drawTubeView();
    changed(Change::Tube);
}

// The class's measurement enters the readout, not the picture.
void SettingsModel::setMeasuredDiameter(int hundredthsCm)
{
    if (hundredthsCm == m_settings.measuredDiameter)
        return;
    m_settings.measuredDiameter = hundredthsCm;
    changed(Change::Tube);
}

void SettingsModel::setRightCoil(CurrentSense sense)
{
    if (sense == m_settings.sliders.rightCoil)
        return;
    m_settings.sliders.rightCoil = sense;
    m_area.setCurrentMarks(currentMarks());
    drawView();
    // The remaining steps of a running drawing would trace from the start
    // points of the other sense: it begins again with this one.
    m_drawing.restart();
    changed(Change::Coils);
    fieldLinePictureCleared();
}

void SettingsModel::setDirectionArrows(bool on)
{
    if (on == m_settings.directionArrows)
        return;
    m_settings.directionArrows = on;
    m_area.setCurrentMarks(currentMarks());
    drawView();
    changed(Change::Coils);
    fieldLinePictureCleared();
}

void SettingsModel::setMeasurements(const MeasurementSeries &points)
{
    if (points == m_settings.measurements)
        return;
    const bool first = m_settings.measurements.empty() && !points.empty();
    m_settings.measurements = points;
    Changes what = Change::Lab;
    if (first && !m_settings.axisLabels) {
        m_settings.axisLabels = true;
        what |= Change::Display;
        // The fixed scale, chosen before, comes into effect with the labels.
    }
    strengthCurvesChanged();
    changed(what);
}

void SettingsModel::setCompareDistances(bool on)
{
    if (on == m_settings.compareDistances)
        return;
    m_settings.compareDistances = on;
    strengthCurvesChanged();
    changed(Change::Lab);
}

void SettingsModel::setComparedDistance(int index, std::optional<int> position)
{
    if (index < 0 || index >= static_cast<int>(m_settings.comparedDistances.size()))
        return;
    std::optional<int> &slot = m_settings.comparedDistances[static_cast<std::size_t>(index)];
    if (position)
        position = std::clamp(*position, DistanceSlider.minimum, DistanceSlider.maximum);
    if (position == slot)
        return;
    slot = position;
    if (m_settings.compareDistances)
        strengthCurvesChanged();
    changed(Change::Lab);
}

void SettingsModel::setDecimalSeparator(const std::string &separator)
{
    if (separator == m_separator)
        return;
    m_separator = separator;
    changed(Change::Separator);
}

void SettingsModel::setSettings(const Settings &settings)
{
    m_settings = settings;
    m_drawing.setStepsPerSecond(settings.slowDrawing ? SlowStepsPerSecond : 0);
    if (!settings.tubeView())
        m_settings.viewOfChoices = settings.view;
    m_area.setBackground(settings.background);
    if (!settings.tubeView() && !m_area.coilPicturesShown())
        m_area.setCoilPicturesShown(true);
    m_area.setCurrentMarks(currentMarks());
    placeCoilPictures();
    drawView();
    changed(~Changes());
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

// The one rule for "sofort neu zeichnen": every change that erases the
// field-line picture (what it shows, or how its lines are drawn) calls this,
// and the picture is drawn again.
void SettingsModel::fieldLinePictureCleared()
{
    redrawLive();
}

// "sofort neu zeichnen": the field-line picture drawn again after the change.
// Changes that come while a picture is drawn are taken up at its next
// hand-over, however many they are; otherwise the drawing begins once the
// change's own handling is over, never nested in it.
void SettingsModel::redrawLive()
{
    if (!m_settings.liveRedraw || !m_settings.fieldLineView() || !m_pictureShown)
        return;
    if (m_drawing.running()) {
        m_drawing.restart();
        return;
    }
    if (m_redrawPending)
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

QString SettingsModel::radialFieldSentence()
{
    return tr("Bei entgegengesetzten Strömen zeigt das Feld in der Mittelebene von der Achse "
              "weg: Es liegt in der Ebene des Strahls und lenkt die Elektronen aus ihr heraus, "
              "daher gibt es keine Kreisbahn.");
}

QString SettingsModel::coilsThroughBulbSentence()
{
    return tr("Die Spulen gehen durch den Glaskolben.");
}

QString SettingsModel::gunInWindingSentence()
{
    return tr("Die Elektronenkanone sitzt auf ihrem Draht, daher gibt es keinen Strahl.");
}

// The numbers beside the marks; the notes in the colour of the strength
// view's curve: the radial field's across the bulb above the gun, the
// coils' in the margin above the bulb, clear of the beam.
void SettingsModel::paintTubeNote(QPainter &painter) const
{
    const BeamTube &tube = beamTube();
    const QFont font = UiFont(13, false);
    PaintMarkNumbers(painter, MarkNumbers(tube.path, lineWidth(), font), m_area.background(), font);
    painter.save();
    painter.setPen(QColor::fromRgb(curveColor()));
    painter.setFont(font);
    if (tube.field == MidPlaneField::Radial)
        painter.drawText(QRect(120, 240, 360, 80), Qt::AlignCenter | Qt::TextWordWrap,
                         radialFieldSentence());
    if (tube.coilsThroughBulb) {
        QString note = coilsThroughBulbSentence();
        if (tube.path.end == BeamEnd::GunInWinding)
            note += QLatin1Char('\n') + gunInWindingSentence();
        painter.drawText(QRect(40, 4, 520, 52), Qt::AlignCenter | Qt::TextWordWrap, note);
    }
    painter.restore();
}

void SettingsModel::paintLabels(QPainter &painter) const
{
    if (m_settings.tubeView()) {
        paintTubeNote(painter);
        return;
    }
    if (!m_settings.axisLabels)
        return;
    if (!m_settings.strengthView()) {
        PaintFieldLineScales(painter,
                             MakeFieldLineScales(m_settings.sliders.radius, m_area.background()),
                             UiFont(13, false));
        return;
    }
    PaintStrengthLabels(painter, strengthLabels(), UiFont(13, false));
}

StrengthLabels SettingsModel::strengthLabels() const
{
    StrengthLabelSettings labels;
    labels.sliders = m_settings.sliders;
    labels.fixedScale = m_settings.fixedScaleInEffect();
    labels.background = m_area.background();
    labels.curveWidth = lineWidth();
    labels.separator = m_separator;
    labels.components = m_settings.components;
    labels.comparedDistances = m_settings.comparedDistancesInEffect();
    labels.measurements = !m_settings.measurements.empty();
    return MakeStrengthLabels(labels);
}

std::vector<QRect> SettingsModel::labelTextBoxes() const
{
    if (!m_settings.axisLabels || !m_settings.strengthView())
        return {};
    return StrengthLabelTextBoxes(strengthLabels(), UiFont(13, false));
}

const std::vector<HomogeneityLevel> &SettingsModel::homogeneityContours() const
{
    const int distance = m_settings.sliders.distance;
    const CurrentSense rightCoil = m_settings.sliders.rightCoil;
    if (distance != m_contoursDistance || rightCoil != m_contoursRightCoil) {
        std::array<double, ContourStyles.size()> levels{};
        for (std::size_t i = 0; i < levels.size(); ++i)
            levels[i] = ContourStyles[i].level;
        m_contours = HomogeneityContours(DrawnCoilPair(distance, rightCoil), levels);
        m_contoursDistance = distance;
        m_contoursRightCoil = rightCoil;
    }
    return m_contours;
}

void SettingsModel::paintColourBar(QPainter &painter) const
{
    if (colourMapShown())
        PaintColourBar(painter, ColourScaleFor(m_settings.sliders, m_settings.colourScale),
                       ColourMapLayer::LookFor(m_settings), m_separator, UiFont(11, false));
}

void SettingsModel::paintOverPicture(QPainter &painter) const
{
    paintColourBar(painter);
    paintLabels(painter);
    // The homogeneity lines belong to the side views' plane.
    if (!m_settings.homogeneity || m_settings.tubeView())
        return;
    PaintHomogeneityLines(painter, homogeneityContours(),
                          {m_area.background(), lineWidth(), axisRow(), labelTextBoxes()},
                          UiFont(11, false));
}

} // namespace koax
