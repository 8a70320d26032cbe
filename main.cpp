// SPDX-License-Identifier: MIT
// Koaxring: the magnetic field of two coaxial circular coils.

#include "cli/command_line.h"
#include "window/qt_translations.h"
#include "window/tform1.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QStringList>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A termination request (SIGTERM when the session ends or a service manager
// stops the program, SIGINT from a terminal, SIGHUP when the terminal goes)
// closes the window as "Ende" does, so the program ends through its event loop
// with status 0. The handler may only write a byte; the event loop reads it.
int TerminationPipe[2] = {-1, -1};

extern "C" void OnTerminationSignal(int)
{
    const char byte = 1;
    if (::write(TerminationPipe[1], &byte, 1) < 0) {
        // The pipe is full: a request is already waiting to be read.
    }
}

void CloseOnTerminationSignal(QWidget *window)
{
    if (::pipe2(TerminationPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *notifier = new QSocketNotifier(TerminationPipe[0], QSocketNotifier::Read, window);
    QObject::connect(notifier, &QSocketNotifier::activated, window, [window] {
        char bytes[16];
        while (::read(TerminationPipe[0], bytes, sizeof bytes) > 0) {
        }
        window->close();
    });
    struct sigaction action = {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}

// On the command line the program says nothing on success and one sentence
// on failure. Qt's own notes (that XDG_RUNTIME_DIR is not set where no
// desktop session runs, say) would break that and concern no export; only
// its critical and fatal messages are passed on.
void OnlySeriousQtMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "koaxring: %s\n", qUtf8Printable(message));
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // --sprache decides the language of all that follows; a wrong value is
    // said before anything else is done, in German, the program's own
    // language.
    const koax::LanguageRequest language = koax::ReadLanguageOption(arguments);
    if (!language.error.isEmpty()) {
        std::fprintf(stderr, "koaxring: %s\n", qUtf8Printable(language.error));
        return koax::ExitBadUsage;
    }

    // Any argument but --sprache asks for the command line (help, version, an
    // export, or an error about them), which needs no display: Qt's offscreen
    // platform serves it unless the caller chose a platform.
    const bool commandLine = language.others;
    if (commandLine && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (commandLine)
        qInstallMessageHandler(OnlySeriousQtMessages);

    // Qt sees only the program name, so none of its own options (-platform,
    // -style ...) apply: the arguments are the program's own.
    static char fallbackName[] = "koaxring";
    int qtArgc = 1;
    char *qtArgv[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    // German unless English is asked for or was chosen in the window, whatever
    // the locale.
    const koax::Language chosen =
        language.language.value_or(koax::RememberedLanguage().value_or(koax::Language::German));

    // Without any display Qt would abort with a long message about platform
    // plugins; say it in one sentence instead, in the language chosen.
    if (!commandLine && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
        !std::getenv("QT_QPA_PLATFORM")) {
        QCoreApplication core(qtArgc, qtArgv);
        koax::InstallTranslations(core, chosen);
        std::fprintf(stderr, "koaxring: %s\n",
                     qUtf8Printable(QCoreApplication::translate(
                         "main", "Kein Bildschirm gefunden (weder DISPLAY noch WAYLAND_DISPLAY "
                                 "ist gesetzt), daher kann sich das Fenster nicht öffnen; ohne "
                                 "Fenster schreibt „koaxring --export DATEI“ Bilder und "
                                 "Messwerte.")));
        return 1;
    }

    QApplication application(qtArgc, qtArgv);
    QCoreApplication::setApplicationName(QStringLiteral("koaxring"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KOAX_VERSION));
    // The installed desktop entry: Wayland desktops find the name and the icon
    // of the window through it.
    QGuiApplication::setDesktopFileName(QStringLiteral("koaxring"));
    // Before the command line: its help shows Qt's texts too.
    koax::InstallTranslations(application, chosen);

    if (commandLine)
        return koax::RunCommandLine(arguments);

    koax::TForm1 Form1;
    CloseOnTerminationSignal(&Form1);
    Form1.showMaximized();
    return application.exec();
}
