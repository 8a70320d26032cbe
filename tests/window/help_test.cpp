// SPDX-License-Identifier: MIT
// The help: every link of its page leads to an anchor of the page and every
// picture on it loads at the size the page gives; F1 on each control of the
// window and of every Extras page opens the help at that control's own
// section, in sight (the sections written down here, one row per control, and
// every control that can take the focus has its row); the search finds each
// place of a word, highlights them and moves from one to the next; and the
// help unused, or used and closed, leaves the window's pixels as they were.
// The page is the interface's language's: the German page, and the English
// one under English, with the same sections (the data rows name the language
// they run in).

#include "window/help_window.h"
#include "window/qt_translations.h"
#include "window/tform1.h"

#include "window_fixture.h"
#include "window_suites.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <set>

using koax::HelpWindow;
using koax::Language;
using koax::test::Control;

namespace {

// Each control's section of the help, and what a user does first to reach
// the control: the buttons (and check boxes) pressed, and the Extras pages
// ("…Page") opened.
struct ControlSection {
    const char *control;
    const char *anchor;
    QStringList before;
};

const std::vector<ControlSection> &ControlSections()
{
    const QString info = QStringLiteral("Button8");
    const QString strength = QStringLiteral("RadioButton5");
    static const std::vector<ControlSection> sections = {
        {"Button8", "info", {}},
        {"Button6", "info", {info}},
        {"RadioButton4", "ansicht", {info}},
        {"RadioButton5", "ansicht", {info}},
        {"Button1", "zeichnen", {info}},
        {"Button4", "hinweis", {info}},
        {"Button9", "hinweis", {info, "Button4"}},
        {"CheckBox1", "graustufen", {info}},
        {"RadioButton1", "dichte", {info}},
        {"RadioButton2", "dichte", {info}},
        {"RadioButton3", "dichte", {info}},
        {"ScrollBar1", "abstand", {info}},
        {"Button3", "abstand-gleich-radius", {info}},
        {"ScrollBar2", "messlinie", {info, strength}},
        {"Button5", "messlinie", {info, strength}},
        {"Edit1", "messlinie", {info, strength}},
        {"ScrollBar3", "radius", {info, strength}},
        {"Edit2", "radius", {info, strength}},
        {"ScrollBar4", "windungen", {info, strength}},
        {"Edit3", "windungen", {info, strength}},
        {"ScrollBar5", "strom", {info, strength}},
        {"Edit4", "strom", {info, strength}},
        {"Edit5", "flussdichte", {info, strength}},
        {"RadioButton6", "hintergrund", {info}},
        {"RadioButton7", "hintergrund", {info}},
        {"Button7", "zwischenablage", {info}},
        {"Button2", "ende", {info}},
        {"PaintBox1", "feldmesser", {info, "MeasuringPage", "FieldMeter"}},
        {"ExportPageTitle", "bild-und-messwerte", {info}},
        {"MeasuringPageTitle", "messhilfen", {info}},
        {"DisplayPageTitle", "darstellung", {info}},
        {"CoilsPageTitle", "spulen", {info}},
        {"LabPageTitle", "messreihe", {info}},
        {"TubePageTitle", "fadenstrahlrohr", {info}},
        {"SavePictureButton", "bild-speichern", {info}},
        {"PrintButton", "drucken", {info}},
        {"CopyValuesButton", "messwerte-kopieren", {info, strength}},
        {"SaveValuesButton", "messwerte-speichern", {info, strength}},
        {"SaveVideoButton", "video-speichern", {info}},
        {"SaveSettingsButton", "einstellungen-speichern", {info}},
        {"OpenSettingsButton", "einstellungen-oeffnen", {info}},
        {"HelpButton", "hilfe", {info}},
        {"FieldMeter", "feldmesser", {info, "MeasuringPage"}},
        {"HomogeneityRegion", "homogenitaetsbereich", {info, "MeasuringPage"}},
        {"AxisLabels", "achsen-beschriften", {info, "DisplayPage"}},
        {"FixedScale", "feste-skala", {info, "DisplayPage", "AxisLabels"}},
        {"ThickLines", "dicke-linien", {info, "DisplayPage"}},
        {"LiveRedraw", "sofort-neu-zeichnen", {info, "DisplayPage"}},
        {"SlowDrawing", "langsam-zeichnen", {info, "DisplayPage"}},
        {"ColourMap", "farbkarte", {info, "DisplayPage"}},
        {"ColourScaleLogarithmic", "farbskala", {info, "DisplayPage", "ColourMap"}},
        {"ColourScaleLinear", "farbskala", {info, "DisplayPage", "ColourMap"}},
        {"ColourMapAlone", "nur-farbkarte", {info, "DisplayPage", "ColourMap"}},
        {"Presentation", "praesentation", {info, "DisplayPage"}},
        {"LanguageGerman", "sprache", {info, "DisplayPage"}},
        {"LanguageEnglish", "sprache", {info, "DisplayPage"}},
        {"DirectionArrows", "richtungspfeile", {info, "CoilsPage"}},
        {"SameSense", "stromrichtung", {info, "CoilsPage"}},
        {"OppositeSense", "stromrichtung", {info, "CoilsPage"}},
        {"MostUniformDistance", "abstand-wurzel-3", {info, "CoilsPage"}},
        {"CoilPictures", "spulen-zeichnen", {info, "CoilsPage"}},
        {"MeasurementTableButton", "messwerttabelle", {info, "LabPage"}},
        {"MeasurementCells", "messwerttabelle", {info, "LabPage", "MeasurementTableButton"}},
        {"MeasurementMessagesArea",
         "messwerte-abgelehnt",
         {info, "LabPage", "MeasurementTableButton"}},
        {"MeasurementMessages", "messwerte-abgelehnt", {info, "LabPage", "MeasurementTableButton"}},
        {"MeasurementOpen", "messwerte-dateien", {info, "LabPage", "MeasurementTableButton"}},
        {"MeasurementSave", "messwerte-dateien", {info, "LabPage", "MeasurementTableButton"}},
        {"MeasurementClear", "messwerttabelle", {info, "LabPage", "MeasurementTableButton"}},
        {"MeasurementClose", "messwerttabelle", {info, "LabPage", "MeasurementTableButton"}},
        {"Components", "komponenten", {info, "LabPage"}},
        {"CompareDistances", "abstaende-vergleichen", {info, "LabPage"}},
        {"ComparedDistance1", "abstaende-vergleichen", {info, "LabPage"}},
        {"ComparedDistance2", "abstaende-vergleichen", {info, "LabPage"}},
        {"ComparedDistance3", "abstaende-vergleichen", {info, "LabPage"}},
        {"TubeShown", "rohr-zeigen", {info, "TubePage"}},
        {"VoltageSlider", "spannung", {info, "TubePage"}},
        {"MeasuredDiameter", "durchmesser", {info, "TubePage"}},
    };
    return sections;
}

// The page's source as the program carries it, in the language.
QString PageSource(Language language)
{
    QFile file(language == Language::English ? QStringLiteral(":/help/hilfe.en.html")
                                             : QStringLiteral(":/help/hilfe.de.html"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Every anchor the browser can scroll to, as Qt's rich text read the page.
std::set<QString> DocumentAnchors(const QTextDocument &document)
{
    std::set<QString> anchors;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            for (const QString &name : fragment.fragment().charFormat().anchorNames())
                anchors.insert(name);
    return anchors;
}

int AnchorPosition(const QTextDocument &document, const QString &anchor)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (fragment.fragment().charFormat().anchorNames().contains(anchor))
                return fragment.fragment().position();
    return -1;
}

// True if the text at that position is within the browser's view.
bool InSight(const QTextBrowser &browser, int position)
{
    QTextCursor at(browser.document());
    at.setPosition(position);
    const QRect shown = browser.cursorRect(at);
    return shown.top() >= 0 && shown.top() < browser.viewport()->height();
}

} // namespace

class HelpTest : public QObject, private koax::test::WindowFixture
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(showWindow(true)); }
    void cleanup()
    {
        dropWindow();
        koax::InstallTranslations(*qApp, Language::German);
    }

