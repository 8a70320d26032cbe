// SPDX-License-Identifier: MIT
// The Extras panel's export group, driven as a user drives it: from its
// buttons, from the drawing area's context menu and by the shortcuts, in both
// views. CTest runs it under the real locales C, de_DE.UTF-8 and en_US.UTF-8,
// since the numbers, the CSV's separators and the file names follow the
// locale. The file dialog and the warning box are replaced by the group's test
// paths (a chooser that returns the file name, a hook that receives the
// message), so that nothing blocks on a modal dialog.
//
// The oracles: the picture saved is compared with the clipboard copy of
// "Graphik in die Zwischenablage" and with the screen; the tables are read
// back field by field and checked against the settings (positions from the
// radius, the mid-plane value against the readout Edit5 shows), not against
// the table writer.

#include "model/settings_file.h"
#include "window/export_actions.h"
#include "window/extras_panel.h"
#include "window/qt_translations.h"
#include "window/tform1.h"

#include "tab_order.h"
#include "window_fixture.h"
#include "window_suites.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

using koax::ExportActions;
using koax::TForm1;
using koax::test::AskedLocale;
using koax::test::AskedSeparator;
using koax::test::CommaLocale;
using koax::test::InLocale;
using koax::test::PictureDifference;
using koax::test::Rgb;

namespace {

// A number written in the locale's separator, read back.
double Number(QString text, bool *ok)
{
    static const QRegularExpression form(QStringLiteral("^-?[0-9]+([.,][0-9]+)?(e[-+][0-9]+)?$"));
    text = text.trimmed();
    if (!form.match(text).hasMatch() || (text.contains(QLatin1Char(',')) && !CommaLocale()) ||
        (text.contains(QLatin1Char('.')) && CommaLocale())) {
        *ok = false;
        return 0;
    }
    return text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(ok);
}

} // namespace

class ExportTest : public QObject, protected koax::test::WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void groupLooksAndNames();
    void enabledPerView_data();
    void enabledPerView();
    void savePicture_data();
    void savePicture();
    void saveVectorPicture_data();
    void saveVectorPicture();
    void print_data();
    void print();
    void cancelledPrintChangesNothing();
    void failedPrint();
    void printPreview();
    void printPreviewShowsItsPrintButton();
    void copyPicture_data();
    void copyPicture();
    void copyValues_data();
    void copyValues();
    void saveValues_data();
    void saveValues();
    void cancelWritesNothing();
    void failedWrite_data();
    void failedWrite();
    void settingsFiles_data();
    void settingsFiles();

private:
    void enterView(const QString &view) const;
    // Runs an action as the user would: "button" clicks the panel's button,
    // "menu" picks the entry of the drawing area's context menu, "shortcut"
    // presses the keys.
    void act(const QString &how, const char *button, const QString &menuText,
             const QKeySequence &keys);
    // The texts of the drawing area's context menu and whether each is
    // enabled, as the menu shows them.
    QList<std::pair<QString, bool>> contextMenu();
    // Checks a table read back: the settings, the header, 600 rows with the
    // positions for the radius and the mid-plane value that Edit5 shows.
    void checkTable(const QString &text, QChar fieldSeparator, int radius);

    ExportActions *m_export = nullptr;
    QTemporaryDir m_dir;
    QString m_target;        // what the chooser returns
    QStringList m_suggested; // what the chooser was offered
    QStringList m_messages;  // what the warning box would have shown
    QString m_mountPoint;    // a tiny file system, mounted for one case
    int m_printDialogs = 0;  // how often the print dialog would have opened
    bool m_printAccepted = true;
    QString m_printTarget; // the PDF file the printer writes
};

void ExportTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    koax::InstallQtTranslations(*qApp);
}

void ExportTest::init()
{
    QVERIFY(showWindow(true));
    m_export = m_form->findChild<ExportActions *>(QStringLiteral("ExportActions"));
    QVERIFY(m_export);
    m_suggested.clear();
    m_messages.clear();
    m_target.clear();
    m_export->setFileChooser([this](const QString &suggested) {
        m_suggested << suggested;
        return m_target;
    });
    m_export->setMessageHook([this](const QString &message) { m_messages << message; });
    // The print dialog's part: the printer set to write a PDF file, so that
    // the real printing code runs on a device whose output can be read back.
    m_printDialogs = 0;
    m_printAccepted = true;
    m_printTarget = m_dir.filePath(QStringLiteral("druck.pdf"));
    QFile::remove(m_printTarget);
    m_export->setPrintDialogHook([this](QPrinter &printer) {
        ++m_printDialogs;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_printTarget);
        printer.setPageSize(QPageSize(QPageSize::A4));
        return m_printAccepted;
    });
    find<QPushButton>("Button8")->click(); // the information page closed
    // A button of the window has the focus, as after a click, so that the
    // shortcuts are the window's, not a text field's.
    find<QPushButton>("Button2")->setFocus();
}

