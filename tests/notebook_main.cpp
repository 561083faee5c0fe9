#include "tests/notebook_child.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

// The notebook tests need an application for Qt's SQL driver and the recorder's signals;
// run with a child's arguments, the program plays that child instead.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int childExit = notebook_child::Run(QCoreApplication::arguments());
    if (childExit >= 0)
        return childExit;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
