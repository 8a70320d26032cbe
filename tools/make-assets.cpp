// SPDX-License-Identifier: MIT
// make-assets draws the pictures that Koaxring carries and writes them into an assets folder:
//   information.jpg     the picture of the information page, 581 x 585, a baseline JFIF JPEG
//   information.en.jpg  the same picture with its texts in English, for the English interface
//   koaxring-<n>.png    the window icon at n = 32, 48, 64, 128 and 256 pixels
//   koaxring.svg        the same icon as a scalable drawing
// The files are committed. After a change of the drawing, remake them from the source tree with
//   cmake --build build --target make-assets && build/tools/make-assets assets
// (without an argument the program writes into the source tree's assets folder). The output
// depends only on this program, Qt, libjpeg and the Liberation fonts (fonts-liberation), so
// repeated runs on one machine give the same bytes.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QString>
#include <QStringList>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextStream>

#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <utility>

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

namespace koax {
namespace {

const QString kFontFamily = QStringLiteral("Liberation Sans");

constexpr int kInfoWidth = 581;
constexpr int kInfoHeight = 585;
constexpr int kMargin = 28;
constexpr int kJpegQuality = 92;

const QColor kInk(0x1c, 0x1c, 0x1c);
const QColor kRule(0xb8, 0xb8, 0xb8);
const QColor kAxis(0x50, 0x50, 0x50);
const QColor kCoilFront(0xd4, 0x14, 0x14);
const QColor kCoilBack(0xec, 0x8c, 0x8c);

QFont Font(int pixelSize, QFont::Weight weight = QFont::Normal, bool italic = false)
{
    QFont font(kFontFamily);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setItalic(italic);
    return font;
}

// ---------------------------------------------------------------------------------------------
// The information picture

// A filled arrowhead whose tip is at `tip`, pointing along `direction` (any length).
void DrawArrowhead(QPainter &painter, QPointF tip, QPointF direction, double length, double width)
{
    const double norm = std::hypot(direction.x(), direction.y());
    const QPointF along = direction / norm;
    const QPointF across(-along.y(), along.x());
    const QPointF base = tip - along * length;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    painter.drawPolygon(QPolygonF({tip, base + across * (width / 2), base - across * (width / 2)}));
    painter.restore();
}

// A letter for a quantity or a point, centred on `centre`.
void DrawLabel(QPainter &painter, QPointF centre, const QString &text, bool italic)
{
    painter.save();
    painter.setPen(kInk);
    painter.setFont(Font(20, QFont::Bold, italic));
    const QRectF box(centre.x() - 20, centre.y() - 14, 40, 28);
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}

// The picture's texts, in German (the program's language) or English.
struct InformationTexts {
    QString heading;
    QString explanation; // rich text, one <p> per paragraph
};

InformationTexts GermanTexts()
{
    return {QStringLiteral("Das Magnetfeld zweier koaxialer Kreisspulen"),
            QStringLiteral(
                "<p>Zwei gleich große Kreisspulen stehen auf einer gemeinsamen Achse und werden im "
                "gleichen Umlaufsinn vom Strom <i>I</i> durchflossen. Stellt man sie im Abstand "
                "ihres Radius <i>R</i> auf, so entsteht zwischen ihnen ein weit ausgedehntes, "
                "nahezu homogenes Magnetfeld.</p>"
                "<p>Das Programm berechnet den Verlauf der Feldlinien in der Ebene, in der die "
                "Punkte P und Q liegen, und zeichnet ihn. Außerdem kann es die Feldstärke an "
                "verschiedenen Stellen dieser Ebene als Kurve darstellen.</p>"
                "<p>Der Abstand der Spulen lässt sich verändern; so kann man beobachten, wie er "
                "das Feld beeinflusst.</p>")};
}

InformationTexts EnglishTexts()
{
    return {QStringLiteral("The magnetic field of two coaxial circular coils"),
            QStringLiteral(
                "<p>Two circular coils of the same size stand on a common axis and carry the "
                "current <i>I</i> in the same sense. Placed a distance apart equal to their radius "
                "<i>R</i>, they produce a wide, nearly uniform magnetic field between them.</p>"
                "<p>The program computes the course of the field lines in the plane that "
                "contains the points P and Q, and draws it. It can also show the field strength "
                "at different places in this plane as a curve.</p>"
                "<p>The distance between the coils can be changed, so that you can watch how it "
                "affects the field.</p>")};
}

// The heading, centred and wrapped if it must be, with a thin rule below it. Returns the
// height used.
double DrawHeading(QPainter &painter, const QString &heading)
{
    painter.setPen(kInk);
    painter.setFont(Font(22, QFont::Bold));
    const QRectF area(kMargin, 20, kInfoWidth - 2 * kMargin, 80);
    QRectF used;
    painter.drawText(area, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, heading, &used);
    const double ruleY = std::round(used.bottom() + 10) + 0.5;
    painter.setPen(QPen(kRule, 1));
    painter.drawLine(QPointF(kMargin, ruleY), QPointF(kInfoWidth - kMargin, ruleY));
    return ruleY;
}

// Two upright circular coils on a horizontal axis, seen at a slant so that their circles appear
// as tall ellipses. The right half of each ellipse is the near side: it is drawn strong and over
// the axis, the far half pale and under it. Radius and distance of the coils take the same number
// of pixels, as in the arrangement the text describes. Returns the lowest y used.
double DrawCoilSketch(QPainter &painter, double top)
{
    constexpr double radius = 96;    // on screen: the vertical half axis of each ellipse
    constexpr double halfWidth = 32; // the horizontal half axis, the slant of the view
    const QPointF p(kInfoWidth / 2.0 - radius / 2, top + 16 + radius);
    const QPointF q = p + QPointF(radius, 0);

    const auto ellipseRect = [&](QPointF centre) {
        return QRectF(centre.x() - halfWidth, centre.y() - radius, 2 * halfWidth, 2 * radius);
    };
    const QPen backPen(kCoilBack, 6, Qt::SolidLine, Qt::FlatCap);
    const QPen frontPen(kCoilFront, 7, Qt::SolidLine, Qt::FlatCap);
    const QPen linePen(kInk, 1.4);
    const QPen helperPen(kAxis, 1, Qt::DashLine);

    // The distance P-Q below the coils: extension lines down from the centres, a dimension line
    // with arrowheads at both ends, R written above it.
    const double dimensionY = p.y() + radius + 24;
    painter.setPen(helperPen);
    painter.drawLine(QPointF(p.x(), p.y() + 8), QPointF(p.x(), dimensionY + 7));
    painter.drawLine(QPointF(q.x(), q.y() + 8), QPointF(q.x(), dimensionY + 7));

    // Far halves: from 90 to 270 degrees, counted anticlockwise from three o'clock.
    painter.setPen(backPen);
    painter.drawArc(ellipseRect(p), 90 * 16, 180 * 16);
    painter.drawArc(ellipseRect(q), 90 * 16, 180 * 16);

    // The common axis through both centres, as a dash-dotted centre line.
    QPen axisPen(kAxis, 1.3, Qt::DashDotLine);
    painter.setPen(axisPen);
    painter.drawLine(QPointF(p.x() - 160, p.y()), QPointF(q.x() + 160, q.y()));

    // The radius of the left coil, from P up to the top of its circle.
    painter.setPen(linePen);
    painter.drawLine(p, QPointF(p.x(), p.y() - radius + 9));
    DrawArrowhead(painter, QPointF(p.x(), p.y() - radius + 3.5), QPointF(0, -1), 10, 8);

    // Near halves, over the axis.
    painter.setPen(frontPen);
    painter.drawArc(ellipseRect(p), -90 * 16, 180 * 16);
    painter.drawArc(ellipseRect(q), -90 * 16, 180 * 16);

    // The current: an arrowhead on the near half of each coil, both pointing the same way
    // (upwards on the near side), with I beside it.
    const auto onEllipse = [&](QPointF centre, double t) {
        return QPointF(centre.x() + halfWidth * std::cos(t), centre.y() - radius * std::sin(t));
    };
    constexpr double tipAngle = -30 * std::numbers::pi / 180;
    constexpr double baseAngle = -41 * std::numbers::pi / 180;
    for (const QPointF centre : {p, q}) {
        const QPointF tip = onEllipse(centre, tipAngle);
        const QPointF chord = tip - onEllipse(centre, baseAngle);
        DrawArrowhead(painter, tip, chord, std::hypot(chord.x(), chord.y()), 15);
        DrawLabel(painter, onEllipse(centre, (tipAngle + baseAngle) / 2) + QPointF(20, 2),
                  QStringLiteral("I"), true);
    }

    // The centres P and Q.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    painter.drawEllipse(p, 3.5, 3.5);
    painter.drawEllipse(q, 3.5, 3.5);
    painter.setBrush(Qt::NoBrush);
    DrawLabel(painter, p + QPointF(-13, 17), QStringLiteral("P"), false);
    DrawLabel(painter, q + QPointF(13, 17), QStringLiteral("Q"), false);

    // R beside the radius and R above the dimension line.
    DrawLabel(painter, QPointF(p.x() - 14, p.y() - radius / 2), QStringLiteral("R"), true);
    painter.setPen(linePen);
    painter.drawLine(QPointF(p.x() + 8, dimensionY), QPointF(q.x() - 8, dimensionY));
    DrawArrowhead(painter, QPointF(p.x() + 0.5, dimensionY), QPointF(-1, 0), 10, 8);
    DrawArrowhead(painter, QPointF(q.x() - 0.5, dimensionY), QPointF(1, 0), 10, 8);
    DrawLabel(painter, QPointF((p.x() + q.x()) / 2, dimensionY - 13), QStringLiteral("R"), true);

    return dimensionY + 8;
}

// The explanation, word-wrapped within the margins. Returns the lowest y used.
double DrawExplanation(QPainter &painter, double top, const QString &html)
{
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(Font(16));
    document.setDefaultStyleSheet(QStringLiteral("p { color: #1c1c1c; }"));
    document.setHtml(html);
    document.setTextWidth(kInfoWidth - 2 * kMargin);

    QTextCursor cursor(&document);
    cursor.select(QTextCursor::Document);
    QTextBlockFormat block;
    block.setLineHeight(124, QTextBlockFormat::ProportionalHeight);
    block.setTopMargin(0);
    block.setBottomMargin(9);
    block.setAlignment(Qt::AlignLeft);
    cursor.mergeBlockFormat(block);

    painter.save();
    painter.translate(kMargin, top);
    document.drawContents(&painter);
    painter.restore();
    return top + document.size().height() - 9;
}

QImage DrawInformation(const InformationTexts &texts)
{
    QImage image(kInfoWidth, kInfoHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const double ruleY = DrawHeading(painter, texts.heading);
    const double sketchBottom = DrawCoilSketch(painter, ruleY);
    const double textBottom = DrawExplanation(painter, sketchBottom + 18, texts.explanation);
    painter.end();

    if (textBottom > kInfoHeight - 14) {
        std::fprintf(stderr, "make-assets: the explanation runs to y = %.0f, past the picture\n",
                     textBottom);
        return {};
    }
    return image;
}

// ---------------------------------------------------------------------------------------------
// The icon: light-grey lettering on a dark-grey square

const QColor kIconSquare(0x3a, 0x3a, 0x3a);
const QColor kIconLetters(0xd8, 0xd8, 0xd8);

// The lettering, a bold "K" for Koaxring, as one polygon on a grid of 32 x 32 units. It follows
// the bold K of Liberation Sans, with the stem and the top and bottom edges moved onto whole
// units so that they are sharp in the 32-pixel icon; a polygon rather than text keeps the icon
// and its SVG independent of the fonts installed.
QPolygonF IconLettering()
{
    return QPolygonF({{7, 6},
                      {11, 6},
                      {11, 15.1},
                      {19.6, 6},
                      {24.3, 6},
                      {16.1, 14.5},
                      {25, 26},
                      {20.25, 26},
                      {13.4, 16.8},
                      {11, 18.7},
                      {11, 26},
                      {7, 26}});
}

QImage DrawIcon(int size, const QPolygonF &lettering)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(kIconSquare);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kIconLetters);
    painter.drawPolygon(lettering);
    return image;
}

QString IconSvg(const QPolygonF &lettering)
{
    QString points;
    for (const QPointF &point : lettering) {
        if (!points.isEmpty())
            points += QLatin1Char(' ');
        points += QString::number(point.x()) + QLatin1Char(',') + QString::number(point.y());
    }
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                          "viewBox=\"0 0 32 32\">\n"
                          "  <rect width=\"32\" height=\"32\" fill=\"%1\"/>\n"
                          "  <polygon fill=\"%2\" points=\"%3\"/>\n"
                          "</svg>\n")
        .arg(kIconSquare.name(), kIconLetters.name(), points);
}

