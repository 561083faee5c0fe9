// Drives the real window from standard input, one press per line, for checks from
// outside. A line holds tab-separated tokens:
//   the button's object name first, then any of
//   NAME=TEXT    set the text of a field        opt:NAME   select an option button
//   combo:INDEX  select a list item             ans:TEXT   the next prompt's answer
//   cancel       cancel the next prompt         out:NAME   a field to report after the press
// Each press prints one line: the reported fields' texts, then "|", then the texts of the
// boxes shown (input prompts as "?prompt"), all tab-separated.
#include "app/Application.h"
#include "app/MainWindow.h"
#include "tests/support/ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <iostream>
#include <string>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetUpApplication(app);
    MainWindow window;
    window.show();
    auto* tabs = window.findChild<QTabBar*>(QStringLiteral("TabStrip1"));

    std::string line;
    while (std::getline(std::cin, line)) {
        const QStringList tokens = QString::fromStdString(line).split(QLatin1Char('\t'));
        if (tokens.isEmpty() || tokens.front().isEmpty())
            continue;
        auto* button = window.findChild<QAbstractButton*>(tokens.front());
        if (!button) {
            std::cout << "no such button: " << tokens.front().toStdString() << std::endl;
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
                window.findChild<QRadioButton*>(token.mid(4))->setChecked(true);
            else if (token.startsWith(QStringLiteral("combo:")))
                window.findChild<QComboBox*>(QStringLiteral("Pic2Frm3Pic2Combo1"))
                    ->setCurrentIndex(token.mid(6).toInt());
            else if (token.startsWith(QStringLiteral("ans:")))
                answers.emplace_back(token.mid(4));
            else if (token == QStringLiteral("cancel"))
                answers.emplace_back(std::nullopt);
            else if (token.startsWith(QStringLiteral("out:")))
                outputs << token.mid(4);
            else if (const int eq = static_cast<int>(token.indexOf(QLatin1Char('='))); eq > 0)
                window.findChild<QLineEdit*>(token.left(eq))->setText(token.mid(eq + 1));
        }
        ModalAnswerer answerer(answers);
        button->click();
        QStringList report;
        for (const QString& name : outputs)
            report << window.findChild<QLineEdit*>(name)->text();
        report << QStringLiteral("|");
        for (const SeenBox& box : answerer.seen())
            report << (box.kind == QStringLiteral("input") ? QStringLiteral("?") + box.text
                                                           : box.text);
        std::cout << report.join(QLatin1Char('\t')).toStdString() << std::endl;
    }
    return 0;
}