void ExportTest::cleanup()
{
    dropWindow();
    if (!m_mountPoint.isEmpty()) {
        ::umount2(QFile::encodeName(m_mountPoint).constData(), MNT_DETACH);
        m_mountPoint.clear();
    }
}

void ExportTest::enterView(const QString &view) const
{
    // "Fadenstrahlrohr zeigen" on its page, checked or unchecked.
    if (view == QLatin1String("tube")) {
        openPage("TubePage");
        find<QAbstractButton>("TubeShown")->click();
        return;
    }
    // "Farbkarte" on its page, on or off.
    if (view == QLatin1String("colourmap")) {
        openPage("DisplayPage");
        find<QAbstractButton>("ColourMap")->click();
        return;
    }
    find<QRadioButton>(view == QLatin1String("strength") ? "RadioButton5" : "RadioButton4")
        ->click();
}

QList<std::pair<QString, bool>> ExportTest::contextMenu()
{
    QList<std::pair<QString, bool>> entries;
    QWidget *area = find("PaintBox1");
    QTimer::singleShot(0, this, [&entries] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (const QAction *action : menu->actions())
                if (!action->isSeparator())
                    entries.append({action->text(), action->isEnabled()});
            menu->close();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, area->rect().center(),
                            area->mapToGlobal(area->rect().center()));
    QApplication::sendEvent(area, &event);
    // The offscreen platform leaves the window inactive when a popup closes,
    // where a desktop hands the activation back; without it no shortcut of
    // the window would be seen.
    QApplication::setActiveWindow(m_form.get());
    if (!QTest::qWaitForWindowActive(m_form.get()))
        qWarning("the window did not become active again after its context menu");
    return entries;
}

void ExportTest::act(const QString &how, const char *button, const QString &menuText,
                     const QKeySequence &keys)
{
    if (how == QLatin1String("button")) {
        QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton);
    } else if (how == QLatin1String("menu")) {
        QWidget *area = find("PaintBox1");
        bool picked = false;
        // Walks the open menu with the arrow keys to the entry and presses
        // Enter, as a user would.
        QTimer::singleShot(0, this, [&picked, menuText] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            const QList<QAction *> actions = menu->actions();
            for (int i = 0; i < actions.size(); ++i) {
                QTest::keyClick(menu, Qt::Key_Down);
                if (menu->activeAction() && menu->activeAction()->text() == menuText) {
                    picked = true;
                    QTest::keyClick(menu, Qt::Key_Return);
                    return;
                }
            }
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Keyboard, area->rect().center(),
                                area->mapToGlobal(area->rect().center()));
        QApplication::sendEvent(area, &event);
        QVERIFY2(picked, qPrintable(QStringLiteral("no enabled entry %1").arg(menuText)));
    } else {
        QTest::keySequence(m_form->windowHandle(), keys);
    }
}

void ExportTest::checkTable(const QString &text, QChar fieldSeparator, int radius)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    const int header = lines.indexOf(QStringList{"x in cm", "x in R", "B linke Spule in mT",
                                                 "B rechte Spule in mT", "B beide Spulen in mT"}
                                         .join(fieldSeparator));
    QVERIFY2(header > 0, qPrintable(lines.mid(0, 10).join(QLatin1Char('|'))));
    // The settings come first, name, value and unit.
    QVERIFY(lines.contains(
        QStringList{"Radius R", QString::number(radius), "cm"}.join(fieldSeparator)));
    QCOMPARE(lines.size(), header + 1 + 600 + 1); // the last line ends with its newline
    QCOMPARE(lines.last(), QString());
    bool ok = false;
    const double edit5 = Number(koax::test::ControlText(*m_form, QStringLiteral("Edit5")), &ok);
    QVERIFY(ok);
    for (int column = 0; column < 600; ++column) {
        const QStringList fields = lines[header + 1 + column].split(fieldSeparator);
        QCOMPARE(fields.size(), 5);
        double values[5];
        for (int i = 0; i < 5; ++i) {
            values[i] = Number(fields[i], &ok);
            QVERIFY2(ok, qPrintable(QStringLiteral("row %1: %2").arg(column).arg(fields[i])));
        }
        // 100 columns per radius, column 300 on the mid-plane.
        QCOMPARE(values[1], (column - 300) / 100.0);
        QVERIFY(qAbs(values[0] - (column - 300) / 100.0 * radius) < 0.006);
        // Each coil alone gives less than the pair where their fields add.
        QVERIFY(values[2] > 0 && values[3] > 0);
        if (column == 300) {
            // Edit5 shows the pair's mid-plane value to three decimals.
            QVERIFY2(qAbs(values[4] - edit5) <= 0.0005 + 1e-9,
                     qPrintable(QStringLiteral("%1 against %2").arg(values[4]).arg(edit5)));
            // Symmetry: both coils give the same there.
            QCOMPARE(fields[2], fields[3]);
        }
    }
}

