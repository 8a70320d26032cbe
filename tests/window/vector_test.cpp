// SPDX-License-Identifier: MIT
// The picture as vector graphics: after drawings made through the window's
// controls (both views, both backgrounds, grey levels, every density, a
// distance and a grey-level change in the middle of a drawing), the SVG file
// is rasterised by Qt's own SVG renderer and the PDF file by poppler's
// pdftoppm, and each is compared with the retained bitmap of the area in
// both directions: every pixel the views set lies within one pixel of ink of
// the vector picture (no line missing), and every inked pixel of the vector
// picture lies within two pixels of one the views set (no line extra, none
// misplaced). The bitmap is the oracle; the vector comes from a different
// path (unrounded positions, Qt's or poppler's rasteriser).
//
// What is painted over the area's pixels (the labels, the legend of the
// measured values and of the compared distances, the homogeneity lines, the
// tube's numbers and notes, the colour bar) is in every output alike: the
// window shows what the PNG file holds, and the pixels where it goes over
// the area's own lie, within a few pixels, where the SVG and the PDF file
// differ from the same files painted without it.

#include "field/homogeneity.h"
#include "pictures/homogeneity_lines.h"
#include "pictures/picture_font.h"
#include "pictures/vector_picture.h"
#include "window/export_actions.h"
#include "window/paint_box.h"
#include "window/tform1.h"

#include "vector_compare.h"
#include "window_fixture.h"
#include "window_suites.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

using koax::ExportActions;
using koax::TForm1;

namespace {

constexpr int Size = koax::test::VectorAreaSize;
constexpr int CaptionHeight = koax::test::VectorCaptionRows;
using koax::test::CompareWithVector;
using koax::test::Ink;
using koax::test::InkNear;
using koax::test::RasteriseSvg;

// pdftoppm at 96 dpi, where the page is 600 x 632 pixels.
QImage RasterisePdf(const QString &path, const QString &prefix, QString *error)
{
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                   QStringLiteral("-singlefile"), path, prefix});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        *error = QString::fromLocal8Bit(process.readAllStandardError());
        return {};
    }
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

QString PdfInfo(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    process.waitForFinished(60000);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The text that pdftotext finds on the page, on one line.
QString PdfText(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

// The texts the SVG draws: what its <text> elements hold (its <desc> and
// <title> left out).
QString SvgDrawnText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader reader(&file);
    QStringList texts;
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement &&
            reader.name() == QLatin1String("text"))
            texts << reader.readElementText(QXmlStreamReader::IncludeChildElements);
    return texts.join(QLatin1Char(' ')).simplified();
}