    void linksAndPicturesResolve_data();
    void linksAndPicturesResolve();
    void f1OpensTheControlsSection_data();
    void f1OpensTheControlsSection();
    void everyControlHasASection();
    void searchFindsAndMoves_data();
    void searchFindsAndMoves();
    void searchStartsAtTheSectionShown();
    void windowStaysAsItWas();
    void closingTheWindowClosesTheHelp();
    void helpFitsTheScreen();

private:
    // The window again, in the language.
    bool useLanguage(Language language)
    {
        dropWindow();
        koax::InstallTranslations(*qApp, language);
        return showWindow(true);
    }
    HelpWindow *openHelp()
    {
        click("HelpButton");
        auto *help = m_form->helpWindow();
        if (help && !QTest::qWaitForWindowExposed(help))
            return nullptr;
        return help;
    }
    void prepare(const QStringList &steps)
    {
        for (const QString &step : steps) {
            if (step.endsWith(QLatin1String("Page")))
                openPage(qPrintable(step));
            else
                click(qPrintable(step));
        }
    }
};

// Every href of the page is a link within it to an anchor that Qt's rich
// text knows, every anchor is named once, and every picture loads at the size
// the page shows it at (so that none is stretched); the page is the one of
// the language, and its anchors are the other language's page's too.
void HelpTest::linksAndPicturesResolve_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("lang"); // the page's lang attribute
    QTest::newRow("German") << Language::German << QStringLiteral("de");
    QTest::newRow("English") << Language::English << QStringLiteral("en");
}

