// SPDX-License-Identifier: MIT
// Koaxring: the magnetic field of two coaxial circular coils.

#include "window/tform1.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    // Without any display Qt would abort with a long message about platform
    // plugins; say it in one sentence instead.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
        !std::getenv("QT_QPA_PLATFORM")) {
        std::fprintf(stderr, "koaxring: no display found (neither DISPLAY nor WAYLAND_DISPLAY "
                             "is set), so the window cannot open.\n");
        return 1;
    }

    // The program has no command line: Qt sees only the program name, so none
    // of its own options (-platform, -style ...) apply either.
    static char fallbackName[] = "koaxring";
    int qtArgc = 1;
    char *qtArgv[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    QApplication application(qtArgc, qtArgv);

    koax::TForm1 Form1;
    Form1.showMaximized();
    return application.exec();
}
