// SPDX-License-Identifier: MIT
// The display group's drawing options through the window: "sofort neu
// zeichnen" redraws the field lines at every change of the distance, taking
// changes that come during a picture together, and "langsam zeichnen" paces
// the tracer. The pictures are compared, all 600 x 600 pixels, with pictures
// traced without the window and with a plain "Zeichnen" in a second window.

#include "window/drawing_options.h"
#include "window/tform1.h"

#include "window_fixture.h"
#include "window_suites.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>

using koax::DrawingOptions;
using koax::TForm1;
using koax::test::DensityAt;
using koax::test::HalfDistanceAt;
using koax::test::TracedDrawing;

Q_DECLARE_METATYPE(koax::LineDensity)

namespace {

// Hand-overs at known steps: before every 64th step of a drawing.
constexpr int HandOverSteps = 64;
// A slow drawing with the test clock waits only for the clock: this hands
// over at its first step and then never again for the count of steps.
constexpr int NoHandOverBySteps = 1'000'000'000;
constexpr std::int64_t Millisecond = 1'000'000;
constexpr std::int64_t Second = 1'000'000'000;

const char *DensityButton(koax::LineDensity density)
{
    switch (density) {
    case koax::LineDensity::Low:
        return "RadioButton1";
    case koax::LineDensity::Medium:
        return "RadioButton2";
    case koax::LineDensity::High:
        break;
    }
    return "RadioButton3";
}

// Calls look at every hand-over of the drawing from the one that comes next
// on (one pass of the event loop each, as posted events, which each pass
// handles in the order they were posted); look returns false to stop looking,
// and so does the end of context, which the test function holds.
class HandOverLooker : public QObject
{
public:
    HandOverLooker(QObject *context, std::function<bool()> look)
        : QObject(context), m_look(std::move(look))
    {
        post();
    }

private:
    void post()
    {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_look())
                    post();
            },
            Qt::QueuedConnection);
    }

    std::function<bool()> m_look;
};

void AtEveryHandOver(QObject *context, std::function<bool()> look)
{
    new HandOverLooker(context, std::move(look)); // owned by context
}

} // namespace

class LiveDrawingTest : public QObject, protected koax::test::WindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsOff();
    void liveRedrawEqualsDrawing_data();
    void liveRedrawEqualsDrawing();
    void burstCoalesced_data();
    void burstCoalesced();
    void noRedraw_data();
    void noRedraw();
    void slowRate_data();
    void slowRate();
    void slowReturnsToFullSpeed_data();
    void slowReturnsToFullSpeed();
    void endDuringSlowDrawing();

private:
    QScrollBar *distance() const { return find<QScrollBar>("ScrollBar1"); }
    DrawingOptions &options() const { return *m_form->findChild<DrawingOptions *>(); }
    // Handles events until no drawing runs or is asked for; false if that
    // never came.
    bool settle(const std::function<bool()> &alsoDone = [] { return true; });
    // A field-line picture traced without the window on an area whose coils
    // stand where the window has put them.
    TracedDrawing traced(koax::LineDensity density) const;
    // "Zeichnen" in a second window, the options off, at the same settings.
    QImage drawnByZeichnen(koax::LineDensity density) const;

    std::int64_t m_now = 0; // the test clock's reading in nanoseconds
};

void LiveDrawingTest::init()
{
    QVERIFY(showWindow());
    closeInformation();
    m_now = 0;
}

void LiveDrawingTest::cleanup()
{
    dropWindow();
}

bool LiveDrawingTest::settle(const std::function<bool()> &alsoDone)
{
    // Every pass that runs a drawing runs all of it inside; a few passes
    // suffice, the bound only guards against a redraw that never ends.
    for (int pass = 0; pass < 10000; ++pass) {
        if (alsoDone() && !options().redrawPending() && !m_form->isDrawing())
            return true;
        QCoreApplication::processEvents();
    }
    return false;
}

TracedDrawing LiveDrawingTest::traced(koax::LineDensity density) const
{
    TracedDrawing drawing(DensityAt(density, distance()->value()));
    drawing.settings.halfDistance = HalfDistanceAt(distance()->value());
    drawing.area.placeCoilPictures(m_form->drawingArea().leftPictureEdge(),
                                   m_form->drawingArea().rightPictureEdge());
    return drawing;
}

