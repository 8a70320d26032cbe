// SPDX-License-Identifier: MIT
#include "window/help_window.h"

#include "window/help_sections.h"
#include "window/qt_translations.h"

#include <QAbstractTextDocumentLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace koax {

namespace {

// Where the anchor stands in the document, or -1.
int AnchorPosition(const QTextDocument &document, const QString &anchor)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (fragment.fragment().charFormat().anchorNames().contains(anchor))
                return fragment.fragment().position();
    return -1;
}

// The matches light up as a browser's find does: all of them pale yellow, the
// current one orange.
const QColor MatchColour(255, 239, 122);
const QColor CurrentMatchColour(255, 150, 50);

} // namespace

HelpWindow::HelpWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Koaxring – Hilfe"));
    // Open beside the main window, it does not keep the program running once
    // that has closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    m_contents = new QPushButton(tr("Inhalt"), this);
    m_contents->setObjectName(QStringLiteral("HelpContents"));
    m_back = new QPushButton(tr("Zurück"), this);
    m_back->setObjectName(QStringLiteral("HelpBack"));
    m_back->setEnabled(false);
    m_forward = new QPushButton(tr("Vor"), this);
    m_forward->setObjectName(QStringLiteral("HelpForward"));
    m_forward->setEnabled(false);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("HelpSearch"));
    m_search->setPlaceholderText(tr("Suchen (Strg+F)"));
    m_search->setAccessibleName(tr("Suchen in der Hilfe"));
    m_search->setClearButtonEnabled(true);
    m_search->setMinimumWidth(180);
    m_search->installEventFilter(this);
    m_previous = new QPushButton(QStringLiteral("↑"), this);
    m_previous->setObjectName(QStringLiteral("HelpFindPrevious"));
    m_previous->setAccessibleName(tr("Voriger Treffer"));
    m_previous->setToolTip(tr("Voriger Treffer (Umschalt+Eingabe)"));
    m_next = new QPushButton(QStringLiteral("↓"), this);
    m_next->setObjectName(QStringLiteral("HelpFindNext"));
    m_next->setAccessibleName(tr("Nächster Treffer"));
    m_next->setToolTip(tr("Nächster Treffer (Eingabe)"));
    for (QPushButton *button : {m_contents, m_back, m_forward, m_previous, m_next})
        button->setAutoDefault(false);
    for (QPushButton *button : {m_previous, m_next})
        button->setFixedWidth(32);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("HelpSearchStatus"));
    m_status->setMinimumWidth(130);

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    m_browser->setAccessibleName(tr("Hilfe"));
    m_browser->setOpenExternalLinks(false);

    auto *bar = new QHBoxLayout;
    bar->addWidget(m_contents);
    bar->addWidget(m_back);
    bar->addWidget(m_forward);
    bar->addStretch(1);
    bar->addWidget(m_search);
    bar->addWidget(m_previous);
    bar->addWidget(m_next);
    bar->addWidget(m_status);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_browser, 1);

    connect(m_contents, &QPushButton::clicked, this,
            [this] { showSection(QString::fromLatin1(HelpContentsAnchor)); });
    connect(m_back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QWidget::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QWidget::setEnabled);
    connect(m_search, &QLineEdit::textChanged, this, &HelpWindow::searchTextChanged);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::sectionShown);
    connect(m_next, &QPushButton::clicked, this, [this] { findNext(false); });
    connect(m_previous, &QPushButton::clicked, this, [this] { findNext(true); });
    auto *findKey = new QShortcut(QKeySequence::Find, this);
    connect(findKey, &QShortcut::activated, this, [this] {
        m_search->setFocus(Qt::ShortcutFocusReason);
        m_search->selectAll();
    });
    // F3 and Shift+F3, as in other programs' find.
    auto *nextKey = new QShortcut(QKeySequence::FindNext, this);
    connect(nextKey, &QShortcut::activated, this, [this] { findNext(false); });
    auto *previousKey = new QShortcut(QKeySequence::FindPrevious, this);
    connect(previousKey, &QShortcut::activated, this, [this] { findNext(true); });

    QUrl start = PageUrl();
    start.setFragment(QString::fromLatin1(HelpContentsAnchor));
    m_browser->setSource(start);
    // "Zurück" leads back to where the reader was, never to before the start.
    m_browser->clearHistory();
    resize(760, 700);
}

QUrl HelpWindow::PageUrl()
{
    return InterfaceLanguage() == Language::English
               ? QUrl(QStringLiteral("qrc:/help/hilfe.en.html"))
               : QUrl(QStringLiteral("qrc:/help/hilfe.de.html"));
}

void HelpWindow::showSection(const QString &anchor)
{
    const bool known = AnchorPosition(*m_browser->document(), anchor) >= 0;
    QUrl url = PageUrl();
    url.setFragment(known ? anchor : QString::fromLatin1(HelpContentsAnchor));
    if (m_browser->source() != url)
        m_browser->setSource(url);
    // The same section asked for again after scrolling away: there again.
    m_browser->scrollToAnchor(url.fragment());
    sectionShown();
}

