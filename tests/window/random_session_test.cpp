// SPDX-License-Identifier: MIT
// A long random session at the controls: thousands of user actions drawn from
// everything the window offers, by mouse and keyboard, many of them in the
// middle of a field-line drawing, and at the end "Ende" while a drawing runs.
// After every action the window must still be consistent with its sliders and
// radio buttons.
//
// The drawing loop handles pending events between its steps, so the session
// feeds one action per pass of the event loop: each action first queues the
// next one, and when an action starts a drawing, the following actions arrive
// from inside the drawing's event processing, exactly like a user's clicks.
//
// Environment (all optional):
//   KOAX_SESSION_SEED     seed of the action sequence (default 20240806)
//   KOAX_SESSION_EVENTS   number of actions (default KOAX_SESSION_ACTIONS, which
//                         the build sets: fewer under the sanitizers)
//   KOAX_SESSION_SECONDS  safety bound in seconds of processor time (default
//                         900); a session that passes it fails, and says so
//   KOAX_SESSION_HANDOVER_STEPS  the drawing hands over to the event loop
//                         before every n-th step (default 4096,
//                         about a millisecond of tracing); 0 hands over by
//                         time slices as for users, which no seed can replay
// A failure names the seed and the action's index; the same seed replays the
// same actions at the same steps of the drawings. Nothing in the session
// depends on the machine's speed: the session always does all its actions,
// the drawing hands over by steps, and the slow drawing's pace follows
// the session's own clock, so the figures it reports
// are the same in every run of a build.
//
// The drawing's picture has an oracle of its own: the session traces every
// drawing again without the window, with the settings the controls have between
// two hand-overs, and compares the whole picture at every hand-over and where
// the drawing ends. What an action itself does to the area is taken over from
// the window before the next hand-over (other checks hold the actions to their
// views).
//
// The drawing options take part: with "sofort neu zeichnen" a change of the
// distance begins a picture after its handler, or restarts the running one,
// and the oracle follows every start the drawing counts; "langsam zeichnen"
// paces the drawing on a clock of the session's own, which each action moves
// on by exactly the time of one hand-over's steps, so that the slow drawing
// still hands over at the same steps and its picture is predicted as exactly.
//
// A pixel position that is NaN cannot be seen in the pixels: it converts to a
// column far outside the area, which is clipped. In the sanitizer build the
// mirrored column 600 - X of such a position overflows and ends the run with a
// report, so that build is where this test watches the pixel positions.

#include "field/coil_pair.h"
#include "field/readout.h"
#include "field/strength_scale.h"
#include "pictures/beam_tube_view.h"
#include "pictures/field_strength_view.h"
#include "window/display_options.h"
#include "window/drawing_options.h"
#include "window/export_actions.h"
#include "window/measurement_table.h"
#include "window/measuring_aids.h"
#include "window/paint_box.h"
#include "window/tform1.h"
#include "window/video_export.h"
#include "window/window_coordinates.h"

#include "vector_compare.h"
#include "window_fixture.h"
#include "window_suites.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMetaEnum>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

using koax::TForm1;

namespace {

#ifndef KOAX_SESSION_ACTIONS
#define KOAX_SESSION_ACTIONS 5000
#endif

// Processor time of the whole process, in milliseconds: unlike the wall
// clock, hardly moved by other work on the machine.
qint64 ProcessorMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<qint64>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

long long EnvironmentNumber(const char *name, long long fallback)
{
    const QByteArray value = qgetenv(name);
    if (value.isEmpty())
        return fallback;
    bool ok = false;
    const long long number = value.toLongLong(&ok);
    if (!ok)
        qFatal("%s=%s is not a number", name, value.constData());
    return number;
}

using koax::test::Rgb;

QString KeyName(Qt::Key key)
{
    return QLatin1String(QMetaEnum::fromType<Qt::Key>().valueToKey(key));
}

bool IsGrey(QRgb pixel)
{
    return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel);
}

// What the session counts.
struct SessionFigures {
    int actions = 0;                // actions tried
    int actionsDuringDrawing = 0;   // of them, handled in the middle of a drawing
    int drawingsRun = 0;            // field-line drawings that ran to their end or stopped
    int drawingsInterrupted = 0;    // drawings with at least one action in their middle
    int drawingsRestarted = 0;      // "Zeichnen" pressed again inside a drawing
    int strengthCurvesChecked = 0;  // times the shown strength curve was compared
    int emptyAreasChecked = 0;      // times the cleared field-line area was compared
    int tubesChecked = 0;           // times the tube was compared with its view's drawing
    int picturesTraced = 0;         // drawing pictures compared with their own tracing
    int drawingsCompared = 0;       // of them, complete drawings
    int picturesBegun = 0;          // starts and restarts of the drawing, all causes
    int vectorPicturesCompared = 0; // SVG files compared with the bitmap
};

// The session driver: draws actions at random, performs them on the window as a
// user would, and checks the window after each one.
class Session : public QObject
{
public:
    Session(TForm1 &form, unsigned long long seed, int actions, qint64 safetyMilliseconds,
            int handOverSteps)
        : m_form(form), m_random(seed), m_seed(seed), m_actionBudget(actions),
          m_safetyMilliseconds(safetyMilliseconds), m_handOverSteps(handOverSteps)
    {
        m_form.setHandOverEverySteps(handOverSteps);
        m_greyLevels = find<QCheckBox>("CheckBox1");
        m_axisLabels = find<QCheckBox>("AxisLabels");
        m_fixedScale = find<QCheckBox>("FixedScale");
        m_thickLines = find<QCheckBox>("ThickLines");
        m_draw = find<QPushButton>("Button1");
        m_end = find<QPushButton>("Button2");
        m_sliders = {find<QScrollBar>("ScrollBar1"), find<QScrollBar>("ScrollBar2"),
                     find<QScrollBar>("ScrollBar3"), find<QScrollBar>("ScrollBar4"),
                     find<QScrollBar>("ScrollBar5")};
        m_densityGroup = {find<QRadioButton>("RadioButton1"), find<QRadioButton>("RadioButton2"),
                          find<QRadioButton>("RadioButton3")};
        m_viewGroup = {find<QRadioButton>("RadioButton4"), find<QRadioButton>("RadioButton5")};
        m_backgroundGroup = {find<QRadioButton>("RadioButton6"),
                             find<QRadioButton>("RadioButton7")};
        m_liveBox = find<QCheckBox>("LiveRedraw");
        m_tubeBox = find<QCheckBox>("TubeShown");
        m_voltage = find<QScrollBar>("VoltageSlider");
        m_arrows = find<QCheckBox>("DirectionArrows");
        m_senseGroup = {find<QRadioButton>("SameSense"), find<QRadioButton>("OppositeSense")};
        m_options = m_form.findChild<koax::DrawingOptions *>();
        if (!m_options)
            qFatal("the window has no drawing options");
        if (handOverSteps > 0)
            m_options->setPaceClock([this] { return m_paceClock; });
        // Runs after the window's own handler, so after a whole drawing, or
        // at once when the press only restarts a running one.
        connect(m_draw, &QPushButton::clicked, this, [this] {
            if (m_form.isDrawing()) {
                ++m_figures.drawingsRestarted;
                return;
            }
            ++m_figures.drawingsRun;
            m_drawingInterrupted = false;
            m_drawingRanDuringAction = true;
        });
        buildActions();
    }

    // Runs the session to its end; returns an empty string or the first fault.
    QString run()
    {
        m_processorStart = ProcessorMilliseconds();
        m_clock.start();
        QEventLoop loop;
        m_loop = &loop;
        schedule();
        loop.exec();
        m_loop = nullptr;
        return m_failure;
    }

    const SessionFigures &figures() const { return m_figures; }
    // Every action with the state it left: the session's course, for replays.
    const QStringList &course() const { return m_course; }
    qint64 elapsed() const { return m_clock.elapsed(); }
    qint64 processorMilliseconds() const { return ProcessorMilliseconds() - m_processorStart; }

private:
    enum class Phase { Random, Closing, Done };

    // One action as drawn: what it is, and doing it.
    struct Step {
        QString description;
        std::function<void()> perform;
    };
    struct Action {
        const char *name;
        int weight;
        // The step this action takes now, or none where it cannot be done now.
        std::function<std::optional<Step>()> prepare;
    };

    // Time for one hand-over's steps at the slow pace, rounded up so that
    // the pace never falls a step short.
    std::int64_t PaceNanosecondsPerHandOver() const
    {
        constexpr std::int64_t Second = 1'000'000'000;
        const std::int64_t rate = koax::DrawingOptions::SlowStepsPerSecond;
        return (static_cast<std::int64_t>(std::max(m_handOverSteps, 0)) * Second + rate - 1) / rate;
    }

    template <class T = QWidget> T *find(const char *name) const
    {
        return koax::test::Control<T>(m_form, QLatin1String(name));
    }

