// SPDX-License-Identifier: MIT
// The window where its surroundings are unusual: a locale whose decimal
// separator is neither a comma nor a point, a locale change in the middle of a
// drawing, the window's own close control during a drawing, and a copy to a
// clipboard that another program holds and will not give up.

#include "field/readout.h"
#include "window/tform1.h"

#include "window_fixture.h"
#include "window_suites.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWindow>

#if KOAX_HAVE_XCB
#include <xcb/xcb.h>
#endif

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>

using koax::TForm1;

namespace {

// The Arabic decimal separator U+066B, two bytes in UTF-8.
const QString ArabicSeparator = QString(QChar(0x066B));

using koax::test::Rgb;

#if KOAX_HAVE_XCB
// Another X client that takes the clipboard, as a clipboard manager or any
// other program does, and never answers a request for its content.
class ClipboardHolder
{
public:
    ClipboardHolder()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_window = xcb_generate_id(m_connection);
        // Told of changes to its own properties: their notices carry the server's time.
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, XCB_CW_EVENT_MASK,
                          &events);
        const char name[] = "CLIPBOARD";
        xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, sizeof name - 1, name), nullptr);
        if (atom) {
            m_clipboard = atom->atom;
            std::free(atom);
        }
    }
    ~ClipboardHolder()
    {
        if (m_window)
            xcb_destroy_window(m_connection, m_window);
        xcb_disconnect(m_connection);
    }
    ClipboardHolder(const ClipboardHolder &) = delete;
    ClipboardHolder &operator=(const ClipboardHolder &) = delete;

    bool connected() const { return m_clipboard != XCB_NONE; }

    // Takes the clipboard at the server's present time, once that is later
    // than every event so far: a claim of the same millisecond as the
    // window's last event would not be newer than the window's own.
    void take()
    {
        const xcb_timestamp_t seen = serverTime();
        xcb_timestamp_t now = seen;
        while (seen != 0 && now == seen)
            now = serverTime();
        xcb_set_selection_owner(m_connection, m_window, m_clipboard, XCB_CURRENT_TIME);
    }

    bool holds() const
    {
        xcb_get_selection_owner_reply_t *reply = xcb_get_selection_owner_reply(
            m_connection, xcb_get_selection_owner(m_connection, m_clipboard), nullptr);
        const bool ours = reply && reply->owner == m_window;
        std::free(reply);
        return ours;
    }

private:
    // The server's present time, from the notice of an (empty) change to a
    // property of the holder's window.
    xcb_timestamp_t serverTime() const
    {
        xcb_change_property(m_connection, XCB_PROP_MODE_APPEND, m_window, XCB_ATOM_WM_NAME,
                            XCB_ATOM_STRING, 8, 0, nullptr);
        xcb_flush(m_connection);
        while (xcb_generic_event_t *event = xcb_wait_for_event(m_connection)) {
            const bool notice = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
            const xcb_timestamp_t time =
                notice ? reinterpret_cast<xcb_property_notify_event_t *>(event)->time : 0;
            std::free(event);
            if (notice)
                return time;
        }
        return 0; // the connection broke; holds() then says no
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_window = XCB_NONE;
    xcb_atom_t m_clipboard = XCB_NONE;
};
#endif

} // namespace

class RobustnessTest : public QObject, protected koax::test::WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void unusualDecimalSeparator();
    void localeChangeDuringDrawing();
    void closeControlDuringDrawing();
    void copyWhileAnotherProgramHoldsTheClipboard();
    void copyReadByAnotherProgram();

private:
    void startWindow();
    // Runs "Zeichnen"; action runs at the drawing's given hand-over to the
    // event loop (one event is handled per hand-over), then the drawing goes
    // on. Returns false if no drawing ran when the action did.
    bool drawWith(int handOvers, const std::function<void()> &action);
};