// Pixels that differ from the background in the caption strip below the
// picture.
int CaptionInk(const QImage &image, QRgb background)
{
    int ink = 0;
    for (int y = Size; y < std::min(image.height(), Size + CaptionHeight); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += (image.pixel(x, y) & 0xffffffu) != (background & 0xffffffu);
    return ink;
}

// The states whose overlays the outputs must agree on, each from the start
// settings.
struct OverlayState {
    const char *name;
    void (*set)(koax::Settings &);
};

const OverlayState OverlayStates[] = {
    {"field-line scales, black, thick lines",
     [](koax::Settings &s) {
         s.axisLabels = true;
         s.background = koax::Background::Black;
         s.thickLines = true;
     }},
    {"strength labels, compared distances",
     [](koax::Settings &s) {
         s.view = koax::View::Strength;
         s.axisLabels = true;
         s.compareDistances = true;
     }},
    // The first measured point labels the axes by itself.
    {"measured values and their legend",
     [](koax::Settings &s) {
         s.view = koax::View::Strength;
         s.measurements = {{-10, 0.62, 0.03}, {0, 0.70, std::nullopt}, {15, 0.55, 0.02}};
     }},
    {"homogeneity lines through the strength labels",
     [](koax::Settings &s) {
         s.view = koax::View::Strength;
         s.sliders.probe = 60;
         s.axisLabels = true;
         s.homogeneity = true;
     }},
    {"homogeneity lines over the field lines, black",
     [](koax::Settings &s) {
         s.homogeneity = true;
         s.background = koax::Background::Black;
         s.density = koax::LineDensity::Low;
     }},
    {"tube, opposite currents",
     [](koax::Settings &s) {
         s.view = koax::View::Tube;
         s.sliders.rightCoil = koax::CurrentSense::Reverse;
     }},
    {"tube, coils through the bulb",
     [](koax::Settings &s) {
         s.view = koax::View::Tube;
         s.sliders.radius = 6;
         s.sliders.distance = 40;
     }},
    {"colour map with its bar",
     [](koax::Settings &s) {
         s.colourMap = true;
         s.homogeneity = true;
     }},
};

// The pixels where picture differs from under, the area's pixels.
koax::test::PixelMask Differences(const QImage &picture, const QImage &under)
{
    koax::test::PixelMask differs(Size * Size);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            differs[y * Size + x] =
                koax::test::Rgb(picture.pixel(x, y)) != koax::test::Rgb(under.pixel(x, y));
    return differs;
}

// The vector file of the picture without what is painted over it, made as
// the program makes its SVG and PDF files (96 units to the inch, the page
// the picture's size), with the colour map under the lines where shown.
bool WriteWithoutOverlays(const QString &path, const koax::SettingsModel &model)
{
    koax::VectorPictureExtras extras;
    if (model.colourMapShown()) {
        extras.colourMap = model.colourMap().mapImage();
        extras.colourMapAlone = model.settings().colourMapAlone;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QPainter painter;
    if (path.endsWith(QLatin1String(".svg"))) {
        QSvgGenerator generator;
        generator.setOutputDevice(&file);
        generator.setSize(koax::VectorPictureSize);
        generator.setViewBox(QRect(QPoint(), koax::VectorPictureSize));
        generator.setResolution(96);
        if (!painter.begin(&generator))
            return false;
        koax::PaintVectorPicture(painter, model.area(), extras);
        return painter.end();
    }
    QPdfWriter writer(&file);
    writer.setResolution(96);
    writer.setPageLayout(QPageLayout(QPageSize(QSizeF(koax::VectorPictureSize) * 0.75,
                                               QPageSize::Point, QString(), QPageSize::ExactMatch),
                                     QPageLayout::Portrait, QMarginsF()));
    if (!painter.begin(&writer))
        return false;
    const QRect page = painter.viewport();
    painter.scale(static_cast<double>(page.width()) / koax::VectorPictureSize.width(),
                  static_cast<double>(page.height()) / koax::VectorPictureSize.height());
    koax::PaintVectorPicture(painter, model.area(), extras);
    return painter.end();
}

} // namespace

class VectorTest : public QObject, protected koax::test::WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sameLinesAsTheBitmap_data();
    void sameLinesAsTheBitmap();
    void homogeneityLines();
    void captionLine_data();
    void captionLine();
    void thickCurvesAreOnePathEach();
    void fieldLinesWholeThroughTheMidPlane_data();
    void fieldLinesWholeThroughTheMidPlane();
    void pdfPage();
    void currentMarksAsTheBitmapHasThem_data();
    void currentMarksAsTheBitmapHasThem();
    void unknownExtensionRefused();
    void overlaysInEveryOutput_data();
    void overlaysInEveryOutput();

private:
    // Clicks "Zeichnen"; at the given hand-over (every 200 steps) runs change.
    void draw(int atHandOver, const std::function<void()> &change);

    ExportActions *m_export = nullptr;
    QTemporaryDir m_dir;
    QStringList m_messages;
};

void VectorTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void VectorTest::init()
{
    QVERIFY(showWindow());
    m_export = m_form->findChild<ExportActions *>(QStringLiteral("ExportActions"));
    QVERIFY(m_export);
    m_messages.clear();
    m_export->setMessageHook([this](const QString &message) { m_messages << message; });
    find<QPushButton>("Button8")->click(); // the information page closed
}

void VectorTest::cleanup()
{
    dropWindow();
}