    int uniform(int low, int high) { return std::uniform_int_distribution(low, high)(m_random); }

    void schedule()
    {
        QTimer::singleShot(0, this, [this] { tick(); });
    }

    void fail(const QString &what)
    {
        if (!m_failure.isEmpty())
            return;
        QString message = QStringLiteral("seed %1, action #%2 (%3): %4\n  replay with "
                                         "KOAX_SESSION_SEED=%1 KOAX_SESSION_EVENTS=%5\n  "
                                         "the actions before it:")
                              .arg(m_seed)
                              .arg(m_index)
                              .arg(m_current, what)
                              .arg(m_index + 1);
        for (const QString &earlier : m_history)
            message += QStringLiteral("\n    ") + earlier;
        m_failure = message;
        m_phase = Phase::Done;
        // A running drawing stops at its next step; the loop ends when it has.
        m_form.close();
        if (m_loop)
            m_loop->exit();
    }

    // One action and the checks after it.
    void tick()
    {
        if (m_phase == Phase::Done)
            return;
        // A drawing that "sofort neu zeichnen" began runs outside any action.
        const bool nested = m_depth > 0 || m_form.isDrawing();
        if (m_depth > 0 && !m_form.isDrawing()) {
            fail(QStringLiteral("events were handled inside an action, but no drawing runs"));
            return;
        }
        if (nested) {
            ++m_figures.actionsDuringDrawing;
            if (!m_drawingInterrupted) {
                m_drawingInterrupted = true;
                ++m_figures.drawingsInterrupted;
            }
        }
        if (processorMilliseconds() > m_safetyMilliseconds) {
            fail(QStringLiteral("the session passed its safety bound of %1 s of processor time "
                                "after %2 of its %3 actions (KOAX_SESSION_SECONDS raises it)")
                     .arg(m_safetyMilliseconds / 1000)
                     .arg(m_figures.actions)
                     .arg(m_actionBudget));
            return;
        }
        if (m_phase == Phase::Random && m_figures.actions >= m_actionBudget)
            m_phase = Phase::Closing;

        if (m_closed) {
            // "Ende" came inside a drawing that no action had begun.
            afterClose(false);
            return;
        }
        if (!nested && m_traced) {
            // A drawing begun by "sofort neu zeichnen" has ended since the
            // last action.
            m_traced->settings = traceSettings();
            m_traced->finish();
            ++m_figures.drawingsCompared;
            if (!comparePicture(QStringLiteral("at the end of a live redraw")))
                return;
            m_traced.reset();
            m_fresh = false;
        }
        if (m_liveRestartAfter >= 0) {
            if (m_options->picturesBegun() <= m_liveRestartAfter) {
                fail(QStringLiteral("the distance changed in a drawing with \"sofort neu "
                                    "zeichnen\" on, and the drawing did not start again"));
                return;
            }
            m_liveRestartAfter = -1;
        }
        if (nested && !traceDrawing())
            return;

        // The next action is queued first, so that it arrives inside a
        // drawing that this one starts.
        schedule();
        ++m_depth;
        const int restartsBefore = m_figures.drawingsRestarted;
        const State before = state();
        m_drawingRanDuringAction = false;
        m_index = m_figures.actions++;
        const int index = m_index;
        const Step step = m_phase == Phase::Random ? randomStep() : closingStep();
        m_current = step.description;
        if (m_history.size() == 20)
            m_history.pop_front();
        m_history.push_back(QStringLiteral("#%1 %2").arg(index).arg(step.description));
        if (step.perform)
            step.perform();
        // The slow drawing's clock: one hand-over's steps per action.
        m_paceClock += PaceNanosecondsPerHandOver();
        // Actions inside a drawing that this one started have come and gone.
        m_index = index;
        m_current = step.description;
        --m_depth;
        if (m_phase == Phase::Done)
            return;
        m_course.push_back(QStringLiteral("#%1%2 %3 -> %4")
                               .arg(index)
                               .arg(nested ? QStringLiteral(" (drawing)") : QString())
                               .arg(step.description)
                               .arg(qHashBits(m_form.drawingArea().image().constBits(),
                                              m_form.drawingArea().image().sizeInBytes()),
                                    16, 16, QLatin1Char('0')));
        if (m_closed) {
            afterClose(nested);
            return;
        }
        if (nested && m_tubeBox->isChecked()) {
            // The tube view ended the drawing at this hand-over.
            m_traced.reset();
            m_restartPending = false;
            m_liveRestartAfter = -1;
        } else if (nested) {
            // The action's own effect on the area is the window's; the drawing
            // goes on from there, or starts again after "Zeichnen".
            if (m_traced)
                m_traced->area = m_form.drawingArea();
            m_restartPending = m_figures.drawingsRestarted != restartsBefore;
            // With "sofort neu zeichnen" a new distance in the field-line
            // view starts the picture again at the next hand-over.
            m_liveRestartAfter = -1;
            if (m_liveBox->isChecked() && !m_viewGroup[1]->isChecked() && !m_tubeBox->isChecked() &&
                m_sliders[0]->value() != before.distance)
                m_liveRestartAfter = m_options->picturesBegun();
        } else if (m_traced && !m_form.isDrawing()) {
            m_traced->settings = traceSettings();
            m_traced->finish();
            ++m_figures.drawingsCompared;
            if (!comparePicture(QStringLiteral("at the drawing's end")))
                return;
            m_traced.reset();
        }
        check(before, nested);
    }

    // --- the drawing's own oracle ---------------------------------------------

    koax::TraceSettings traceSettings() const
    {
        return {koax::test::HalfDistanceAt(m_sliders[0]->value()), m_greyLevels->isChecked(),
                m_backgroundGroup[1]->isChecked() ? koax::Background::Black
                                                  : koax::Background::White,
                lineWidth(), m_arrows->isChecked()};
    }

    // "dicke Linien": every plotted point a square of this width.
    int lineWidth() const
    {
        if (!m_thickLines->isChecked())
            return 1;
        return koax::ThickLineWidth(find("PaintBox1")->devicePixelRatioF());
    }

    // "feste Skala" acts only while the axes are labelled.
    bool fixedScale() const { return m_axisLabels->isChecked() && m_fixedScale->isChecked(); }

    koax::SliderPositions sliderPositions() const
    {
        koax::SliderPositions sliders;
        sliders.distance = m_sliders[0]->value();
        sliders.probe = m_sliders[1]->value();
        sliders.radius = m_sliders[2]->value();
        sliders.turns = m_sliders[3]->value();
        sliders.current = m_sliders[4]->value();
        sliders.rightCoil = rightCoil();
        return sliders;
    }

    koax::CurrentSense rightCoil() const
    {
        return m_senseGroup[1]->isChecked() ? koax::CurrentSense::Reverse
                                            : koax::CurrentSense::Forward;
    }

    koax::LineDensity lineDensity() const
    {
        if (m_densityGroup[0]->isChecked())
            return koax::LineDensity::Low;
        return m_densityGroup[1]->isChecked() ? koax::LineDensity::Medium : koax::LineDensity::High;
    }

    // At a hand-over of the running drawing, before its action: the steps since
    // the last hand-over traced with the settings in force since then, and the
    // whole picture compared. A drawing (or its new start) hands over first
    // before its first step.
    bool traceDrawing()
    {
        if (m_handOverSteps <= 0 || m_tubeBox->isChecked())
            return true;
        const int begun = m_options->picturesBegun();
        if (!m_traced || m_restartPending || begun != m_begunSeen) {
            m_figures.picturesBegun += begun - m_begunSeen;
            m_begunSeen = begun;
            const int distance = m_sliders[0]->value();
            koax::test::TracedDrawing drawing(
                koax::test::DensityAt(lineDensity(), distance, rightCoil()), rightCoil(),
                koax::test::HalfDistanceAt(distance));
            drawing.area = m_form.drawingArea();
            m_traced.emplace(std::move(drawing));
            m_restartPending = false;
        } else {
            m_traced->settings = traceSettings();
            m_traced->steps(m_handOverSteps);
        }
        return comparePicture(QStringLiteral("at a hand-over"));
    }

    bool comparePicture(const QString &where)
    {
        ++m_figures.picturesTraced;
        const QImage &shown = m_form.drawingArea().image();
        const QImage &traced = m_traced->area.image();
        if (shown == traced)
            return true;
        for (int row = 0; row < koax::AreaSize; ++row)
            for (int column = 0; column < koax::AreaSize; ++column)
                if (shown.pixel(column, row) != traced.pixel(column, row)) {
                    fail(QStringLiteral("%1 the drawing shows #%2 at (%3, %4), its tracing "
                                        "without the window #%5")
                             .arg(where)
                             .arg(Rgb(shown.pixel(column, row)), 6, 16, QLatin1Char('0'))
                             .arg(column)
                             .arg(row)
                             .arg(Rgb(traced.pixel(column, row)), 6, 16, QLatin1Char('0')));
                    return false;
                }
        return false;
    }