void HelpTest::linksAndPicturesResolve()
{
    QFETCH(Language, language);
    QFETCH(QString, lang);
    QVERIFY(useLanguage(language));
    HelpWindow *help = openHelp();
    QVERIFY(help);
    const QString source = PageSource(language);
    QVERIFY(source.contains(QStringLiteral("<html lang=\"%1\">").arg(lang)));
    QCOMPARE(help->browser()->source().path(), QStringLiteral("/help/hilfe.%1.html").arg(lang));
    const QString other =
        PageSource(language == Language::English ? Language::German : Language::English);
    QVERIFY(!source.isEmpty());
    const std::set<QString> anchors = DocumentAnchors(*help->browser()->document());

    const QRegularExpression name(QStringLiteral("<a name=\"([^\"]+)\""));
    std::set<QString> named;
    for (const QRegularExpressionMatch &match : name.globalMatch(source))
        QVERIFY2(named.insert(match.captured(1)).second,
                 qPrintable(QStringLiteral("named twice: ") + match.captured(1)));
    QCOMPARE(anchors, named);
    std::set<QString> namedInOther;
    for (const QRegularExpressionMatch &match : name.globalMatch(other))
        namedInOther.insert(match.captured(1));
    QCOMPARE(namedInOther, named);

    const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    int links = 0;
    for (const QRegularExpressionMatch &match : href.globalMatch(source)) {
        const QString target = match.captured(1);
        QVERIFY2(target.startsWith(QLatin1Char('#')), qPrintable(target));
        QVERIFY2(anchors.count(target.mid(1)) == 1,
                 qPrintable(QStringLiteral("no anchor ") + target));
        ++links;
    }
    QVERIFY(links > 40);

    const QRegularExpression image(
        QStringLiteral("<img src=\"([^\"]+)\" width=\"(\\d+)\" height=\"(\\d+)\">"));
    const QRegularExpression anyImage(QStringLiteral("<img "));
    int pictures = 0;
    for (const QRegularExpressionMatch &match : image.globalMatch(source)) {
        const QUrl url = help->browser()->source().resolved(QUrl(match.captured(1)));
        QCOMPARE(url.scheme(), QStringLiteral("qrc"));
        const QImage picture(QLatin1Char(':') + url.path());
        QVERIFY2(!picture.isNull(), qPrintable(url.toString()));
        QCOMPARE(picture.size(), QSize(match.captured(2).toInt(), match.captured(3).toInt()));
        ++pictures;
    }
    QCOMPARE(pictures, static_cast<int>(source.count(anyImage)));
    QCOMPARE(pictures, 5);
}

void HelpTest::f1OpensTheControlsSection_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("anchor");
    QTest::addColumn<QStringList>("before");
    for (const auto &[language, name] :
         {std::pair{Language::German, "de"}, std::pair{Language::English, "en"}})
        for (const ControlSection &row : ControlSections())
            QTest::addRow("%s %s", row.control, name)
                << language << QString::fromLatin1(row.control) << QString::fromLatin1(row.anchor)
                << row.before;
}

// The control focused as a user focuses it, F1 pressed on it: the help opens
// at the control's own section, which is in sight.
void HelpTest::f1OpensTheControlsSection()
{
    QFETCH(Language, language);
    QFETCH(QString, name);
    QFETCH(QString, anchor);
    QFETCH(QStringList, before);
    if (language != Language::German)
        QVERIFY(useLanguage(language));
    prepare(before);
    QWidget *control = find(name);
    QVERIFY2(control->isVisible() && control->isEnabled(), "the control cannot be reached");
    control->setFocus(Qt::TabFocusReason);
    QVERIFY(control->hasFocus());
    QVERIFY(!m_form->helpWindow());

    QTest::keyClick(control, Qt::Key_F1);
    auto *help = m_form->helpWindow();
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QCOMPARE(help->section(), anchor);
    QCOMPARE(help->browser()->source().path(), language == Language::English
                                                   ? QStringLiteral("/help/hilfe.en.html")
                                                   : QStringLiteral("/help/hilfe.de.html"));
    const int position = AnchorPosition(*help->browser()->document(), anchor);
    QVERIFY2(position >= 0, "the page has no such anchor");
    QVERIFY(InSight(*help->browser(), position));
}