void VectorTest::draw(int atHandOver, const std::function<void()> &change)
{
    m_form->setHandOverEverySteps(200);
    int handOvers = 0;
    // A call posted anew each time it runs counts the hand-overs of the
    // drawing to the event loop: a pass of the loop handles the calls posted
    // before it began, never one posted during it. The calls still posted die
    // with their context.
    QObject context;
    std::function<void()> count;
    count = [&] {
        if (++handOvers == atHandOver && change)
            change();
        QMetaObject::invokeMethod(&context, count, Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(&context, count, Qt::QueuedConnection);
    find<QPushButton>("Button1")->click();
    if (change)
        QVERIFY2(handOvers >= atHandOver, "the change came after the drawing");
}

void VectorTest::sameLinesAsTheBitmap_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<bool>("black");
    QTest::addColumn<bool>("grey");
    QTest::addColumn<QString>("density");
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("probe");
    QTest::addColumn<QString>("change"); // in the middle of the drawing
    QTest::addColumn<bool>("thick");     // "dicke Linien"
    QTest::addColumn<bool>("labelled");  // "Achsen beschriften"
    // "Abstände vergleichen" (0,50 R and 2,00 R, dashed and dash-dotted) and
    // "Homogenitätsbereich" (dashed, dotted and solid contours).
    QTest::addColumn<bool>("compared");
    QTest::addColumn<bool>("homogeneity");
    QTest::addRow("lines, white, medium") << "lines" << false << false << "RadioButton2" << 100
                                          << 102 << "" << false << false << false << false;
    QTest::addRow("lines, black, low, grey levels")
        << "lines" << true << true << "RadioButton1" << 100 << 102 << "" << false << false << false
        << false;
    QTest::addRow("lines, white, high, grey levels, far apart")
        << "lines" << false << true << "RadioButton3" << 190 << 102 << "" << false << false << false
        << false;
    QTest::addRow("lines, black, medium, coils together")
        << "lines" << true << false << "RadioButton2" << 0 << 102 << "" << false << false << false
        << false;
    QTest::addRow("lines, white, distance changed while drawing")
        << "lines" << false << false << "RadioButton2" << 100 << 102 << "distance" << false << false
        << false << false;
    QTest::addRow("lines, black, grey levels switched on while drawing")
        << "lines" << true << false << "RadioButton3" << 60 << 102 << "grey" << false << false
        << false << false;
    QTest::addRow("lines, white, drawn again while drawing")
        << "lines" << false << true << "RadioButton1" << 120 << 102 << "restart" << false << false
        << false << false;
    QTest::addRow("strength, white, on the axis") << "strength" << false << false << "" << 100
                                                  << 102 << "" << false << false << false << false;
    QTest::addRow("strength, black, off the axis, close coils")
        << "strength" << true << false << "" << 40 << 50 << "" << false << false << false << false;
    QTest::addRow("strength, white, probe low, coils apart")
        << "strength" << false << false << "" << 170 << 180 << "" << false << false << false
        << false;
    QTest::addRow("lines, black, medium, thick lines")
        << "lines" << true << false << "RadioButton2" << 100 << 102 << "" << true << false << false
        << false;
    QTest::addRow("lines, white, high, grey levels, thick lines")
        << "lines" << false << true << "RadioButton3" << 100 << 102 << "" << true << false << false
        << false;
    QTest::addRow("strength, white, labelled axes, thick lines")
        << "strength" << false << false << "" << 100 << 80 << "" << true << true << false << false;
    QTest::addRow("strength, black, labelled axes")
        << "strength" << true << false << "" << 60 << 102 << "" << false << true << false << false;
    // Near the upper winding the compared curves are steep (their dashes
    // counted along the rows, not along the curve), as are the contours
    // where they turn about the coils.
    QTest::addRow("strength, white, steep dashed curves, homogeneity lines")
        << "strength" << false << false << "" << 100 << 6 << "" << false << false << true << true;
    QTest::addRow("strength, black, steep dashed curves, homogeneity lines, thick lines")
        << "strength" << true << false << "" << 60 << 10 << "" << true << false << true << true;
    QTest::addRow("lines, white, homogeneity lines, thick lines")
        << "lines" << false << false << "RadioButton1" << 100 << 102 << "" << true << false << false
        << true;
}

void VectorTest::sameLinesAsTheBitmap()
{
    QFETCH(QString, view);
    QFETCH(bool, black);
    QFETCH(bool, grey);
    QFETCH(QString, density);
    QFETCH(int, distance);
    QFETCH(int, probe);
    QFETCH(QString, change);
    QFETCH(bool, thick);
    QFETCH(bool, labelled);
    QFETCH(bool, compared);
    QFETCH(bool, homogeneity);

    find<QCheckBox>("ThickLines")->setChecked(thick);
    find<QCheckBox>("AxisLabels")->setChecked(labelled);
    find<QCheckBox>("CompareDistances")->setChecked(compared);
    find<QCheckBox>("HomogeneityRegion")->setChecked(homogeneity);
    find<QRadioButton>(black ? "RadioButton7" : "RadioButton6")->click();
    find<QScrollBar>("ScrollBar1")->setValue(distance);
    if (view == QLatin1String("strength")) {
        find<QRadioButton>("RadioButton5")->click();
        find<QScrollBar>("ScrollBar2")->setValue(probe);
    } else {
        find<QRadioButton>(density.toLatin1().constData())->click();
        find<QCheckBox>("CheckBox1")->setChecked(grey);
        std::function<void()> act;
        if (change == QLatin1String("distance"))
            act = [this] { find<QScrollBar>("ScrollBar1")->setValue(60); };
        else if (change == QLatin1String("grey"))
            act = [this] { find<QCheckBox>("CheckBox1")->setChecked(true); };
        else if (change == QLatin1String("restart"))
            act = [this] { find<QPushButton>("Button1")->click(); };
        draw(6, act);
    }

    // The picture as shown: the retained pixels with the labels and the
    // homogeneity lines painted over them while they are shown.
    QImage bitmap = m_form->drawingArea().image();
    if (labelled || homogeneity) {
        QPainter painter(&bitmap);
        find<koax::PaintBox>("PaintBox1")->paintPictureLayer(painter);
    }
    const QRgb background = black ? 0xff000000 : 0xffffffff;
    const QString tag = QString::fromLatin1(QTest::currentDataTag())
                            .replace(QRegularExpression(QStringLiteral("[^a-z]+")), "-");
    const QString svg = m_dir.filePath(tag + QStringLiteral(".svg"));
    const QString pdf = m_dir.filePath(tag + QStringLiteral(".pdf"));
    QVERIFY(m_export->writePictureFile(svg));
    QVERIFY(m_export->writePictureFile(pdf));
    QCOMPARE(m_messages, QStringList());

    bool valid = false;
    const QImage fromSvg = RasteriseSvg(svg, &valid);
    QVERIFY2(valid, "Qt cannot read the SVG file back");
    const koax::test::VectorComparison svgComparison =
        CompareWithVector(bitmap, fromSvg, background);
    QVERIFY(svgComparison.bitmapInk > 2000);
    QVERIFY2(svgComparison.same(), qPrintable(QStringLiteral("SVG: ") + svgComparison.describe()));

    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("pdftoppm (poppler-utils, tools/install-deps) is needed to read the PDF back");
    QString error;
    const QImage fromPdf = RasterisePdf(pdf, m_dir.filePath(tag), &error);
    QVERIFY2(!fromPdf.isNull(), qPrintable(error));
    QCOMPARE(fromPdf.size(), QSize(Size, Size + CaptionHeight));
    const koax::test::VectorComparison pdfComparison =
        CompareWithVector(bitmap, fromPdf, background);
    QVERIFY2(pdfComparison.same(), qPrintable(QStringLiteral("PDF: ") + pdfComparison.describe()));
}

// The homogeneity lines, which the bitmap never holds, are the vector's only
// addition: its ink beyond the bitmap's lies on the contour lines of the
// model, drawn at 100 pixels per radius about the view's axis row.
void VectorTest::homogeneityLines()
{
    find<QRadioButton>("RadioButton1")->click();
    draw(0, {});
    find<QCheckBox>("HomogeneityRegion")->setChecked(true);
    const QString svg = m_dir.filePath(QStringLiteral("homogen.svg"));
    QVERIFY(m_export->writePictureFile(svg));
    bool valid = false;
    const QImage vector = RasteriseSvg(svg, &valid);
    QVERIFY(valid);

    // The contours as pixels, independently of any painter.
    const std::array<double, 3> levels{0.01, 0.05, 0.10};
    koax::test::PixelMask contour(Size * Size);
    int contourPixels = 0;
    for (const koax::HomogeneityLevel &level : koax::HomogeneityContours(
             koax::DrawnCoilPair(find<QScrollBar>("ScrollBar1")->value()), levels))
        for (const koax::Contour &line : level.contours)
            for (std::size_t k = 1; k < line.size(); ++k)
                for (int t = 0; t <= 20; ++t) {
                    const double s = t / 20.0;
                    const double x = line[k - 1].x + s * (line[k].x - line[k - 1].x);
                    const double y = line[k - 1].y + s * (line[k].y - line[k - 1].y);
                    const int column = static_cast<int>(std::floor(300 + 100 * x));
                    const int row = static_cast<int>(std::floor(300 - 100 * y));
                    if (column >= 0 && column < Size && row >= 0 && row < Size &&
                        !contour[row * Size + column]) {
                        contour[row * Size + column] = true;
                        ++contourPixels;
                    }
                }
    QVERIFY(contourPixels > 500);
    // The labels' plates, where the placement of the labels (tested on its
    // own) puts them.
    koax::test::PixelMask label(Size * Size);
    const std::vector<koax::HomogeneityLevel> lines = koax::HomogeneityContours(
        koax::DrawnCoilPair(find<QScrollBar>("ScrollBar1")->value()), levels);
    for (const koax::HomogeneityLabel &plate :
         koax::PlaceHomogeneityLabels(lines, {}, koax::UiFont(11, false))) {
        const QRect box = plate.box.adjusted(-1, -1, 1, 1) & QRect(0, 0, Size, Size);
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                label[y * Size + x] = true;
    }
    const koax::test::PixelMask drawn = Ink(m_form->drawingArea().image(), 0xffffffff);
    const koax::test::PixelMask painted = Ink(vector, 0xffffffff);
    int onContour = 0;
    int stray = 0;
    QPoint firstStray;
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            if (!painted[y * Size + x] || InkNear(drawn, x, y, 2))
                continue;
            if (InkNear(contour, x, y, 2))
                ++onContour;
            else if (!label[y * Size + x] && stray++ == 0)
                firstStray = {x, y};
        }
    QVERIFY2(onContour > contourPixels / 4, qPrintable(QString::number(onContour)));
    QVERIFY2(stray == 0, qPrintable(QStringLiteral("%1 pixels off the lines, first at %2, %3")
                                        .arg(stray)
                                        .arg(firstStray.x())
                                        .arg(firstStray.y())));
}

