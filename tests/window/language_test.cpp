// SPDX-License-Identifier: MIT
// The English interface: the English catalogue translates every message of
// the German one, with the same placeholders; the window under English shows
// no German text anywhere (every widget of the window, of its pages, of the
// windows and dialogs that open without a file, read in each state a user
// reaches); and the language chosen in the window is kept for the next start,
// in the test's own configuration folder.
//
// The oracles are the two catalogues as files (translations/*.ts, read here
// without the program): a text of the window that equals a German source text
// whose English differs is German, and so is any text with an umlaut or a
// sharp s, which no English text has.

#include "jpeg/jpeg_decoder.h"
#include "window/help_window.h"
#include "window/picture_box.h"
#include "window/qt_translations.h"
#include "window/tform1.h"
#include "window/word_wrap_button.h"

#include "ts_catalogue.h"
#include "window_fixture.h"
#include "window_suites.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTabBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTimer>

#include <set>

using koax::Language;
using koax::test::KeyOf;
using koax::test::ReadTsFile;
using koax::test::TsKey;
using koax::test::TsMessage;

// A text a user reads, where it stands. Outside the file's unnamed namespace:
// the test class holds a list of them, and the test files are compiled
// together (a member of a type local to one of them draws a warning).
namespace koax::test {
struct ShownText {
    QString where;
    QString text;
};
} // namespace koax::test
using koax::test::ShownText;

namespace {

QString CataloguePath(const char *name)
{
    return QStringLiteral(KOAX_SOURCE_DIR "/translations/") + QLatin1String(name);
}

// The placeholders of a text (%1 … %99, %n), sorted: a translation takes the
// numbers its source takes.
QStringList Placeholders(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(?:L?[0-9]{1,2}|n)"));
    QStringList found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

const QRegularExpression &GermanLetters()
{
    static const QRegularExpression letters(QStringLiteral("[äöüÄÖÜß]"));
    return letters;
}

QString PlainText(const QString &text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// Every text of the widget and of its children: titles, captions, tooltips,
// the names and descriptions a screen reader announces, the items of combo
// boxes, tab bars and table headers, the actions' texts.
void CollectTexts(QWidget *top, std::vector<ShownText> &texts)
{
    QList<QWidget *> widgets = top->findChildren<QWidget *>();
    widgets.prepend(top);
    for (QWidget *widget : widgets) {
        const QString where = QStringLiteral("%1 (%2)").arg(
            widget->objectName(), QString::fromLatin1(widget->metaObject()->className()));
        const auto add = [&texts, &where](const QString &text) {
            if (!text.isEmpty())
                texts.push_back({where, PlainText(text)});
        };
        add(widget->windowTitle());
        add(widget->toolTip());
        add(widget->statusTip());
        add(widget->whatsThis());
        add(widget->accessibleName());
        add(widget->accessibleDescription());
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add(button->text());
        if (auto *label = qobject_cast<QLabel *>(widget))
            add(label->text());
        if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            // A file name or a folder is the user's, not the program's text.
            if (!edit->text().contains(QLatin1Char('/')))
                add(edit->text());
            add(edit->placeholderText());
        }
        if (auto *combo = qobject_cast<QComboBox *>(widget))
            for (int i = 0; i < combo->count(); ++i)
                if (!combo->itemText(i).contains(QLatin1Char('/')))
                    add(combo->itemText(i));
        if (auto *tabs = qobject_cast<QTabBar *>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs->tabText(i));
        if (auto *group = qobject_cast<QGroupBox *>(widget))
            add(group->title());
        if (auto *view = qobject_cast<QAbstractItemView *>(widget); view && view->model()) {
            const QAbstractItemModel *model = view->model();
            for (int column = 0; column < model->columnCount(); ++column)
                add(model->headerData(column, Qt::Horizontal).toString());
        }
        if (auto *browser = qobject_cast<QTextBrowser *>(widget))
            add(browser->document()->toPlainText());
        for (const QAction *action : widget->actions()) {
            add(action->text());
            add(action->toolTip());
        }
    }
}

} // namespace

class LanguageTest : public QObject, private koax::test::WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void catalogueIsComplete();
    void windowShowsNoGerman();
    void textsFitTheirControls();
    void informationPictureInTheLanguage_data();
    void informationPictureInTheLanguage();
    void qtTextsFollow_data();
    void qtTextsFollow();
    void choiceIsKept_data();
    void choiceIsKept();

private:
    // The texts of every top-level window now shown, and of the modal
    // dialog that the action opens (closed again unchanged).
    void collectShown();
    void collectDialog(const std::function<void()> &open);
    QStringList germanTexts() const;

