// SPDX-License-Identifier: MIT
#pragma once

// The picture's scene (pictures/picture_scene.h) for the settings of a
// model: what the window, the files, the printer and a video's frames paint
// over the area's pixels. The model keeps the scene of its settings as they
// are (SettingsModel::scene()) and composes it here.

#include "pictures/picture_scene.h"

#include <QCoreApplication>
#include <QString>

namespace koax {

class SettingsModel;

PictureScene ComposeScene(const SettingsModel &model);

// The tube's notes: why it shows no circle with opposite currents; where the
// coils' rings lie inside the bulb (BeamTube::coilsThroughBulb); why there is
// no beam from a gun in a winding (BeamEnd::GunInWinding).
QString RadialFieldSentence();
QString CoilsThroughBulbSentence();
QString GunInWindingSentence();

class TubeTexts
{
    Q_DECLARE_TR_FUNCTIONS(TubeTexts)
};

} // namespace koax