void ExportTest::groupLooksAndNames()
{
    const QWidget *page = find("ExportPage");
    struct Expected {
        const char *name;
        const char *text;
        int y;
    };
    // Buttons as wide as the right column's, centred on the page, 32 pixels apart.
    for (const Expected &e : {Expected{"SavePictureButton", "Bild speichern …", 8},
                              Expected{"PrintButton", "Drucken …", 40},
                              Expected{"CopyValuesButton", "Messwerte kopieren", 72},
                              Expected{"SaveValuesButton", "Messwerte speichern …", 104},
                              Expected{"SaveVideoButton", "Video speichern …", 136},
                              Expected{"SaveSettingsButton", "Einstellungen speichern …", 168},
                              Expected{"OpenSettingsButton", "Einstellungen öffnen …", 200},
                              Expected{"HelpButton", "Hilfe (F1)", 240}}) {
        auto *button = find<QPushButton>(e.name);
        QCOMPARE(button->parentWidget(), page);
        QCOMPARE(button->text(), QString::fromUtf8(e.text));
        QCOMPARE(button->geometry(), QRect(27, e.y, 129, 25));
        QVERIFY(!button->accessibleName().isEmpty());
        // The caption fits inside the button's frame.
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <= button->width() - 8,
                 e.name);
    }
    // U+2026 after a space, not three points.
    QVERIFY(find<QPushButton>("SavePictureButton")->text().endsWith(QStringLiteral(" \u2026")));
    // Tab order: after the window's controls, the pages' titles, then the
    // controls of each page in the panel's order, then the information page's
    // button.
    QStringList chain;
    for (QWidget *w = find("Button3")->nextInFocusChain(); w != find("Button3");
         w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            chain << w->objectName();
    QCOMPARE(chain.mid(0, koax::test::ExtrasTabOrder().size()), koax::test::ExtrasTabOrder());
}

void ExportTest::enabledPerView_data()
{
    QTest::addColumn<QStringList>("views"); // in the order they are entered
    QTest::addColumn<bool>("values");
    QTest::newRow("field-line view at the start") << QStringList{} << false;
    QTest::newRow("field-strength view") << QStringList{"strength"} << true;
    QTest::newRow("back to the field lines") << QStringList{"strength", "lines"} << false;
    QTest::newRow("tube view") << QStringList{"tube"} << true;
    QTest::newRow("out of the tube view") << QStringList{"tube", "tube"} << false;
    // The colour map's values in the field-line view.
    QTest::newRow("colour map") << QStringList{"colourmap"} << true;
    QTest::newRow("colour map off again") << QStringList{"colourmap", "colourmap"} << false;
}

// The values exist only in the field-strength view, the tube's and with the
// colour map in the field-line view: their
// buttons, menu entries and shortcut are off elsewhere; the picture is always
// there.
void ExportTest::enabledPerView()
{
    QFETCH(QStringList, views);
    QFETCH(bool, values);
    for (const QString &view : views)
        enterView(view);
    QVERIFY(find("SavePictureButton")->isEnabled());
    QVERIFY(find("PrintButton")->isEnabled());
    QCOMPARE(find("CopyValuesButton")->isEnabled(), values);
    QCOMPARE(find("SaveValuesButton")->isEnabled(), values);

    const auto menu = contextMenu();
    const QList<std::pair<QString, bool>> expected = {
        {QStringLiteral("Bild speichern …"), true},
        {QStringLiteral("Drucken …"), true},
        {QStringLiteral("Druckvorschau …"), true},
        {QStringLiteral("Graphik in die Zwischenablage"), true},
        {QStringLiteral("Messwerte kopieren"), values},
        {QStringLiteral("Messwerte speichern …"), values}};
    QCOMPARE(menu, expected);

    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    act(QStringLiteral("shortcut"), nullptr, {}, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    QCOMPARE(QGuiApplication::clipboard()->text() != QLatin1String("vorher"), values);
}

void ExportTest::savePicture_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("name");
    for (const char *how : {"button", "menu", "shortcut"}) {
        QTest::addRow("field lines, %s", how)
            << "lines" << how << InLocale("koaxring-abstand-0,50-hoch.png");
        QTest::addRow("field strength, %s", how)
            << "strength" << how
            << InLocale("koaxring-feldstaerke-abstand-0,50-messlinie-0,25.png");
    }
}

