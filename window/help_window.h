// SPDX-License-Identifier: MIT
#pragma once

// The help: a window of its own beside the main window, with the help page
// (window/help/hilfe.de.html and hilfe.en.html, built into the program's
// resources), links between its sections, back and forward, and a search in
// the page that highlights every match and moves to the next with Enter
// (Shift+Enter to the one before). F1 in the main window opens it at the section of the control
// that has the focus (help_sections.h).
//
// The page is in the language of the interface: hilfe.de.html, or its English
// translation hilfe.en.html with the same sections, anchors and pictures.

#include <QList>
#include <QString>
#include <QTextCursor>
#include <QUrl>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QScreen;
class QTextBrowser;

namespace koax {

class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // The help page in the interface's language.
    static QUrl PageUrl();

    // Shows the page at the section of that anchor (the contents if it has
    // none), the search's next match after it.
    void showSection(const QString &anchor);
    // The section shown last, by link, F1 or back and forward.
    QString section() const;

    // Searches the page for text (as typed into the search field): every
    // match highlighted, the first after the section shown made current.
    void search(const QString &text);
    // Moves to the next match (or the one before), round from the end to the
    // start; false if there is none.
    bool findNext(bool backwards = false);
    int matchCount() const { return static_cast<int>(m_matches.size()); }
    // The current match, selected in the page's text (empty if none).
    QTextCursor currentMatch() const;

    // The place and size on a screen: as much of the page as fits, beside
    // the main window's controls, inside the screen's free area.
    void placeOn(const QScreen *screen);

    QTextBrowser *browser() const { return m_browser; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void searchTextChanged(const QString &text);
    void sectionShown();
    void showMatch();
    void highlightMatches();
    void showStatus(bool wrapped);

    QTextBrowser *m_browser = nullptr;
    QPushButton *m_contents = nullptr;
    QPushButton *m_back = nullptr;
    QPushButton *m_forward = nullptr;
    QLineEdit *m_search = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_previous = nullptr;
    QLabel *m_status = nullptr;

    QList<QTextCursor> m_matches;
    qsizetype m_current = -1;
};

} // namespace koax
