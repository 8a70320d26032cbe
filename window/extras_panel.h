// SPDX-License-Identifier: MIT
#pragma once

// The Extras panel: what the program offers beyond its original panels
// (saving, printing and exporting, measuring aids, display options), in the
// window's free space right of the control column and in the same style. Its
// controls are additions: with none of them used, the original window, its
// pixels and its behaviour stay as they are.
//
// The panel has one page per group: the pages' titles stand one below the
// other at the panel's top, as buttons, and the page of the title pressed
// (the first at the start) fills the panel below them, the others hidden.
// The pages are laid out here and nowhere else: a group hands its controls to
// its page in their order, and the page stacks them in rows at fixed places
// (buttons of the right column's width, centred; check boxes and texts from
// the left margin); nothing moves when a page opens, so that the presentation
// mode scales the panel as it scales every other control. Beside the right
// column (which ends at x = 825) the panel is as tall as it and narrow enough
// that the window fits a 1024 x 768 screen.

#include <QFrame>
#include <QRect>
#include <QString>

#include <memory>
#include <vector>

class QPushButton;
class QWidget;

namespace koax {

class ExtrasPage;

class ExtrasPanel : public QFrame
{
    Q_OBJECT

public:
    explicit ExtrasPanel(QWidget *parent = nullptr);
    ~ExtrasPanel() override;

    static constexpr QRect Geometry{832, 8, 184, 681};

    // The titles' rows at the top: 25 pixels high, 28 apart; the pages begin
    // below the last of them.
    static constexpr int TitleHeight = 25;
    static constexpr int TitlePitch = 28;
    static constexpr int PageTop(int pages) { return 4 + pages * TitlePitch + 4; }

    // A new page with the group's title (its button is named after the page,
    // with "Title" behind the name); the page belongs to the panel.
    ExtrasPage &addPage(const QString &title, const char *name);
    // Shows the page, as its title does when pressed.
    void openPage(const QWidget *page);

    // Every control of the panel in the order the Tab key visits them: the
    // pages' titles, then the controls of each page.
    std::vector<QWidget *> tabChain() const;

private:
    struct Page {
        QPushButton *title;
        std::unique_ptr<ExtrasPage> page;
    };
    std::vector<Page> m_pages;
};

// One group's page.
class ExtrasPage
{
public:
    explicit ExtrasPage(QWidget *page) : m_page(page) {}

    QWidget *widget() const { return m_page; }

    // The margin round the rows, and their width inside it.
    static constexpr int Margin = 8;
    static constexpr int Width = ExtrasPanel::Geometry.width() - 2 * Margin;

    // A push button as wide as the right column's (129 pixels), centred.
    void addButton(QWidget *button);
    // A check box or radio button, indented under the row above by indent.
    void addChoice(QWidget *choice, int indent = 0);
    // A text of the given height (word-wrapped labels keep their box).
    void addText(QWidget *text, int height, int indent = 0);
    // Extra space before the next row.
    void addSpace(int height);

    // The page's controls that take the focus, in their order.
    const std::vector<QWidget *> &controls() const { return m_controls; }
    // How far down the rows reach.
    int height() const { return m_top; }

private:
    void place(QWidget *control, const QRect &geometry);

    QWidget *m_page;
    int m_top = Margin;
    std::vector<QWidget *> m_controls;
};

} // namespace koax
