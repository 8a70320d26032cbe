// SPDX-License-Identifier: MIT
#include "window/extras_panel.h"

#include "window/form_style.h"

#include <QPushButton>

namespace koax {

namespace {

// The rows' pitch: buttons 25 pixels high, 32 apart as in the right
// column's panel; choices 17 high, 22 apart.
constexpr int ButtonWidth = 129;
constexpr int ButtonHeight = 25;
constexpr int ButtonPitch = 32;
constexpr int ChoiceHeight = 17;
constexpr int ChoicePitch = 22;
constexpr int TextGap = 4;

} // namespace

ExtrasPanel::ExtrasPanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("ExtrasPanel"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setGeometry(Geometry);
    SetBackground(this, PanelGrey);
    setAccessibleName(tr("Extras"));
}

// Defined here, where ExtrasPage is a complete type: the header only forward-declares it before
// the panel's unique_ptr members.
ExtrasPanel::~ExtrasPanel() = default;

ExtrasPage &ExtrasPanel::addPage(const QString &title, const char *name)
{
    // Taken before the new entry is pushed, so it is the new title's index: the first title stands
    // at y = 4, the second at 32.
    const int row = static_cast<int>(m_pages.size());
    auto *button = MakeButton(this, (QByteArray(name) + "Title").constData(), title,
                              {8, 4 + row * TitlePitch, ExtrasPage::Width, TitleHeight});
    button->setFont(UiFont(13, true));
    // The open page's title stays pressed. Not Qt's auto-exclusive buttons:
    // of those only the checked one is a Tab stop, as in a group of choices,
    // and every title must be one.
    button->setCheckable(true);
    button->setAccessibleName(title);

    auto *page = new QWidget(this);
    page->setObjectName(QLatin1String(name));
    page->setAccessibleName(title);
    // A click on the open page's title unchecks that button first; openPage then checks it again,
    // so it stays pressed.
    connect(button, &QPushButton::clicked, this, [this, page] { openPage(page); });

    // Each ExtrasPage has its own heap allocation, so references returned earlier stay valid when
    // the vector grows. The QWidget itself belongs to the panel as its Qt child.
    m_pages.push_back({button, std::make_unique<ExtrasPage>(page)});
    // Every page below all the titles.
    const int top = PageTop(static_cast<int>(m_pages.size()));
    // One more title moves the top of all pages down by 28, so the earlier ones are set again too:
    // with three pages top is 92 and 589 pixels remain.
    for (const Page &entry : m_pages)
        entry.page->widget()->setGeometry(0, top, Geometry.width(), Geometry.height() - top);
    if (m_pages.size() == 1)
        openPage(page);
    else
        page->hide();
    return *m_pages.back().page;
}

void ExtrasPanel::openPage(const QWidget *page)
{
    for (const Page &entry : m_pages) {
        const bool open = entry.page->widget() == page;
        entry.title->setChecked(open);
        entry.page->widget()->setVisible(open);
    }
}

// Controls of hidden pages are included; those placed after the call are not.
std::vector<QWidget *> ExtrasPanel::tabChain() const
{
    std::vector<QWidget *> chain;
    for (const Page &entry : m_pages)
        chain.push_back(entry.title);
    for (const Page &entry : m_pages)
        for (QWidget *control : entry.page->controls())
            chain.push_back(control);
    return chain;
}

void ExtrasPage::place(QWidget *control, const QRect &geometry)
{
    // Before setGeometry, because setParent moves the widget to (0, 0) of its new parent.
    control->setParent(m_page);
    control->setGeometry(geometry);
    if (control->focusPolicy() & Qt::TabFocus)
        m_controls.push_back(control);
    // QRect::bottom() is top + height - 1, hence the + 1: a button at y = 8 gives 32 + 1 + 8 = 41.
    m_page->setMinimumHeight(geometry.bottom() + 1 + Margin);
}

void ExtrasPage::addButton(QWidget *button)
{
    // The left edge is 8 + (168 - 129) / 2 = 27.
    place(button, {Margin + (Width - ButtonWidth) / 2, m_top, ButtonWidth, ButtonHeight});
    m_top += ButtonPitch;
}

void ExtrasPage::addChoice(QWidget *choice, int indent)
{
    // The indent is taken off the width, so the right edge stays at 176.
    place(choice, {Margin + indent, m_top, Width - indent, ChoiceHeight});
    m_top += ChoicePitch;
}

void ExtrasPage::addText(QWidget *text, int height, int indent)
{
    place(text, {Margin + indent, m_top, Width - indent, height});
    m_top += height + TextGap;
}

void ExtrasPage::addSpace(int height)
{
    m_top += height;
}

} // namespace koax