    Step randomStep()
    {
        // However the table was made (its button clicked, or pressed by a
        // key), its file dialogs never come up.
        if (m_form.findChild<koax::MeasurementTable *>())
            hookTable();
        int total = 0;
        for (const Action &action : m_actions)
            total += action.weight;
        for (int attempt = 0; attempt < 100; ++attempt) {
            int pick = uniform(0, total - 1);
            for (const Action &action : m_actions) {
                pick -= action.weight;
                if (pick < 0) {
                    if (std::optional<Step> step = action.prepare())
                        return *step;
                    break;
                }
            }
        }
        return {QStringLiteral("nothing"),
                [this] { fail(QStringLiteral("no action was possible in 100 draws")); }};
    }

    // The end: a drawing is started if none runs, then "Ende" is clicked in
    // its middle; the information page, which covers "Ende", is closed first.
    Step closingStep()
    {
        if (++m_closingActions > 8)
            return {QStringLiteral("closing"), [this] {
                        fail(QStringLiteral("no drawing could be started to close the window "
                                            "in"));
                    }};
        if (!find("Panel7")->isHidden())
            return {QStringLiteral("click \"Information schließen\""),
                    [this] { click(find<QPushButton>("Button8")); }};
        if (m_form.isDrawing())
            return {QStringLiteral("click \"Ende\" during the drawing"), [this] {
                        m_areaAtClose = m_form.drawingArea().image();
                        click(m_end);
                        m_closed = true;
                        if (m_form.isVisible())
                            fail(QStringLiteral("\"Ende\" did not close the window"));
                    }};
        // From the tube view too: "Feldlinienverlauf" leaves it, checked or not.
        if (m_viewGroup[1]->isChecked() || m_tubeBox->isChecked())
            return {QStringLiteral("click \"Feldlinienverlauf\" before the last drawing"),
                    [this] { click(m_viewGroup[0]); }};
        return {QStringLiteral("click \"Zeichnen\" for the last drawing"),
                [this] { click(m_draw); }};
    }

    // After "Ende": the action inside the drawing returns first, then the
    // drawing loop sees the window closed and returns, which returns the
    // action that started it.
    void afterClose(bool nested)
    {
        if (nested)
            return;
        m_phase = Phase::Done;
        if (m_form.isDrawing())
            fail(QStringLiteral("the drawing still runs after the window closed"));
        else if (m_form.drawingArea().image() != m_areaAtClose)
            fail(QStringLiteral("the drawing went on after the window closed"));
        if (m_loop)
            m_loop->exit();
    }

    // --- performing actions -------------------------------------------------

    // A mouse click at a point of a control, delivered to whatever lies on top
    // there: a control under the information page or a hidden panel cannot be
    // hit, the control that is seen at that place is.
    void clickAt(QWidget *control, QPoint local)
    {
        const QPoint inForm = control->mapTo(&m_form, local);
        QWidget *top = m_form.childAt(inForm);
        if (!top)
            top = &m_form;
        QTest::mouseClick(top, Qt::LeftButton, {}, top->mapFrom(&m_form, inForm));
    }

    void click(QAbstractButton *button)
    {
        QPoint point = button->rect().center();
        // Radio buttons and the check box react to their mark and caption, so
        // aim at the mark.
        const bool radio = qobject_cast<QRadioButton *>(button);
        if (radio || qobject_cast<QCheckBox *>(button)) {
            QStyleOptionButton option;
            option.initFrom(button);
            point = button->style()
                        ->subElementRect(radio ? QStyle::SE_RadioButtonIndicator
                                               : QStyle::SE_CheckBoxIndicator,
                                         &option, button)
                        .center();
        }
        clickAt(button, point);
    }

    // True where a mouse at the control's middle reaches the control itself.
    bool reachable(QWidget *control) const
    {
        if (!control->isVisible())
            return false;
        return m_form.childAt(control->mapTo(&m_form, control->rect().center())) == control;
    }

    void addButton(const char *name, const char *caption, int weight)
    {
        auto *button = find<QAbstractButton>(name);
        m_actions.push_back(
            {name, weight, [this, button, caption]() -> std::optional<Step> {
                 return Step{
                     QStringLiteral("click \"%1\" (%2)%3")
                         .arg(QString::fromUtf8(caption), button->objectName(),
                              reachable(button) ? QString() : QStringLiteral(", not reachable")),
                     [this, button] { click(button); }};
             }});
    }

    // The table keeps one empty row to type into, and the model has at most
    // one point per filled row.
    void checkTable(const koax::MeasurementTable &table)
    {
        QTableWidget *cells = table.table();
        const int rows = cells->rowCount();
        bool lastEmpty = rows > 0;
        for (int column = 0; lastEmpty && column < 3; ++column)
            if (const QTableWidgetItem *item = cells->item(rows - 1, column))
                lastEmpty = item->text().trimmed().isEmpty();
        if (!lastEmpty)
            fail(QStringLiteral("the table has no empty row at its end"));
        if (static_cast<int>(m_form.model().settings().measurements.size()) > rows - 1)
            fail(QStringLiteral("more points than rows"));
    }

    // The table's buttons open and save in the session's folder instead of
    // asking in a modal dialog, which would stop the session.
    void hookTable()
    {
        auto *table = m_form.findChild<koax::MeasurementTable *>();
        if (!table)
            return; // the button was out of reach: its page was not open
        if (m_tableHooked == table)
            return;
        m_tableHooked = table;
        table->setFileChooser([this](bool, const QString &) {
            return m_vectorFolder.filePath(QStringLiteral("messreihe.csv"));
        });
        table->setWarningHook([this](const QString &message) {
            fail(QStringLiteral("the measured values were not saved: ") + message);
        });
        hookOpenQuestion(*table);
    }

    // "öffnen …" pressed by a key to the focus: the question answered
    // "Anhängen", which keeps every row.
    static void hookOpenQuestion(koax::MeasurementTable &table)
    {
        table.setOpenQuestionHook([](const QString &, const QString &) {
            return koax::MeasurementTable::OpenChoice::Append;
        });
    }

