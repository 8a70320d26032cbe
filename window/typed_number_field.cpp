// SPDX-License-Identifier: MIT
#include "window/typed_number_field.h"

#include "field/number_text.h"
#include "window/form_style.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <cmath>

namespace koax {

namespace {

// How long a sentence stays beside its field: long enough to read two lines.
constexpr int MessageMilliseconds = 8000;
constexpr int MessageWidth = 220;

} // namespace

TypedNumberField::TypedNumberField(QLineEdit *edit, QWidget *window, Rules rules,
                                   std::function<void(long long)> accept,
                                   std::function<void()> show,
                                   std::function<std::string()> separator)
    : QObject(edit), m_edit(edit), m_rules(std::move(rules)), m_accept(std::move(accept)),
      m_show(std::move(show)), m_separator(std::move(separator))
{
    m_edit->setReadOnly(false);
    m_edit->installEventFilter(this);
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
    m_label->hide();
    m_hide = new QTimer(this);
    m_hide->setSingleShot(true);
    connect(m_hide, &QTimer::timeout, m_label, &QWidget::hide);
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
    // Below the field, its left edges aligned, moved in where the window ends.
    QWidget *window = m_label->parentWidget();
    m_label->setText(sentence);
    const int width = std::min(MessageWidth, window->width());
    m_label->resize(width, m_label->heightForWidth(width));
    QPoint at = m_edit->mapTo(window, QPoint(0, m_edit->height() + 2));
    at.setX(std::max(0, std::min(at.x(), window->width() - m_label->width())));
    m_label->move(at);
    m_label->raise();
    m_label->show();
    m_hide->start(MessageMilliseconds);
}

bool TypedNumberField::eventFilter(QObject *watched, QEvent *event)
{
    // Typing again puts the last sentence away.
    if (watched == m_edit && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() != Qt::Key_Return &&
        static_cast<QKeyEvent *>(event)->key() != Qt::Key_Enter)
        m_label->hide();
    return QObject::eventFilter(watched, event);
}

} // namespace koax
