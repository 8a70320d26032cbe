// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

namespace koax {

// A system push button whose caption wraps at word boundaries to fit its width
// ("Graphik in die Zwischenablage" on two lines). QPushButton itself never wraps.
class WordWrapButton : public QPushButton
{
    Q_OBJECT

public:
    explicit WordWrapButton(const QString &text, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace koax
