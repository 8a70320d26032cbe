// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>
#include <QWidget>

namespace koax {

// A picture shown 1:1 from its top-left corner, neither stretched nor centred
// (the information picture Image5). Where the frame is larger than the picture
// the parent shows through. On a denser screen every picture pixel becomes a
// sharp square (2 x 2 at 200 %), as the drawing area's pixels do; QLabel would
// smooth the picture as it enlarges it.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    const QPixmap &pixmap() const { return m_pixmap; }
    void setPixmap(const QPixmap &pixmap);
    void clear();
    // Shows the picture enlarged by the factor (the presentation mode).
    void setScale(double factor);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_pixmap;
    double m_scale = 1;
};

} // namespace koax