// Every widget of the window that can take the focus, the measured-values
// table and the field meter's drawing area included, has its row above: a
// control added without a section is found here.
void HelpTest::everyControlHasASection()
{
    closeInformation();
    openPage("LabPage");
    click("MeasurementTableButton");
    openPage("MeasuringPage");
    click("FieldMeter");
    std::set<QString> rows;
    for (const ControlSection &row : ControlSections())
        rows.insert(QString::fromLatin1(row.control));
    int controls = 0;
    for (const QWidget *widget : m_form->findChildren<QWidget *>()) {
        if (widget->focusPolicy() == Qt::NoFocus || widget->focusProxy())
            continue;
        QVERIFY2(rows.count(widget->objectName()) == 1,
                 qPrintable(QStringLiteral("no section for %1 (%2)")
                                .arg(widget->objectName(), widget->metaObject()->className())));
        ++controls;
    }
    QCOMPARE(controls, static_cast<int>(rows.size()));
}

void HelpTest::searchFindsAndMoves_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("word");
    // The status line's texts: none found, the first of all, the first again.
    QTest::addColumn<QString>("none");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("again");
    const auto german = [](const char *name, const char *word) {
        QTest::newRow(name) << Language::German << QString::fromUtf8(word)
                            << QStringLiteral("nicht gefunden")
                            << QStringLiteral("Treffer 1 von %1")
                            << QStringLiteral("Treffer 1 von %1, wieder von vorn");
    };
    const auto english = [](const char *name, const char *word) {
        QTest::newRow(name) << Language::English << QString::fromUtf8(word)
                            << QStringLiteral("not found") << QStringLiteral("Match 1 of %1")
                            << QStringLiteral("Match 1 of %1, from the top again");
    };
    german("Helmholtz", "Helmholtz");
    german("Gradient", "gradient");
    german("Leuchtmarken", "Leuchtmarken");
    german("absent", "Quantenschaum");
    english("Helmholtz en", "Helmholtz");
    english("gradient en", "gradient");
    english("luminous en", "luminous");
    english("absent en", "quantum foam");
}

// Typed into the search field, a word is found at each of its places in the
// page's text (counted here in the plain text, case aside); each is
// highlighted, the current one is in sight, and Enter moves on to the next,
// round to the first, Shift+Enter back.
void HelpTest::searchFindsAndMoves()
{
    QFETCH(Language, language);
    QFETCH(QString, word);
    QFETCH(QString, none);
    QFETCH(QString, first);
    QFETCH(QString, again);
    if (language != Language::German)
        QVERIFY(useLanguage(language));
    HelpWindow *help = openHelp();
    QVERIFY(help);
    QTextBrowser *browser = help->browser();
    const int expected =
        static_cast<int>(browser->document()->toPlainText().count(word, Qt::CaseInsensitive));
    auto *field = Control<QLineEdit>(*help, QStringLiteral("HelpSearch"));
    field->setFocus();
    QTest::keyClicks(field, word);
    QCOMPARE(help->matchCount(), expected);
    QCOMPARE(browser->extraSelections().size(), expected);
    const QString status = Control<QLabel>(*help, QStringLiteral("HelpSearchStatus"))->text();
    if (expected == 0) {
        QCOMPARE(status, none);
        QVERIFY(help->currentMatch().isNull());
        return;
    }
    QVERIFY(expected >= 3);
    QCOMPARE(status, first.arg(expected));

    std::vector<int> visited;
    for (int step = 0; step < expected; ++step) {
        const QTextCursor match = help->currentMatch();
        QCOMPARE(match.selectedText().compare(word, Qt::CaseInsensitive), 0);
        QVERIFY(InSight(*browser, match.selectionStart()));
        visited.push_back(match.selectionStart());
        QTest::keyClick(field, Qt::Key_Return);
    }
    // Every place once, in the page's order, and then the first again.
    QVERIFY(std::is_sorted(visited.cbegin(), visited.cend()));
    QCOMPARE(std::set<int>(visited.cbegin(), visited.cend()).size(), visited.size());
    QCOMPARE(help->currentMatch().selectionStart(), visited.front());
    QCOMPARE(Control<QLabel>(*help, QStringLiteral("HelpSearchStatus"))->text(),
             again.arg(expected));
    QTest::keyClick(field, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(help->currentMatch().selectionStart(), visited.back());
}

// Opened by F1 at a control's section, the search begins there: its first
// match is the first one after the section's start; a section shown during a
// search is where the next match is looked for.
void HelpTest::searchStartsAtTheSectionShown()
{
    closeInformation();
    openPage("TubePage");
    QWidget *slider = find("VoltageSlider");
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_F1);
    auto *help = m_form->helpWindow();
    QVERIFY(help);
    const QString page = help->browser()->document()->toPlainText();
    const int section = AnchorPosition(*help->browser()->document(), QStringLiteral("spannung"));
    QVERIFY(section > 0);
    // The plain text and the document count positions alike.
    const QString word = QStringLiteral("Durchmesser");
    const int expected = static_cast<int>(page.indexOf(word, section, Qt::CaseInsensitive));
    QVERIFY(expected > section);
    // The word stands before the section too, where a search from the top
    // would begin.
    QVERIFY(page.lastIndexOf(word, section, Qt::CaseInsensitive) >= 0);
    help->search(word);
    QCOMPARE(help->currentMatch().selectionStart(), expected);

    // "Inhalt" during a search shows the contents and stays there, the
    // matches still lit; Enter then goes on from the contents: to the first.
    Control<QPushButton>(*help, QStringLiteral("HelpContents"))->click();
    QCOMPARE(help->section(), QStringLiteral("inhalt"));
    QVERIFY(InSight(*help->browser(), 0));
    QCOMPARE(help->browser()->extraSelections().size(), help->matchCount());
    QTest::keyClick(Control<QLineEdit>(*help, QStringLiteral("HelpSearch")), Qt::Key_Return);
    QCOMPARE(help->currentMatch().selectionStart(),
             static_cast<int>(page.indexOf(word, 0, Qt::CaseInsensitive)));
}

