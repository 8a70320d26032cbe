// SPDX-License-Identifier: MIT
#pragma once

// The window's tab order, written once for every suite that walks it or
// looks a control up in it: the controls by designer name.

#include <QString>
#include <QStringList>

namespace koax::test {

// The main window's controls, panel by panel in their tab order and the
// controls inside each panel in theirs (the note Panel9 is sixth inside
// Panel2), up to the distance strip's "Abstand = Radius".
inline QStringList WindowTabOrder()
{
    return {"ScrollBar2",   "Button5",   "Edit1",   "Button1", "RadioButton1", "RadioButton2",
            "RadioButton3", "CheckBox1", "Button4", "Button9", "ScrollBar3",   "ScrollBar4",
            "ScrollBar5",   "Edit2",     "Edit3",   "Edit4",   "Edit5",        "RadioButton4",
            "RadioButton5", "Button2",   "Button6", "Button7", "RadioButton6", "RadioButton7",
            "ScrollBar1",   "Button3"};
}

// After "Abstand = Radius": the Extras panel's page titles, the pages'
// controls in the panel's order, then the information page's button, which
// ends the chain. While the field meter is on, the drawing area follows its
// box.
inline QStringList ExtrasTabOrder(bool fieldMeterOn = false)
{
    QStringList order = {"ExportPageTitle",
                         "MeasuringPageTitle",
                         "DisplayPageTitle",
                         "CoilsPageTitle",
                         "LabPageTitle",
                         "TubePageTitle",
                         "SavePictureButton",
                         "PrintButton",
                         "CopyValuesButton",
                         "SaveValuesButton",
                         "SaveVideoButton",
                         "SaveSettingsButton",
                         "OpenSettingsButton",
                         "HelpButton",
                         "FieldMeter",
                         "HomogeneityRegion",
                         "AxisLabels",
                         "FixedScale",
                         "ThickLines",
                         "LiveRedraw",
                         "SlowDrawing",
                         "ColourMap",
                         "ColourScaleLogarithmic",
                         "ColourScaleLinear",
                         "ColourMapAlone",
                         "Presentation",
                         "LanguageGerman",
                         "LanguageEnglish",
                         "DirectionArrows",
                         "SameSense",
                         "OppositeSense",
                         "MostUniformDistance",
                         "CoilPictures",
                         "MeasurementTableButton",
                         "Components",
                         "CompareDistances",
                         "ComparedDistance1",
                         "ComparedDistance2",
                         "ComparedDistance3",
                         "TubeShown",
                         "VoltageSlider",
                         "MeasuredDiameter",
                         "Button8"};
    if (fieldMeterOn)
        order.insert(order.indexOf(QStringLiteral("FieldMeter")) + 1, QStringLiteral("PaintBox1"));
    return order;
}

// The whole chain, from the probe slider to the information page's button.
inline QStringList TabOrder(bool fieldMeterOn = false)
{
    return WindowTabOrder() + ExtrasTabOrder(fieldMeterOn);
}

} // namespace koax::test
