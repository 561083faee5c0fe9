// Drives the real window from standard input, one press per line, for checks from
// outside. A line holds tab-separated tokens:
//   the button's object name first, then any of
//   NAME=TEXT    set the text of a field        opt:NAME   select an option button
//   combo:INDEX  select a list item             ans:TEXT   the next prompt's answer
//   cancel       cancel the next prompt         out:NAME   a field to report after the press
// Each press prints one line: the reported fields' texts, then "|", then the texts of the
// boxes shown (input prompts as "?prompt"), all tab-separated. A name that finds no
// control is reported and makes the exit status non-zero.
#include "app/Application.h"
#include "app/MainWindow.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/TabStrip.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

// The control of that name and type, or a message on standard error and the end of the
// run: a check from outside must fail loudly, not crash, when a name goes missing.
template <class Control> Control* Require(QWidget& window, const QString& name) {
    auto* control = window.findChild<Control*>(name);
    if (!control) {
        std::cerr << "press_driver: no control named " << name.toStdString() << " of type "
                  << Control::staticMetaObject.className() << std::endl;
        std::exit(2);
    }
    return control;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetUpApplication(app);
    MainWindow window;
    window.show();
    QTabBar* tabs = TabBarOf(window);
    if (!tabs) {
        std::cerr << "press_driver: the window has no tab strip TabStrip1" << std::endl;
        return 2;
    }

    int unknownButtons = 0;
    std::string line;
    while (std::getline(std::cin, line)) {
        const QStringList tokens = QString::fromStdString(line).split(QLatin1Char('\t'));
        if (tokens.isEmpty() || tokens.front().isEmpty())
            continue;
        auto* button = window.findChild<QAbstractButton*>(tokens.front());
        if (!button) {
            // Reported in the output and in the exit status; the other presses still run.
            std::cout << "no such button: " << tokens.front().toStdString() << std::endl;
            ++unknownButtons;
            continue;
        }
        // Bring the button's page into view, as a user would by choosing its tab.
        for (QWidget* w = button; w; w = w->parentWidget())
            if (w->objectName().startsWith(QStringLiteral("Pic(")))
                tabs->setCurrentIndex(w->objectName().mid(4, 1).toInt());
        std::vector<std::optional<QString>> answers;
        QStringList outputs;
        for (const QString& token : tokens.mid(1)) {
            if (token.startsWith(QStringLiteral("opt:")))
                Require<QRadioButton>(window, token.mid(4))->setChecked(true);
            else if (token.startsWith(QStringLiteral("combo:")))
                Require<QComboBox>(window, QStringLiteral("Pic2Frm3Pic2Combo1"))
                    ->setCurrentIndex(token.mid(6).toInt());
            else if (token.startsWith(QStringLiteral("ans:")))
                answers.emplace_back(token.mid(4));
            else if (token == QStringLiteral("cancel"))
                answers.emplace_back(std::nullopt);
            else if (token.startsWith(QStringLiteral("out:")))
                outputs << token.mid(4);
            else if (const int eq = static_cast<int>(token.indexOf(QLatin1Char('='))); eq > 0)
                Require<QLineEdit>(window, token.left(eq))->setText(token.mid(eq + 1));
        }
        ModalAnswerer answerer(answers);
        button->click();
        QStringList report;
        for (const QString& name : outputs)
            report << Require<QLineEdit>(window, name)->text();
        report << QStringLiteral("|");
        for (const SeenBox& box : answerer.seen())
            report << (box.kind == QStringLiteral("input") ? QStringLiteral("?") + box.text
                                                           : box.text);
        std::cout << report.join(QLatin1Char('\t')).toStdString() << std::endl;
    }
    return unknownButtons == 0 ? 0 : 1;
}
