// SPDX-License-Identifier: MIT
// What is painted over the area's pixels, for a repaint of the window: the
// scene as the model keeps it, painted, against the same scene composed
// afresh and painted (the labels made, the boxes of their letters measured,
// the homogeneity lines' labels placed), in the strength view with labels,
// compared distances and homogeneity lines, in the field-line view with the
// homogeneity lines, and over the tube.
//
//   build/bench/scene_bench

#include "model/model_scene.h"
#include "model/settings_model.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

using namespace koax;

enum class State { StrengthLabelled, FieldLines, Tube };

void Prepare(SettingsModel &model, State state)
{
    Settings settings = model.settings();
    settings.homogeneity = state != State::Tube;
    if (state == State::StrengthLabelled) {
        settings.view = View::Strength;
        settings.axisLabels = true;
        settings.compareDistances = true;
    }
    if (state == State::Tube)
        settings.view = View::Tube;
    model.setSettings(settings);
}

void Painted(benchmark::State &state, State which, bool composed)
{
    SettingsModel model;
    Prepare(model, which);
    QImage picture = model.shownImage().convertToFormat(QImage::Format_RGB32);
    model.scene();
    for (auto _ : state) {
        QPainter painter(&picture);
        if (composed)
            ComposeScene(model).paint(painter);
        else
            model.scene().paint(painter);
    }
}

BENCHMARK_CAPTURE(Painted, strength_labelled_kept, State::StrengthLabelled, false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Painted, strength_labelled_composed, State::StrengthLabelled, true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Painted, field_lines_kept, State::FieldLines, false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Painted, field_lines_composed, State::FieldLines, true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Painted, tube_kept, State::Tube, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Painted, tube_composed, State::Tube, true)->Unit(benchmark::kMicrosecond);

} // namespace