// ---------------------------------------------------------------------------------------------
// Writing

struct EncoderErrors {
    jpeg_error_mgr pub; // first member: libjpeg sees only this part
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void EncoderErrorExit(j_common_ptr cinfo)
{
    auto *errors = reinterpret_cast<EncoderErrors *>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, errors->message);
    std::longjmp(errors->escape, 1);
}

// Compresses 8-bit RGB rows with libjpeg into a buffer from malloc (*out, *outSize). The
// defaults give a baseline JFIF stream; the chroma is kept at full resolution (4:4:4) so that
// the thin red lines and the coloured edges of the letters stay clean. A longjmp lands here, so
// the locals are plain C data.
bool Compress(const unsigned char *rgb, int width, int height, int stride, unsigned char **out,
              unsigned long *outSize, EncoderErrors *errors)
{
    jpeg_compress_struct cinfo = {};
    cinfo.err = jpeg_std_error(&errors->pub);
    errors->pub.error_exit = EncoderErrorExit;
    if (setjmp(errors->escape)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }

    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, out, outSize);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, kJpegQuality, TRUE);
    cinfo.comp_info[0].h_samp_factor = 1;
    cinfo.comp_info[0].v_samp_factor = 1;
    cinfo.optimize_coding = TRUE;
    cinfo.density_unit = 1; // dots per inch
    cinfo.X_density = 96;
    cinfo.Y_density = 96;

    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row =
            const_cast<JSAMPROW>(rgb + static_cast<std::size_t>(stride) * cinfo.next_scanline);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush()) {
        std::fprintf(stderr, "make-assets: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(file.errorString()));
        return false;
    }
    std::printf("wrote %s (%lld bytes)\n", qPrintable(path), static_cast<long long>(bytes.size()));
    return true;
}