QImage LiveDrawingTest::drawnByZeichnen(koax::LineDensity density) const
{
    TForm1 other;
    other.show();
    koax::test::Control<QAbstractButton>(other, QStringLiteral("Button8"))->click();
    koax::test::Control<QAbstractButton>(other, QLatin1String(DensityButton(density)))->click();
    koax::test::Control<QScrollBar>(other, QStringLiteral("ScrollBar1"))
        ->setValue(distance()->value());
    koax::test::Control<QAbstractButton>(other, QStringLiteral("Button1"))->click();
    return other.drawingArea().image();
}

// Both boxes are off at the start, in the display group's rows 3 and 4, and
// named for a screen reader by their captions.
void LiveDrawingTest::startsOff()
{
    const struct {
        const char *name;
        const char *caption;
        int top;
    } boxes[] = {{"LiveRedraw", "sofort neu zeichnen", 8 + 3 * 22},
                 {"SlowDrawing", "langsam zeichnen", 8 + 4 * 22}};
    // On the display group's page, below its three check boxes.
    find<QAbstractButton>("DisplayPageTitle")->click();
    for (const auto &box : boxes) {
        auto *check = find<QCheckBox>(box.name);
        QVERIFY(!check->isChecked());
        QVERIFY(check->isVisible());
        QCOMPARE(check->text(), QString::fromUtf8(box.caption));
        QCOMPARE(check->accessibleName(), QString::fromUtf8(box.caption));
        QCOMPARE(check->geometry().top(), box.top);
        QCOMPARE(check->parentWidget()->objectName(), QStringLiteral("DisplayPage"));
    }
    // Off, a change of the distance leaves the area empty until "Zeichnen".
    distance()->setValue(200);
    QVERIFY(settle());
    QCOMPARE(options().picturesBegun(), 0);
    QVERIFY(m_form->drawingArea().image() == traced(koax::LineDensity::Medium).area.image());
}

// The distance dragged through several positions, one change per pass of the
// event loop as a drag's mouse moves come, while a picture is being drawn
// (begun by "Zeichnen" or by the first change): at the end the area shows
// exactly the picture "Zeichnen" draws at the last position.
void LiveDrawingTest::liveRedrawEqualsDrawing_data()
{
    QTest::addColumn<koax::LineDensity>("density");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<bool>("byZeichnen");
    QTest::newRow("niedrig, dragged out and back in a picture of Zeichnen")
        << koax::LineDensity::Low << "drag" << QList<int>{110, 160, 265, 400, 330, 57} << true;
    QTest::newRow("mittel, dragged to the coils' touching")
        << koax::LineDensity::Medium << "drag" << QList<int>{90, 60, 31, 12, 0} << false;
    QTest::newRow("hoch, dragged apart in a picture of Zeichnen")
        << koax::LineDensity::High << "drag" << QList<int>{120, 200, 280, 360, 400} << true;
    QTest::newRow("mittel, by keys")
        << koax::LineDensity::Medium << "keys" << QList<int>{6, -3} << false;
    QTest::newRow("hoch, Abstand = Radius after a drag in a picture of Zeichnen")
        << koax::LineDensity::High << "Button3" << QList<int>{150, 240} << true;
}