void VectorTest::captionLine_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("expected");
    QTest::addRow("field lines") << "lines"
                                 << "Abstand der Spulen 1,00 R   Liniendichte mittel";
    QTest::addRow("strength") << "strength"
                              << "R = 20 cm   n = 154   I = 1 A   Messlinie 0,00 R   B = 0,692 mT";
}

// The caption, in the German desktop's decimal comma, as text in the SVG
// file; the readout's values at the start settings.
void VectorTest::captionLine()
{
    QFETCH(QString, view);
    QFETCH(QString, expected);
    if (view == QLatin1String("strength"))
        find<QRadioButton>("RadioButton5")->click();
    QCOMPARE(m_export->pictureCaption().contains(expected), true);
    const QString svg = m_dir.filePath(view + QStringLiteral("-beschriftung.svg"));
    QVERIFY(m_export->writePictureFile(svg));
    // Drawn, not only described: in the SVG's text, in ink in the strip
    // below the picture; and in the PDF's text and its strip.
    const QString drawn = SvgDrawnText(svg);
    QVERIFY2(drawn.contains(expected.simplified()), qPrintable(drawn.right(2000)));
    bool valid = false;
    const QImage fromSvg = RasteriseSvg(svg, &valid);
    QVERIFY(valid);
    QVERIFY2(CaptionInk(fromSvg, 0xffffffff) > 200,
             qPrintable(QString::number(CaptionInk(fromSvg, 0xffffffff))));
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("pdftotext and pdftoppm (poppler-utils, tools/install-deps) read the PDF back");
    const QString pdf = m_dir.filePath(view + QStringLiteral("-beschriftung.pdf"));
    QVERIFY(m_export->writePictureFile(pdf));
    const QString pdfText = PdfText(pdf);
    QVERIFY2(pdfText.contains(expected.simplified()), qPrintable(pdfText));
    QString error;
    const QImage fromPdf =
        RasterisePdf(pdf, m_dir.filePath(view + QStringLiteral("-seite")), &error);
    QVERIFY2(!fromPdf.isNull(), qPrintable(error));
    QVERIFY2(CaptionInk(fromPdf, 0xffffffff) > 200,
             qPrintable(QString::number(CaptionInk(fromPdf, 0xffffffff))));
}

