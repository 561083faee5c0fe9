/*
 * Runs the GUI tests under a QApplication prepared by SetUpApplication, offscreen unless
 * QT_QPA_PLATFORM is set.
 */
#include "app/Application.h"

#include <QApplication>
#include <gtest/gtest.h>

// GUI tests run headless unless told otherwise.
int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetUpApplication(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