void RobustnessTest::initTestCase()
{
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

void RobustnessTest::init()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void RobustnessTest::cleanup()
{
    dropWindow();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void RobustnessTest::startWindow()
{
    QVERIFY(showWindow());
}

bool RobustnessTest::drawWith(int handOvers, const std::function<void()> &action)
{
    bool during = false;
    std::function<void()> next = [&] {
        if (--handOvers > 0) {
            QTimer::singleShot(0, m_form.get(), next);
            return;
        }
        during = m_form->isDrawing();
        action();
    };
    QTimer::singleShot(0, m_form.get(), next);
    click("Button1");
    return during;
}

// The Arabic decimal separator is one character of two UTF-8 bytes: every
// number text carries it, and the labels that fit their text still fit.
void RobustnessTest::unusualDecimalSeparator()
{
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    QCOMPARE(QLocale().decimalPoint(), ArabicSeparator);
    startWindow();
    QCOMPARE(QString::fromStdString(m_form->decimalSeparator()), ArabicSeparator);
    QCOMPARE(text("Label2"), " 1" + ArabicSeparator + "00 ");

    click("Button8");
    click("Button1");
    QCOMPARE(Rgb(m_form->drawingArea().pixel(150, 300)), Rgb(koax::Black));
    click("RadioButton5");
    QCOMPARE(text("Edit2"), QStringLiteral("20"));
    QCOMPARE(text("Edit4"), QStringLiteral("1"));
    QCOMPARE(text("Edit5"), "0" + ArabicSeparator + "692");
    find<QScrollBar>("ScrollBar5")->setValue(154);
    QCOMPARE(text("Edit4"), "1" + ArabicSeparator + "54");
    find<QScrollBar>("ScrollBar2")->setValue(10);
    QCOMPARE(text("Edit1"), "0" + ArabicSeparator + "90 R");
    QCOMPARE(text("Edit5"), "0" + ArabicSeparator + "604");
    find<QScrollBar>("ScrollBar1")->setValue(265);
    QCOMPARE(text("Label2"), " 2" + ArabicSeparator + "65 ");
    auto *label = find<QLabel>("Label2");
    QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
    click("Button7");
    QCOMPARE(m_form->exportBitmap().size(), QSize(600, 600));
}

// The system announces new regional settings while a drawing runs: the next
// number text uses the new separator, and the drawing ends normally.
void RobustnessTest::localeChangeDuringDrawing()
{
    startWindow();
    click("Button8");
    // The change comes before step 50 x 64, in the drawing's fourth line.
    m_form->setHandOverEverySteps(64);
    const bool during = drawWith(51, [this] {
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        QEvent changed(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &changed);
        find<QScrollBar>("ScrollBar1")->setValue(150);
    });
    QVERIFY(during);
    QVERIFY(!m_form->isDrawing());
    QCOMPARE(QString::fromStdString(m_form->decimalSeparator()), ArabicSeparator);
    QCOMPARE(text("Label2"), " 1" + ArabicSeparator + "50 ");
    // The distance change erased the lines so far and moved the coil pictures
    // (left edges 304 -+ 75); the rest of the drawing ("mittel" at the start
    // distance, 13 lines) was traced for the new distance.
    koax::test::TracedDrawing traced({12, 200});
    traced.steps(50 * 64);
    traced.settings.halfDistance = koax::test::HalfDistanceAt(150);
    traced.area.placeCoilPictures(229, 379);
    traced.area.refresh();
    traced.finish();
    QVERIFY(m_form->drawingArea().image() == traced.area.image());
}

// The window's own close control (the platform's close request, not "Ende")
// in the middle of a drawing: the drawing stops at its next step, the loop
// returns and the window is closed.
void RobustnessTest::closeControlDuringDrawing()
{
    startWindow();
    click("Button8");
    click("RadioButton3");
    QImage atClose;
    const bool during = drawWith(5, [this, &atClose] {
        atClose = m_form->drawingArea().image();
        m_form->windowHandle()->close();
    });
    QVERIFY(during);
    QVERIFY(!m_form->isDrawing());
    QVERIFY(!m_form->isVisible());
    // Some lines were drawn before the close, none after it.
    QVERIFY(atClose != koax::DrawingArea().image());
    QCOMPARE(m_form->drawingArea().image(), atClose);
}

// On X11 a copy can find the clipboard held by another program whose claim is
// newer than the window's last event; the server then refuses the window as
// the clipboard's owner. The copy must leave the program as it was: the
// bitmap made, the window working, nothing stuck.
void RobustnessTest::copyWhileAnotherProgramHoldsTheClipboard()
{
#if KOAX_HAVE_XCB
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (ctest runs it under xvfb-run as robustness_tests_x11)");
    startWindow();
    click("Button8");
    click("Button1");
    ClipboardHolder holder;
    QVERIFY(holder.connected());
    holder.take();
    QVERIFY(holder.holds());

    QTest::ignoreMessage(QtWarningMsg,
                         "QXcbClipboard::setMimeData: Cannot set X11 selection owner");
    click("Button7");
    QVERIFY2(holder.holds(), "the window took the clipboard after all");
    const QImage copy = m_form->exportBitmap().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(copy.size(), QSize(600, 600));
    for (const QPoint point : {QPoint(150, 300), QPoint(0, 0), QPoint(300, 310), QPoint(599, 599)})
        QCOMPARE(Rgb(copy.pixel(point)), Rgb(m_form->drawingArea().pixel(point.x(), point.y())));

    // The window goes on: another view, another copy, and "Ende".
    click("RadioButton5");
    QCOMPARE(text("Edit5"), QStringLiteral("0,692"));
    QTest::ignoreMessage(QtWarningMsg,
                         "QXcbClipboard::setMimeData: Cannot set X11 selection owner");
    click("Button7");
    QCOMPARE(Rgb(m_form->exportBitmap().pixel(290, 102)), Rgb(koax::Black));
    click("Button2");
    QVERIFY(!m_form->isVisible());
#else
    QSKIP("built without the X client library");
#endif
}

// The copy as another program gets it from the X clipboard: xclip asks the
// window for a PNG and writes what it receives. All 600 x 600 pixels are the
// drawing area's, the field lines and the coil pictures among them.
void RobustnessTest::copyReadByAnotherProgram()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (ctest runs it under xvfb-run as robustness_tests_x11)");
    const QString xclip = QStandardPaths::findExecutable(QStringLiteral("xclip"));
    if (xclip.isEmpty())
        QSKIP("needs xclip, the other X client that reads the clipboard");
    startWindow();
    click("Button8");
    click("RadioButton7");
    click("CheckBox1");
    click("Button1");
    click("Button7");

    QProcess reader;
    reader.start(xclip, {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                         QStringLiteral("-t"), QStringLiteral("image/png"), QStringLiteral("-o")});
    QVERIFY2(reader.waitForStarted(), qPrintable(reader.errorString()));
    // The window answers the request from its event loop, which must run.
    QTRY_VERIFY_WITH_TIMEOUT(reader.state() == QProcess::NotRunning, 20000);
    QCOMPARE(reader.exitStatus(), QProcess::NormalExit);
    QVERIFY2(reader.exitCode() == 0, reader.readAllStandardError().constData());
    const QByteArray png = reader.readAllStandardOutput();
    QVERIFY(png.startsWith("\x89PNG"));
    const QImage copy = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
    QCOMPARE(copy.size(), QSize(600, 600));
    const QImage &area = m_form->drawingArea().image();
    for (int row = 0; row < 600; ++row)
        for (int column = 0; column < 600; ++column)
            if (Rgb(copy.pixel(column, row)) != Rgb(area.pixel(column, row)))
                QFAIL(
                    qPrintable(QStringLiteral("pixel (%1, %2) is #%3 in the copy, #%4 in the area")
                                   .arg(column)
                                   .arg(row)
                                   .arg(Rgb(copy.pixel(column, row)), 6, 16, QLatin1Char('0'))
                                   .arg(Rgb(area.pixel(column, row)), 6, 16, QLatin1Char('0'))));
    // Grey field lines on black: not an empty area.
    QVERIFY(Rgb(copy.pixel(150, 300)) != Rgb(koax::Black));
}

KOAX_WINDOW_SUITE(RobustnessTest)
#include "robustness_test.moc"