// With "dicke Linien" each strength curve is one smooth path through its
// unrounded values in the SVG, not one piece per column that sits where its
// pixels do (and jogs where the curve turns from flat to steep); the three
// curves and the few lines of the axes are a few dozen polylines in all.
void VectorTest::thickCurvesAreOnePathEach()
{
    find<QRadioButton>("RadioButton5")->click();
    find<QCheckBox>("ThickLines")->setChecked(true);
    const QString svg = m_dir.filePath(QStringLiteral("dick.svg"));
    QVERIFY(m_export->writePictureFile(svg));
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    const qsizetype polylines = text.count("<polyline");
    QVERIFY2(polylines >= 3 && polylines < 100, qPrintable(QString::number(polylines)));
}

void VectorTest::fieldLinesWholeThroughTheMidPlane_data()
{
    QTest::addColumn<QString>("density");
    QTest::addColumn<bool>("grey");
    QTest::addColumn<bool>("thick");
    QTest::addColumn<bool>("black");
    QTest::addColumn<int>("distance");
    QTest::addRow("medium") << "RadioButton2" << false << false << false << 100;
    QTest::addRow("low, grey levels") << "RadioButton1" << true << false << false << 100;
    QTest::addRow("high, thick lines, black") << "RadioButton3" << false << true << true << 60;
    QTest::addRow("coils together, grey levels, thick lines")
        << "RadioButton2" << true << true << false << 0;
}

