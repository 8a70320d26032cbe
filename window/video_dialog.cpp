// SPDX-License-Identifier: MIT
#include "window/video_dialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>

#include <cmath>

namespace koax {

namespace {

// A distance in radii, to two decimals: the slider's positions.
QDoubleSpinBox *DistanceBox(QWidget *parent, const char *name, int position)
{
    // The decimals are set before the range and the value, because QDoubleSpinBox rounds both to
    // the decimals in force.
    auto *box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setDecimals(2);
    // Positions count hundredths of a radius, so 150 stands for 1.50 R here; request() multiplies
    // by 100 to get back to positions.
    box->setRange(DistanceSlider.minimum / 100.0, DistanceSlider.maximum / 100.0);
    box->setSingleStep(0.25);
    box->setSuffix(QStringLiteral(" R"));
    box->setValue(position / 100.0);
    return box;
}

// The range has to be set before the value: a new QSpinBox runs from 0 to 99 and would cut a
// larger count down to 99. A suggested value outside minimum ... maximum is moved to the nearer
// bound.
QSpinBox *CountBox(QWidget *parent, const char *name, int minimum, int maximum, int value)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

// ChooseFile() tells the two apart by looking for "webp" in the chosen entry, so a translation
// must keep that pattern in lower case in the second entry and out of the first.
QStringList VideoFilters()
{
    return {VideoDialog::tr("MP4-Video (*.mp4)"), VideoDialog::tr("Animiertes WebP-Bild (*.webp)")};
}

} // namespace

// Fills the controls from the suggestion and wires them up. Nothing is written back to it: the
// caller runs the dialog and then reads the choice with request().
VideoDialog::VideoDialog(const VideoRequest &suggested, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("VideoDialog"));
    setWindowTitle(tr("Video speichern"));
    auto *form = new QFormLayout(this);

    auto *intro = new QLabel(tr("Der Abstand der Spulen läuft vom ersten bis zum letzten Bild "
                                "gleichmäßig; jedes Bild zeigt die Ansicht mit allen "
                                "Einstellungen und darunter die Bildunterschrift."),
                             this);
    intro->setWordWrap(true);
    form->addRow(intro);
    // The two ends are independent boxes, neither limiting the other, so the sweep may also run
    // from the larger distance to the smaller.
    m_from = DistanceBox(this, "VideoFrom", suggested.sweep.from);
    m_to = DistanceBox(this, "VideoTo", suggested.sweep.to);
    m_frames =
        CountBox(this, "VideoFrames", MinVideoFrames, MaxVideoFrames, suggested.sweep.frames);
    m_rate = CountBox(this, "VideoFrameRate", MinVideoFrameRate, MaxVideoFrameRate,
                      suggested.sweep.frameRate);
    m_length = new QLabel(this);
    m_length->setObjectName(QStringLiteral("VideoLength"));
    form->addRow(tr("Abstand am Anfang:"), m_from);
    form->addRow(tr("Abstand am Ende:"), m_to);
    form->addRow(tr("Anzahl der Bilder:"), m_frames);
    form->addRow(tr("Bilder je Sekunde:"), m_rate);
    form->addRow(tr("Länge:"), m_length);

    auto *fileRow = new QHBoxLayout;
    // The path is shown with the system's separators; ChooseFile() and request() turn them back
    // into Qt's forward slashes.
    m_file = new QLineEdit(QDir::toNativeSeparators(suggested.path), this);
    m_file->setObjectName(QStringLiteral("VideoFile"));
    m_file->setMinimumWidth(320);
    m_file->setToolTip(tr("Die Endung wählt das Format: .mp4 (H.264, für Präsentationen und "
                          "Browser) oder .webp (animiertes Bild, verlustfrei)."));
    auto *browse = new QPushButton(tr("Durchsuchen …"), this);
    browse->setObjectName(QStringLiteral("VideoBrowse"));
    fileRow->addWidget(m_file, 1);
    fileRow->addWidget(browse);
    form->addRow(tr("Datei:"), fileRow);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *save = buttons->addButton(tr("Speichern"), QDialogButtonBox::AcceptRole);
    save->setDefault(true);
    buttons->addButton(tr("Abbrechen"), QDialogButtonBox::RejectRole);
    form->addRow(buttons);

    // Without a name there is nothing to save.
    const auto named = [this, save] { save->setEnabled(!m_file->text().trimmed().isEmpty()); };
    connect(m_file, &QLineEdit::textChanged, this, named);
    // textChanged reports later edits, not the text the field was created with, so the button's
    // first state is set by hand.
    named();
    connect(browse, &QPushButton::clicked, this, &VideoDialog::ChooseFile);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_frames, &QSpinBox::valueChanged, this, &VideoDialog::showLength);
    connect(m_rate, &QSpinBox::valueChanged, this, &VideoDialog::showLength);
    // The boxes got their values before the connections existed, so the first length has to be
    // written here.
    showLength();
}

// The frames' count over their rate, in the locale's decimal separator.
void VideoDialog::showLength()
{
    // The cast keeps the fraction: 100 frames at 30 a second give 3.3 s, where an integer division
    // would give 3. The rate box's minimum must stay above zero for this quotient.
    const double seconds = static_cast<double>(m_frames->value()) / m_rate->value();
    m_length->setText(tr("%1 s").arg(locale().toString(seconds, 'f', 1)));
}

// A name typed without an extension gets the one of the filter chosen.
void VideoDialog::ChooseFile()
{
    QString selectedFilter;
    QString chosen = QFileDialog::getSaveFileName(
        this, tr("Video speichern"), QDir::fromNativeSeparators(m_file->text()),
        VideoFilters().join(QLatin1String(";;")), &selectedFilter);
    // An empty name means the file dialog was cancelled; the field then keeps its text.
    if (chosen.isEmpty())
        return;
    // An extension that was typed wins over the filter: "ring" under the WebP filter becomes
    // "ring.webp", while "ring.mp4" stays as it is.
    if (QFileInfo(chosen).suffix().isEmpty())
        chosen += selectedFilter.contains(QLatin1String("webp")) ? QStringLiteral(".webp")
                                                                 : QStringLiteral(".mp4");
    m_file->setText(QDir::toNativeSeparators(chosen));
}

// Reads the controls as they stand. A name typed straight into the field has no filter to go by,
// so without an extension it becomes an MP4. An empty name stays empty instead of turning into
// ".mp4", which lets the caller recognise it.
VideoRequest VideoDialog::request() const
{
    VideoRequest chosen;
    QString path = QDir::fromNativeSeparators(m_file->text().trimmed());
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".mp4");
    chosen.path = path;
    // Rounded, not truncated: 1.15 * 100 comes out just below 115 in binary floating point, and a
    // plain cast would give position 114.
    chosen.sweep.from = static_cast<int>(std::lround(m_from->value() * 100));
    chosen.sweep.to = static_cast<int>(std::lround(m_to->value() * 100));
    chosen.sweep.frames = m_frames->value();
    chosen.sweep.frameRate = m_rate->value();
    return chosen;
}

} // namespace koax