// The PNG is the drawing alone, pixel for pixel: the screen's picture where no
// panel covers the area, the drawing area's own where the probe slider's strip
// lies over it; the clipboard keeps the area as displayed, the strip included.
// The name offered tells the settings.
void ExportTest::savePicture()
{
    QFETCH(QString, view);
    QFETCH(QString, how);
    QFETCH(QString, name);
    find<QScrollBar>("ScrollBar1")->setValue(50);
    find<QRadioButton>("RadioButton3")->click();                        // "hoch"
    find<QScrollBar>("ScrollBar2")->setValue(102 - 25 * 102 / 100 - 1); // 0,25 R below
    enterView(view);
    if (view == QLatin1String("lines"))
        find<QPushButton>("Button1")->click(); // a drawing, to the end
    m_target = m_dir.filePath(QStringLiteral("bild-%1-%2.png").arg(view, how));
    QFile::remove(m_target);

    act(how, "SavePictureButton", QStringLiteral("Bild speichern …"),
        QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(m_messages, QStringList());
    QCOMPARE(m_suggested.size(), 1);
    QCOMPARE(QFileInfo(m_suggested.first()).fileName(), name);

    QImage saved;
    QVERIFY(saved.load(m_target, "PNG"));
    QCOMPARE(saved.size(), QSize(600, 600));
    const QImage drawing = m_form->drawingArea().image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(PictureDifference(saved.convertToFormat(QImage::Format_RGB32), drawing), QString());
    const QImage shown = koax::test::ShownArea(*m_form);
    find<QPushButton>("Button7")->click();
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(PictureDifference(copied, shown), QString());
    if (view == QLatin1String("strength")) {
        // The probe slider's strip covers columns 552 ... 599.
        QCOMPARE(koax::test::Rgb(copied.pixel(575, 590)), koax::test::Rgb(qRgb(115, 115, 115)));
        QCOMPARE(koax::test::Rgb(saved.pixel(575, 590)), koax::test::Rgb(drawing.pixel(575, 590)));
    }
}

void ExportTest::saveVectorPicture_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("format");
    for (const char *format : {"svg", "pdf"})
        for (const char *how : {"button", "menu", "shortcut"}) {
            QTest::addRow("field lines, %s, %s", format, how) << "lines" << how << format;
            QTest::addRow("field strength, %s, %s", format, how) << "strength" << how << format;
        }
}

// The same action writes SVG and PDF by the name's extension; what is written
// reads back as such (the lines themselves are compared with the bitmap in
// the vector tests).
void ExportTest::saveVectorPicture()
{
    QFETCH(QString, view);
    QFETCH(QString, how);
    QFETCH(QString, format);
    enterView(view);
    if (view == QLatin1String("lines"))
        find<QPushButton>("Button1")->click();
    m_target = m_dir.filePath(QStringLiteral("vektor-%1-%2.%3").arg(view, how, format));
    QFile::remove(m_target);
    act(how, "SavePictureButton", QStringLiteral("Bild speichern …"),
        QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(m_messages, QStringList());
    QFile file(m_target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    if (format == QLatin1String("svg")) {
        QSvgRenderer renderer(bytes);
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.viewBox(), QRect(0, 0, 600, 632));
    } else {
        QVERIFY(bytes.startsWith("%PDF-"));
        QVERIFY(bytes.trimmed().endsWith("%%EOF"));
    }
}

void ExportTest::print_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("how");
    for (const char *how : {"button", "menu", "shortcut"}) {
        QTest::addRow("field lines, %s", how) << "lines" << how;
        QTest::addRow("field strength, %s", how) << "strength" << how;
    }
}

// "Drucken …" prints one A4 page: the picture across the printable width, its
// aspect kept (600 x 632), from the top of the printable area.
void ExportTest::print()
{
    QFETCH(QString, view);
    QFETCH(QString, how);
    enterView(view);
    if (view == QLatin1String("lines"))
        find<QPushButton>("Button1")->click();
    act(how, "PrintButton", QStringLiteral("Drucken …"), QKeySequence(Qt::CTRL | Qt::Key_P));
    QCOMPARE(m_printDialogs, 1);
    QCOMPARE(m_messages, QStringList());
    QVERIFY(QFileInfo(m_printTarget).size() > 0);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("pdftoppm (poppler-utils, tools/install-deps) is needed to read the page back");
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {m_printTarget});
    QVERIFY(info.waitForFinished(60000));
    const QString text = QString::fromLocal8Bit(info.readAllStandardOutput());
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("(A4)")), qPrintable(text));

    // At 72 dpi the page is 595 x 842 pixels. The picture's ink (anything but
    // white; on the black background all of it) spans the printable width
    // less rounding and starts at the top margin.
    const QString prefix = m_dir.filePath(QStringLiteral("druckseite"));
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), m_printTarget, prefix});
    QVERIFY(render.waitForFinished(60000));
    const QImage page(prefix + QStringLiteral(".png"));
    QCOMPARE(page.size(), QSize(595, 842));
    QRect ink;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (Rgb(page.pixel(x, y)) != 0xffffff)
                ink |= QRect(x, y, 1, 1);
    // The printable width at 72 dpi, from the printer's default margins.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    const QRect printable = printer.pageLayout().paintRectPixels(72);
    QVERIFY2(
        ink.width() >= printable.width() * 9 / 10,
        qPrintable(QStringLiteral("ink %1 wide of %2").arg(ink.width()).arg(printable.width())));
    // The aspect: the picture's height (without the caption strip, which is
    // white) is its width.
    QVERIFY2(std::abs(ink.height() - ink.width()) <= ink.width() / 10 + 2,
             qPrintable(QStringLiteral("ink %1 x %2").arg(ink.width()).arg(ink.height())));
}