    std::vector<TsMessage> m_german;
    std::vector<TsMessage> m_english;
    std::vector<ShownText> m_texts;
    QString m_catalogueError;
};

void LanguageTest::initTestCase()
{
    m_german = ReadTsFile(CataloguePath("koaxring_de.ts"), &m_catalogueError);
    if (!m_german.empty())
        m_english = ReadTsFile(CataloguePath("koaxring_en.ts"), &m_catalogueError);
}

void LanguageTest::cleanup()
{
    dropWindow();
    koax::InstallTranslations(*qApp, Language::German);
}

// Every current message of the German catalogue stands in the English one
// with a finished, non-empty translation of the same placeholders; the
// English catalogue holds no message of its own.
void LanguageTest::catalogueIsComplete()
{
    QVERIFY2(!m_english.empty(), qPrintable(m_catalogueError));
    std::map<TsKey, const TsMessage *> english;
    for (const TsMessage &message : m_english)
        if (message.current())
            english[KeyOf(message)] = &message;
    QStringList faults;
    std::set<TsKey> german;
    for (const TsMessage &message : m_german) {
        if (!message.current())
            continue;
        german.insert(KeyOf(message));
        const QString name = message.context + QStringLiteral(": ") + message.source;
        const auto found = english.find(KeyOf(message));
        if (found == english.end()) {
            faults << QStringLiteral("missing: ") + name;
            continue;
        }
        const TsMessage &translated = *found->second;
        if (!translated.finished()) {
            faults << QStringLiteral("unfinished: ") + name;
            continue;
        }
        for (const QString &form : translated.translations)
            if (Placeholders(form) != Placeholders(message.source))
                faults << QStringLiteral("placeholders of: ") + name + QStringLiteral(" -> ") +
                              form;
    }
    for (const auto &[key, message] : english)
        if (!german.count(key))
            faults << QStringLiteral("not in the German catalogue: ") + std::get<1>(key);
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, the first: %2")
                                              .arg(faults.size())
                                              .arg(faults.mid(0, 10).join(QStringLiteral("\n")))));
}

QStringList LanguageTest::germanTexts() const
{
    std::map<TsKey, QString> english;
    for (const TsMessage &message : m_english)
        if (message.current() && message.finished())
            english[KeyOf(message)] = message.translations.front();
    QStringList german;
    for (const TsMessage &message : m_german) {
        const auto found = english.find(KeyOf(message));
        if (message.current() && (found == english.end() || found->second != message.source))
            german << message.source;
    }
    return german;
}

void LanguageTest::collectShown()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->isVisible())
            CollectTexts(top, m_texts);
}

void LanguageTest::collectDialog(const std::function<void()> &open)
{
    bool seen = false;
    // The dialog runs its own event loop: it is read and closed from there,
    // as soon as it is the modal window.
    QTimer poll;
    poll.setInterval(0);
    connect(&poll, &QTimer::timeout, this, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        poll.stop();
        seen = true;
        CollectTexts(modal, m_texts);
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    });
    poll.start();
    open();
    poll.stop();
    QVERIFY2(seen, "no dialog opened");
}

