// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

class QPainter;

namespace koax {

class DrawingArea;

// The drawing surface over the 600 x 600 drawing area. It holds nothing of its
// own: the area's retained image (background, coil pictures and whatever the
// views drew since the last refresh) is all it shows, copied 1:1.
//
// An overlay may paint over the image afterwards (measuring aids); it never
// reaches the retained image. It is told whether the painting goes to the
// screen or into a rendering of the window (the clipboard copy), so that marks
// that only point, like a crosshair, stay off the copy.
class PaintBox : public QWidget
{
    Q_OBJECT

public:
    using Overlay = std::function<void(QPainter &painter, bool onScreen)>;

    explicit PaintBox(const DrawingArea *area, QWidget *parent = nullptr);

    void setOverlay(Overlay overlay) { m_overlay = std::move(overlay); }
    // Where the pixels shown come from, if not the area's own image (the
    // colour map under the area's drawing).
    using ImageSource = std::function<const QImage &()>;
    void setImageSource(ImageSource source) { m_source = std::move(source); }

    // Shows the area enlarged by the factor (the presentation mode); the
    // image, the layer and the overlay keep counting area pixels.
    void setScale(double factor);
    double scale() const { return m_scale; }
    // Repaints the part of the surface that shows these area pixels.
    void updateArea(const QRect &areaRect);
    // The picture as the surface shows it, at one pixel per area pixel: the
    // image, the layer and the overlay (told that it paints a copy).
    void paintPicture(QPainter &painter) const;
    // The area pixel under a point of the surface.
    QPoint areaPoint(QPointF point) const;
    // Painted over the image and under the overlay, on the screen and in every
    // copy alike: additions that belong to the picture while they are shown
    // (the picture's scene: the labels, the homogeneity lines, the tube's
    // notes, the colour bar).
    using Layer = std::function<void(QPainter &painter)>;
    void setPictureLayer(Layer layer) { m_layer = std::move(layer); }
    // The layer alone, for pictures painted elsewhere (the vector picture).
    void paintPictureLayer(QPainter &painter) const
    {
        if (m_layer)
            m_layer(painter);
    }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool paintingOnScreen() const;
    const QImage &image() const;

    const DrawingArea *m_area = nullptr;
    Overlay m_overlay;
    Layer m_layer;
    ImageSource m_source;
    double m_scale = 1;
};

} // namespace koax
