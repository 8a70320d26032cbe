// SPDX-License-Identifier: MIT
#pragma once

// The window suites share one test program (linking Qt and the window once,
// not once per suite): each suite registers itself under its class name, and
// the program runs the suite named by its first argument, with the rest of
// the arguments for Qt Test (test functions, -o ...), in a QApplication as
// QTEST_MAIN would make it.
//
//   window_tests TForm1Test                  one suite
//   window_tests RobustnessTest startWindow  one test function of it
//   window_tests VectorTest --without a,b    every test function but a and b
//   window_tests -list                       the suites
//
// A long suite runs as several tests, beside each other: some of its
// functions named, and "--without" the same names for all the others, so
// that a function added later runs too.

#include <functional>

struct QMetaObject;

namespace koax::test {

using SuiteRunner = std::function<int(int argc, char **argv)>;

// Registers a suite and the class that holds its test functions; returns
// true, for a static initialiser.
bool RegisterSuite(const char *name, const QMetaObject *functions, SuiteRunner run);

} // namespace koax::test

#define KOAX_WINDOW_SUITE(Suite)                                                                   \
    namespace {                                                                                    \
    const bool Suite##Registered =                                                                 \
        koax::test::RegisterSuite(#Suite, &Suite::staticMetaObject, [](int argc, char **argv) {    \
            Suite suite;                                                                           \
            return QTest::qExec(&suite, argc, argv);                                               \
        });                                                                                        \
    }