// The window under English, walked through the states a user reaches
// without a file: the information page, the note, every Extras page, the
// three views, the table of measured values, the help, and the dialogs of
// the export page and of the table.
void LanguageTest::windowShowsNoGerman()
{
    QVERIFY2(!m_english.empty(), qPrintable(m_catalogueError));
    QVERIFY(koax::InstallTranslations(*qApp, Language::English));
    QVERIFY(showWindow(true));
    m_texts.clear();
    collectShown();
    closeInformation();
    click("Button4");
    collectShown();
    click("Button9");
    for (const char *page :
         {"ExportPage", "MeasuringPage", "DisplayPage", "CoilsPage", "LabPage", "TubePage"}) {
        openPage(page);
        collectShown();
    }
    openPage("MeasuringPage");
    click("FieldMeter");
    click("HomogeneityRegion");
    enterStrengthView();
    collectShown();
    openPage("CoilsPage");
    click("OppositeSense");
    collectShown();
    openPage("TubePage");
    click("TubeShown");
    collectShown();
    click("RadioButton5");
    openPage("LabPage");
    click("MeasurementTableButton");
    collectShown();
    for (const char *button : {"MeasurementOpen", "MeasurementSave"})
        collectDialog([this, button] { click(button); });
    openPage("ExportPage");
    for (const char *button : {"SavePictureButton", "SaveValuesButton", "SaveVideoButton",
                               "SaveSettingsButton", "OpenSettingsButton"})
        collectDialog([this, button] { click(button); });
    click("HelpButton");
    collectShown();
    QVERIFY(m_texts.size() > 300);

    const QStringList german = germanTexts();
    const std::set<QString> germanSet(german.cbegin(), german.cend());
    QStringList faults;
    for (const ShownText &shown : m_texts) {
        QStringList parts = shown.text.split(QLatin1Char('\n'));
        parts.prepend(shown.text);
        for (const QString &part : parts)
            if (germanSet.count(part) || germanSet.count(part.trimmed())) {
                faults << shown.where + QStringLiteral(": ") + part;
                break;
            }
        if (shown.text.contains(GermanLetters()))
            faults << shown.where + QStringLiteral(": ") + shown.text.left(200);
    }
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 German texts: %2")
                                              .arg(faults.size())
                                              .arg(faults.mid(0, 12).join(QStringLiteral("\n")))));
}

// The controls whose text fits: a button, check box or radio button at
// least as wide as its text needs, a label whose text fits its box (a
// word-wrapped one in its height), each inside its panel.
QSet<QString> FittingControls(const QWidget &form)
{
    QSet<QString> fitting;
    for (const QWidget *widget : form.findChildren<QWidget *>()) {
        const auto *button = qobject_cast<const QAbstractButton *>(widget);
        const auto *label = qobject_cast<const QLabel *>(widget);
        if ((!button && !label) || widget->objectName().isEmpty() ||
            (button ? button->text() : label->text()).isEmpty())
            continue;
        bool fits = QRect(QPoint(), widget->parentWidget()->size()).contains(widget->geometry());
        if (button && !qobject_cast<const koax::WordWrapButton *>(widget))
            fits = fits && button->sizeHint().width() <= button->width();
        if (label && label->wordWrap())
            fits = fits && label->heightForWidth(label->width()) <= label->height();
        else if (label && label->pixmap().isNull())
            fits = fits && label->fontMetrics().horizontalAdvance(
                               PlainText(label->text()).trimmed()) <= label->width();
        if (fits)
            fitting.insert(widget->objectName());
    }
    return fitting;
}

// Every text that fits its control in German fits it in English: no caption
// is cut, no label runs out of its panel (the window's pages opened, the
// strength and the tube views shown, where their texts change).
void LanguageTest::textsFitTheirControls()
{
    QVERIFY2(!m_english.empty(), qPrintable(m_catalogueError));
    const auto fittingIn = [this](Language language) {
        koax::InstallTranslations(*qApp, language);
        dropWindow();
        QSet<QString> fitting;
        if (!showWindow(true))
            return fitting;
        closeInformation();
        fitting = FittingControls(*m_form);
        enterStrengthView();
        fitting &= FittingControls(*m_form);
        openPage("TubePage");
        click("TubeShown");
        fitting &= FittingControls(*m_form);
        return fitting;
    };
    const QSet<QString> german = fittingIn(Language::German);
    QVERIFY(german.size() > 60);
    const QSet<QString> english = fittingIn(Language::English);
    QStringList cut = (german - english).values();
    cut.sort();
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("not fitting in English: ") +
                                       cut.join(QStringLiteral(", "))));
}

void LanguageTest::informationPictureInTheLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("file");
    QTest::newRow("German") << Language::German << QStringLiteral(":/assets/information.jpg");
    QTest::newRow("English") << Language::English << QStringLiteral(":/assets/information.en.jpg");
}

// The information page shows the picture with its texts in the language:
// the picture of that file, pixel for pixel, and not the other one.
void LanguageTest::informationPictureInTheLanguage()
{
    QFETCH(Language, language);
    QFETCH(QString, file);
    const auto decoded = [](const QString &path) {
        QFile jpeg(path);
        return jpeg.open(QIODevice::ReadOnly) ? koax::DecodeJpeg(jpeg.readAll()).image : QImage();
    };
    const QImage expected = decoded(file).convertToFormat(QImage::Format_RGB32);
    const QImage other =
        decoded(language == Language::English ? QStringLiteral(":/assets/information.jpg")
                                              : QStringLiteral(":/assets/information.en.jpg"))
            .convertToFormat(QImage::Format_RGB32);
    QVERIFY(!expected.isNull() && expected.size() == other.size() && expected != other);
    koax::InstallTranslations(*qApp, language);
    QVERIFY(showWindow(true));
    const QImage shown =
        find<koax::PictureBox>("Image5")->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, expected);
}

