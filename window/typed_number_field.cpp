// SPDX-License-Identifier: MIT
#include "window/typed_number_field.h"

#include "field/number_text.h"
#include "window/form_style.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <cmath>
#include <vector>

namespace koax {

namespace {

constexpr int MessageWidth = 220;
// The room left between a sentence and its field, and the step of the search
// for a free place.
constexpr int MessageGap = 4;

// What a sentence must leave uncovered: every visible control of the window
// and every text on it, the other sentences apart.
std::vector<QRect> ControlsIn(QWidget *window, const QLabel *self)
{
    std::vector<QRect> controls;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget == self || !widget->isVisibleTo(window))
            continue;
        const bool control =
            qobject_cast<QAbstractButton *>(widget) || qobject_cast<QAbstractSlider *>(widget) ||
            qobject_cast<QLineEdit *>(widget) || qobject_cast<QComboBox *>(widget) ||
            qobject_cast<QAbstractSpinBox *>(widget) ||
            (qobject_cast<QLabel *>(widget) &&
             !widget->objectName().endsWith(QLatin1String("Message"))) ||
            widget->focusPolicy() != Qt::NoFocus;
        if (control)
            controls.push_back(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()));
    }
    return controls;
}

} // namespace

TypedNumberField::TypedNumberField(QLineEdit *edit, QWidget *window, Rules rules,
                                   std::function<void(long long)> accept,
                                   std::function<void()> show,
                                   std::function<std::string()> separator)
    : QObject(edit), m_edit(edit), m_rules(std::move(rules)), m_accept(std::move(accept)),
      m_show(std::move(show)), m_separator(std::move(separator))
{
    m_edit->setReadOnly(false);
    connect(m_edit, &QLineEdit::editingFinished, this, &TypedNumberField::take);

    // A note as the system's tool tips look: dark text on pale yellow, framed.
    m_label = new QLabel(window);
    m_label->setObjectName(m_edit->objectName() + QStringLiteral("Message"));
    m_label->setAccessibleName(tr("Hinweis zu %1").arg(m_edit->accessibleName()));
    m_label->setWordWrap(true);
    m_label->setFont(UiFont(13, false));
    m_label->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_label->setMargin(3);
    m_label->setAutoFillBackground(true);
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 225));
    palette.setColor(QPalette::WindowText, Qt::black);
    m_label->setPalette(palette);
    // A click through the sentence reaches what lies under it.
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_label->hide();
}

QString TypedNumberField::number(long long units) const
{
    const long double value = static_cast<long double>(units) / std::pow(10.0L, m_rules.decimals);
    std::string text = FormatFixed(value, 15, m_rules.decimals, m_separator());
    if (!text.empty() && text.front() == '-')
        text.replace(0, 1, "\u2212");
    const QString unit = m_rules.unit.isEmpty() ? QString() : QStringLiteral(" ") + m_rules.unit;
    return QString::fromStdString(text) + unit;
}

// Enter, or the focus gone: the typed text read, taken or refused, and the
// value in force shown.
void TypedNumberField::take()
{
    if (!m_edit->isModified())
        return;
    m_edit->setModified(false);
    const QString typed = m_edit->text().trimmed();
    if (typed.isEmpty() && m_cleared) {
        m_cleared();
        m_show();
        say({});
        return;
    }
    QString sentence;
    const std::optional<TypedNumber> read = ReadTypedNumber(typed.toStdString(), m_rules.decimals);
    const QString range = tr("%1 reicht von %2 bis %3.")
                              .arg(m_rules.name, number(m_rules.minimum), number(m_rules.maximum));
    if (!read) {
        sentence = tr("„%1“ ist keine Zahl. %2").arg(typed, range);
    } else if (read->units < m_rules.minimum || read->units > m_rules.maximum) {
        sentence = tr("%1 lässt sich nicht einstellen: %2").arg(number(read->units), range);
    } else {
        if (read->rounded)
            sentence =
                tr("Gerundet auf %1, in Schritten von %2.").arg(number(read->units), number(1));
        m_accept(read->units);
    }
    m_show();
    say(sentence);
}

void TypedNumberField::say(const QString &sentence)
{
    m_message = sentence;
    m_edit->setAccessibleDescription(sentence);
    if (sentence.isEmpty()) {
        m_label->hide();
        return;
    }
    QWidget *window = m_label->parentWidget();
    m_label->setText(sentence);
    const int width = std::min(MessageWidth, window->width());
    m_label->resize(width, m_label->heightForWidth(width));
    m_label->move(freePlace(window));
    m_label->raise();
    m_label->show();
    // Until the user acts again: the next click or key anywhere puts it away.
    // A sentence said on a click elsewhere (the focus left the field) stays
    // through that click.
    m_pressShown = QGuiApplication::mouseButtons() != Qt::NoButton;
    qApp->installEventFilter(this);
}

// The sentence's place: the nearest to the field, on its row, above or below
// it, where it covers no control and no text; below the field, as near as
// the window allows, where no such place is.
QPoint TypedNumberField::freePlace(QWidget *window) const
{
    const QRect field(m_edit->mapTo(window, QPoint(0, 0)), m_edit->size());
    const QSize size = m_label->size();
    const QRect inside = window->rect();
    const std::vector<QRect> controls = ControlsIn(window, m_label);
    const auto free = [&](QPoint at) {
        const QRect box(at, size);
        if (!inside.contains(box))
            return false;
        for (const QRect &control : controls)
            if (control.intersects(box))
                return false;
        return true;
    };
    const int below = field.bottom() + 1 + MessageGap / 2;
    const int above = field.top() - MessageGap / 2 - size.height();
    for (const int y : {below, above})
        if (free(QPoint(field.left(), y)))
            return {field.left(), y};
    // Beside the field, nearest first, on the rows from its top to its
    // bottom edge.
    const int reach = std::max(field.left(), inside.width() - field.right());
    for (int shift = MessageGap; shift <= reach; shift += MessageGap)
        for (const int y : {field.top(), field.bottom() + 1 - size.height(),
                            field.center().y() - size.height() / 2})
            for (const int x : {field.left() - shift - size.width(), field.right() + 1 + shift})
                if (free(QPoint(x, y)))
                    return {x, y};
    return {std::max(0, std::min(field.left(), inside.width() - size.width())), below};
}

bool TypedNumberField::eventFilter(QObject *watched, QEvent *event)
{
    // The next click or key after a sentence puts it away (the click acts on
    // what it hits), and so does the field's view going: a sentence stays
    // only while it can be read beside its field.
    if (!m_label->isVisible()) {
        qApp->removeEventFilter(this);
        return QObject::eventFilter(watched, event);
    }
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonRelease)
        m_pressShown = false;
    if (m_pressShown && type == QEvent::MouseButtonPress)
        return QObject::eventFilter(watched, event);
    const bool act = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
                     (type == QEvent::KeyPress && watched->isWidgetType() &&
                      static_cast<QKeyEvent *>(event)->key() != Qt::Key_Return &&
                      static_cast<QKeyEvent *>(event)->key() != Qt::Key_Enter);
    if (act || !m_edit->isVisible()) {
        m_label->hide();
        qApp->removeEventFilter(this);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace koax