// A section shown (by F1, a link, back or forward): the search goes on from
// its heading, its matches still highlighted.
void HelpWindow::sectionShown()
{
    QTextCursor at(m_browser->document());
    at.setPosition(std::max(0, AnchorPosition(*m_browser->document(), section())));
    m_browser->setTextCursor(at);
    m_current = -1;
    highlightMatches();
    showStatus(false);
}

QString HelpWindow::section() const
{
    const QString fragment = m_browser->source().fragment();
    return fragment.isEmpty() ? QString::fromLatin1(HelpContentsAnchor) : fragment;
}

void HelpWindow::search(const QString &text)
{
    if (m_search->text() != text)
        m_search->setText(text); // searches through textChanged
    else
        searchTextChanged(text);
}

void HelpWindow::searchTextChanged(const QString &text)
{
    // From where the reader is: the start of the current match, or the
    // cursor that the section shown put at its heading.
    const int from = m_current >= 0 ? m_matches[m_current].selectionStart()
                                    : m_browser->textCursor().selectionStart();
    m_matches.clear();
    m_current = -1;
    const QString wanted = text.trimmed();
    if (!wanted.isEmpty()) {
        const QTextDocument *document = m_browser->document();
        for (QTextCursor found = document->find(wanted, 0); !found.isNull();
             found = document->find(wanted, found))
            m_matches.push_back(found);
    }
    if (!m_matches.isEmpty()) {
        const auto after =
            std::find_if(m_matches.cbegin(), m_matches.cend(),
                         [from](const QTextCursor &c) { return c.selectionStart() >= from; });
        m_current = after == m_matches.cend() ? 0 : after - m_matches.cbegin();
        showMatch();
    }
    highlightMatches();
    showStatus(false);
}

bool HelpWindow::findNext(bool backwards)
{
    if (m_matches.isEmpty()) {
        showStatus(false);
        return false;
    }
    const qsizetype count = m_matches.size();
    qsizetype next = backwards ? m_current - 1 : m_current + 1;
    if (m_current < 0) {
        // From the section shown: the first match after its heading, or the
        // last one before it.
        const int from = m_browser->textCursor().position();
        next = std::find_if(m_matches.cbegin(), m_matches.cend(),
                            [from](const QTextCursor &c) { return c.selectionStart() >= from; }) -
               m_matches.cbegin();
        if (backwards)
            --next;
    }
    const bool wrapped = next < 0 || next >= count;
    m_current = (next + count) % count;
    showMatch();
    highlightMatches();
    showStatus(wrapped);
    return true;
}

QTextCursor HelpWindow::currentMatch() const
{
    return m_current >= 0 ? m_matches[m_current] : QTextCursor();
}

// The current match a third of the way down the page, where the eye finds it,
// unless it is well in sight already (not at the view's upper or lower edge).
void HelpWindow::showMatch()
{
    const QTextCursor &match = m_matches[m_current];
    QTextCursor at(match);
    at.setPosition(match.selectionStart());
    m_browser->setTextCursor(at);
    const QRect shown = m_browser->cursorRect(at);
    const int height = m_browser->viewport()->height();
    if (shown.top() < height / 8 || shown.bottom() > height * 7 / 8) {
        QScrollBar *bar = m_browser->verticalScrollBar();
        bar->setValue(bar->value() + shown.top() - height / 3);
    }
}

void HelpWindow::highlightMatches()
{
    QList<QTextEdit::ExtraSelection> selections;
    for (qsizetype i = 0; i < m_matches.size(); ++i) {
        QTextEdit::ExtraSelection selection;
        selection.cursor = m_matches[i];
        selection.format.setBackground(i == m_current ? CurrentMatchColour : MatchColour);
        selection.format.setForeground(Qt::black);
        selections.push_back(selection);
    }
    m_browser->setExtraSelections(selections);
}

void HelpWindow::showStatus(bool wrapped)
{
    if (m_search->text().trimmed().isEmpty())
        m_status->clear();
    else if (m_matches.isEmpty())
        m_status->setText(tr("nicht gefunden"));
    else if (m_current < 0)
        m_status->setText(tr("%1 Treffer").arg(m_matches.size()));
    else
        m_status->setText(
            (wrapped ? tr("Treffer %1 von %2, wieder von vorn") : tr("Treffer %1 von %2"))
                .arg(m_current + 1)
                .arg(m_matches.size()));
}

void HelpWindow::placeOn(const QScreen *screen)
{
    if (!screen)
        return;
    // Room for the frame the window manager adds.
    const QRect free = screen->availableGeometry();
    const QSize size(std::min(760, free.width() - 16), std::min(700, free.height() - 68));
    resize(size);
    move(free.right() + 1 - size.width() - 8, free.top() + 8);
}

// Esc empties the search field, and with nothing searched closes the window.
void HelpWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (!m_search->text().isEmpty())
            m_search->clear();
        else
            close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Enter in the search field moves to the next match, Shift+Enter to the one
// before.
bool HelpWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_search && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            findNext(key->modifiers() & Qt::ShiftModifier);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace koax