// The window's own pixels are not touched by the help: the help button takes
// a place of the Extras panel where nothing was (its rectangle, the button
// hidden, is the panel's grey), covers no other control, and the window shows
// the same pixels before the help is opened and after it is closed, with the
// focus back where it was. (TForm1Test's layout and start texts hold every
// control of the original layout where it was.)
void HelpTest::windowStaysAsItWas()
{
    closeInformation();
    auto *button = find<QPushButton>("HelpButton");
    QWidget *page = find("ExportPage");
    QCOMPARE(button->parentWidget(), page);
    const QRect place = button->geometry();
    for (const QWidget *other : page->findChildren<QWidget *>())
        if (other != button)
            QVERIFY2(!other->geometry().intersects(place), qPrintable(other->objectName()));
    button->hide();
    const QImage without = m_form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect onForm(page->mapTo(m_form.get(), place.topLeft()), place.size());
    for (int y = onForm.top(); y <= onForm.bottom(); ++y)
        for (int x = onForm.left(); x <= onForm.right(); ++x)
            QCOMPARE(QColor(koax::test::Rgb(without.pixel(x, y))), QColor(64, 64, 64));
    button->show();

    QWidget *focused = find("Button1");
    focused->setFocus();
    const QImage before = m_form->grab().toImage();
    QTest::keyClick(focused, Qt::Key_F1);
    HelpWindow *help = m_form->helpWindow();
    QVERIFY(help && QTest::qWaitForWindowExposed(help));
    QCOMPARE(help->section(), QStringLiteral("zeichnen"));
    QTest::keyClick(help, Qt::Key_Escape);
    QVERIFY(!help->isVisible());
    QApplication::setActiveWindow(m_form.get());
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QCOMPARE(m_form->focusWidget(), focused);
    QCOMPARE(m_form->grab().toImage(), before);
}

// "Ende" with the help open ends the program: the help goes with the window.
void HelpTest::closingTheWindowClosesTheHelp()
{
    const HelpWindow *help = openHelp();
    QVERIFY(help && help->isVisible());
    closeInformation();
    click("Button2");
    QVERIFY(!m_form->isVisible());
    QVERIFY(!help->isVisible());
}

// On a screen of 1024 x 768 the help window lies inside the screen's free
// area and beside the main window's controls, as wide as the page needs.
void HelpTest::helpFitsTheScreen()
{
    const HelpWindow *help = openHelp();
    QVERIFY(help);
    const QRect free = help->screen()->availableGeometry();
    QVERIFY2(free.contains(help->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(help->frameGeometry().x())
                            .arg(help->frameGeometry().y())
                            .arg(help->frameGeometry().width())
                            .arg(help->frameGeometry().height())));
    // The page's pictures, two side by side, without a horizontal scroll bar.
    QVERIFY(!help->browser()->horizontalScrollBar()->isVisible());
}

KOAX_WINDOW_SUITE(HelpTest)

#include "help_test.moc"