    void buildActions()
    {
        addButton("Button1", "Zeichnen", 16);
        addButton("Button3", "Abstand = Radius", 2);
        addButton("Button4", "Hinweis", 2);
        addButton("Button5", "0", 2);
        addButton("Button6", "Info", 1);
        addButton("Button7", "Graphik in die Zwischenablage", 2);
        addButton("Button8", "Information schließen", 4);
        addButton("Button9", "X", 2);
        addButton("RadioButton1", "niedrig", 1);
        addButton("RadioButton2", "mittel", 1);
        addButton("RadioButton3", "hoch", 1);
        addButton("RadioButton4", "Feldlinienverlauf", 4);
        addButton("RadioButton5", "Feldstärke", 3);
        addButton("RadioButton6", "weiss", 1);
        addButton("RadioButton7", "schwarz", 1);
        addButton("CheckBox1", "Graustufen", 1);
        // The drawing options: live redraw at each change of the distance,
        // and the slow drawing, both also switched inside drawings.
        addButton("LiveRedraw", "sofort neu zeichnen", 2);
        addButton("SlowDrawing", "langsam zeichnen", 1);

        // The display group: labels over the strength view, its fixed scale
        // (reachable only while the labels are on), thick lines also in the
        // middle of a drawing.
        addButton("AxisLabels", "Achsen beschriften", 2);
        addButton("FixedScale", "feste Skala", 2);
        addButton("ThickLines", "dicke Linien", 2);
        // The presentation mode, in and out: the controls move and grow, and
        // the actions reach them where they are then.
        addButton("Presentation", "Präsentation (F11)", 1);
        // The tube's page of the Extras panel, and back to the first page.
        addButton("ExportPageTitle", "Bild und Messwerte", 1);
        addButton("TubePageTitle", "Fadenstrahlrohr", 1);
        // The tube: the view on and off, also inside drawings (which it
        // ends), U, and a diameter typed, taken or refused.
        addButton("TubeShown", "Fadenstrahlrohr zeigen", 1);
        m_actions.push_back({"voltage", 2, [this]() -> std::optional<Step> {
                                 if (!reachable(m_voltage))
                                     return std::nullopt;
                                 const int value =
                                     uniform(m_voltage->minimum() - 10, m_voltage->maximum() + 10);
                                 return Step{QStringLiteral("drag VoltageSlider to %1").arg(value),
                                             [this, value] { m_voltage->setValue(value); }};
                             }});
        m_actions.push_back(
            {"measured diameter", 1, [this]() -> std::optional<Step> {
                 auto *edit = find<QLineEdit>("MeasuredDiameter");
                 if (!reachable(edit))
                     return std::nullopt;
                 static const char *const typed[] = {"9,75", "7.3", "neun", "14", "0", "0,1", ""};
                 const QString text = QString::fromUtf8(typed[uniform(0, 6)]);
                 return Step{
                     QStringLiteral("type \"%1\" and Return into MeasuredDiameter").arg(text),
                     [edit, text] {
                         edit->setFocus(Qt::TabFocusReason);
                         edit->selectAll();
                         QTest::keyClicks(edit, text);
                         QTest::keyClick(edit, Qt::Key_Return);
                     }};
             }});
        // The coils group: direction arrows, the right coil's sense and the
        // distance of the most uniform gradient, inside drawings too (a
        // change of the sense starts a running drawing again).
        addButton("DirectionArrows", "Richtungspfeile", 2);
        addButton("SameSense", "gleichsinnig", 2);
        addButton("OppositeSense", "gegensinnig", 2);
        addButton("MostUniformDistance", "Abstand = √3 · Radius", 1);
        // Their page opened, and the first page again.
        addButton("CoilsPageTitle", "Spulen", 2);
        // The lab group: its table opened, the components, the compared
        // distances.
        m_actions.push_back(
            {"MeasurementTableButton", 1, [this]() -> std::optional<Step> {
                 return Step{QStringLiteral("click \"Messwerttabelle …\" (MeasurementTableButton)"),
                             [this] {
                                 click(find<QAbstractButton>("MeasurementTableButton"));
                                 hookTable();
                             }};
             }});
        addButton("Components", "Komponenten", 1);
        addButton("CompareDistances", "Abstände vergleichen", 1);

        // Measured values typed into a cell (good, bad or nothing), pasted
        // (a table with good and bad rows, or a single value) or cleared, also
        // inside drawings. What was typed stays in its cell; the model's
        // points are the table's good rows.
        m_actions.push_back(
            {"measured values", 3, [this]() -> std::optional<Step> {
                 auto *table = m_form.findChild<koax::MeasurementTable *>();
                 if (!table)
                     return std::nullopt; // until "Messwerttabelle …" has made it
                 static const char *const texts[] = {"0",   "1,5",  "-12.25", "0.6",      "abc", "",
                                                     "1e2", "-0,3", "inf",    "\u221230", "7"};
                 static const char *const pasted[] = {"0\t0,6\t0,05\n10\t0,4\n",
                                                      "x\tB\n-20\t0,3\nabc\t1\n",
                                                      "1.5\t0.7\r\n2\t-1\r\n",
                                                      "0,25",
                                                      "1\t2\t3\t4\n",
                                                      "\x01\t2\n"};
                 switch (uniform(0, 9)) {
                 case 0:
                     return Step{QStringLiteral("clear the measured values"), [this, table] {
                                     table->clearRows();
                                     if (!m_form.model().settings().measurements.empty())
                                         fail(QStringLiteral("points left after clearing"));
                                 }};
                 case 1:
                 case 2:
                 case 3: {
                     const char *text = pasted[uniform(0, 5)];
                     return Step{QStringLiteral("paste \"%1\" into the table")
                                     .arg(QString::fromUtf8(text).toHtmlEscaped()),
                                 [this, table, text] {
                                     table->paste(QString::fromUtf8(text));
                                     checkTable(*table);
                                 }};
                 }
                 default: {
                     QTableWidget *cells = table->table();
                     const int row = uniform(0, cells->rowCount() - 1);
                     const int column = uniform(0, 2);
                     const QString text = QString::fromUtf8(texts[uniform(0, 10)]);
                     return Step{QStringLiteral("type \"%1\" into row %2, column %3")
                                     .arg(text)
                                     .arg(row + 1)
                                     .arg(column + 1),
                                 [this, table, cells, row, column, text] {
                                     cells->model()->setData(cells->model()->index(row, column),
                                                             text);
                                     const QTableWidgetItem *item = cells->item(row, column);
                                     if (!item || item->text() != text)
                                         fail(QStringLiteral("the typed text was lost"));
                                     checkTable(*table);
                                 }};
                 }
                 }
             }});

        // A file opened into the table by "öffnen …" (also inside drawings):
        // good rows, good and bad rows, or none that can be taken. Into a
        // table with rows the question comes first and is answered at
        // random; then the rows there stay as they were (their typed texts
        // too) unless replaced, and the model's points are those rows' and
        // the file's as answered.
        m_actions.push_back(
            {"open a file into the table", 2, [this]() -> std::optional<Step> {
                 // The table opened first where it is not open (its page's
                 // title and "Messwerttabelle …" clicked), as a user would.
                 auto *shown = m_form.findChild<koax::MeasurementTable *>();
                 const bool open = shown && shown->isVisible();
                 if (!open && !reachable(find("LabPageTitle")))
                     return std::nullopt;
                 using Choice = koax::MeasurementTable::OpenChoice;
                 using Series = koax::MeasurementSeries;
                 // x within 3 R of the smallest radius, 5 cm: in every drawn range.
                 static const std::pair<const char *, Series> files[] = {
                     {"x in cm;B in mT\n-10;0,2\n5;0,6;0,05\n", {{-10, 0.2, {}}, {5, 0.6, 0.05}}},
                     {"1,5;0,7\nsieben;1\n-2;-1\n12;0,1\n", {{1.5, 0.7, {}}, {12, 0.1, {}}}},
                     {"a;b\nc;d\n", {}}};
                 const int which = uniform(0, 2);
                 const Choice answer =
                     std::array{Choice::Replace, Choice::Append, Choice::Cancel}[uniform(0, 2)];
                 static const char *const answers[] = {"Ersetzen", "Anhängen", "Abbrechen"};
                 return Step{
                     QStringLiteral("%1open file %2 into the table, answer \"%3\"")
                         .arg(open ? QString() : QStringLiteral("open the table, "))
                         .arg(which + 1)
                         .arg(QString::fromUtf8(answers[static_cast<int>(answer)])),
                     [this, which, answer] {
                         auto *table = m_form.findChild<koax::MeasurementTable *>();
                         if (!table || !table->isVisible()) {
                             click(find<QAbstractButton>("LabPageTitle"));
                             auto *button = find<QAbstractButton>("MeasurementTableButton");
                             if (!reachable(button))
                                 return; // a message of a typed field lies over it
                             click(button);
                             hookTable();
                             table = m_form.findChild<koax::MeasurementTable *>();
                             if (!table || !table->isVisible())
                                 return fail(QStringLiteral("the table did not open"));
                         }
                         const auto &[bytes, filePoints] = files[which];
                         const QString path = m_vectorFolder.filePath(
                             QStringLiteral("geoeffnet-%1.csv").arg(which + 1));
                         QFile file(path);
                         if (!file.open(QIODevice::WriteOnly) ||
                             file.write(bytes) != static_cast<qint64>(std::strlen(bytes)))
                             return fail(QStringLiteral("cannot write ") + path);
                         file.close();
                         QTableWidget *cells = table->table();
                         const auto rowTexts = [cells] {
                             QList<QStringList> texts;
                             for (int row = 0; row < cells->rowCount(); ++row) {
                                 QStringList row3;
                                 for (int column = 0; column < 3; ++column) {
                                     const QTableWidgetItem *item = cells->item(row, column);
                                     row3 << (item ? item->text() : QString());
                                 }
                                 if (!row3.join(QString()).trimmed().isEmpty())
                                     texts << row3;
                             }
                             return texts;
                         };
                         const QList<QStringList> before = rowTexts();
                         const Series pointsBefore = m_form.model().settings().measurements;
                         int asked = 0;
                         table->setOpenQuestionHook(
                             [&asked, answer](const QString &, const QString &) {
                                 ++asked;
                                 return answer;
                             });
                         table->setFileChooser([this, path](bool save, const QString &) {
                             return save ? m_vectorFolder.filePath(QStringLiteral("messreihe.csv"))
                                         : path;
                         });
                         QTest::mouseClick(
                             table->findChild<QPushButton *>(QStringLiteral("MeasurementOpen")),
                             Qt::LeftButton);
                         hookOpenQuestion(*table);
                         const bool hasPoints = !filePoints.empty();
                         if (asked != (hasPoints && !before.isEmpty() ? 1 : 0))
                             return fail(QStringLiteral("asked %1 times").arg(asked));
                         const Choice done = !hasPoints         ? Choice::Cancel
                                             : before.isEmpty() ? Choice::Replace
                                                                : answer;
                         Series expected = pointsBefore;
                         if (done == Choice::Replace)
                             expected = filePoints;
                         else if (done == Choice::Append)
                             expected.insert(expected.end(), filePoints.begin(), filePoints.end());
                         if (m_form.model().settings().measurements != expected)
                             return fail(QStringLiteral("the points are not the table's and the "
                                                        "file's as answered"));
                         const QList<QStringList> after = rowTexts();
                         const qsizetype rows =
                             done == Choice::Replace
                                 ? static_cast<qsizetype>(filePoints.size())
                                 : before.size() + (done == Choice::Append
                                                        ? static_cast<qsizetype>(filePoints.size())
                                                        : 0);
                         if (after.size() != rows ||
                             (done != Choice::Replace && after.mid(0, before.size()) != before))
                             return fail(QStringLiteral("the rows there were lost"));
                         checkTable(*table);
                     }};
             }});

        // The vector picture, often inside a drawing: "Drucken …" clicked
        // (the printer writes a PDF file into the session's folder) or the
        // picture saved as SVG. Neither changes a pixel, and the SVG,
        // rasterised, shows the bitmap's lines as they are at that moment.
        m_actions.push_back(
            {"vector picture", 1, [this]() -> std::optional<Step> {
                 auto *exports = m_form.findChild<koax::ExportActions *>();
                 if (!exports)
                     return std::nullopt;
                 // The button only while its page is open (what lies there on
                 // another page would be clicked instead).
                 if (uniform(0, 1) == 0 && reachable(find("PrintButton")))
                     return Step{QStringLiteral("click \"Drucken …\" (PrintButton)"), [this] {
                                     const QImage before = m_form.drawingArea().image();
                                     click(find<QAbstractButton>("PrintButton"));
                                     if (m_form.drawingArea().image() != before)
                                         fail(QStringLiteral("printing changed the picture"));
                                 }};
                 return Step{QStringLiteral("save the picture as SVG"), [this, exports] {
                                 const QImage before = m_form.drawingArea().image();
                                 const QString path =
                                     m_vectorFolder.filePath(QStringLiteral("sitzung.svg"));
                                 if (!exports->writePictureFile(path))
                                     return fail(QStringLiteral("the SVG file was not written"));
                                 if (m_form.drawingArea().image() != before)
                                     return fail(QStringLiteral("saving changed the picture"));
                                 bool ok = false;
                                 const QImage vector = koax::test::RasteriseSvg(path, &ok);
                                 const QRgb background =
                                     m_form.drawingArea().background() == koax::Background::Black
                                         ? 0xff000000
                                         : 0xffffffff;
                                 // The picture as shown: the retained pixels with what is
                                 // painted over them while shown (the strength view's
                                 // labels), which the vector picture has too.
                                 QImage shown = before;
                                 if (auto *box = m_form.findChild<koax::PaintBox *>()) {
                                     QPainter painter(&shown);
                                     box->paintPictureLayer(painter);
                                 }
                                 const koax::test::VectorComparison comparison =
                                     koax::test::CompareWithVector(shown, vector, background);
                                 if (!ok || !comparison.same())
                                     fail(QStringLiteral("the SVG differs from the bitmap: ") +
                                          comparison.describe());
                                 ++m_figures.vectorPicturesCompared;
                             }};
             }});

        // The field meter: on, the drawing area is the Tab stop after its box
        // (with its page open), and the arrow keys move the meter's point.
        addButton("MeasuringPageTitle", "Messhilfen", 1);
        addButton("FieldMeter", "Feldmesser", 1);
        m_actions.push_back(
            {"Tab to the drawing area", 2, [this]() -> std::optional<Step> {
                 auto *meter = find<QCheckBox>("FieldMeter");
                 QWidget *area = find<QWidget>("PaintBox1");
                 if (!meter->isChecked() || !reachable(meter) || !reachable(area))
                     return std::nullopt;
                 const Qt::Key arrow = std::array{Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                                                  Qt::Key_Down}[uniform(0, 3)];
                 return Step{QStringLiteral("Tab from \"Feldmesser\" to the drawing area, key %1")
                                 .arg(KeyName(arrow)),
                             [this, meter, area, arrow] {
                                 // Back in the window first, as a user would be
                                 // (the measured values' table may be the active
                                 // window).
                                 QApplication::setActiveWindow(&m_form);
                                 meter->setFocus(Qt::TabFocusReason);
                                 QTest::keyClick(meter, Qt::Key_Tab);
                                 if (!area->hasFocus())
                                     return fail(QStringLiteral(
                                         "Tab from \"Feldmesser\" did not reach the area"));
                                 // The point moves a pixel, but not off the area; the
                                 // reading follows it (its text may round alike).
                                 const auto *aids = m_form.findChild<koax::MeasuringAids *>();
                                 const std::optional<QPoint> before = aids->meterPoint();
                                 QTest::keyClick(area, arrow);
                                 const std::optional<QPoint> after = aids->meterPoint();
                                 const QPoint step = arrow == Qt::Key_Left    ? QPoint(-1, 0)
                                                     : arrow == Qt::Key_Right ? QPoint(1, 0)
                                                     : arrow == Qt::Key_Up    ? QPoint(0, -1)
                                                                              : QPoint(0, 1);
                                 const auto inside = [](int value) {
                                     return std::clamp(value, 0, koax::AreaSize - 1);
                                 };
                                 if (!before || !after ||
                                     *after != QPoint(inside(before->x() + step.x()),
                                                      inside(before->y() + step.y())))
                                     fail(QStringLiteral("the arrow key did not move the meter"));
                             }};
             }});

        // A value typed into the radius, turns or current field and Enter: a
        // value in the slider's range moves it there, anything else leaves it.
        m_actions.push_back(
            {"typed value", 3, [this]() -> std::optional<Step> {
                 static const char *const fields[] = {"Edit2", "Edit3", "Edit4"};
                 const int which = uniform(0, 2);
                 auto *edit = find<QLineEdit>(fields[which]);
                 QScrollBar *bar = m_sliders[2 + which];
                 if (!reachable(edit))
                     return std::nullopt;
                 // In the slider's units: cm, turns, hundredths of an ampere.
                 const int units = uniform(std::max(0, bar->minimum() - 20), bar->maximum() + 20);
                 QString text = QString::number(units);
                 if (which == 2)
                     text = QStringLiteral("%1%2%3")
                                .arg(units / 100)
                                .arg(uniform(0, 1) ? QLatin1Char(',') : QLatin1Char('.'))
                                .arg(units % 100, 2, 10, QLatin1Char('0'));
                 const bool number = uniform(0, 9) != 0;
                 if (!number)
                     text = QStringLiteral("zwei"); // keyClicks types ASCII only
                 const bool valid = number && units >= bar->minimum() && units <= bar->maximum();
                 return Step{
                     QStringLiteral("type \"%1\" into %2 and Enter").arg(text, edit->objectName()),
                     [this, edit, bar, text, valid, units] {
                         const int before = bar->value();
                         edit->setFocus(Qt::TabFocusReason);
                         edit->selectAll();
                         QTest::keyClicks(edit, text);
                         QTest::keyClick(edit, Qt::Key_Return);
                         const int expected = valid ? units : before;
                         if (bar->value() != expected)
                             fail(QStringLiteral("%1 shows %2 after \"%3\", not %4")
                                      .arg(bar->objectName())
                                      .arg(bar->value())
                                      .arg(text)
                                      .arg(expected));
                     }};
             }});

        // A click anywhere on a slider: an arrow, the trough or the thumb.
        m_actions.push_back({"slider click", 4, [this]() -> std::optional<Step> {
                                 QScrollBar *bar = m_sliders[uniform(0, 4)];
                                 const QPoint point(uniform(0, bar->width() - 1),
                                                    uniform(0, bar->height() - 1));
                                 return Step{QStringLiteral("mouse on %1 at (%2, %3)")
                                                 .arg(bar->objectName())
                                                 .arg(point.x())
                                                 .arg(point.y()),
                                             [this, bar, point] { clickAt(bar, point); }};
                             }});

        // A key to a slider that has the focus, as after Tab or a click on it.
        m_actions.push_back(
            {"slider key", 8, [this]() -> std::optional<Step> {
                 QScrollBar *bar = m_sliders[uniform(0, 4)];
                 if (!bar->isVisible())
                     return std::nullopt;
                 static const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right,  Qt::Key_Up,
                                                Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
                                                Qt::Key_Home, Qt::Key_End};
                 const Qt::Key key = keys[uniform(0, 7)];
                 return Step{QStringLiteral("key %1 to %2").arg(KeyName(key), bar->objectName()),
                             [bar, key] {
                                 bar->setFocus(Qt::TabFocusReason);
                                 QTest::keyClick(bar, key);
                             }};
             }});

