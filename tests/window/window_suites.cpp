// SPDX-License-Identifier: MIT
#include "window_suites.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace koax::test {

namespace {

std::map<std::string, SuiteRunner> &Suites()
{
    static std::map<std::string, SuiteRunner> suites;
    return suites;
}

} // namespace

bool RegisterSuite(const char *name, SuiteRunner run)
{
    Suites()[name] = std::move(run);
    return true;
}

} // namespace koax::test

int main(int argc, char *argv[])
{
    const auto &suites = koax::test::Suites();
    if (argc < 2 || std::strcmp(argv[1], "-list") == 0) {
        for (const auto &[name, run] : suites)
            std::printf("%s\n", name.c_str());
        return argc < 2 ? 1 : 0;
    }
    const auto suite = suites.find(argv[1]);
    if (suite == suites.end()) {
        std::fprintf(stderr, "window_tests: no suite %s (window_tests -list names them)\n",
                     argv[1]);
        return 1;
    }
    // Qt Test sees the program's name and the arguments after the suite's.
    std::vector<char *> arguments{argv[0]};
    for (int i = 2; i < argc; ++i)
        arguments.push_back(argv[i]);
    arguments.push_back(nullptr);
    // The language chosen in the window is kept in the user's configuration
    // folder: the suites, and the program they start, keep theirs in a folder
    // of their own, empty at the start, and never read or change the user's.
    QTemporaryDir configuration;
    if (!configuration.isValid()) {
        std::fprintf(stderr, "window_tests: no temporary configuration folder\n");
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuration.path()));
    int qtArgc = argc - 1;
    QApplication application(qtArgc, arguments.data());
    application.setAttribute(Qt::AA_Use96Dpi, true);
    return suite->second(qtArgc, arguments.data());
}
