// SPDX-License-Identifier: MIT
#include "window/help_sections.h"

#include "model/settings_table.h"

#include <QWidget>

namespace koax {

namespace {

// The switches' check boxes are not here: each opens the section named as
// the switch's key in the settings file (the settings table's row).
constexpr HelpSection Sections[] = {
    // The information page.
    {"Panel7", "info"},
    {"Button8", "info"},
    {"Button6", "info"},
    // The view choice.
    {"Panel4", "ansicht"},
    {"RadioButton4", "ansicht"},
    {"RadioButton5", "ansicht"},
    // The field-line controls and the note.
    {"Panel2", "feldlinienbild"},
    {"Button1", "zeichnen"},
    {"Button4", "hinweis"},
    {"Panel9", "hinweis"},
    {"Button9", "hinweis"},
    {"RadioButton1", "dichte"},
    {"RadioButton2", "dichte"},
    {"RadioButton3", "dichte"},
    // The drawing area: it takes the focus only for the field meter.
    {"PaintBox1", "feldmesser"},
    // The probe line.
    {"Panel1", "messlinie"},
    {"ScrollBar2", "messlinie"},
    {"Button5", "messlinie"},
    {"Edit1", "messlinie"},
    // The field-strength controls and the readout.
    {"Panel3", "feldstaerke"},
    {"ScrollBar3", "radius"},
    {"Edit2", "radius"},
    {"ScrollBar4", "windungen"},
    {"Edit3", "windungen"},
    {"ScrollBar5", "strom"},
    {"Edit4", "strom"},
    {"Edit5", "flussdichte"},
    // Background, clipboard, information, end.
    {"Panel5", "hintergrund"},
    {"RadioButton6", "hintergrund"},
    {"RadioButton7", "hintergrund"},
    {"Button7", "zwischenablage"},
    {"Button2", "ende"},
    // The distance strip.
    {"Panel6", "abstand"},
    {"ScrollBar1", "abstand"},
    {"Button3", "abstand-gleich-radius"},
    // The Extras panel and its pages.
    {"ExtrasPanel", "extras"},
    {"ExportPage", "bild-und-messwerte"},
    {"ExportPageTitle", "bild-und-messwerte"},
    {"SavePictureButton", "bild-speichern"},
    {"PrintButton", "drucken"},
    {"CopyValuesButton", "messwerte-kopieren"},
    {"SaveValuesButton", "messwerte-speichern"},
    {"SaveVideoButton", "video-speichern"},
    {"SaveSettingsButton", "einstellungen-speichern"},
    {"OpenSettingsButton", "einstellungen-oeffnen"},
    {"HelpButton", "hilfe"},
    {"MeasuringPage", "messhilfen"},
    {"MeasuringPageTitle", "messhilfen"},
    {"DisplayPage", "darstellung"},
    {"DisplayPageTitle", "darstellung"},
    {"ColourScaleLogarithmic", "farbskala"},
    {"ColourScaleLinear", "farbskala"},
    {"Presentation", "praesentation"},
    {"LanguageGerman", "sprache"},
    {"LanguageEnglish", "sprache"},
    {"CoilsPage", "spulen"},
    {"CoilsPageTitle", "spulen"},
    {"SameSense", "stromrichtung"},
    {"OppositeSense", "stromrichtung"},
    {"MostUniformDistance", "abstand-wurzel-3"},
    {"LabPage", "messreihe"},
    {"LabPageTitle", "messreihe"},
    {"MeasurementTableButton", "messwerttabelle"},
    {"MeasurementTable", "messwerttabelle"},
    {"MeasurementCells", "messwerttabelle"},
    {"MeasurementMessagesArea", "messwerte-abgelehnt"},
    {"MeasurementMessages", "messwerte-abgelehnt"},
    {"MeasurementOpen", "messwerte-dateien"},
    {"MeasurementSave", "messwerte-dateien"},
    {"MeasurementClear", "messwerttabelle"},
    {"MeasurementClose", "messwerttabelle"},
    {"ComparedDistance1", "abstaende-vergleichen"},
    {"ComparedDistance2", "abstaende-vergleichen"},
    {"ComparedDistance3", "abstaende-vergleichen"},
    {"TubePage", "fadenstrahlrohr"},
    {"TubePageTitle", "fadenstrahlrohr"},
    {"TubeShown", "rohr-zeigen"},
    {"VoltageSlider", "spannung"},
    {"MeasuredDiameter", "durchmesser"},
};

} // namespace

// Returns a view of the constant table without copying it; the table lives as long as the program,
// so the span stays valid. The settings switches are absent from it, so a caller that wants every
// control has to read SettingsTable as well.
std::span<const HelpSection> HelpSections()
{
    return Sections;
}

// Walks from the widget up through its parents and returns the first section found, so the nearest
// entry wins. Label14 has no entry and gets "hinweis" from Panel9, not "feldlinienbild" from
// Panel2 further out. A null widget skips the loop and yields the contents.
QString HelpSectionOf(const QWidget *widget)
{
    for (; widget; widget = widget->parentWidget()) {
        const QByteArray name = widget->objectName().toUtf8();
        // The comparison is exact and case-sensitive. An unnamed widget matches nothing here, as
        // no entry has an empty control name, and the walk moves on to its parent.
        for (const HelpSection &section : Sections)
            if (name == section.control)
                return QString::fromLatin1(section.anchor);
        // A settings row counts when its flag is set and this widget is its one and only control;
        // a row listing several controls does not match. The file key is returned as the anchor,
        // so the help page has to use the same word.
        for (const SettingRow &row : SettingsTable())
            if (row.flag && row.controls == QStringList{widget->objectName()})
                return row.fileKey;
        // Tested after both lookups, so a window's own name still gets its chance. Without the
        // stop, a window that has a parent would go on into the widget that owns it and could
        // answer with a section from there.
        if (widget->isWindow())
            break;
    }
    // Reached with a null widget, or when neither the widget nor an ancestor up to its window has
    // a section.
    return QString::fromLatin1(HelpContentsAnchor);
}

} // namespace koax