        // A slider dragged to a value: anywhere in its range, beyond its ends
        // (the slider stops there) or far beyond them.
        m_actions.push_back(
            {"slider value", 6, [this]() -> std::optional<Step> {
                 QScrollBar *bar = m_sliders[uniform(0, 4)];
                 if (!reachable(bar))
                     return std::nullopt;
                 int value;
                 switch (uniform(0, 9)) {
                 case 0:
                     value = uniform(0, 1) ? INT_MIN : INT_MAX;
                     break;
                 case 1:
                 case 2:
                     value = uniform(bar->minimum() - 50, bar->minimum());
                     break;
                 case 3:
                 case 4:
                     value = uniform(bar->maximum(), bar->maximum() + 50);
                     break;
                 default:
                     value = uniform(bar->minimum(), bar->maximum());
                 }
                 return Step{QStringLiteral("drag %1 to %2").arg(bar->objectName()).arg(value),
                             [bar, value] { bar->setValue(value); }};
             }});

        // A key to whatever has the keyboard focus: Tab moves it on, Space
        // and Return press a focused button, arrows move within a group.
        m_actions.push_back(
            {"focus key", 4, [this]() -> std::optional<Step> {
                 static const Qt::Key keys[] = {Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Space,
                                                Qt::Key_Return, Qt::Key_Up,      Qt::Key_Down,
                                                Qt::Key_Left,   Qt::Key_Right};
                 const Qt::Key key = keys[uniform(0, 7)];
                 QWidget *focus = QApplication::focusWidget();
                 if (!focus)
                     focus = &m_form;
                 // "Ende" ends the session; it comes at its end.
                 if (focus == m_end && (key == Qt::Key_Space || key == Qt::Key_Return))
                     return std::nullopt;
                 return Step{QStringLiteral("key %1 to the focus (%2)")
                                 .arg(KeyName(key), focus->objectName()),
                             [focus, key] { QTest::keyClick(focus, key); }};
             }});
    }

    // --- checks ---------------------------------------------------------------

    // What decides whether a view has just been drawn afresh.
    struct State {
        int distance;
        int probe;
        bool strengthView;
        int density;
        bool black;
        // What else redraws the strength view: the curves' scale and width.
        bool fixedScale;
        long double pixelsPerSum;
        int lineWidth;
        // The tube view and what redraws it.
        bool tube;
        int voltage;
        int radius, turns, current;
        // The coils group: the right coil's sense and the arrows (with the
        // current marks).
        bool opposite;
        bool arrows;
    };

    State state() const
    {
        int density = 0;
        while (density < 3 && !m_densityGroup[density]->isChecked())
            ++density;
        return {m_sliders[0]->value(),
                m_sliders[1]->value(),
                m_viewGroup[1]->isChecked(),
                density,
                m_backgroundGroup[1]->isChecked(),
                fixedScale(),
                koax::StrengthScaleFor(sliderPositions(), fixedScale()).pixelsPerSum,
                lineWidth(),
                m_tubeBox->isChecked(),
                m_voltage->value(),
                m_sliders[2]->value(),
                m_sliders[3]->value(),
                m_sliders[4]->value(),
                m_senseGroup[1]->isChecked(),
                m_arrows->isChecked()};
    }

    void check(const State &before, bool nested)
    {
        QString fault = invariantFault();
        if (fault.isEmpty() && !nested && m_form.isDrawing())
            fault = QStringLiteral("a drawing still runs after the action that started it");
        if (fault.isEmpty())
            fault = areaFault(before);
        if (!fault.isEmpty())
            fail(fault);
    }

    static QString groupFault(const std::vector<QRadioButton *> &group, const char *name)
    {
        int checked = 0;
        for (const QRadioButton *button : group)
            checked += button->isChecked();
        if (checked != 1)
            return QStringLiteral("%1 radio buttons of the %2 group are checked")
                .arg(checked)
                .arg(QLatin1String(name));
        return {};
    }

    QString invariantFault() const
    {
        if (!m_form.isVisible())
            return QStringLiteral("the window closed");
        for (const auto &[group, name] :
             {std::pair(&m_densityGroup, "density"), std::pair(&m_viewGroup, "view"),
              std::pair(&m_backgroundGroup, "background"),
              std::pair(&m_senseGroup, "right coil's sense")})
            if (QString fault = groupFault(*group, name); !fault.isEmpty())
                return fault;

        // The tube view shows the readout's panel without the probe line's.
        const bool tube = m_tubeBox->isChecked();
        const bool strength = m_viewGroup[1]->isChecked() && !tube;
        const auto shown = [this](const char *panel) { return !find(panel)->isHidden(); };
        if (shown("Panel2") == (strength || tube) || shown("Panel3") != (strength || tube) ||
            shown("Panel1") != strength)
            return QStringLiteral("panels shown: Panel1 %1, Panel2 %2, Panel3 %3 in the %4 view")
                .arg(shown("Panel1"))
                .arg(shown("Panel2"))
                .arg(shown("Panel3"))
                .arg(tube       ? QStringLiteral("tube")
                     : strength ? QStringLiteral("strength")
                                : QStringLiteral("field-line"));
        if (m_form.model().settings().tubeView() != tube)
            return QStringLiteral("\"Fadenstrahlrohr zeigen\" is %1, the view is %2")
                .arg(tube)
                .arg(static_cast<int>(m_form.model().settings().view));
        if (shown("Panel7") != shown("Panel8"))
            return QStringLiteral("the information page is half shown: Panel7 %1, Panel8 %2")
                .arg(shown("Panel7"))
                .arg(shown("Panel8"));

        for (const QScrollBar *bar : m_sliders)
            if (bar->value() < bar->minimum() || bar->value() > bar->maximum())
                return QStringLiteral("%1 at %2, outside its range")
                    .arg(bar->objectName())
                    .arg(bar->value());

        const int distance = m_sliders[0]->value();
        const std::string &separator = m_form.decimalSeparator();
        // Left edges 304 -+ 2000 HalfDistance, to nearest with ties to even.
        const long double offset = 2000 * koax::test::HalfDistanceAt(distance);
        const koax::CoilPictureEdges edges{static_cast<int>(std::nearbyintl(304 - offset)),
                                           static_cast<int>(std::nearbyintl(304 + offset))};
        if (m_form.drawingArea().leftPictureEdge() != edges.left ||
            m_form.drawingArea().rightPictureEdge() != edges.right)
            return QStringLiteral("coil pictures at %1 and %2, the distance %3 puts them at %4 "
                                  "and %5")
                .arg(m_form.drawingArea().leftPictureEdge())
                .arg(m_form.drawingArea().rightPictureEdge())
                .arg(distance)
                .arg(edges.left)
                .arg(edges.right);
        const QString label = QString::fromStdString(koax::DistanceLabelText(distance, separator));
        if (find<QLabel>("Label2")->text() != label)
            return QStringLiteral("distance label \"%1\", the distance %2 needs \"%3\"")
                .arg(find<QLabel>("Label2")->text())
                .arg(distance)
                .arg(label);
        const long double half = m_form.halfDistance();
        if (!std::isfinite(half) || half != koax::test::HalfDistanceAt(distance))
            return QStringLiteral("HalfDistance %1 m at the distance %2")
                .arg(static_cast<double>(half))
                .arg(distance);

        const bool black = m_backgroundGroup[1]->isChecked();
        if (m_form.drawingArea().background() !=
                (black ? koax::Background::Black : koax::Background::White) ||
            m_form.curveColor() != (black ? koax::White : koax::Black))
            return QStringLiteral("background or curve colour disagree with \"%1\"")
                .arg(black ? QStringLiteral("schwarz") : QStringLiteral("weiss"));

        // Signed, above or below the axis, while the axes are labelled.
        const QString probeLabel = QString::fromStdString(
            m_axisLabels->isChecked() ? koax::SignedProbeLabelText(m_sliders[1]->value(), separator)
                                      : koax::ProbeLabelText(m_sliders[1]->value(), separator));
        const koax::PresentationMode &presentation = m_form.presentation();
        const QRect areaGeometry =
            presentation.map(QRect(koax::AreaLeft, koax::AreaTop, koax::AreaSize, koax::AreaSize));
        if (find("PaintBox1")->geometry() != areaGeometry)
            return QStringLiteral("the drawing area lies at (%1, %2) %3 x %4 %5 presenting")
                .arg(find("PaintBox1")->x())
                .arg(find("PaintBox1")->y())
                .arg(find("PaintBox1")->width())
                .arg(find("PaintBox1")->height())
                .arg(presentation.active() ? QStringLiteral("while") : QStringLiteral("not"));
        if (m_fixedScale->isEnabled() != m_axisLabels->isChecked())
            return QStringLiteral("\"feste Skala\" %1 while the axes are %2")
                .arg(m_fixedScale->isEnabled() ? QStringLiteral("enabled")
                                               : QStringLiteral("disabled"))
                .arg(m_axisLabels->isChecked() ? QStringLiteral("labelled")
                                               : QStringLiteral("not labelled"));
        if (find<QLineEdit>("Edit1")->text() != probeLabel)
            return QStringLiteral("probe label \"%1\", the probe %2 needs \"%3\"")
                .arg(find<QLineEdit>("Edit1")->text())
                .arg(m_sliders[1]->value())
                .arg(probeLabel);
        if (strength || tube) {
            koax::SliderPositions sliders = sliderPositions();
            // The tube's readout is the field at the centre.
            if (tube)
                sliders.probe = 102;
            const koax::ReadoutFields texts = koax::ReadoutTexts(sliders, separator);
            const std::pair<const char *, const std::string *> fields[] = {
                {"Edit2", &texts.radius},
                {"Edit3", &texts.turns},
                {"Edit4", &texts.current},
                {"Edit5", &texts.fluxDensity}};
            // A field being typed into (focused, its text edited) shows what
            // is typed until Enter or leaving it.
            for (const auto &[field, expected] : fields)
                if (const auto *edit = find<QLineEdit>(field);
                    !(edit->hasFocus() && edit->isModified()) &&
                    edit->text() != QString::fromStdString(*expected))
                    return QStringLiteral("%1 shows \"%2\", the sliders give \"%3\"")
                        .arg(QLatin1String(field), find<QLineEdit>(field)->text(),
                             QString::fromStdString(*expected));
        }
        return {};
    }

    // The pixels of the area. Every pixel is one that the views or the coil
    // pictures can produce: the views draw only in greys (backgrounds, gray,
    // silver, the curve colours and the grey levels), and a coloured pixel must
    // be the coil picture's own pixel at a place where the distance slider puts
    // a coil picture now. When nothing has been drawn since the view last
    // redrew itself, the area must also show exactly that view: the empty
    // area of the field-line view, or the combined curve of the strength view
    // for the current sliders.
    QString areaFault(const State &before)
    {
        const koax::DrawingArea &area = m_form.drawingArea();
        const QImage &image = area.image();
        const QImage &coil = koax::DrawingArea::coilPicture();
        const int edges[] = {area.leftPictureEdge(), area.rightPictureEdge()};
        // The lab group's additions draw in colours of their own over the
        // strength view: the components and the measured values.
        const koax::Settings &settings = m_form.model().settings();
        const koax::StrengthAdditionColors colours =
            koax::StrengthAdditionColorsFor(area.background());
        const bool components = settings.strengthView() && settings.components;
        const bool measured = settings.strengthView() && !settings.measurements.empty();
        const auto additionPixel = [&](QRgb pixel) {
            return (components && (pixel == Rgb(colours.axial) || pixel == Rgb(colours.radial))) ||
                   (measured && pixel == Rgb(colours.measured));
        };
        // Whether a pixel may be shown depends only on its colour and on these;
        // while they stay, a row that passed and has not changed since passes
        // again, and only the changed rows are looked at (every pixel after
        // every action was a third of the session's time).
        // The tube view draws the coils' windings in their red where they
        // pass through the glass.
        const bool windings = m_tubeBox->isChecked() && m_form.model().beamTube().coilsThroughBulb;
        const PixelRules rules{edges[0],   edges[1], area.background(),
                               components, measured, m_tubeBox->isChecked(),
                               windings};
        const bool sameRules = m_passed.has_value() && m_passed->rules == rules &&
                               m_passed->image.size() == image.size();
        for (int row = 0; row < koax::AreaSize; ++row) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(row));
            if (sameRules && std::memcmp(line, m_passed->image.constScanLine(row),
                                         koax::AreaSize * sizeof(QRgb)) == 0)
                continue;
            for (int column = 0; column < koax::AreaSize; ++column) {
                const QRgb pixel = Rgb(line[column]);
                if (IsGrey(pixel) || additionPixel(pixel) ||
                    (m_tubeBox->isChecked() && pixel == Rgb(koax::BeamColor)) ||
                    (windings && pixel == Rgb(koax::WindingColor)))
                    continue;
                bool coilPixel = false;
                for (const int edge : edges) {
                    const QPoint inPicture(column - (edge - koax::AreaLeft),
                                           row - (koax::CoilPictureTop - koax::AreaTop));
                    if (coil.rect().contains(inPicture) && Rgb(coil.pixel(inPicture)) == pixel)
                        coilPixel = true;
                }
                if (!coilPixel) {
                    m_passed.reset();
                    return QStringLiteral("pixel (%1, %2) is #%3, which no view draws there")
                        .arg(column)
                        .arg(row)
                        .arg(pixel, 6, 16, QLatin1Char('0'));
                }
            }
        }
        m_passed = PassedArea{rules, image};

        const State now = state();
        const bool redrawn =
            now.strengthView != before.strengthView || now.distance != before.distance ||
            now.black != before.black || now.tube != before.tube ||
            now.opposite != before.opposite || now.arrows != before.arrows ||
            (now.tube ? now.voltage != before.voltage || now.radius != before.radius ||
                            now.turns != before.turns || now.current != before.current ||
                            now.lineWidth != before.lineWidth
             : now.strengthView
                 ? now.probe != before.probe || now.fixedScale != before.fixedScale ||
                       now.pixelsPerSum != before.pixelsPerSum || now.lineWidth != before.lineWidth
                 : now.density != before.density);
        if (m_form.isDrawing() || m_drawingRanDuringAction)
            m_fresh = false;
        else if (redrawn)
            m_fresh = true;
        if (!m_fresh)
            return {};

        if (now.tube) {
            ++m_figures.tubesChecked;
            koax::BeamTubeSettings settings;
            settings.sliders = sliderPositions();
            settings.sliders.probe = 102;
            settings.right = rightCoil();
            settings.voltage = now.voltage;
            koax::DrawingArea tube;
            tube.setBackground(area.background());
            tube.placeCoilPictures(area.leftPictureEdge(), area.rightPictureEdge());
            koax::DrawBeamTube(tube, koax::ComputeBeamTube(settings),
                               {koax::BeamColor, now.lineWidth});
            if (tube.image() != image)
                return QStringLiteral("the tube is not the one its view draws for U = %1 V")
                    .arg(now.voltage);
            return {};
        }
        if (now.strengthView) {
            ++m_figures.strengthCurvesChecked;
            const koax::StrengthCurves curves = koax::ComputeStrengthCurves(
                now.distance, now.probe, rightCoil(), koax::LoopField, now.pixelsPerSum);
            // Every point but the last starts a segment of the combined curve,
            // which is drawn last; the last one ends a segment and is left out.
            for (std::size_t k = 0; k + 1 < curves.combined.size(); ++k) {
                const QPoint point = curves.combined[k];
                if (point.y() < 0 || point.y() >= koax::AreaSize || underCurrentMark(point, now))
                    continue;
                const QRgb shown = Rgb(area.pixel(point.x(), point.y()));
                // The components and the measured values lie over the curve.
                if (shown != Rgb(m_form.curveColor()) && !additionPixel(shown))
                    return QStringLiteral("the combined curve for distance %1 and probe %2 is "
                                          "not shown at (%3, %4)")
                        .arg(now.distance)
                        .arg(now.probe)
                        .arg(point.x())
                        .arg(point.y());
            }
            return {};
        }
        ++m_figures.emptyAreasChecked;
        koax::DrawingArea empty;
        empty.setBackground(area.background());
        // The current marks with the arrows: a dot above and a cross below
        // the axis for the left coil, the right coil's the same or turned
        // round.
        if (now.arrows)
            empty.setCurrentMarks(koax::CurrentMarks{koax::CurrentSense::Forward, rightCoil()});
        empty.placeCoilPictures(area.leftPictureEdge(), area.rightPictureEdge());
        if (empty.image() != image)
            return QStringLiteral("the field-line area is not empty after it was cleared");
        return {};
    }

    // With the arrows the current marks lie above every drawing: discs of
    // radius 5 (x^2 + y^2 <= 27) round the middle columns of the coil
    // pictures (4 left of their left edges, in area columns) on rows 201 and
    // 402.
    bool underCurrentMark(QPoint point, const State &now) const
    {
        if (!now.arrows)
            return false;
        const koax::DrawingArea &area = m_form.drawingArea();
        for (const int edge : {area.leftPictureEdge(), area.rightPictureEdge()})
            for (const int row : {201, 402}) {
                const int dx = point.x() - (edge - 4);
                const int dy = point.y() - row;
                if (dx * dx + dy * dy <= 27)
                    return true;
            }
        return false;
    }

    // The rules a pixel of the area is held to, and the last area that kept them.
    struct PixelRules {
        int leftEdge, rightEdge;
        koax::Background background;
        bool components, measured, tube, windings;
        bool operator==(const PixelRules &) const = default;
    };
    struct PassedArea {
        PixelRules rules;
        QImage image;
    };

    TForm1 &m_form;
    std::optional<PassedArea> m_passed;
    std::mt19937_64 m_random;
    unsigned long long m_seed;
    int m_actionBudget;
    qint64 m_safetyMilliseconds;
    qint64 m_processorStart = 0;
    int m_handOverSteps;
    koax::DrawingOptions *m_options = nullptr;
    QCheckBox *m_liveBox = nullptr;
    QCheckBox *m_tubeBox = nullptr;  // "Fadenstrahlrohr zeigen"
    QScrollBar *m_voltage = nullptr; // U of the tube
    int m_liveRestartAfter = -1;     // pictures begun before a change that must restart
    std::int64_t m_paceClock = 0;    // nanoseconds
    QCheckBox *m_arrows = nullptr;
    std::vector<QRadioButton *> m_senseGroup;
    int m_begunSeen = 0;
    std::optional<koax::test::TracedDrawing> m_traced;
    bool m_restartPending = false;
    QStringList m_course;
    QCheckBox *m_greyLevels = nullptr;
    QCheckBox *m_axisLabels = nullptr;
    QCheckBox *m_fixedScale = nullptr;
    QCheckBox *m_thickLines = nullptr;
    QElapsedTimer m_clock;
    QEventLoop *m_loop = nullptr;
    Phase m_phase = Phase::Random;
    int m_depth = 0;
    int m_index = 0; // of the action being performed, from 0
    int m_closingActions = 0;
    bool m_closed = false;
    QTemporaryDir m_vectorFolder; // the SVG files of the session
    koax::MeasurementTable *m_tableHooked = nullptr;
    QImage m_areaAtClose;
    bool m_drawingInterrupted = false;
    bool m_drawingRanDuringAction = false;
    // The area shows exactly what its view last drew (the start is such a state).
    bool m_fresh = true;
    QString m_current;
    std::deque<QString> m_history;
    QString m_failure;
    SessionFigures m_figures;

    QPushButton *m_draw = nullptr;
    QPushButton *m_end = nullptr;
    std::vector<QScrollBar *> m_sliders;
    std::vector<QRadioButton *> m_densityGroup;
    std::vector<QRadioButton *> m_viewGroup;
    std::vector<QRadioButton *> m_backgroundGroup;
    std::vector<Action> m_actions;
};

