// SPDX-License-Identifier: MIT
#include "window/video_export.h"

#include "model/settings_model.h"
#include "pictures/picture_font.h"
#include "window/extras_panel.h"
#include "window/form_style.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QThread>

#include <atomic>

namespace koax {

// What the thread and the window share: the thread writes the outcome before
// it ends, the window reads it after the thread's finished().
struct VideoExport::Job {
    // The request and the snapshot are filled in before the thread starts and not changed
    // afterwards, so both threads may read them without a lock.
    VideoRequest request;
    VideoSnapshot snapshot;
    // Atomic because the window sets it while the thread reads it. It is never set back; each
    // video gets a new Job.
    std::atomic<bool> cancel = false;
    VideoOutcome outcome;
};

// Being a child of the window, the object goes when the window does. The model is held by
// reference and has to outlive it.
VideoExport::VideoExport(ExtrasPage &page, QWidget *window, SettingsModel &model)
    : QObject(window), m_window(window), m_model(model)
{
    setObjectName(QStringLiteral("VideoExport"));
    m_button = MakeButton(page.widget(), "SaveVideoButton", tr("Video speichern …"), {});
    m_button->setFont(UiFont(11, true));
    page.addButton(m_button);
    m_button->setAccessibleName(m_button->text());
    m_button->setAccessibleDescription(
        tr("Den Lauf des Abstands der Spulen als MP4-Video oder animiertes WebP-Bild speichern"));
    connect(m_button, &QPushButton::clicked, this, &VideoExport::SaveVideo);
}

VideoExport::~VideoExport()
{
    if (m_thread) {
        m_job->cancel = true;
        // Waiting comes before deleting, since destroying a QThread that still runs ends the
        // program. The wait lasts until the writer has seen the flag and returned.
        m_thread->wait();
        delete m_thread;
    }
}

// Falls back from the last video's folder to the system's movie folder and then to the home
// directory, passing over a folder that is unset or no longer exists.
VideoRequest VideoExport::suggestedRequest() const
{
    QString folder = m_folder;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return {QDir(folder).filePath(QStringLiteral("koaxring-video.mp4")), VideoSweep()};
}

bool VideoExport::writing() const
{
    // True until jobEnded() has cleared the pointer, thus also in the short time between the
    // thread's end and the handling of its signal.
    return m_thread != nullptr;
}

void VideoExport::SaveVideo()
{
    if (writing())
        return;
    std::optional<VideoRequest> chosen;
    if (m_choose) {
        chosen = m_choose(suggestedRequest());
    } else {
        VideoDialog dialog(suggestedRequest(), m_window);
        if (dialog.exec() == QDialog::Accepted)
            chosen = dialog.request();
    }
    if (chosen && !chosen->path.isEmpty())
        startVideo(*chosen);
}

bool VideoExport::startVideo(const VideoRequest &request)
{
    // Checked again although SaveVideo() did so: this method is public, and the event loop ran
    // while the dialog was open.
    if (writing())
        return false;
    m_folder = QFileInfo(request.path).absolutePath();
    m_job = std::make_shared<Job>();
    m_job->request = request;
    // Taken here, in the window's thread, so that the writing thread never touches m_model.
    m_job->snapshot = SnapshotOf(m_model);

    if (!m_showProgress) {
        m_progress = new QProgressDialog(m_window);
        m_progress->setObjectName(QStringLiteral("VideoProgress"));
        m_progress->setWindowTitle(tr("Video speichern"));
        m_progress->setCancelButtonText(tr("Abbrechen"));
        m_progress->setRange(0, request.sweep.frames);
        m_progress->setMinimumDuration(0);
        // Without these two the dialog would reset and hide itself at the last frame, while the
        // file may still be being finished; jobEnded() closes it instead.
        m_progress->setAutoClose(false);
        m_progress->setAutoReset(false);
        // The window stays usable beside it; the video keeps the settings it
        // started with.
        m_progress->setWindowModality(Qt::NonModal);
        // Closing destroys the dialog and thereby clears the QPointer m_progress, which is why its
        // users test it first.
        m_progress->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_progress, &QProgressDialog::canceled, this,
                [job = m_job] { job->cancel = true; });
        showProgress(0);
        m_progress->show();
    }

    // The thread's function holds its own reference to the job, so it does not depend on m_job.
    const std::shared_ptr<Job> job = m_job;
    QPointer<VideoExport> self(this);
    m_thread = QThread::create([job, self] {
        job->outcome =
            WriteVideo(job->request.path, job->snapshot, job->request.sweep, [&](int done) {
                // Shown in the window's thread; a window gone meanwhile shows
                // nothing.
                QMetaObject::invokeMethod(
                    self,
                    [self, done] {
                        if (self)
                            self->showProgress(done);
                    },
                    Qt::QueuedConnection);
                // The answer to each progress report carries the cancel request: false asks the
                // writer to stop.
                return !job->cancel.load();
            });
    });
    m_thread->setObjectName(QStringLiteral("VideoWriter"));
    // The signal comes from the other thread and this object lives in the window's, so jobEnded()
    // is queued there, behind the progress calls posted earlier.
    connect(m_thread, &QThread::finished, this, &VideoExport::jobEnded);
    m_button->setEnabled(false);
    m_thread->start(QThread::LowPriority);
    return true;
}

void VideoExport::showProgress(int done)
{
    if (!m_job)
        return;
    const int frames = m_job->request.sweep.frames;
    if (m_showProgress) {
        // The hook's false sets the same flag as the dialog's cancel button.
        if (!m_showProgress(done, frames))
            m_job->cancel = true;
        return;
    }
    if (!m_progress)
        return;
    m_progress->setValue(done);
    m_progress->setLabelText(tr("Bild %1 von %2 gespeichert").arg(done).arg(frames));
}

void VideoExport::jobEnded()
{
    // finished() is emitted shortly before the thread has really ended; the wait covers the rest.
    m_thread->wait();
    m_thread->deleteLater();
    // Pointer and job are cleared before the message and the signal below, so a slot on finished()
    // can start the next video. The local reference keeps the outcome alive meanwhile.
    m_thread = nullptr;
    const std::shared_ptr<Job> job = std::move(m_job);
    // Closing a QProgressDialog also emits canceled(); that sets the flag of a job whose outcome
    // is already stored and changes nothing.
    if (m_progress)
        m_progress->close();
    m_button->setEnabled(true);
    if (job->outcome.failure) {
        if (m_showMessage)
            m_showMessage(job->outcome.failure->message);
        else
            QMessageBox::warning(m_window, job->outcome.failure->title,
                                 job->outcome.failure->message);
    }
    // Comes last, after a warning box has been dismissed.
    emit finished(job->outcome.written());
}

} // namespace koax