void ExportTest::cancelledPrintChangesNothing()
{
    m_printAccepted = false;
    const QImage before = m_form->drawingArea().image();
    find<QPushButton>("PrintButton")->click();
    QCOMPARE(m_printDialogs, 1);
    QVERIFY(!QFile::exists(m_printTarget));
    QCOMPARE(m_messages, QStringList());
    QCOMPARE(PictureDifference(m_form->drawingArea().image(), before), QString());
}

// A printer that cannot take the job (here: its file cannot be written) is
// reported in German, and the program goes on: the next print works.
void ExportTest::failedPrint()
{
    m_printTarget = m_dir.filePath(QStringLiteral("fehlt/druck.pdf"));
    find<QPushButton>("PrintButton")->click();
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages.first().contains(QStringLiteral("konnte nicht gedruckt werden")),
             qPrintable(m_messages.first()));
    QVERIFY2(m_messages.first().contains(QStringLiteral("gibt es nicht")),
             qPrintable(m_messages.first()));
    QVERIFY(!QFile::exists(m_printTarget));
    m_messages.clear();
    m_printTarget = m_dir.filePath(QStringLiteral("danach.pdf"));
    find<QPushButton>("PrintButton")->click();
    QCOMPARE(m_messages, QStringList());
    QVERIFY(QFileInfo(m_printTarget).size() > 0);
}

// "Druckvorschau …" opens the preview dialog, which paints the page; closing
// it prints nothing.
void ExportTest::printPreview()
{
    bool seen = false;
    int pages = -1;
    QString fitted, steps, chosenText;
    qreal chosen = 0;
    // The menu runs first, then the preview's own event loop: looks for the
    // dialog until it shows (the closed menu no longer counts). A modal
    // window of another kind is closed and named, so that it fails instead
    // of hanging; without any, the menu's choice returns and the test fails.
    QTimer poll;
    QString otherWindow;
    poll.setInterval(5);
    connect(&poll, &QTimer::timeout, this, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        auto *preview = qobject_cast<QPrintPreviewDialog *>(modal);
        if (modal && !preview) {
            otherWindow = QString::fromLatin1(modal->metaObject()->className());
            modal->close();
        }
        if (!preview)
            return;
        poll.stop();
        seen = true;
        auto *widget = preview->findChild<QPrintPreviewWidget *>();
        auto *zoom = preview->findChild<QComboBox *>();
        if (widget && zoom) {
            pages = widget->pageCount();
            QCoreApplication::processEvents();
            fitted = zoom->currentText();
            steps = zoom->itemText(0);
            // The first step, 12.5 %, chosen from the list.
            zoom->setCurrentIndex(1);
            zoom->setCurrentIndex(0);
            chosen = widget->zoomFactor();
            chosenText = zoom->currentText();
        }
        preview->reject();
    });
    poll.start();
    act(QStringLiteral("menu"), nullptr, QStringLiteral("Druckvorschau …"), {});
    poll.stop();
    QVERIFY2(otherWindow.isEmpty(), qPrintable(otherWindow + QStringLiteral(" opened instead")));
    QVERIFY(seen);
    QCOMPARE(pages, 1);
    // The zoom in the locale's separator: the page fitted with one decimal,
    // the list's steps, and a step chosen, which takes effect.
    const QString separator = InLocale(",");
    QVERIFY2(QRegularExpression(
                 QStringLiteral("^[0-9]+%1[0-9]%$").arg(QRegularExpression::escape(separator)))
                 .match(fitted)
                 .hasMatch(),
             qPrintable(fitted));
    QCOMPARE(steps, InLocale("12,5%"));
    QCOMPARE(chosen, 0.125);
    QCOMPARE(chosenText, InLocale("12,5%"));
    QCOMPARE(m_printDialogs, 0);
    QCOMPARE(m_messages, QStringList());
}

