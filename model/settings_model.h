// SPDX-License-Identifier: MIT
#pragma once

// The settings model: every choice of the user (Settings), the drawing area
// the views draw on, and the operations that the window's handlers run, each
// doing on the area what its handler does, in the same order, and then telling
// its observers what changed. The window turns a control's change into one of
// these operations and follows the model back (a control changed by the model
// shows the new value); the Extras groups, the exports and the command line
// read the same model. Nothing here knows a widget.
//
// The field-line drawing runs here too, step by step with the events handled
// between steps, so that every change the user makes acts on the steps still
// to come. Every change that clears the field-line picture starts it again
// when "sofort neu zeichnen" is on: one rule, read from the table of effects.

#include "field/beam_tube.h"
#include "field/homogeneity.h"
#include "model/colour_map_layer.h"
#include "model/field_line_drawing.h"
#include "model/settings.h"
#include "pictures/drawing_area.h"
#include "pictures/field_line_tracer.h"
#include "pictures/field_strength_view.h"
#include "pictures/picture_scene.h"

#include <QFlags>
#include <QObject>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace koax {

class SettingsModel : public QObject
{
    Q_OBJECT

public:
    // What a change changed, one bit for each kind of effect it has: settings
    // that share a bit change the same things in the same way.
    enum class Change : unsigned {
        View = 1u << 0, // the view, and the view of the radio buttons
        Distance = 1u << 1,
        Probe = 1u << 2,
        Readout = 1u << 3, // radius, turns or current
        Density = 1u << 4,
        GreyLevels = 1u << 5,
        Background = 1u << 6,
        Labels = 1u << 7,    // axis labels, fixed scale: the numbers on the axes, the mT scale
        LineWidth = 1u << 8, // thick lines
        LiveRedraw = 1u << 9,
        Pace = 1u << 10, // slow drawing
        FieldMeter = 1u << 11,
        Homogeneity = 1u << 12,
        Separator = 1u << 13,
        // Measured values, components, compared distances: what the strength
        // view draws beside the pair's curve.
        Curves = 1u << 14,
        RightCoil = 1u << 15, // the right coil's sense: the field of the pair
        Arrows = 1u << 16,    // direction arrows and current marks
        Beam = 1u << 17,      // the tube's voltage
        MeasuredDiameter = 1u << 18,
        ColourMap = 1u << 19,    // "Farbkarte", its scale, "nur Farbkarte"
        CoilPictures = 1u << 20, // the coil pictures shown or hidden
    };
    Q_DECLARE_FLAGS(Changes, Change)

    // The window's reactions to a change, one mask each.
    // Every number read off the field beside the picture: the readout's flux
    // density, the meter, the textbook value, the gradient; and where the
    // labels and the homogeneity lines lie.
    static constexpr Changes ChangesReadings{Change::View, Change::Distance, Change::Readout,
                                             Change::Separator, Change::RightCoil};
    // What is painted over the area's pixels, or how: the labels, the line
    // width, the homogeneity lines, the meter's cross.
    static constexpr Changes ChangesOverPicture{Change::Labels, Change::LineWidth,
                                                Change::FieldMeter, Change::Homogeneity};
    // The homogeneity region's note: its extent, written in the separator.
    static constexpr Changes ChangesRegionNote{Change::Distance, Change::RightCoil,
                                               Change::Separator};
    // The values along the probe line, beside the measured ones.
    static constexpr Changes ChangesProbeValues{Change::Distance, Change::Probe, Change::Readout,
                                                Change::Separator, Change::RightCoil};

    explicit SettingsModel(QObject *parent = nullptr);

    const Settings &settings() const { return m_settings; }
    const DrawingArea &area() const { return m_area; }
    // The decimal separator of every number text, UTF-8 (the user's locale's).
    const std::string &decimalSeparator() const { return m_separator; }

    // The one door: every change of the settings, from a control, the command
    // line or a preset, is a new value given here. What differs from the
    // settings as they are has its effects on the area once, in the order the
    // handlers have always had them (the table of effects in
    // settings_model.cpp), and is told once; an equal value does nothing.
    // The first measured point switches "Achsen beschriften" on (withRules).
    void apply(const Settings &next);

