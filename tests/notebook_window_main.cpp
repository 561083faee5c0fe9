#include <QApplication>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

// The windows' tests run headless, and in China's time zone whatever the machine's, so that
// the local times they list are written out in the tests (UTC 06:05 is 14:05 there).
int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "CST-8");
    tzset();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