// A field line starts on the mid-plane (x = 300) and comes back to it or
// leaves the area; with its mirror image about the mid-plane it is one path in
// the SVG, which crosses the mid-plane in one short step. A path that ends near
// the mid-plane goes on in another (a line in grey levels is a path for each
// grey), never stops there.
void VectorTest::fieldLinesWholeThroughTheMidPlane()
{
    QFETCH(QString, density);
    QFETCH(bool, grey);
    QFETCH(bool, thick);
    QFETCH(bool, black);
    QFETCH(int, distance);
    find<QRadioButton>(density.toLatin1().constData())->click();
    find<QCheckBox>("CheckBox1")->setChecked(grey);
    find<QCheckBox>("ThickLines")->setChecked(thick);
    find<QRadioButton>(black ? "RadioButton7" : "RadioButton6")->click();
    find<QScrollBar>("ScrollBar1")->setValue(distance);
    draw(0, {});
    const QString svg = m_dir.filePath(QStringLiteral("mittelebene.svg"));
    QVERIFY(m_export->writePictureFile(svg));

    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&file);
    std::vector<QList<QPointF>> paths;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement ||
            (reader.name() != QLatin1String("polyline") &&
             reader.name() != QLatin1String("polygon")))
            continue;
        QList<QPointF> points;
        for (const QString &pair : reader.attributes()
                                       .value(QLatin1String("points"))
                                       .toString()
                                       .split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QStringList xy = pair.split(QLatin1Char(','));
            QCOMPARE(xy.size(), 2);
            points << QPointF(xy[0].toDouble(), xy[1].toDouble());
        }
        QVERIFY(!points.isEmpty());
        paths.push_back(points);
    }
    QVERIFY(!reader.hasError());

    const auto continued = [&paths](std::size_t own, QPointF end) {
        for (std::size_t i = 0; i < paths.size(); ++i)
            if (i != own && (QLineF(paths[i].front(), end).length() < 0.01 ||
                             QLineF(paths[i].back(), end).length() < 0.01))
                return true;
        return false;
    };
    int crossing = 0;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const QList<QPointF> &points = paths[i];
        for (const QPointF end : {points.front(), points.back()})
            QVERIFY2(std::abs(end.x() - 300) > 2 || continued(i, end),
                     qPrintable(QStringLiteral("a path stops on the mid-plane at (%1, %2)")
                                    .arg(end.x())
                                    .arg(end.y())));
        const bool left =
            std::any_of(points.begin(), points.end(), [](QPointF p) { return p.x() < 299.5; });
        const bool right =
            std::any_of(points.begin(), points.end(), [](QPointF p) { return p.x() > 300.5; });
        if (!left || !right)
            continue;
        ++crossing;
        for (qsizetype k = 1; k < points.size(); ++k)
            if ((points[k - 1].x() < 300) != (points[k].x() < 300))
                QVERIFY2(QLineF(points[k - 1], points[k]).length() < 2,
                         qPrintable(QStringLiteral("a gap from (%1, %2) to (%3, %4)")
                                        .arg(points[k - 1].x())
                                        .arg(points[k - 1].y())
                                        .arg(points[k].x())
                                        .arg(points[k].y())));
    }
    QVERIFY2(
        crossing >= 10,
        qPrintable(
            QStringLiteral("%1 of %2 paths cross the mid-plane").arg(crossing).arg(paths.size())));
}

// The PDF is one page of the picture's size at 96 dpi (600 x 632 pixels are
// 450 x 474 points).
void VectorTest::pdfPage()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("pdfinfo (poppler-utils, tools/install-deps) is needed to read the PDF back");
    const QString pdf = m_dir.filePath(QStringLiteral("seite.pdf"));
    QVERIFY(m_export->writePictureFile(pdf));
    const QString info = PdfInfo(pdf);
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+450 x 474 pts"))),
             qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Koaxring"))),
             qPrintable(info));
}

void VectorTest::currentMarksAsTheBitmapHasThem_data()
{
    QTest::addColumn<bool>("opposite");
    QTest::addColumn<bool>("strength");
    QTest::addColumn<bool>("black");
    QTest::addColumn<int>("distance");
    QTest::newRow("same sense, field lines") << false << false << false << 100;
    QTest::newRow("opposite currents, field lines on black") << true << false << true << 173;
    QTest::newRow("opposite currents, strength view, coils close") << true << true << false << 60;
}

