// SPDX-License-Identifier: MIT
#pragma once

// "Video speichern …" on the Extras panel's "Bild und Messwerte" page: the
// dialog for the sweep and the file (video_dialog.h), then the video written
// off the event loop, in a thread of its own with a model of its own and a
// snapshot of the settings as they were when "Speichern" was pressed (the
// window stays usable, and what the user changes meanwhile is not in the
// video). A progress dialog shows the frames done and can cancel; a cancelled
// or failed video leaves no file and an earlier one as it was, and a failure
// is told in German as "Bild speichern …" tells its own.

#include "video/video_writer.h"
#include "window/video_dialog.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QProgressDialog;
class QPushButton;
class QThread;
class QWidget;

namespace koax {

class ExtrasPage;
class SettingsModel;

class VideoExport : public QObject
{
    Q_OBJECT

public:
    VideoExport(ExtrasPage &page, QWidget *window, SettingsModel &model);
    // A video being written is cancelled, and its thread waited for.
    ~VideoExport() override;

    // The dialog's start: the whole sweep at the default count and rate, in
    // the folder of the last video.
    VideoRequest suggestedRequest() const;
    // Starts writing the video for the settings as they are now; false if a
    // video is being written already. finished() tells the end.
    bool startVideo(const VideoRequest &request);
    bool writing() const;

    // For tests, which must not block on a modal dialog: chooseVideo stands in
    // for the dialog (it gets the suggestion and returns the choice, nothing
    // for cancel), showMessage for the warning box, showProgress for the
    // progress dialog (it gets the frames done and all frames, in the window's
    // thread, and returns false to cancel). Unset, the user's dialogs are
    // shown.
    void setVideoChooser(std::function<std::optional<VideoRequest>(const VideoRequest &)> choose)
    {
        m_choose = std::move(choose);
    }
    void setMessageHook(std::function<void(const QString &)> showMessage)
    {
        m_showMessage = std::move(showMessage);
    }
    void setProgressHook(std::function<bool(int done, int frames)> showProgress)
    {
        m_showProgress = std::move(showProgress);
    }

signals:
    // The video is written (true), or was cancelled or failed (false).
    void finished(bool written);

private:
    struct Job;
    void SaveVideo();
    void showProgress(int done);
    void jobEnded();

    QWidget *m_window;
    SettingsModel &m_model;
    QPushButton *m_button = nullptr;
    QString m_folder; // where the last video went
    std::shared_ptr<Job> m_job;
    QThread *m_thread = nullptr;
    QPointer<QProgressDialog> m_progress;
    std::function<std::optional<VideoRequest>(const VideoRequest &)> m_choose;
    std::function<void(const QString &)> m_showMessage;
    std::function<bool(int, int)> m_showProgress;
};

} // namespace koax
