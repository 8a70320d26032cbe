// SPDX-License-Identifier: MIT
// The model's tests run without a window, but the model paints texts (the
// labels of the strength view) and runs the field-line drawing's event loop,
// so they need a QGuiApplication; Qt's offscreen platform serves it without a
// display.

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