// The current marks of the SVG and the PDF are the bitmap's own: a dot
// (current out of the drawing) where the bitmap has its dot, a cross where it
// has its cross. They are read at offsets from a mark's centre pixel where a
// dot and a cross differ or where both are plain, away from the vector's
// anti-aliased edges: the diagonals two pixels out (on a cross's arm, white
// beside a dot), two pixels straight out (white inside the disc for both) and
// the centre (black for both). The bitmap's pixel there is the oracle.
void VectorTest::currentMarksAsTheBitmapHasThem()
{
    QFETCH(bool, opposite);
    QFETCH(bool, strength);
    QFETCH(bool, black);
    QFETCH(int, distance);
    find<QRadioButton>(black ? "RadioButton7" : "RadioButton6")->click();
    find<QScrollBar>("ScrollBar1")->setValue(distance);
    if (strength)
        enterStrengthView();
    openPage("CoilsPage");
    if (opposite)
        click("OppositeSense");
    click("DirectionArrows");
    if (!strength)
        draw(0, {});

    const QImage bitmap = m_form->drawingArea().image();
    const QString svg = m_dir.filePath(QStringLiteral("marken.svg"));
    const QString pdf = m_dir.filePath(QStringLiteral("marken.pdf"));
    QVERIFY(m_export->writePictureFile(svg));
    QVERIFY(m_export->writePictureFile(pdf));
    bool valid = false;
    std::vector<std::pair<QString, QImage>> vectors{
        {QStringLiteral("SVG"), RasteriseSvg(svg, &valid)}};
    QVERIFY(valid);
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) {
        QString error;
        vectors.emplace_back(QStringLiteral("PDF"),
                             RasterisePdf(pdf, m_dir.filePath(QStringLiteral("marken")), &error));
        QVERIFY2(!vectors.back().second.isNull(), qPrintable(error));
    }

    const std::array<QPoint, 9> offsets{QPoint(0, 0),  QPoint(2, 2),   QPoint(-2, 2),
                                        QPoint(2, -2), QPoint(-2, -2), QPoint(2, 0),
                                        QPoint(-2, 0), QPoint(0, 2),   QPoint(0, -2)};
    int dots = 0;
    int crosses = 0;
    const koax::DrawingArea &area = m_form->drawingArea();
    for (const int edge : {area.leftPictureEdge(), area.rightPictureEdge()})
        for (const bool upper : {true, false}) {
            const QPoint centre = koax::DrawingArea::currentMarkCentre(edge, upper);
            // A cross's arm in the bitmap two pixels out on the diagonal.
            (koax::test::Rgb(bitmap.pixel(centre + QPoint(2, 2))) == 0 ? crosses : dots)++;
            for (const QPoint offset : offsets) {
                const QPoint p = centre + offset;
                const QRgb drawn = koax::test::Rgb(bitmap.pixel(p));
                QVERIFY2(drawn == 0 || drawn == 0xffffff,
                         qPrintable(QStringLiteral("bitmap #%1 at %2, %3")
                                        .arg(drawn, 6, 16, QLatin1Char('0'))
                                        .arg(p.x())
                                        .arg(p.y())));
                for (const auto &[format, image] : vectors) {
                    const int grey = qGray(image.pixel(p));
                    QVERIFY2(drawn == 0 ? grey < 96 : grey > 160,
                             qPrintable(QStringLiteral("%1: grey %2 at %3, %4, the bitmap's %5")
                                            .arg(format)
                                            .arg(grey)
                                            .arg(p.x())
                                            .arg(p.y())
                                            .arg(drawn == 0 ? "black" : "white")));
                }
            }
        }
    // Both kinds are there, so that a swap shows.
    QCOMPARE(dots, 2);
    QCOMPARE(crosses, 2);
}

// A name whose extension is no picture format is refused with a message, and
// nothing is written: an earlier file stays as it was.
void VectorTest::unknownExtensionRefused()
{
    const QString path = m_dir.filePath(QStringLiteral("bild.jpg"));
    {
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("früher");
    }
    QVERIFY(!m_export->writePictureFile(path));
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages.first().contains(QStringLiteral("„.jpg“")), qPrintable(m_messages.first()));
    QVERIFY(m_messages.first().contains(QDir::toNativeSeparators(path)));
    QFile earlier(path);
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), QByteArray("früher"));
    // Upper case is the same format.
    m_messages.clear();
    QVERIFY(m_export->writePictureFile(m_dir.filePath(QStringLiteral("BILD.SVG"))));
    QVERIFY(m_export->writePictureFile(m_dir.filePath(QStringLiteral("BILD.PDF"))));
    QCOMPARE(m_messages, QStringList());
}

void VectorTest::overlaysInEveryOutput_data()
{
    QTest::addColumn<int>("state");
    for (std::size_t i = 0; i < std::size(OverlayStates); ++i)
        QTest::newRow(OverlayStates[i].name) << static_cast<int>(i);
}

