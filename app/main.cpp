#include "app/Application.h"
#include "app/MainWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace {

// Answers --help and --version, and refuses what it does not know, before anything needs a
// display: the program itself takes no arguments. Exits when there is nothing more to do.
void readCommandLine(int argc, char* argv[]) {
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvanta"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVANTA_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Orvanta: a calculator for the time value of money."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(core); // prints and exits for --help, --version and unknown options
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "orvanta: takes no arguments, got: %s\n",
                     qPrintable(parser.positionalArguments().join(QLatin1Char(' '))));
        std::exit(1);
    }
}

// Qt aborts with a long message when it finds no display; say it in one line instead.
bool displayAvailable() {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char* argv[]) {
    readCommandLine(argc, argv);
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
    return app.exec();
}