// On a screen of 1024 x 768 the preview's print button stands in its tool
// bar, not behind the tool bar's "»", and the dialog lies on the screen's
// free area.
void ExportTest::printPreviewShowsItsPrintButton()
{
    const QScreen *screen = m_form->screen();
    if (screen->geometry().size() != QSize(1024, 768))
        QSKIP("needs a screen of 1024 x 768 (export_tests_1024x768 gives the offscreen platform "
              "one)");
    bool seen = false;
    QString printText;
    bool printShown = false;
    bool barInside = false;
    QRect dialogGeometry;
    QTimer poll;
    int looks = 0;
    poll.setInterval(5);
    connect(&poll, &QTimer::timeout, this, [&] {
        if (++looks > 1000)
            poll.stop();
        auto *preview = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        if (!preview)
            return;
        poll.stop();
        seen = true;
        QCoreApplication::processEvents();
        if (auto *bar = preview->findChild<QToolBar *>(); bar && !bar->actions().isEmpty()) {
            // Qt's preview puts the print action last.
            QAction *print = bar->actions().last();
            printText = print->text();
            QWidget *button = bar->widgetForAction(print);
            printShown = button && button->isVisible() &&
                         bar->rect().contains(QRect(button->mapTo(bar, QPoint()), button->size()));
            barInside = preview->rect().contains(QRect(bar->mapTo(preview, QPoint()), bar->size()));
        }
        dialogGeometry = preview->geometry();
        preview->reject();
    });
    poll.start();
    act(QStringLiteral("menu"), nullptr, QStringLiteral("Druckvorschau …"), {});
    QVERIFY(seen);
    QVERIFY2(printText == QLatin1String("Drucken") || printText == QLatin1String("Print"),
             qPrintable(printText));
    QVERIFY(printShown);
    QVERIFY(barInside);
    QVERIFY2(screen->availableGeometry().contains(dialogGeometry),
             qPrintable(QStringLiteral("%1 %2 %3 %4")
                            .arg(dialogGeometry.x())
                            .arg(dialogGeometry.y())
                            .arg(dialogGeometry.width())
                            .arg(dialogGeometry.height())));
    QCOMPARE(m_printDialogs, 0);
}

void ExportTest::copyPicture_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("how");
    for (const char *view : {"lines", "strength"})
        for (const char *how : {"menu", "shortcut"})
            QTest::addRow("%s, %s", view, how) << view << how;
}

// The menu entry and Ctrl+C copy what "Graphik in die Zwischenablage" copies:
// the area as the screen shows it.
void ExportTest::copyPicture()
{
    QFETCH(QString, view);
    QFETCH(QString, how);
    enterView(view);
    find<QScrollBar>("ScrollBar1")->setValue(140);
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    act(how, nullptr, QStringLiteral("Graphik in die Zwischenablage"),
        QKeySequence(Qt::CTRL | Qt::Key_C));
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(PictureDifference(copied, koax::test::ShownArea(*m_form)), QString());
    QCOMPARE(PictureDifference(copied, m_form->exportBitmap()), QString());
}

void ExportTest::copyValues_data()
{
    QTest::addColumn<QString>("how");
    for (const char *how : {"button", "menu", "shortcut"})
        QTest::newRow(how) << how;
}

// "Messwerte kopieren": the table as text, tab between fields.
void ExportTest::copyValues()
{
    QFETCH(QString, how);
    enterView(QStringLiteral("strength"));
    find<QScrollBar>("ScrollBar3")->setValue(12);  // R = 12 cm
    find<QScrollBar>("ScrollBar2")->setValue(60);  // off the axis
    find<QScrollBar>("ScrollBar1")->setValue(100); // the Helmholtz distance
    QGuiApplication::clipboard()->clear();
    act(how, "CopyValuesButton", QStringLiteral("Messwerte kopieren"),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    checkTable(QGuiApplication::clipboard()->text(), QLatin1Char('\t'), 12);
    QCOMPARE(m_messages, QStringList());
}

void ExportTest::saveValues_data()
{
    QTest::addColumn<QString>("how");
    for (const char *how : {"button", "menu"})
        QTest::newRow(how) << how;
}

// "Messwerte speichern …": UTF-8 with a byte-order mark, ";" and "," under a
// comma locale, "," and "." under a point locale; the same table as copied.
void ExportTest::saveValues()
{
    QFETCH(QString, how);
    enterView(QStringLiteral("strength"));
    find<QScrollBar>("ScrollBar3")->setValue(8);
    find<QScrollBar>("ScrollBar1")->setValue(75);
    m_target = m_dir.filePath(QStringLiteral("werte-%1.csv").arg(how));
    QFile::remove(m_target);
    act(how, "SaveValuesButton", QStringLiteral("Messwerte speichern …"), {});
    QCOMPARE(m_messages, QStringList());
    QCOMPARE(QFileInfo(m_suggested.value(0)).fileName(),
             InLocale("koaxring-feldstaerke-abstand-0,75-messlinie-0,00.csv"));

    QFile file(m_target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QString text = QString::fromUtf8(bytes.mid(3));
    QVERIFY(text.startsWith(QStringLiteral("Größe")));
    const QChar separator = CommaLocale() ? QLatin1Char(';') : QLatin1Char(',');
    checkTable(text, separator, 8);

    find<QPushButton>("CopyValuesButton")->click();
    QCOMPARE(QString(text).replace(separator, QLatin1Char('\t')),
             QGuiApplication::clipboard()->text());
}

// A cancelled dialog writes nothing and says nothing.
void ExportTest::cancelWritesNothing()
{
    enterView(QStringLiteral("strength"));
    const int before = QDir(m_dir.path()).entryList(QDir::Files).size();
    m_target.clear();
    find<QPushButton>("SavePictureButton")->click();
    find<QPushButton>("SaveValuesButton")->click();
    QCOMPARE(m_suggested.size(), 2);
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files).size(), before);
    QCOMPARE(m_messages, QStringList());
}