void VectorTest::overlaysInEveryOutput()
{
    QFETCH(int, state);
    koax::SettingsModel &model = m_form->model();
    koax::Settings settings = model.settings();
    OverlayStates[state].set(settings);
    model.setSettings(settings);
    if (settings.fieldLineView())
        draw(0, {});
    const QImage under = model.shownImage().convertToFormat(QImage::Format_RGB32);
    const QString tag = QStringLiteral("overlay-%1").arg(state);

    // The PNG file: the area's pixels and the overlays, pixel for pixel.
    const QString png = m_dir.filePath(tag + QStringLiteral(".png"));
    QVERIFY(m_export->writePictureFile(png));
    QImage saved = QImage(png).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(saved.size(), QSize(Size, Size));
    const koax::test::PixelMask overlay = Differences(saved, under);
    const auto overlayPixels = std::count(overlay.begin(), overlay.end(), true);
    QVERIFY2(overlayPixels > 150, qPrintable(QString::number(overlayPixels)));

    // The window: the same pixels wherever no panel covers the area.
    QImage shown = koax::test::ShownArea(*m_form);
    {
        QPainter shownPainter(&shown);
        QPainter savedPainter(&saved);
        for (const QWidget *child : m_form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (child->isVisible() && child != find("PaintBox1")) {
                const QRect covered = child->geometry().translated(-koax::AreaLeft, -koax::AreaTop);
                shownPainter.fillRect(covered, Qt::magenta);
                savedPainter.fillRect(covered, Qt::magenta);
            }
    }
    const QString difference = koax::test::PictureDifference(shown, saved);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    // The vector files, against the same files painted without the overlays:
    // every pixel the overlays set in the PNG file lies within one pixel of
    // where they change the vector picture, and every pixel they change there
    // within three of one they set (the dotted homogeneity line has a pixel
    // in every fourth where it is flat, which the rasteriser smooths along
    // the line).
    const auto compare = [&](const QImage &with, const QImage &without, const char *format) {
        const koax::test::PixelMask painted = Differences(with, without);
        int missing = 0;
        int extra = 0;
        QPoint first(-1, -1);
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x) {
                const int i = y * Size + x;
                const bool lacks = overlay[i] && !InkNear(painted, x, y, 1);
                const bool stray = painted[i] && !InkNear(overlay, x, y, 3);
                if ((lacks && missing++ == 0) || (stray && extra++ == 0))
                    first = {x, y};
            }
        return missing == 0 && extra == 0
                   ? QString()
                   : QStringLiteral("%1: %2 of %3 overlay pixels missing, %4 stray (first at %5, "
                                    "%6)")
                         .arg(QLatin1String(format))
                         .arg(missing)
                         .arg(overlayPixels)
                         .arg(extra)
                         .arg(first.x())
                         .arg(first.y());
    };
    const QString svg = m_dir.filePath(tag + QStringLiteral(".svg"));
    const QString bareSvg = m_dir.filePath(tag + QStringLiteral("-ohne.svg"));
    QVERIFY(m_export->writePictureFile(svg));
    QVERIFY(WriteWithoutOverlays(bareSvg, model));
    bool valid = false;
    bool bareValid = false;
    const QImage fromSvg = RasteriseSvg(svg, &valid);
    const QImage bareFromSvg = RasteriseSvg(bareSvg, &bareValid);
    QVERIFY(valid && bareValid);
    const QString svgDifference = compare(fromSvg, bareFromSvg, "SVG");
    QVERIFY2(svgDifference.isEmpty(), qPrintable(svgDifference));

    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("pdftoppm (poppler-utils, tools/install-deps) is needed to read the PDF back");
    const QString pdf = m_dir.filePath(tag + QStringLiteral(".pdf"));
    const QString barePdf = m_dir.filePath(tag + QStringLiteral("-ohne.pdf"));
    QVERIFY(m_export->writePictureFile(pdf));
    QVERIFY(WriteWithoutOverlays(barePdf, model));
    QString error;
    const QImage fromPdf = RasterisePdf(pdf, m_dir.filePath(tag), &error);
    QVERIFY2(!fromPdf.isNull(), qPrintable(error));
    const QImage bareFromPdf = RasterisePdf(barePdf, m_dir.filePath(tag + "-ohne"), &error);
    QVERIFY2(!bareFromPdf.isNull(), qPrintable(error));
    const QString pdfDifference = compare(fromPdf, bareFromPdf, "PDF");
    QVERIFY2(pdfDifference.isEmpty(), qPrintable(pdfDifference));
}

KOAX_WINDOW_SUITE(VectorTest)
#include "vector_test.moc"
