// SPDX-License-Identifier: MIT
#include "model/model_scene.h"

#include "model/colour_map_layer.h"
#include "model/settings_model.h"

namespace koax {

namespace {

// Collects what the labels depend on. The fixed scale and the compared distances are taken as they
// are in effect, not as their switches stand: distances typed in while the comparison is off yield
// an empty list.
StrengthLabels StrengthLabelsOf(const SettingsModel &model)
{
    const Settings &settings = model.settings();
    StrengthLabelSettings labels;
    labels.sliders = settings.sliders;
    labels.fixedScale = settings.fixedScaleInEffect();
    labels.background = model.area().background();
    labels.curveWidth = model.lineWidth();
    labels.separator = model.decimalSeparator();
    labels.components = settings.components;
    labels.comparedDistances = settings.comparedDistancesInEffect();
    // The labels need to know only that there are measured points, not which ones.
    labels.measurements = !settings.measurements.empty();
    return MakeStrengthLabels(labels);
}

// The numbers beside the marks; the notes in the colour of the strength
// view's curve: the radial field's across the bulb above the gun, the
// coils' in the margin above the bulb, clear of the beam.
void SetTubeNote(PictureScene &scene, const SettingsModel &model)
{
    const BeamTube &tube = model.beamTube();
    QString marginNote;
    // The gun's sentence is added only inside this branch, because it refers back to the coils'
    // sentence before it. Both then stand in the margin, one line each.
    if (tube.coilsThroughBulb) {
        marginNote = CoilsThroughBulbSentence();
        if (tube.path.end == BeamEnd::GunInWinding)
            marginNote += QLatin1Char('\n') + GunInWindingSentence();
    }
    // A field that is not radial passes an empty string in place of the sentence, while the margin
    // note may be filled or empty independently of it.
    scene.setTubeNote(tube.path, model.lineWidth(), model.area().background(), model.curveColor(),
                      tube.field == MidPlaneField::Radial ? RadialFieldSentence() : QString(),
                      marginNote);
}

} // namespace

// Builds a new scene from the model's present settings and leaves the model unchanged. Parts that
// the view or the switches rule out are never set on the scene.
PictureScene ComposeScene(const SettingsModel &model)
{
    const Settings &settings = model.settings();
    PictureScene scene;
    if (model.colourMapShown())
        scene.setColourBar(ColourScaleFor(settings.sliders, settings.colourScale),
                           ColourMapLayer::LookFor(settings), model.decimalSeparator());
    // Returning here also keeps the axis labels out of the tube view, even if their switch is
    // still on from another view.
    if (settings.tubeView()) {
        // The homogeneity lines belong to the side views' plane.
        SetTubeNote(scene, model);
        return scene;
    }
    // One switch serves two views: the strength view gets labelled axes, and the other branch can
    // only be the field-line view, since the tube view has already returned.
    if (settings.axisLabels && settings.strengthView())
        scene.setStrengthLabels(StrengthLabelsOf(model));
    else if (settings.axisLabels)
        scene.setFieldLineScales(
            MakeFieldLineScales(settings.sliders.radius, model.area().background()));
    // Independent of the axis labels, and drawn in the field-line view and the strength view
    // alike.
    if (settings.homogeneity)
        scene.setHomogeneityLines(model.sharedHomogeneityContours(), model.area().background(),
                                  model.lineWidth(), model.axisRow());
    return scene;
}

QString RadialFieldSentence()
{
    // tr() looks the sentence up at each call, so the text follows the translation installed at
    // that moment.
    return TubeTexts::tr(
        "Bei entgegengesetzten Strömen zeigt das Feld in der Mittelebene von der Achse "
        "weg: Es liegt in der Ebene des Strahls und lenkt die Elektronen aus ihr heraus, "
        "daher gibt es keine Kreisbahn.");
}

QString CoilsThroughBulbSentence()
{
    return TubeTexts::tr("Die Spulen gehen durch den Glaskolben.");
}

QString GunInWindingSentence()
{
    // "ihrem" means the coils, so this sentence makes sense only after CoilsThroughBulbSentence().
    return TubeTexts::tr(
        "Die Elektronenkanone sitzt auf ihrem Draht, daher gibt es keinen Strahl.");
}

} // namespace koax
