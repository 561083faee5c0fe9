#include "app/MainWindow.h"

#include <QApplication>
#include <cstdio>

namespace {

// Qt aborts with a long message when it finds no display; say it in one line instead.
bool displayAvailable() {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char* argv[]) {
    if (!displayAvailable()) {
        std::fputs("orvanta: no display is available; start it from a desktop session, or "
                   "under a virtual display with: xvfb-run orvanta\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    // Lets Wayland compositors match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(ORVANTA_APP_ID));
    MainWindow window;
    window.show();
    return app.exec();
}
