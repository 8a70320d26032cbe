// SPDX-License-Identifier: MIT
// The help page's pictures, made while the program is built, by its own
// command line: each is what `koaxring --export FILE OPTIONS` writes (the
// same RunCommandLine that main() calls), scaled to half its size so that
// two stand side by side on the page. The options are the ones the page
// names under each picture.
//
//   help-pictures DIR     writes the pictures into DIR

#include "cli/command_line.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>

namespace {

struct HelpPicture {
    const char *name;
    QStringList options;
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: help-pictures DIR\n");
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QDir target(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir scratch;
    if (!target.mkpath(QStringLiteral(".")) || !scratch.isValid()) {
        std::fprintf(stderr, "help-pictures: cannot write into %s\n", argv[1]);
        return 1;
    }

    const HelpPicture pictures[] = {
        {"feldlinien-abstand-1.png", {"--abstand", "1"}},
        {"feldstaerke-abstand-1.png", {"--ansicht", "feldstaerke", "--abstand", "1"}},
        {"feldstaerke-abstand-2.png", {"--ansicht", "feldstaerke", "--abstand", "2"}},
        {"feldlinien-gegensinnig.png",
         {"--abstand", "1,73", "--strom-rechts", "gegensinnig", "--richtungspfeile"}},
        {"fadenstrahlrohr.png", {"--ansicht", "fadenstrahlrohr"}},
    };
    for (const HelpPicture &picture : pictures) {
        const QString full = scratch.filePath(QLatin1String(picture.name));
        const int status =
            koax::RunCommandLine(QStringList{QStringLiteral("--export"), full} + picture.options);
        const QImage image(full);
        if (status != koax::ExitSuccess || image.isNull()) {
            std::fprintf(stderr, "help-pictures: %s was not made\n", picture.name);
            return 1;
        }
        const QImage half =
            image.scaled(image.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (!half.save(target.filePath(QLatin1String(picture.name)))) {
            std::fprintf(stderr, "help-pictures: cannot write %s\n", picture.name);
            return 1;
        }
    }
    return 0;
}