void LiveDrawingTest::liveRedrawEqualsDrawing()
{
    QFETCH(koax::LineDensity, density);
    QFETCH(QString, how);
    QFETCH(QList<int>, positions);
    QFETCH(bool, byZeichnen);
    m_form->setHandOverEverySteps(HandOverSteps);
    click(DensityButton(density));
    click("LiveRedraw");

    QList<std::function<void()>> changes;
    if (how == QLatin1String("keys")) {
        // Right arrows, then left arrows (one position each), to the focused slider.
        distance()->setFocus(Qt::TabFocusReason);
        for (const int count : positions)
            for (int k = 0; k < std::abs(count); ++k)
                changes << [this, count] {
                    QTest::keyClick(distance(), count > 0 ? Qt::Key_Right : Qt::Key_Left);
                };
    } else {
        changes << [this] { distance()->setSliderDown(true); };
        for (const int position : positions)
            changes << [this, position] { distance()->setSliderPosition(position); };
        changes << [this] { distance()->setSliderDown(false); };
        if (how == QLatin1String("Button3"))
            changes << [this] { click("Button3"); };
    }
    QObject looking;
    int during = 0;
    qsizetype next = 0;
    AtEveryHandOver(&looking, [&] {
        during += m_form->isDrawing();
        changes[next++]();
        return next < changes.size();
    });
    if (byZeichnen)
        click("Button1");
    QVERIFY(settle([&] { return next == changes.size(); }));
    if (byZeichnen) {
        QCOMPARE(during, changes.size());
    } else {
        // The first change of the position begins the picture; later ones
        // come into it.
        QVERIFY(during >= 1);
        QVERIFY(options().picturesBegun() >= 2);
    }
    QVERIFY(options().picturesBegun() <= changes.size() + 1);

    TracedDrawing expected = traced(density);
    expected.finish();
    QVERIFY(m_form->drawingArea().image() == expected.area.image());
    QVERIFY(m_form->drawingArea().image() == drawnByZeichnen(density));
    QCOMPARE(koax::test::FirstShownDifference(*m_form, m_form->drawingArea()), QPoint(-1, -1));
}

// 50 changes of the distance at once give one more picture at most: during a
// picture, its drawing starts once again; without one, one picture begins
// after the changes, never inside a change's handler.
void LiveDrawingTest::burstCoalesced_data()
{
    QTest::addColumn<bool>("duringPicture");
    QTest::addColumn<bool>("posted");
    QTest::newRow("in one handler during a picture") << true << false;
    QTest::newRow("as 50 posted events during a picture") << true << true;
    QTest::newRow("in one handler, no picture running") << false << false;
    QTest::newRow("as 50 posted events, no picture running") << false << true;
}

void LiveDrawingTest::burstCoalesced()
{
    QFETCH(bool, duringPicture);
    QFETCH(bool, posted);
    m_form->setHandOverEverySteps(HandOverSteps);
    click("LiveRedraw");
    // Each change comes inside the picture, or (without one) before any
    // picture has begun: a picture drawn inside a change's handler, or one
    // begun before the burst has passed, shows here.
    bool changeOutOfPlace = false;
    int begunAfterBurst = -1;
    int changesMade = 0;
    const auto burst = [&] {
        for (int k = 1; k <= 50; ++k) {
            const auto change = [this, k, duringPicture, &changeOutOfPlace, &changesMade] {
                distance()->setValue(100 + 3 * k);
                ++changesMade;
                changeOutOfPlace = changeOutOfPlace || m_form->isDrawing() != duringPicture ||
                                   options().picturesBegun() != (duringPicture ? 1 : 0);
            };
            if (posted)
                QMetaObject::invokeMethod(m_form.get(), change, Qt::QueuedConnection);
            else
                change();
        }
        begunAfterBurst = options().picturesBegun();
    };
    QObject looking;
    if (duringPicture) {
        int handOvers = 0;
        AtEveryHandOver(&looking, [&] {
            // At the tenth hand-over: 576 steps into the first line.
            if (!m_form->isDrawing())
                return false;
            if (++handOvers < 10)
                return true;
            burst();
            return false;
        });
        click("Button1");
        QCOMPARE(begunAfterBurst, 1);
    } else {
        burst();
        // Nothing is drawn inside the handlers; the picture comes afterwards.
        QCOMPARE(begunAfterBurst, 0);
        QVERIFY(!m_form->isDrawing());
        QCOMPARE(options().redrawPending(), !posted);
    }
    QVERIFY(settle([&] { return changesMade == 50; }));
    QVERIFY(!changeOutOfPlace);
    QCOMPARE(distance()->value(), 250);
    QCOMPARE(options().picturesBegun(), duringPicture ? 2 : 1);
    TracedDrawing expected = traced(koax::LineDensity::Medium);
    expected.finish();
    QVERIFY(m_form->drawingArea().image() == expected.area.image());
}

// Where the box does not apply, a change of the distance begins no picture.
void LiveDrawingTest::noRedraw_data()
{
    QTest::addColumn<QString>("when");
    QTest::newRow("box off") << "off";
    QTest::newRow("strength view") << "strength";
    QTest::newRow("box switched off before the redraw began") << "off after";
    QTest::newRow("strength view chosen before the redraw began") << "strength after";
    QTest::newRow("window closed before the redraw began") << "closed after";
}

