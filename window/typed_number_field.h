// SPDX-License-Identifier: MIT
#pragma once

// A field that shows a value and also takes one typed into it (an addition to
// the read-out fields of the radius, the turns and the current, and the field
// of a measured diameter). What was typed is read on Enter or when the field
// loses the focus, in the locale's decimal separator or a point: a number in
// range, rounded to the value's step, is handed on (and a rounding is said);
// anything else is refused with a German sentence, and the field shows the
// value in force again. The sentence stands near the field where it covers
// no control and no text, and stays until the next click or key, which acts
// on what it is meant for; untouched, the field looks and behaves as before.

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <string>
#include <utility>

class QLabel;
class QLineEdit;
class QWidget;

namespace koax {

class TypedNumberField : public QObject
{
    Q_OBJECT

public:
    // What a value may be, in units of 10^-decimals: 5 ... 30 cm with no
    // decimals, 0,10 ... 5,00 A as 10 ... 500 hundredths.
    struct Rules {
        long long minimum = 0;
        long long maximum = 0;
        int decimals = 0;
        QString unit; // after the numbers in the sentences: "cm", "A", or none
        QString name; // what the value is, at a sentence's start: "Der Radius R"
    };

    // edit shows the value; accept makes a value (in units) the one in force;
    // show writes the value in force into edit again; separator gives the
    // locale's decimal separator. window holds the sentence's label.
    TypedNumberField(QLineEdit *edit, QWidget *window, Rules rules,
                     std::function<void(long long units)> accept, std::function<void()> show,
                     std::function<std::string()> separator);

    // An empty field is taken too: cleared is called instead of accept (a
    // value that may be left out). Without it, an empty field is no number.
    void allowEmpty(std::function<void()> cleared) { m_cleared = std::move(cleared); }

    // The latest sentence said about a typed value, empty after one taken as
    // typed.
    const QString &message() const { return m_message; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void take();
    void say(const QString &sentence);
    QString number(long long units) const;
    QPoint freePlace(QWidget *window) const;

    QLineEdit *m_edit;
    Rules m_rules;
    std::function<void(long long)> m_accept;
    std::function<void()> m_show;
    std::function<void()> m_cleared;
    std::function<std::string()> m_separator;
    QLabel *m_label = nullptr; // the sentence beside the field
    QString m_message;
    bool m_pressShown = false; // said during a click, which is let through
};

} // namespace koax
