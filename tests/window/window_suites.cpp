// SPDX-License-Identifier: MIT
#include "window_suites.h"

#include <QApplication>
#include <QMetaMethod>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace koax::test {

namespace {

// One registry entry. Static initialisers fill the registry before main starts; main picks an
// entry by its first argument, builds Qt Test's argument list and passes it to run. The
// meta-object is read only to work out "--without".
struct Suite {
    const QMetaObject *functions = nullptr;
    SuiteRunner run;
};

// The map is a local static because suites register from static initialisers in other source
// files, whose order is not fixed; the first call builds it. Being sorted, it lists the suites by
// name.
std::map<std::string, Suite> &Suites()
{
    static std::map<std::string, Suite> suites;
    return suites;
}

// The test functions Qt Test runs when none is named, in their order: the
// private slots without parameters, but the _data tables and the four
// functions around the tests.
std::vector<std::string> TestFunctions(const QMetaObject &suite)
{
    std::vector<std::string> names;
    // Starting at methodOffset() leaves out slots inherited from base classes.
    for (int i = suite.methodOffset(); i < suite.methodCount(); ++i) {
        const QMetaMethod method = suite.method(i);
        if (method.methodType() != QMetaMethod::Slot || method.access() != QMetaMethod::Private ||
            method.parameterCount() != 0 || method.returnType() != QMetaType::Void)
            continue;
        const std::string name = method.name().toStdString();
        if (name.ends_with("_data") || name == "initTestCase" || name == "cleanupTestCase" ||
            name == "init" || name == "cleanup")
            continue;
        names.push_back(name);
    }
    return names;
}

} // namespace

bool RegisterSuite(const char *name, const QMetaObject *functions, SuiteRunner run)
{
    // A second suite of the same name replaces the first.
    Suites()[name] = {functions, std::move(run)};
    return true;
}

} // namespace koax::test

int main(int argc, char *argv[])
{
    const auto &suites = koax::test::Suites();
    if (argc < 2 || std::strcmp(argv[1], "-list") == 0) {
        for (const auto &[name, suite] : suites)
            std::printf("%s\n", name.c_str());
        // Without an argument the list is printed as a hint, but the run counts as failed.
        return argc < 2 ? 1 : 0;
    }
    const auto suite = suites.find(argv[1]);
    if (suite == suites.end()) {
        std::fprintf(stderr, "window_tests: no suite %s (window_tests -list names them)\n",
                     argv[1]);
        return 1;
    }
    // Qt Test sees the program's name and the arguments after the suite's;
    // "--without a,b" stands for every test function of the suite but those.
    std::vector<std::string> functions;
    int rest = 2;
    if (argc > 3 && std::strcmp(argv[2], "--without") == 0) {
        std::set<std::string> left;
        for (const QByteArray &name : QByteArray(argv[3]).split(','))
            left.insert(name.toStdString());
        for (const std::string &name : koax::test::TestFunctions(*suite->second.functions)) {
            // erase() returns 0 for a name not excluded, which is kept. Names found leave the set,
            // so what remains is unknown: with functions a, b, c and "--without a,x", b and c are
            // kept, x remains and the run stops.
            if (left.erase(name) == 0)
                functions.push_back(name);
        }
        if (!left.empty()) {
            std::fprintf(stderr, "window_tests: %s has no test function %s\n", argv[1],
                         left.begin()->c_str());
            return 1;
        }
        // With no function named, Qt Test would run them all.
        if (functions.empty()) {
            std::fprintf(stderr, "window_tests: --without leaves no test function of %s\n",
                         argv[1]);
            return 1;
        }
        rest = 4;
    }
    std::vector<char *> arguments{argv[0]};
    // These pointers lead into the strings of functions, which must stay unchanged until run
    // returns.
    for (std::string &name : functions)
        arguments.push_back(name.data());
    for (int i = rest; i < argc; ++i)
        arguments.push_back(argv[i]);
    const int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    // QApplication takes the count by reference and removes the options it handles itself, so run
    // gets the reduced list.
    int qtArgc = count;
    QApplication application(qtArgc, arguments.data());
    application.setAttribute(Qt::AA_Use96Dpi, true);
    return suite->second.run(qtArgc, arguments.data());
}