void LiveDrawingTest::noRedraw()
{
    QFETCH(QString, when);
    if (when != QLatin1String("off"))
        click("LiveRedraw");
    if (when == QLatin1String("strength"))
        click("RadioButton5");
    distance()->setValue(180);
    if (when == QLatin1String("off after"))
        click("LiveRedraw");
    else if (when == QLatin1String("strength after"))
        click("RadioButton5");
    else if (when == QLatin1String("closed after"))
        m_form->close();
    QVERIFY(settle());
    QCOMPARE(options().picturesBegun(), 0);
    if (!when.startsWith(QLatin1String("strength")))
        QVERIFY(m_form->drawingArea().image() == traced(koax::LineDensity::Medium).area.image());
}

// With a test clock advanced by t between hand-overs, the slow drawing has
// taken floor(400 t) steps in all: the picture traced without the window for
// that many steps. At the end, the whole full-speed picture.
void LiveDrawingTest::slowRate_data()
{
    QTest::addColumn<QList<std::int64_t>>("advances");
    QTest::addColumn<std::int64_t>("beforeDrawing"); // from the box to "Zeichnen"
    QTest::newRow("a step every 2.5 ms") << QList<std::int64_t>{2'500'000} << std::int64_t{0};
    QTest::newRow("a frame (0.4 ms left over each)")
        << QList<std::int64_t>{16'666'667} << std::int64_t{0};
    QTest::newRow("1 ms: a step every 2 or 3")
        << QList<std::int64_t>{Millisecond} << std::int64_t{0};
    QTest::newRow("a quarter second, then less")
        << QList<std::int64_t>{250 * Millisecond, 3 * Millisecond, 40 * Millisecond, 1}
        << std::int64_t{0};
    QTest::newRow("no time, then half a second")
        << QList<std::int64_t>{0, Second / 2} << std::int64_t{0};
    QTest::newRow("drawn 10 s after the box was switched on: counts from the drawing's start")
        << QList<std::int64_t>{40 * Millisecond} << 10 * Second;
}

void LiveDrawingTest::slowRate()
{
    QFETCH(QList<std::int64_t>, advances);
    QFETCH(std::int64_t, beforeDrawing);
    options().setPaceClock([this] { return m_now; });
    click("SlowDrawing");
    m_now += beforeDrawing;
    m_form->setHandOverEverySteps(NoHandOverBySteps);
    TracedDrawing expected = traced(koax::LineDensity::Medium);
    std::int64_t elapsed = 0;
    int taken = 0;
    int looks = 0;
    QString fault;
    QObject looking;
    AtEveryHandOver(&looking, [&] {
        if (!m_form->isDrawing()) {
            fault = QStringLiteral("the drawing ended after %1 steps").arg(taken);
            return false;
        }
        const int due = static_cast<int>(elapsed * 400 / Second);
        taken += expected.steps(due - taken);
        if (m_form->drawingArea().image() != expected.area.image()) {
            fault = QStringLiteral("after %1 ns the picture is not that of %2 steps")
                        .arg(elapsed)
                        .arg(due);
            m_now += 1000 * Second; // lets the drawing end
            return false;
        }
        // While it waits, the screen shows every step taken so far.
        if (koax::test::FirstShownDifference(*m_form, m_form->drawingArea()) != QPoint(-1, -1)) {
            fault = QStringLiteral("after %1 steps the screen lags behind the picture").arg(due);
            m_now += 1000 * Second;
            return false;
        }
        if (++looks == 60) {
            // Long enough for the rest of the picture: 400 steps a second.
            m_now += 1000 * Second;
            return false;
        }
        const std::int64_t advance = advances[looks % advances.size()];
        m_now += advance;
        elapsed += advance;
        return true;
    });
    click("Button1");
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY(taken > 0);
    QVERIFY(!m_form->isDrawing());
    expected.finish();
    QVERIFY(m_form->drawingArea().image() == expected.area.image());
    QVERIFY(m_form->drawingArea().image() == drawnByZeichnen(koax::LineDensity::Medium));
}