void ExportTest::failedWrite_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("button");
    // The reason's paragraph, whole: '@' for the case's folder, '$' for the
    // name's extension.
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("suffix");
    // /proc takes no new file, whatever room its file system reports (none);
    // only root passes the folder's permissions to try.
    const char *proc = ::geteuid() == 0
                           ? "Im Ordner „/proc“ lässt sich keine Datei anlegen (Die Datei oder das "
                             "Verzeichnis konnte nicht gefunden werden)."
                           : "In den Ordner „/proc“ darf nicht geschrieben werden.";
    const char *faults[][2] = {
        {"missing folder", "Den Ordner „@/fehlt“ gibt es nicht."},
        {"path is a folder", "„@/ordner$“ ist ein Ordner."},
        {"parent is a file", "„@/datei“ ist kein Ordner, sondern eine Datei."},
        {"full disk", "Beim Schreiben trat ein Fehler auf: Der Datenträger ist voll (Kein freier "
                      "Speicherplatz auf dem Gerät vorhanden)."},
        {"system makes no file there", proc}};
    const char *targets[][2] = {{"SavePictureButton", ""},
                                {"SavePictureButton", ".svg"},
                                {"SavePictureButton", ".pdf"},
                                {"SaveValuesButton", ""}};
    for (const auto &fault : faults)
        for (const auto &target : targets)
            QTest::addRow("%s, %s%s", fault[0], target[0], target[1])
                << fault[0] << target[0] << QString::fromUtf8(fault[1]) << target[1];
}

