// Presses of the real window, offscreen, driven by object name: a press on a field that
// holds a pasted megabyte, and the slowest press of each calculator group. The time of a
// press includes reading the fields, computing, writing the result and opening and
// closing any box it shows.
#include "app/MainWindow.h"
#include "bench/ModalCloser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// One press: the page to bring into view, the option to select, the texts to set, the
// period list's item, the answer to every amount prompt, and the button.
struct PressCase {
    std::string name;
    int page;
    QString option;
    std::vector<std::pair<QString, QString>> texts;
    int listIndex = -1;
    QString answer = QStringLiteral("0");
    QString button;
};

QString pasted() {
    return QStringLiteral("12") + QString(1 << 20, QLatin1Char('5'));
}

// Each group's slowest press. The factor, conversion and single-sum groups compute one
// closed formula, so any press stands for them; the searching groups run their longest
// search: every one of the 10000 steps, over the most terms a step can have. Of the two
// buttons of each searching group, the one from the present value measured the slower.
std::vector<PressCase> cases() {
    return {
        {"MegabytePaste/Pic2Frm2Com1",
         2,
         {},
         {{"Pic2Frm2Tex1", pasted()}, {"Pic2Frm2Tex2", "100"}, {"Pic2Frm2Tex3", "10"}},
         -1,
         {},
         "Pic2Frm2Com1"},
        {"SingleSumFactors/Pic1Frm1Com1",
         1,
         "Pic1Frm1Op2",
         {{"Pic1Frm1Tex1", "10"}, {"Pic1Frm1Tex2", "10"}},
         -1,
         {},
         "Pic1Frm1Com1"},
        {"AnnuityFactors/deferred/Pic1Frm2Com2",
         1,
         "Pic1Frm2Op4",
         {{"Pic1Frm2Tex1", "10"}, {"Pic1Frm2Tex2", "10"}, {"Pic1Frm2Tex4", "3"}},
         -1,
         {},
         "Pic1Frm2Com2"},
        {"ContinuousFactors/Pic1Frm3Com1",
         1,
         {},
         {{"Pic1Frm3Tex1", "0.1"}, {"Pic1Frm3Tex2", "10"}},
         -1,
         {},
         "Pic1Frm3Com1"},
        {"RateConversion/Pic2Frm1Com1",
         2,
         {},
         {{"Pic2Frm1Tex2", "12.6825"}, {"Pic2Frm1Tex3", "12"}},
         -1,
         {},
         "Pic2Frm1Com1"},
        {"SingleSumRate/Pic2Frm2Com1",
         2,
         {},
         {{"Pic2Frm2Tex1", "200"}, {"Pic2Frm2Tex2", "100"}, {"Pic2Frm2Tex3", "10"}},
         -1,
         {},
         "Pic2Frm2Com1"},
        // 32766 periods, the most a count allows, and a present value no step comes down to.
        {"EqualSeriesRate/n=32766/unmet/Pic2Frm3Pic1Com2",
         2,
         "Pic2frm3Op1",
         {{"Pic2Frm3Pic1Tex1", "100"}, {"Pic2Frm3Pic1Tex2", "32766"}, {"Pic2Frm3Pic1Tex4", "0.5"}},
         -1,
         {},
         "Pic2Frm3Pic1Com2"},
        // Twenty prompted amounts and a present value no step comes down to.
        {"UnequalSeriesRate/n=20/unmet/Pic2Frm3Pic2Com2",
         2,
         "Pic2frm3Op2",
         {{"Pic2Frm3Pic2Tex2", "0.5"}},
         19,
         QStringLiteral("100"),
         "Pic2Frm3Pic2Com2"},
        {"SingleSumPeriods/Pic3Frm1Com1",
         3,
         {},
         {{"Pic3Frm1Tex1", "200"}, {"Pic3Frm1Tex2", "100"}, {"Pic3Frm1Tex3", "10"}},
         -1,
         {},
         "Pic3Frm1Com1"},
        // Present values that stay below the target up to the last step.
        {"SeriesPeriods/10000_steps/Pic3Frm2Com2",
         3,
         {},
         {{"Pic3Frm2Tex2", "1000"}, {"Pic3Frm2Tex3", "10"}, {"Pic3Frm2Tex4", "100"}},
         -1,
         {},
         "Pic3Frm2Com2"},
    };
}

MainWindow* window = nullptr;

QTabBar* tabBar() {
    auto* strip = window->findChild<QWidget*>(QStringLiteral("TabStrip1"));
    if (auto* bar = qobject_cast<QTabBar*>(strip))
        return bar;
    if (auto* tabs = qobject_cast<QTabWidget*>(strip))
        return tabs->tabBar();
    return strip ? strip->findChild<QTabBar*>() : nullptr;
}

// Sets the window up for the press; returns what is missing, or an empty string.
std::string prepare(const PressCase& c) {
    QTabBar* bar = tabBar();
    if (!bar)
        return "no tab strip TabStrip1";
    bar->setCurrentIndex(c.page);
    if (!c.option.isEmpty()) {
        auto* option = window->findChild<QRadioButton*>(c.option);
        if (!option)
            return "no option " + c.option.toStdString();
        option->click();
    }
    for (const auto& [name, text] : c.texts) {
        auto* field = window->findChild<QLineEdit*>(name);
        if (!field)
            return "no field " + name.toStdString();
        field->setText(text);
    }
    if (c.listIndex >= 0) {
        auto* list = window->findChild<QComboBox*>(QStringLiteral("Pic2Frm3Pic2Combo1"));
        if (!list)
            return "no list Pic2Frm3Pic2Combo1";
        list->setCurrentIndex(c.listIndex);
    }
    auto* button = window->findChild<QAbstractButton*>(c.button);
    if (!button || !button->isEnabled())
        return "no enabled button " + c.button.toStdString();
    return {};
}

void press(benchmark::State& state, const PressCase& c) {
    if (const std::string missing = prepare(c); !missing.empty()) {
        state.SkipWithError(missing.c_str());
        return;
    }
    auto* button = window->findChild<QAbstractButton*>(c.button);
    ModalCloser closer(c.answer);
    for (auto _ : state)
        button->click();
    // How many presses ended in a message rather than a result, as a check on the inputs.
    state.counters["messages"] =
        benchmark::Counter(closer.messages(), benchmark::Counter::kAvgIterations);
    state.SetLabel(closer.lastMessage().isEmpty() ? std::string("result")
                                                  : closer.lastMessage().toStdString());
}

// The offscreen platform warns about every box it opens; those lines would bury the table.
void QuietOffscreenWarnings(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
    if (message.contains(QStringLiteral("propagateSizeHints")))
        return;
    std::fputs(qFormatLogMessage(type, context, message).toLocal8Bit().append('\n').constData(),
               stderr);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietOffscreenWarnings);
    QApplication app(argc, argv);
    auto owned = std::make_unique<MainWindow>();
    window = owned.get();
    window->show();
    QApplication::processEvents();

    for (const PressCase& c : cases())
        benchmark::RegisterBenchmark(c.name.c_str(), [c](benchmark::State& state) {
            press(state, c);
        })->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
