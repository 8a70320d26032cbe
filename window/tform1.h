// SPDX-License-Identifier: MIT
#pragma once

// The main window of Koaxring: the 600 x 600 drawing area at the top left, the
// distance strip below it and a column of panels on the right whose middle panel
// changes with the view. The controls and their layout come from Form1Ui
// (form1_ui.h), each under its designer name; here are the handlers, each
// turning its control's change into the settings model's operation (and
// showing or hiding the panels of the view), and the routines they share.
// What the model changes by other ways the controls follow.

#include "model/settings_model.h"
#include "window/form1_ui.h"
#include "window/presentation_mode.h"

#include <QByteArrayView>
#include <QImage>
#include <QWidget>

#include <memory>
#include <string>

namespace koax {

class BeamTubeGroup;
class CoilsGroup;
class ColourMapOptions;
class DisplayOptions;
class DrawingOptions;
class ExtrasPage;
class ExportActions;
class VideoExport;
class ExtrasPanel;
class HelpWindow;
class LabGroup;
class MeasuringAids;

class TForm1 : public QWidget, private Form1Ui
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Every setting, the drawing area and the operations on them.
    SettingsModel &model() { return m_model; }
    const SettingsModel &model() const { return m_model; }

    // The drawing area that PaintBox1 shows (it also realises the backgrounds
    // Image1 and Image4 and the coil pictures Image2 and Image3).
    const DrawingArea &drawingArea() const { return m_model.area(); }
    // HalfDistance: half the centre distance of the coils in metres.
    long double halfDistance() const { return m_model.halfDistance(); }
    // CurveColor: the colour of the combined strength curve.
    QRgb curveColor() const { return m_model.curveColor(); }
    // ExportBitmap: the latest copy of the area for the clipboard.
    const QImage &exportBitmap() const { return ExportBitmap; }
    // The decimal separator of the number texts, UTF-8.
    const std::string &decimalSeparator() const { return m_model.decimalSeparator(); }
    // True while "Zeichnen" is drawing field lines.
    bool isDrawing() const { return m_model.isDrawing(); }
    // For tests: the drawing hands over to the event loop before every n-th
    // step instead of after each slice of time (0, the default), so that events
    // arrive at known steps.
    void setHandOverEverySteps(int steps) { m_model.drawing().setHandOverEverySteps(steps); }

    // Decodes the information picture and shows it as Image5. If it cannot be
    // decoded the information page shows without it, the reason goes to
    // stderr and false is returned.
    bool ShowInformationPicture(QByteArrayView jpeg);

    // The presentation mode (F11, the Extras panel's button; Esc leaves it).
    const PresentationMode &presentation() const { return m_presentation; }
    void TogglePresentation();

    // The help window at the section of that anchor (help_sections.h), made
    // when it is first asked for; F1 asks for the focused control's section.
    void ShowHelp(const QString &anchor);
    // The help window, once made.
    HelpWindow *helpWindow() const { return m_help.get(); }

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void ConnectHandlers();
    void CreateTypedFields();
    void CreateExtras();
    void CreateHelp(ExtrasPage &page);
    void FormCreate();

    // Event handlers.
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void ScrollBar1Change(int position);
    void ScrollBar2Change(int position);
    void ScrollBar3Change(int position);
    void ScrollBar4Change(int position);
    void ScrollBar5Change(int position);
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void RadioButton5Click();
    void RadioButton6Click();
    void RadioButton7Click();

    // The routines the handlers share.
    void ShowFluxDensity();
    // The panels of the tube view: the readout's, as in the strength view,
    // without the probe line's.
    void ShowTubePanels();
    // The distance set: the slider, its label, the readout.
    void ShowDistance();
    // The probe line set: its panel, the slider, its label, the readout.
    void ShowProbe();
    // The radius, the turns or the current set: their sliders, the readout.
    void ShowReadout();
    void ShowDrawingArea(const QRect &areaRect);
    QImage AreaAsDisplayed();
    void ReadDecimalSeparator();
    void ShowNumberTexts();
    void ShowScreenProperties();
    // The controls follow what the model changed.
    void FollowModel(SettingsModel::Changes what);

    SettingsModel m_model;
    QImage ExportBitmap;

    ExtrasPanel *m_extras = nullptr; // additions
    // The Extras panel's groups.
    ExportActions *m_export = nullptr;    // saving the picture, the probe curve as data
    VideoExport *m_video = nullptr;       // the distance sweep as a video
    MeasuringAids *m_measuring = nullptr; // field meter, homogeneity region, textbook value
    LabGroup *m_lab = nullptr;            // measured values, components, compared distances
    ColourMapOptions *m_colourMapOptions = nullptr; // "Farbkarte", its scale, "nur Farbkarte"
    DisplayOptions *m_display = nullptr;            // labelled axes, fixed scale, thick lines
    DrawingOptions *m_drawingOptions = nullptr;     // live redraw, slow drawing
    BeamTubeGroup *m_tube = nullptr;                // the fine-beam tube
    bool m_tubePanels = false;                      // the panels are the tube view's
    bool m_readoutShown = false;                    // the readout's fields have been filled
    CoilsGroup *m_coils = nullptr;                  // direction arrows, the right coil's sense
    PresentationMode m_presentation{*this};
    // A window of its own, not a child: the window's own walks over its
    // children (the presentation's scaling, the copy of the area) never meet it.
    std::unique_ptr<HelpWindow> m_help;
};

} // namespace koax
