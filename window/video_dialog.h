// SPDX-License-Identifier: MIT
#pragma once

// The dialog of "Video speichern …": from which distance to which the sweep
// runs, how many frames and how many a second (with the length that gives),
// and the file, whose extension chooses MP4 or WebP as "Bild speichern …"'s
// does.

#include "video/video_frames.h"

#include <QDialog>
#include <QString>

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace koax {

// What the dialog asks for.
struct VideoRequest {
    QString path;
    VideoSweep sweep;
};

class VideoDialog : public QDialog
{
    Q_OBJECT

public:
    explicit VideoDialog(const VideoRequest &suggested, QWidget *parent = nullptr);

    VideoRequest request() const;

private:
    void ChooseFile();
    void showLength();

    QDoubleSpinBox *m_from = nullptr;
    QDoubleSpinBox *m_to = nullptr;
    QSpinBox *m_frames = nullptr;
    QSpinBox *m_rate = nullptr;
    QLabel *m_length = nullptr;
    QLineEdit *m_file = nullptr;
};

} // namespace koax