void LanguageTest::qtTextsFollow_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QStringList>("menu");
    QTest::newRow("English") << Language::English
                             << QStringList{"Scroll here", "Left edge",  "Right edge",
                                            "Page left",   "Page right", "Scroll left",
                                            "Scroll right"};
    QTest::newRow("German") << Language::German
                            << QStringList{"Hierher scrollen",       "Linker Rand",
                                           "Rechter Rand",           "Eine Seite nach links",
                                           "Eine Seite nach rechts", "Nach links scrollen",
                                           "Nach rechts scrollen"};
}

// The texts Qt itself supplies follow the language: the distance slider's
// context menu, which Qt builds when it is asked for, in Qt's English under
// English and from Qt's German catalogue under German.
void LanguageTest::qtTextsFollow()
{
    QFETCH(Language, language);
    QFETCH(QStringList, menu);
    koax::InstallTranslations(*qApp, language);
    QVERIFY(showWindow(true));
    closeInformation();
    auto *slider = find<QScrollBar>("ScrollBar1");
    QStringList texts;
    QTimer::singleShot(0, this, [&texts] {
        if (auto *shown = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (const QAction *action : shown->actions())
                if (!action->isSeparator())
                    texts << action->text().remove(QLatin1Char('&'));
            shown->close();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, slider->rect().center(),
                            slider->mapToGlobal(slider->rect().center()));
    QApplication::sendEvent(slider, &event);
    QCOMPARE(texts, menu);
}

void LanguageTest::choiceIsKept_data()
{
    QTest::addColumn<Language>("running");
    QTest::addColumn<QString>("chosen"); // the choice's object name
    QTest::addColumn<QString>("kept");   // the word in the configuration file
    QTest::addColumn<QString>("note");   // the note below the choice
    QTest::newRow("English chosen in German")
        << Language::German << QStringLiteral("LanguageEnglish") << QStringLiteral("en")
        << QStringLiteral("Gilt ab dem nächsten Start.");
    QTest::newRow("German chosen in English")
        << Language::English << QStringLiteral("LanguageGerman") << QStringLiteral("de")
        << QStringLiteral("Takes effect at the next start.");
    QTest::newRow("German chosen again in German")
        << Language::German << QStringLiteral("LanguageGerman") << QStringLiteral("de")
        << QString();
}

// The choice shows the language running; a choice is written to the
// configuration file at once, for the next start (the file read here as
// text), and the note says when it takes effect.
void LanguageTest::choiceIsKept()
{
    QFETCH(Language, running);
    QFETCH(QString, chosen);
    QFETCH(QString, kept);
    QFETCH(QString, note);
    const QString file = QDir(qEnvironmentVariable("XDG_CONFIG_HOME"))
                             .filePath(QStringLiteral("koaxring/koaxring.conf"));
    QVERIFY(file.startsWith(QDir::tempPath()));
    QFile::remove(file);
    koax::InstallTranslations(*qApp, running);
    QVERIFY(showWindow(true));
    closeInformation();
    openPage("DisplayPage");
    const bool english = running == Language::English;
    QCOMPARE(find<QRadioButton>("LanguageEnglish")->isChecked(), english);
    QCOMPARE(find<QRadioButton>("LanguageGerman")->isChecked(), !english);
    // Already the running one: choosing it again is a choice too.
    if (find<QRadioButton>(chosen)->isChecked())
        find<QRadioButton>(english ? "LanguageGerman" : "LanguageEnglish")->click();
    click(qPrintable(chosen));
    QFile written(file);
    QVERIFY2(written.open(QIODevice::ReadOnly), qPrintable(file));
    QVERIFY2(written.readAll().contains(QStringLiteral("sprache=%1").arg(kept).toUtf8()),
             qPrintable(file));
    QCOMPARE(koax::RememberedLanguage(), koax::LanguageOfWord(kept));
    QCOMPARE(find<QLabel>("LanguageNote")->text(), note);
}

KOAX_WINDOW_SUITE(LanguageTest)

#include "language_test.moc"