// The environment's session settings.
struct SessionSettings {
    unsigned long long seed = 20240806;
    int actions = KOAX_SESSION_ACTIONS;
    qint64 seconds = 900;
    int handOverSteps = 4096;
};

SessionSettings SettingsFromEnvironment()
{
    SessionSettings settings;
    settings.seed = static_cast<unsigned long long>(
        EnvironmentNumber("KOAX_SESSION_SEED", static_cast<long long>(settings.seed)));
    settings.actions = static_cast<int>(EnvironmentNumber("KOAX_SESSION_EVENTS", settings.actions));
    settings.seconds = EnvironmentNumber("KOAX_SESSION_SECONDS", settings.seconds);
    settings.handOverSteps =
        static_cast<int>(EnvironmentNumber("KOAX_SESSION_HANDOVER_STEPS", settings.handOverSteps));
    return settings;
}

// One whole session on a new window: its failure (empty if none), figures and
// course.
struct SessionResult {
    QString failure;
    SessionFigures figures;
    QStringList course;
    qint64 milliseconds = 0;
    qint64 processorMilliseconds = 0;
    bool closed = false;
};

SessionResult RunSession(const SessionSettings &settings)
{
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowActive(&form))
        return {QStringLiteral("the window did not become active"), {}, {}, 0, false};
    // The export group's buttons save into a folder of the session's own
    // instead of asking in a modal dialog, which would stop the session; a
    // save there that fails is a failure of the session.
    QTemporaryDir folder;
    QStringList exportMessages;
    if (auto *exports = form.findChild<koax::ExportActions *>()) {
        exports->setFileChooser([&folder](const QString &suggested) {
            return folder.filePath(QFileInfo(suggested).fileName());
        });
        exports->setMessageHook(
            [&exportMessages](const QString &message) { exportMessages << message; });
        // The print dialog's part: a printer that writes a PDF file there.
        exports->setPrintDialogHook([&folder](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(folder.filePath(QStringLiteral("druck.pdf")));
            return true;
        });
    }
    // "Video speichern …" likewise: a sweep of two frames into that folder,
    // written beside the session while it goes on.
    if (auto *video = form.findChild<koax::VideoExport *>()) {
        video->setVideoChooser([&folder](const koax::VideoRequest &) {
            return std::optional<koax::VideoRequest>(
                {folder.filePath(QStringLiteral("video.webp")), {0, 400, 2, 25}});
        });
        video->setProgressHook([](int, int) { return true; });
        video->setMessageHook(
            [&exportMessages](const QString &message) { exportMessages << message; });
    }
    Session session(form, settings.seed, settings.actions, settings.seconds * 1000,
                    settings.handOverSteps);
    SessionResult result;
    result.failure = session.run();
    if (result.failure.isEmpty() && !exportMessages.isEmpty())
        result.failure = exportMessages.first();
    result.figures = session.figures();
    result.course = session.course();
    result.milliseconds = session.elapsed();
    result.processorMilliseconds = session.processorMilliseconds();
    result.closed = !form.isDrawing() && !form.isVisible();
    return result;
}

} // namespace

class RandomSessionTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void randomSession();
    void seedReplaysExactly();
};

void RandomSessionTest::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // "Ende" closes the only window; the test's own event loop must go on.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

void RandomSessionTest::randomSession()
{
    const SessionSettings settings = SettingsFromEnvironment();
    QVERIFY(settings.actions > 0);
    const SessionResult result = RunSession(settings);
    const SessionFigures &figures = result.figures;
    qInfo("seed %llu: %d actions (%d of them during a drawing), %d drawings run, %d of them "
          "interrupted, %d restarted, %d strength curves and %d empty areas compared, "
          "%d drawing pictures traced (%d complete drawings, %d pictures begun), %d SVG pictures "
          "compared, %d tubes compared, %.1f s (%.1f s of processor time)",
          settings.seed, figures.actions, figures.actionsDuringDrawing, figures.drawingsRun,
          figures.drawingsInterrupted, figures.drawingsRestarted, figures.strengthCurvesChecked,
          figures.emptyAreasChecked, figures.picturesTraced, figures.drawingsCompared,
          figures.picturesBegun, figures.vectorPicturesCompared, figures.tubesChecked,
          result.milliseconds / 1000.0, result.processorMilliseconds / 1000.0);
    if (!result.failure.isEmpty()) {
        // Test messages are cut short; the actions before the fault go to the log.
        for (const QString &line : result.failure.split(QLatin1Char('\n')))
            qInfo("%s", qPrintable(line));
        QFAIL(qPrintable(result.failure.section(QLatin1Char('\n'), 0, 0)));
    }
    QVERIFY(result.closed);

    // The session reached what it is for: a good share of its actions inside
    // drawings, drawings interrupted and restarted, and the pictures of
    // drawings, cleared areas and strength curves compared.
    const int share = settings.actions;
    QVERIFY2(figures.actionsDuringDrawing >= share / 5,
             qPrintable(QString::number(figures.actionsDuringDrawing)));
    QVERIFY2(figures.drawingsInterrupted >= share / 50,
             qPrintable(QString::number(figures.drawingsInterrupted)));
    QVERIFY2(figures.drawingsRestarted >= share / 50,
             qPrintable(QString::number(figures.drawingsRestarted)));
    QVERIFY2(figures.strengthCurvesChecked >= share / 10,
             qPrintable(QString::number(figures.strengthCurvesChecked)));
    QVERIFY2(figures.emptyAreasChecked >= share / 20,
             qPrintable(QString::number(figures.emptyAreasChecked)));
    QVERIFY2(figures.tubesChecked >= share / 100,
             qPrintable(QString::number(figures.tubesChecked)));
    if (settings.handOverSteps > 0) {
        QVERIFY2(figures.picturesTraced >= figures.actionsDuringDrawing,
                 qPrintable(QString::number(figures.picturesTraced)));
        QVERIFY2(figures.drawingsCompared >= share / 50,
                 qPrintable(QString::number(figures.drawingsCompared)));
    }
}

// A seed replays the same session: the same actions, at the same steps of the
// drawings, leave the same pictures.
void RandomSessionTest::seedReplaysExactly()
{
    SessionSettings settings = SettingsFromEnvironment();
    settings.seed += 1;
    settings.actions = 400;
    const SessionResult first = RunSession(settings);
    QVERIFY2(first.failure.isEmpty(), qPrintable(first.failure.section(QLatin1Char('\n'), 0, 0)));
    QVERIFY(first.figures.actionsDuringDrawing > 50);
    const SessionResult second = RunSession(settings);
    QVERIFY2(second.failure.isEmpty(), qPrintable(second.failure.section(QLatin1Char('\n'), 0, 0)));
    for (qsizetype i = 0; i < std::min(first.course.size(), second.course.size()); ++i)
        if (first.course[i] != second.course[i])
            QFAIL(qPrintable(QStringLiteral("the replay went another way: %1 instead of %2")
                                 .arg(second.course[i], first.course[i])));
    QCOMPARE(second.course.size(), first.course.size());
}

KOAX_WINDOW_SUITE(RandomSessionTest)
#include "random_session_test.moc"
