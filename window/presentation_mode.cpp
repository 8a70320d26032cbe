// SPDX-License-Identifier: MIT
#include "window/presentation_mode.h"

#include "window/paint_box.h"
#include "window/picture_box.h"

#include <QLabel>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace koax {

double PresentationFactor(QSize screen, QSize content)
{
    if (content.isEmpty() || screen.isEmpty())
        return 1;
    return std::min(static_cast<double>(screen.width()) / content.width(),
                    static_cast<double>(screen.height()) / content.height());
}

QRect ScaledRect(const QRect &rect, double factor)
{
    const auto at = [factor](int v) { return static_cast<int>(std::lround(v * factor)); };
    const int left = at(rect.x());
    const int top = at(rect.y());
    return QRect(left, top, at(rect.x() + rect.width()) - left, at(rect.y() + rect.height()) - top);
}

namespace {

QFont ScaledFont(QFont font, double factor)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * factor))));
    else if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

// A label that sizes itself to its text (one line): its width follows its
// font, so a text changed while presenting is measured again on leaving.
bool SizesToText(const QWidget *widget)
{
    const auto *label = qobject_cast<const QLabel *>(widget);
    return label && !label->wordWrap() && label->pixmap().isNull();
}

} // namespace

QSize PresentationMode::contentSize() const
{
    // What is shown (a note that pops up beside a field is no part of the
    // layout while hidden).
    QRect used;
    for (const Saved &saved : m_saved)
        if (saved.widget && saved.widget->parentWidget() == &m_window &&
            saved.widget->isVisibleTo(&m_window))
            used |= saved.geometry;
    if (m_saved.empty())
        for (const QWidget *child : m_window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (child->isVisibleTo(&m_window))
                used |= child->geometry();
    // The margin at the top left, once more at the bottom right.
    return QSize(used.x() + used.width() + used.x(), used.y() + used.height() + used.y());
}

QRect PresentationMode::map(const QRect &rect) const
{
    if (!m_active)
        return rect;
    return ScaledRect(rect, m_factor).translated(m_offset);
}

void PresentationMode::enter()
{
    if (m_active)
        return;
    m_state = m_window.windowState();
    m_geometry =
        m_window.normalGeometry().isValid() ? m_window.normalGeometry() : m_window.geometry();
    m_windowOwnFont = m_window.testAttribute(Qt::WA_SetFont);
    m_windowFont = m_window.font();
    m_saved.clear();
    for (QWidget *widget : m_window.findChildren<QWidget *>())
        m_saved.push_back({widget, widget->geometry(), widget->testAttribute(Qt::WA_SetFont),
                           widget->font(),
                           SizesToText(widget) ? widget->property("text").toString() : QString()});

    const QScreen *screen = m_window.screen();
    const QSize screenSize = screen ? screen->geometry().size() : m_window.size();
    const QSize content = contentSize();
    m_factor = PresentationFactor(screenSize, content);
    const QSize scaled = ScaledRect(QRect(QPoint(), content), m_factor).size();
    m_offset = QPoint((screenSize.width() - scaled.width()) / 2,
                      (screenSize.height() - scaled.height()) / 2);
    m_active = true;
    scale(m_factor);
    m_window.setWindowState(m_state | Qt::WindowFullScreen);
}

void PresentationMode::leave()
{
    if (!m_active)
        return;
    m_active = false;
    scale(1);
    m_window.setWindowState(m_state);
    if (!(m_state & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        m_window.setGeometry(m_geometry);
    m_saved.clear();
}

// Fonts first, so that labels measure their texts in the font they will show.
void PresentationMode::scale(double factor)
{
    const bool normal = !m_active;
    // A default font resets the window to the application's font.
    if (normal)
        m_window.setFont(m_windowOwnFont ? m_windowFont : QFont());
    else
        m_window.setFont(ScaledFont(m_windowFont, factor));
    for (const Saved &saved : m_saved)
        if (saved.widget && saved.ownFont)
            saved.widget->setFont(normal ? saved.font : ScaledFont(saved.font, factor));
    for (const Saved &saved : m_saved) {
        QWidget *widget = saved.widget;
        if (!widget)
            continue;
        QRect geometry = saved.geometry;
        if (!normal) {
            geometry = ScaledRect(geometry, factor);
            if (widget->parentWidget() == &m_window)
                geometry.translate(m_offset);
        }
        const QString text = SizesToText(widget) ? widget->property("text").toString() : QString();
        // The enlarged font's hinting may need a pixel or two more than the
        // scaled box; the text is never cut.
        if (!normal && SizesToText(widget))
            geometry.setWidth(
                std::max(geometry.width(), widget->fontMetrics().horizontalAdvance(text)));
        if (normal && text != saved.text)
            geometry.setWidth(widget->fontMetrics().horizontalAdvance(text));
        widget->setGeometry(geometry);
        if (auto *area = qobject_cast<PaintBox *>(widget))
            area->setScale(normal ? 1 : factor);
        else if (auto *picture = qobject_cast<PictureBox *>(widget))
            picture->setScale(normal ? 1 : factor);
    }
}

} // namespace koax