    // The operations, one per handler, each a new value through apply.
    // "Abstand der Spulen"; the probe line (which draws the strength view).
    void setDistance(int position) { applySlider(&SliderPositions::distance, position); }
    void setProbe(int position) { applySlider(&SliderPositions::probe, position); }
    void setRadius(int position) { applySlider(&SliderPositions::radius, position); }
    void setTurns(int position) { applySlider(&SliderPositions::turns, position); }
    void setCurrent(int position) { applySlider(&SliderPositions::current, position); }
    void setDensity(LineDensity density) { applyField(&Settings::density, density); }
    // A view of the radio buttons leaves the tube view; the tube view keeps
    // them as they are.
    void setView(View view) { applyField(&Settings::view, view); }
    void setBackground(Background background) { applyField(&Settings::background, background); }
    void setGreyLevels(bool on) { applyField(&Settings::greyLevels, on); }
    void setAxisLabels(bool on) { applyField(&Settings::axisLabels, on); }
    void setFixedScale(bool on) { applyField(&Settings::fixedScale, on); }
    void setThickLines(bool on) { applyField(&Settings::thickLines, on); }
    // "Farbkarte", its scale and "nur Farbkarte": the map follows every
    // change of the coils at once, without "Zeichnen"; the field-line
    // picture is kept (the map lies under it, or hides it while alone).
    void setColourMap(bool on) { applyField(&Settings::colourMap, on); }
    void setColourScale(ColourScaleKind kind) { applyField(&Settings::colourScale, kind); }
    void setColourMapAlone(bool on) { applyField(&Settings::colourMapAlone, on); }
    void setLiveRedraw(bool on) { applyField(&Settings::liveRedraw, on); }
    void setSlowDrawing(bool on) { applyField(&Settings::slowDrawing, on); }
    void setFieldMeter(bool on) { applyField(&Settings::fieldMeter, on); }
    void setHomogeneity(bool on) { applyField(&Settings::homogeneity, on); }
    void setComponents(bool on) { applyField(&Settings::components, on); }
    // Any switch of the settings, by its field (the settings table's rows
    // name them): the window's check boxes of the switches call this.
    void setSwitch(bool Settings::*field, bool on) { applyField(field, on); }
    // "Fadenstrahlrohr zeigen": the tube view, or back to the view of the
    // radio buttons.
    void setTubeView(bool on);
    void setVoltage(int volts) { applyField(&Settings::voltage, volts); }
    // In hundredths of a centimetre; 0 takes the typed diameter away.
    void setMeasuredDiameter(int hundredthsCm)
    {
        applyField(&Settings::measuredDiameter, hundredthsCm);
    }
    // "Strom in der rechten Spule:" "gleichsinnig" (Forward) or "gegensinnig"
    // (Reverse).
    void setRightCoil(CurrentSense sense) { applySlider(&SliderPositions::rightCoil, sense); }
    // "Richtungspfeile": arrowheads on the field lines and the current's marks
    // on the coil pictures.
    void setDirectionArrows(bool on) { applyField(&Settings::directionArrows, on); }
    // The measured points, kept through every other change.
    void setMeasurements(const MeasurementSeries &points)
    {
        applyField(&Settings::measurements, points);
    }
    void setCompareDistances(bool on) { applyField(&Settings::compareDistances, on); }
    // One of the compared distances (index 0 ... 2), a position P_d, or none.
    void setComparedDistance(int index, std::optional<int> position);
    void setDecimalSeparator(const std::string &separator);
    // Every setting at once (the command line, a preset): the area drawn for
    // what differs, the strength view's curves or an empty field-line picture,
    // which drawFieldLines or drawFieldLinesToEnd then draws.
    void setSettings(const Settings &settings) { apply(settings); }

    // "Zeichnen": draws the field lines, handling events between steps, and
    // returns when the last line has ended or the drawing was stopped. Inside
    // a running drawing it starts it again from its first line with the
    // settings as they are now, at full speed if it was drawing slowly.
    void drawFieldLines();
    // The whole picture at once, without handling events (the command line).
    void drawFieldLinesToEnd();
    bool isDrawing() const { return m_drawing.running(); }
    // A running drawing ends at its next hand-over (the window closes).
    void stopDrawing() { m_drawing.stop(); }

    // What the window tells the model of its screen: the width of thick lines
    // in pixels (2, or 3 on a screen of twice the density), the frame rate,
    // and whether a window shows the picture (a live redraw only then).
    void setThickLineWidth(int width) { m_thickWidth = width; }
    int thickLineWidth() const { return m_thickWidth; }
    void setFrameRate(double hertz) { m_drawing.setFrameRate(hertz); }
    void setPictureShown(bool shown) { m_pictureShown = shown; }

    // Derived from the settings.
    long double halfDistance() const;
    QRgb curveColor() const; // the combined strength curve: black on white, white on black
    int lineWidth() const;   // of field lines and curves
    TraceSettings traceSettings() const;
    DensitySetting densitySetting() const;
    // A tracer for a new field-line picture of the settings.
    FieldLineTracer newTracer() const;
    // The current marks shown on the coil pictures: with the arrows only.
    std::optional<CurrentMarks> currentMarks() const;
    StrengthStyle strengthStyle() const;
    // The probe label: signed while the axes are labelled.
    std::string probeLabelText() const;