// A write that fails leaves the earlier file of that name as it was, tells
// what failed and where, and the program goes on: the next save works.
void ExportTest::failedWrite()
{
    QFETCH(QString, fault);
    QFETCH(QString, button);
    QFETCH(QString, reason);
    QFETCH(QString, suffix);
    enterView(QStringLiteral("strength"));
    const QByteArray earlier = "die frühere Datei";
    QString folder = m_dir.filePath(QStringLiteral("fehler-%1").arg(QTest::currentDataTag()));
    folder.replace(QLatin1Char(' '), QLatin1Char('_')).remove(QLatin1Char(','));
    QVERIFY(QDir().mkpath(folder));
    QString earlierFile; // a file that must stay as it was
    if (fault == QLatin1String("missing folder")) {
        m_target = folder + QStringLiteral("/fehlt/datei") + suffix;
    } else if (fault == QLatin1String("path is a folder")) {
        m_target = folder + QStringLiteral("/ordner") + suffix;
        QVERIFY(QDir().mkpath(m_target));
    } else if (fault == QLatin1String("parent is a file")) {
        earlierFile = folder + QStringLiteral("/datei");
        m_target = earlierFile + QStringLiteral("/bild") + suffix;
    } else if (fault == QLatin1String("system makes no file there")) {
        m_target = QStringLiteral("/proc/bild") + suffix;
    } else {
        // A full disk: a tmpfs of 64 KiB, filled up but for the earlier file.
        // Mounting needs root (as in CI's containers); elsewhere the case
        // shows as skipped.
        if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") != 0)
            QSKIP(qPrintable(QStringLiteral("cannot mount a small tmpfs: %1")
                                 .arg(QString::fromLocal8Bit(std::strerror(errno)))));
        m_mountPoint = folder;
        earlierFile = m_target = folder + QStringLiteral("/voll") + suffix;
    }
    if (!earlierFile.isEmpty()) {
        QFile file(earlierFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(earlier), earlier.size());
    }
    if (!m_mountPoint.isEmpty()) {
        QFile filler(folder + QStringLiteral("/füllung"));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(1024, 'x');
        while (filler.write(block) == block.size()) {
        }
    }

    find<QPushButton>(button.toLatin1().constData())->click();
    QCOMPARE(m_messages.size(), 1);
    const QString message = m_messages.first();
    // The verb agrees with its subject: "Das Bild konnte", "Die Messwerte konnten".
    const QString failed = button == QLatin1String("SaveValuesButton")
                               ? QStringLiteral("Die Messwerte konnten nicht gespeichert werden.")
                               : QStringLiteral("Das Bild konnte nicht gespeichert werden.");
    QVERIFY2(message.startsWith(failed), qPrintable(message));
    QVERIFY2(message.contains(QDir::toNativeSeparators(m_target)), qPrintable(message));
    // The paragraphs: what failed, the file, why, what became of the name.
    const QStringList paragraphs = message.split(QStringLiteral("\n\n"));
    QCOMPARE(paragraphs.size(), 4);
    QCOMPARE(paragraphs[2], QString(reason)
                                .replace(QLatin1Char('@'), QDir::toNativeSeparators(folder))
                                .replace(QLatin1Char('$'), suffix));
    // What became of a file of that name: only one that was there before
    // can have stayed as it was.
    const QString leftAs = earlierFile == m_target
                               ? QStringLiteral("Die schon vorhandene Datei dieses Namens ist "
                                                "unverändert.")
                               : QStringLiteral("Es wurde keine Datei angelegt.");
    QVERIFY2(message.endsWith(leftAs), qPrintable(message));
    if (!earlierFile.isEmpty()) {
        QFile file(earlierFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), earlier);
    }
    // No temporary file is left beside the target.
    const QStringList left = QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QString &name : left)
        QVERIFY2(name == QLatin1String("datei") || name == QLatin1String("voll") + suffix ||
                     name == QStringLiteral("füllung"),
                 qPrintable(name));

    m_messages.clear();
    m_target = m_dir.filePath(QStringLiteral("danach") + suffix);
    find<QPushButton>(button.toLatin1().constData())->click();
    QCOMPARE(m_messages, QStringList());
    QVERIFY(QFileInfo(m_target).size() > 0);
}

void ExportTest::settingsFiles_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("buttons") << "button";
    QTest::newRow("shortcuts") << "shortcut";
}

// "Einstellungen speichern …" writes what the model holds; "Einstellungen
// öffnen …" takes a file whole, and a file refused is told through the
// message hook with the settings as they were.
void ExportTest::settingsFiles()
{
    QFETCH(QString, how);
    enterView(QStringLiteral("strength"));
    find<QScrollBar>("ScrollBar1")->setValue(230);
    find<QScrollBar>("ScrollBar5")->setValue(410);
    const koax::Settings saved = m_form->model().settings();
    m_target = m_dir.filePath(QStringLiteral("stunde-%1.koaxring").arg(how));
    act(how, "SaveSettingsButton", QString(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    QCOMPARE(m_messages, QStringList());
    QCOMPARE(QFileInfo(m_suggested.value(0)).fileName(),
             QStringLiteral("koaxring-einstellungen.koaxring"));
    QCOMPARE(koax::ReadSettingsFile(m_target).settings, saved);

    find<QScrollBar>("ScrollBar1")->setValue(40);
    const koax::Settings changed = m_form->model().settings();
    QVERIFY(changed != saved);
    const QString damaged = m_dir.filePath(QStringLiteral("kaputt.koaxring"));
    {
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(koax::SettingsFileText(saved).replace("\"spannung\": 100", "\"spannung\": 500"));
    }
    m_target = damaged;
    act(how, "OpenSettingsButton", QString(), QKeySequence(Qt::CTRL | Qt::Key_O));
    QCOMPARE(m_messages,
             QStringList{QStringLiteral("Die Einstellungen aus „%1“ wurden nicht übernommen: Das "
                                        "Feld „spannung“ ist 500, möglich sind 50 bis 300.")
                             .arg(damaged)});
    QCOMPARE(m_form->model().settings(), changed);
    QCOMPARE(find<QScrollBar>("ScrollBar1")->value(), 40);

    m_messages.clear();
    m_target = m_dir.filePath(QStringLiteral("stunde-%1.koaxring").arg(how));
    act(how, "OpenSettingsButton", QString(), QKeySequence(Qt::CTRL | Qt::Key_O));
    QCOMPARE(m_messages, QStringList());
    QCOMPARE(m_form->model().settings(), saved);
    // The window follows: the slider and the number beside it.
    QCOMPARE(find<QScrollBar>("ScrollBar1")->value(), 230);
    QCOMPARE(find<QScrollBar>("ScrollBar5")->value(), 410);
}

KOAX_WINDOW_SUITE(ExportTest)
#include "export_test.moc"
