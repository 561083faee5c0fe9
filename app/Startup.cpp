#include "app/Startup.h"

#include "app/Application.h"
#include "app/MainWindow.h"
#include "app/PressHistory.h"
#include "notebook/HistoryFolder.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

namespace {

// Qt aborts with a long message when it finds no display; say it in one line instead.
bool displayAvailable() {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int RunCalculator(int& argc, char* argv[], const QStringList& notebooks) {
    if (!displayAvailable()) {
        std::fputs("orvanta: no display is available; start it from a desktop session, or "
                   "under a virtual display with: xvfb-run orvanta\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    // Lets Wayland compositors match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(ORVANTA_APP_ID));
    SetUpApplication(app);
    MainWindow window;
    window.show();
    auto* history = new PressHistory(&window, HistoryFolder()); // the window owns it
    // Opened once the event loop runs: the calculator is on the screen first.
    if (!notebooks.isEmpty())
        QTimer::singleShot(0, history, [history, notebooks] { history->openNotebooks(notebooks); });
    return app.exec();
}