    // The pixels the window shows and saves: the area's own, or with the
    // colour map on the map under them (model/colour_map_layer.h).
    const QImage &shownImage() const;
    bool colourMapShown() const { return ColourMapLayer::Shown(m_settings); }
    const ColourMapLayer &colourMap() const { return m_colourMap; }
    // What is painted over the area's pixels wherever the picture is shown
    // or saved (the labels, the homogeneity lines, the tube's note), composed
    // once for the settings as they are.
    const PictureScene &scene() const;
    // The homogeneity lines for the distance set (kept until it changes).
    const std::vector<HomogeneityLevel> &homogeneityContours() const
    {
        return *sharedHomogeneityContours();
    }
    std::shared_ptr<const std::vector<HomogeneityLevel>> sharedHomogeneityContours() const;
    // The axis row of the view shown: 300 for the field lines, 303 for the
    // strength view.
    int axisRow() const;
    // The beam and its readout for the settings as they are (kept until
    // they change).
    const BeamTube &beamTube() const;
    BeamTubeSettings beamTubeSettings() const;
    // e / m_e from the typed diameter with U and B of the settings, if one
    // is typed.
    std::optional<double> measuredChargeToMass() const;

    // For tests: the drawing's own controls (hand-overs, pace clock) and
    // whether a live redraw has been asked for and not yet begun.
    FieldLineDrawing &drawing() { return m_drawing; }
    bool redrawPending() const { return m_redrawPending; }
    // A steps-per-second pace that the eye can follow: a step is 0.1 mm, 0.4
    // pixels, so 400 steps a second grow a line by 160 pixels a second, under
    // 3 pixels a frame, and a line of 1000 to 2000 steps is there in 3 to 5
    // seconds ("mittel" at the start: under a minute for the picture).
    static constexpr int SlowStepsPerSecond = 400;

signals:
    void settingsChanged(koax::SettingsModel::Changes what);
    // Pixels of the area changed (in area pixels).
    void pictureChanged(const QRect &areaRect);
    // A field-line drawing starts or starts again ("Zeichnen" hides the note).
    void fieldLinesStarting();

private:
    // The settings next as a change from before leaves them: the first
    // measured point switches "Achsen beschriften" on, on whose mT scale the
    // points are read; outside the tube view the view is also the view of
    // the radio buttons, shown again when the tube view is left. Every
    // change takes them here, in apply, the command line's too.
    static Settings withRules(const Settings &before, Settings next);
    void changed(Changes what);
    // The map brought up to the settings after a change, the whole area
    // shown again where it changed.
    void updateColourMap();
    void showPicture();
    void refresh();
    void drawStrengthView();
    void drawTubeView();
    // The view's picture after a change of its settings.
    void drawView();
    // The view entered, coming from the tube view or not.
    void enterView(bool fromTube);
    void placeCoilPictures();
    // After a change is told: a running drawing starts again where the change
    // asks it or a cleared picture is drawn again live; else a cleared
    // picture is drawn again once the change's handling is over.
    void followDrawing(bool restarts, bool cleared);
    void runLiveRedraw();
    // The settings with one field, or one slider's position, set to value,
    // through the one door.
    template <class T, class V> void applyField(T Settings::*field, const V &value)
    {
        Settings next = m_settings;
        next.*field = value;
        apply(next);
    }
    template <class T> void applySlider(T SliderPositions::*slider, T value)
    {
        Settings next = m_settings;
        next.sliders.*slider = value;
        apply(next);
    }

    Settings m_settings;
    std::string m_separator = ",";
    DrawingArea m_area;
    FieldLineDrawing m_drawing;
    int m_thickWidth = 2;
    bool m_pictureShown = false;
    bool m_redrawPending = false;
    ColourMapLayer m_colourMap;
    bool m_colourMapWasShown = false;
    mutable std::shared_ptr<const std::vector<HomogeneityLevel>> m_contours;
    mutable int m_contoursDistance = -1;
    mutable std::optional<BeamTube> m_tube;
    mutable BeamTubeSettings m_tubeSettings;
    mutable CurrentSense m_contoursRightCoil = CurrentSense::Forward;
    // The scene and what it was composed for.
    struct SceneKey {
        Settings settings;
        std::string separator;
        int thickWidth = 0;
        bool operator==(const SceneKey &) const = default;
    };
    mutable std::optional<PictureScene> m_scene;
    mutable SceneKey m_sceneKey;
};

} // namespace koax

Q_DECLARE_OPERATORS_FOR_FLAGS(koax::SettingsModel::Changes)