// "Zeichnen" in a slow drawing starts it again from its first line at full
// speed; switching the box off goes on at full speed from where it is. The
// clock stands still after either: only full speed can end the drawing.
// "Zeichnen" leaves the box on, and the next drawing is slow again.
void LiveDrawingTest::slowReturnsToFullSpeed_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("Zeichnen again") << "Zeichnen";
    QTest::newRow("box switched off") << "off";
}

void LiveDrawingTest::slowReturnsToFullSpeed()
{
    QFETCH(QString, action);
    options().setPaceClock([this] { return m_now; });
    click("SlowDrawing");
    m_form->setHandOverEverySteps(NoHandOverBySteps);
    QObject looking;
    int looks = 0;
    int looksAfter = 0;
    AtEveryHandOver(&looking, [&] {
        if (!m_form->isDrawing())
            return false;
        if (looks < 5) {
            ++looks;
            m_now += Second / 4; // 100 steps each
            return true;
        }
        if (looks == 5) {
            ++looks;
            click(action == QLatin1String("Zeichnen") ? "Button1" : "SlowDrawing");
        }
        // A drawing still slow would wait for a clock that no longer moves.
        if (++looksAfter > 1000) {
            m_form->close();
            return false;
        }
        return true;
    });
    click("Button1");
    QVERIFY(!m_form->isDrawing());
    QVERIFY2(m_form->isVisible(), "the drawing did not end at full speed");
    QCOMPARE(looks, 6);

    TracedDrawing expected = traced(koax::LineDensity::Medium);
    QCOMPARE(expected.steps(500), 500);
    if (action == QLatin1String("Zeichnen")) {
        TracedDrawing again = traced(koax::LineDensity::Medium);
        again.area = expected.area;
        again.finish();
        expected.area = again.area;
    } else {
        expected.finish();
    }
    QVERIFY(m_form->drawingArea().image() == expected.area.image());

    QCOMPARE(find<QCheckBox>("SlowDrawing")->isChecked(), action == QLatin1String("Zeichnen"));
    if (action != QLatin1String("Zeichnen"))
        return;
    // The next drawing, on the area emptied by a change of the density and
    // back: slow again, counted from its own start.
    click("RadioButton1");
    click("RadioButton2");
    TracedDrawing next = traced(koax::LineDensity::Medium);
    QVERIFY(m_form->drawingArea().image() == next.area.image());
    QImage atQuarter;
    int nextLooks = 0;
    QObject lookingAgain;
    AtEveryHandOver(&lookingAgain, [&] {
        if (!m_form->isDrawing())
            return false;
        ++nextLooks;
        if (nextLooks == 2)
            atQuarter = m_form->drawingArea().image();
        m_now += nextLooks == 1 ? Second / 4 : 1000 * Second;
        return nextLooks < 2;
    });
    click("Button1");
    QCOMPARE(next.steps(100), 100);
    QVERIFY(atQuarter == next.area.image());
    next.finish();
    QVERIFY(m_form->drawingArea().image() == next.area.image());
}

// "Ende" in a slow drawing whose clock stands still: the window closes and the
// drawing ends at once, with the steps it had taken.
void LiveDrawingTest::endDuringSlowDrawing()
{
    options().setPaceClock([this] { return m_now; });
    click("SlowDrawing");
    m_form->setHandOverEverySteps(NoHandOverBySteps);
    QObject looking;
    int looks = 0;
    QImage atEnd;
    AtEveryHandOver(&looking, [&] {
        if (!m_form->isDrawing())
            return false;
        if (++looks == 1) {
            m_now += Second / 2; // 200 steps
            return true;
        }
        atEnd = m_form->drawingArea().image();
        click("Button2"); // "Ende"
        return false;
    });
    click("Button1");
    QVERIFY(!m_form->isDrawing());
    QVERIFY(!m_form->isVisible());
    QCOMPARE(looks, 2);
    TracedDrawing expected = traced(koax::LineDensity::Medium);
    QCOMPARE(expected.steps(200), 200);
    QVERIFY(atEnd == expected.area.image());
    QVERIFY(m_form->drawingArea().image() == atEnd);
}

KOAX_WINDOW_SUITE(LiveDrawingTest)
#include "live_drawing_test.moc"