bool WriteJpeg(const QString &path, const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    EncoderErrors errors;
    const bool compressed = Compress(rgb.constBits(), rgb.width(), rgb.height(),
                                     static_cast<int>(rgb.bytesPerLine()), &buffer, &size, &errors);
    QByteArray bytes;
    if (compressed)
        bytes = QByteArray(reinterpret_cast<const char *>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    if (!compressed) {
        std::fprintf(stderr, "make-assets: libjpeg: %s\n", errors.message);
        return false;
    }
    return WriteFile(path, bytes);
}

bool WritePng(const QString &path, const QImage &image)
{
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "make-assets: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s\n", qPrintable(path));
    return true;
}

int Run(const QString &outDir)
{
    if (QFontInfo(Font(16)).family() != kFontFamily) {
        std::fprintf(stderr, "make-assets: the font %s is missing (install fonts-liberation)\n",
                     qPrintable(kFontFamily));
        return 1;
    }
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "make-assets: cannot create %s\n", qPrintable(outDir));
        return 1;
    }
    const QDir dir(outDir);

    for (const auto &[name, texts] : {std::pair{"information.jpg", GermanTexts()},
                                      std::pair{"information.en.jpg", EnglishTexts()}}) {
        const QImage information = DrawInformation(texts);
        if (information.isNull() || !WriteJpeg(dir.filePath(QLatin1String(name)), information))
            return 1;
    }

    const QPolygonF lettering = IconLettering();
    for (const int size : {32, 48, 64, 128, 256}) {
        if (!WritePng(dir.filePath(QStringLiteral("koaxring-%1.png").arg(size)),
                      DrawIcon(size, lettering)))
            return 1;
    }
    if (!WriteFile(dir.filePath(QStringLiteral("koaxring.svg")), IconSvg(lettering).toUtf8()))
        return 1;
    return 0;
}

} // namespace
} // namespace koax

int main(int argc, char *argv[])
{
    // Only off-screen drawing happens here, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const QString outDir = arguments.size() > 1 ? arguments.at(1) : QStringLiteral(KOAX_ASSETS_DIR);
    return koax::Run(outDir);
}
