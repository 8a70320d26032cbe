// SPDX-License-Identifier: MIT
#pragma once

// What the window tests share: the fixture that makes the main window for a
// test and reaches its controls by name (every control's objectName is its
// designer name), colours without alpha, the information picture, the area's
// pixels as the screen shows them, and field-line pictures traced without the
// window.

#include "field/coil_pair.h"
#include "pictures/drawing_area.h"
#include "pictures/field_line_tracer.h"
#include "window/tform1.h"
#include "window/window_coordinates.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QObject>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QString>
#include <QTest>
#include <QVariant>
#include <QWidget>

#include <cmath>
#include <memory>

namespace koax::test {

// The control of that name and type; a missing one ends the test run, since
// every later step would be meaningless.
template <class T = QWidget> T *Control(const QObject &form, const QString &name)
{
    T *control = form.findChild<T *>(name);
    if (!control)
        qFatal("no control %s of type %s", qPrintable(name), T::staticMetaObject.className());
    return control;
}

// The locale the test runs under, as its runner sets LC_ALL.
inline QString AskedLocale()
{
    return qEnvironmentVariable("LC_ALL");
}

// German writes a decimal comma; C and English a point.
inline bool CommaLocale()
{
    return AskedLocale().startsWith(QLatin1String("de_"));
}

inline QString AskedSeparator()
{
    return CommaLocale() ? QStringLiteral(",") : QStringLiteral(".");
}

// A text written for a comma, in the separator of the locale in force.
inline QString InLocale(const char *textWithComma)
{
    return QString::fromUtf8(textWithComma).replace(QLatin1Char(','), AskedSeparator());
}

// A text written with '#' for the decimal separator (for texts with commas of
// their own), in the separator of the locale in force.
inline QString WithSeparator(const char *text)
{
    return QString::fromUtf8(text).replace(QLatin1Char('#'), AskedSeparator());
}

// The text a label, field or button shows.
inline QString ControlText(const QObject &form, const QString &name)
{
    return Control<QObject>(form, name)->property("text").toString();
}

// 24-bit colour of a pixel, whatever the image's alpha.
constexpr QRgb Rgb(QRgb pixel)
{
    return pixel & 0x00ffffffu;
}

// A file's bytes, or "(unreadable)" for a file that cannot be read.
inline QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// The information picture as the program carries it.
inline QByteArray InformationJpeg()
{
    QFile file(QStringLiteral(":/assets/information.jpg"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The 600 x 600 pixels of the drawing area as the window has put them on the
// screen, read back from the window's backing store (what the platform shows;
// on the offscreen platform the screen is that store). Repaints the window has
// asked for are carried out first, and nothing else: a change the window never
// asked to show stays unseen, as on a real screen.
inline QImage ShownArea(QWidget &form)
{
    QCoreApplication::sendPostedEvents(&form, QEvent::UpdateRequest);
    QScreen *screen = form.screen();
    if (!screen)
        return {};
    return screen->grabWindow(form.winId(), AreaLeft, AreaTop, AreaSize, AreaSize)
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The first difference of two pictures, or an empty text.
inline QString PictureDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return QStringLiteral("sizes %1 x %2 and %3 x %4")
            .arg(a.width())
            .arg(a.height())
            .arg(b.width())
            .arg(b.height());
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (Rgb(a.pixel(x, y)) != Rgb(b.pixel(x, y)))
                return QStringLiteral("pixel (%1, %2): %3 and %4")
                    .arg(x)
                    .arg(y)
                    .arg(Rgb(a.pixel(x, y)), 6, 16)
                    .arg(Rgb(b.pixel(x, y)), 6, 16);
    return {};
}

// The first area pixel where the shown area differs from the model's image,
// outside the window's panels that cover the area; (-1, -1) if none.
inline QPoint FirstShownDifference(QWidget &form, const DrawingArea &area)
{
    QImage shown = ShownArea(form);
    if (shown.size() != QSize(AreaSize, AreaSize))
        return {0, 0};
    QImage model = area.image().convertToFormat(QImage::Format_RGB32);
    // What the panels cover is left out of both.
    QPainter shownPainter(&shown), modelPainter(&model);
    for (const QWidget *child : form.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && child->objectName() != QLatin1String("PaintBox1")) {
            const QRect covered = child->geometry().translated(-AreaLeft, -AreaTop);
            shownPainter.fillRect(covered, Qt::magenta);
            modelPainter.fillRect(covered, Qt::magenta);
        }
    shownPainter.end();
    modelPainter.end();
    if (shown == model)
        return {-1, -1};
    for (int row = 0; row < AreaSize; ++row)
        for (int column = 0; column < AreaSize; ++column)
            if (Rgb(shown.pixel(column, row)) != Rgb(model.pixel(column, row)))
                return {column, row};
    return {-1, -1};
}

// HalfDistance at a distance position, as the coil-pair geometry defines it:
// (P_d / 100) x 0.025 m in extended precision.
inline long double HalfDistanceAt(int distancePosition)
{
    return static_cast<long double>(distancePosition) / 100 * 0.025L;
}

// The field-line density at a distance position: with r = Round(sqrt(P_d / 4 +
// 7)), "niedrig" n = Round((r + 6) / 2) with divisor 100, "mittel" n = r + 6 with
// divisor 200, "hoch" n = 2 (r + 6) with divisor 400; halves round to even.
inline DensitySetting DensityAt(LineDensity density, int distancePosition)
{
    const int r = static_cast<int>(std::nearbyint(std::sqrt(distancePosition / 4.0 + 7)));
    switch (density) {
    case LineDensity::Low:
        return {static_cast<int>(std::nearbyint((r + 6) * 0.5)), 100};
    case LineDensity::Medium:
        return {r + 6, 200};
    case LineDensity::High:
        break;
    }
    return {(r + 6) * 2, 400};
}

// The same for the right coil's current in the given sense. With opposite
// currents the lines start between the axis and the wire (0.05 m from the
// axis), at the density's spacing of 0.01, 0.005 or 0.0025 m, the last one at
// the wire's height: 0.05 m times the divisor is the last line's number, at
// every distance.
inline DensitySetting DensityAt(LineDensity density, int distancePosition, CurrentSense rightCoil)
{
    if (rightCoil == CurrentSense::Forward)
        return DensityAt(density, distancePosition);
    switch (density) {
    case LineDensity::Low:
        return {5, 100};
    case LineDensity::Medium:
        return {10, 200};
    case LineDensity::High:
        break;
    }
    return {20, 400};
}

// A field-line drawing traced without the window: steps are taken with the
// settings in force, which a test changes between them as the window's
// controls would.
struct TracedDrawing {
    explicit TracedDrawing(DensitySetting density) : tracer(density) {}
    // The right coil's current in the given sense, the first line expected
    // at the half distance given.
    TracedDrawing(DensitySetting density, CurrentSense rightCoil, long double halfDistance)
        : tracer(density, rightCoil, halfDistance)
    {}
    // Takes up to count steps; returns the number taken.
    int steps(int count)
    {
        int taken = 0;
        for (; taken < count && !tracer.finished(); ++taken)
            tracer.step(area, settings);
        return taken;
    }
    void finish()
    {
        while (!tracer.finished())
            tracer.step(area, settings);
    }

    DrawingArea area;
    TraceSettings settings{HalfDistanceAt(DistanceSlider.start), false, Background::White};
    FieldLineTracer tracer;
};

// The fixture of the window suites: the window of one test and the ways a
// test reaches its controls. A suite's test class derives from it and makes
// the window in its init(), with QVERIFY(showWindow()).
class WindowFixture
{
protected:
    // Makes the window and shows it; waits until it is on the screen, or
    // also the active window. False if it never appeared.
    bool showWindow(bool activate = false)
    {
        m_form = std::make_unique<TForm1>();
        m_form->show();
        if (!activate)
            return QTest::qWaitForWindowExposed(m_form.get());
        QApplication::setActiveWindow(m_form.get());
        return QTest::qWaitForWindowActive(m_form.get());
    }
    void dropWindow() { m_form.reset(); }

    template <class T = QWidget> T *find(const char *name) const
    {
        return Control<T>(*m_form, QLatin1String(name));
    }
    template <class T = QWidget> T *find(const QString &name) const
    {
        return Control<T>(*m_form, name);
    }
    QString text(const char *name) const { return ControlText(*m_form, QLatin1String(name)); }
    // A button, a choice or a check box clicked as the program clicks it.
    void click(const char *name) const { find<QAbstractButton>(name)->click(); }
    // A slider set to a position.
    void slide(const char *name, int position) const { find<QScrollBar>(name)->setValue(position); }
    // "Information schließen".
    void closeInformation() const { click("Button8"); }
    // "Feldstärke".
    void enterStrengthView() const { click("RadioButton5"); }
    // A page of the Extras panel, opened at its title ("MeasuringPage").
    void openPage(const char *page) const
    {
        find<QAbstractButton>(QLatin1String(page) + QStringLiteral("Title"))->click();
    }
    // A pixel of the drawing area, without alpha.
    QRgb areaPixel(int column, int row) const
    {
        return Rgb(m_form->drawingArea().pixel(column, row));
    }
    // "Graphik in die Zwischenablage": the bitmap it copies.
    QImage copy() const
    {
        click("Button7");
        return m_form->exportBitmap().convertToFormat(QImage::Format_RGB32);
    }

    std::unique_ptr<TForm1> m_form;
};

} // namespace koax::test
