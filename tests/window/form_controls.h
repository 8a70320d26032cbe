// SPDX-License-Identifier: MIT
#pragma once

// Reaching the main window's controls in tests: every control's objectName is
// its designer name.

#include <QAbstractButton>
#include <QObject>
#include <QString>
#include <QVariant>

namespace koax::test {

// The control of that name and type; a missing one ends the test run, since
// every later step would be meaningless.
template <class T = QWidget> T *Control(const QObject &form, const QString &name)
{
    T *control = form.findChild<T *>(name);
    if (!control)
        qFatal("no control %s of type %s", qPrintable(name), T::staticMetaObject.className());
    return control;
}

// The text a label, field or button shows.
inline QString ControlText(const QObject &form, const QString &name)
{
    return Control<QObject>(form, name)->property("text").toString();
}

} // namespace koax::test
