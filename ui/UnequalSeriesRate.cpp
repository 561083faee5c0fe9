#include "ui/UnequalSeriesRate.h"

#include "calc/SeriesRate.h"
#include "common/widgets/ControlTable.h"
#include "common/widgets/Dialogs.h"
#include "ui/Press.h"
#include "working/GroupWorking.h"
#include "working/WorkingRecord.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kMostPeriods = 20;

constexpr ControlRow kControls[] = {
    Combo("Pic2Frm3Pic2Combo1", {1080, 240, 975, 300}, 78),
    Label("Pic2Frm3Pic2Lab1", "期 数", {480, 240, 495, 255}, "Pic2Frm3Pic2Combo1"),
    Field("Pic2Frm3Pic2Tex1", {3120, 120, 855, 270}, 81, unit::kAmount),
    Label("Pic2Frm3Pic2Lab2", "终 值", {2520, 120, 615, 255}, "Pic2Frm3Pic2Tex1"),
    Field("Pic2Frm3Pic2Tex2", {3120, 480, 855, 270}, 80, unit::kAmount),
    Label("Pic2Frm3Pic2Lab3", "现 值", {2520, 480, 495, 255}, "Pic2Frm3Pic2Tex2"),
    Button("Pic2Frm3Pic2Com1", "根据终值求利率", {120, 840, 1575, 375}, 84),
    Button("Pic2Frm3Pic2Com2", "根据现值求利率", {1800, 840, 1575, 375}, 85),
    Result("Pic2Frm3Pic2Tex3", {3720, 840, 1335, 270}, 87, "利率(%/期)", true),
    Button("Pic2Frm3Pic2Com3", "重 置", {4440, 240, 1215, 375}, 88),
};

} // namespace

UnequalSeriesRate::UnequalSeriesRate(QGroupBox* frame) : QWidget(frame) {
    const GroupControls controls(this, "Pic2Frm3Pic2", {120, 480, 5775, 1215}, kControls);
    periods_ = controls.combo("Pic2Frm3Pic2Combo1");
    futureValue_ = controls.field("Pic2Frm3Pic2Tex1");
    presentValue_ = controls.field("Pic2Frm3Pic2Tex2");
    rate_ = controls.field("Pic2Frm3Pic2Tex3");
    record_ = AddWorking(this, frame->title(), {rate_});

    periods_->setEditable(false);
    for (int i = 1; i <= kMostPeriods; ++i)
        periods_->addItem(QString::number(i));
    // No item is chosen until the window's start-up picks the first.
    periods_->setCurrentIndex(-1);
    // A list would otherwise be announced by its current item alone.
    periods_->setAccessibleName(controls.label("Pic2Frm3Pic2Lab1")->text());

    connect(controls.button("Pic2Frm3Pic2Com1"), &QPushButton::clicked, this,
            [this] { compute(futureValue_, calc::UnequalSeriesRateFromFutureValue); });
    connect(controls.button("Pic2Frm3Pic2Com2"), &QPushButton::clicked, this,
            [this] { compute(presentValue_, calc::UnequalSeriesRateFromPresentValue); });
    connect(controls.button("Pic2Frm3Pic2Com3"), &QPushButton::clicked, this, [this] { reset(); });
}

void UnequalSeriesRate::selectFirstPeriodCount() {
    periods_->setCurrentIndex(0);
}

void UnequalSeriesRate::reset() {
    record_->clear();
    ClearFields({futureValue_, presentValue_});
    futureValue_->setFocus();
    selectFirstPeriodCount();
}

std::vector<float> UnequalSeriesRate::askAmounts(std::int16_t periods, Press& press) {
    std::vector<float> amounts;
    for (int i = 1; i <= periods; ++i) {
        // A cancelled prompt reads as an empty answer, that is as the amount 0.
        const QString prompt = QStringLiteral("请输入第%1期的金额").arg(i);
        const std::optional<QString> answer = AskText(window(), prompt, QStringLiteral("0"));
        amounts.push_back(
            press.held(answer.value_or(QString()), QStringLiteral("第%1期的金额").arg(i)));
    }
    return amounts;
}

// Only the target is checked before the prompts; an amount out of range ends the press
// after the last prompt.
void UnequalSeriesRate::compute(QLineEdit* valueField, RateSearch search) {
    Press press(this, rate_, record_, [this] { reset(); });
    const std::int16_t periods = press.count(periods_->currentText(), periods_->accessibleName());
    const float value = press.held(valueField);
    if (press.goesOn(value))
        press.show(search(askAmounts(periods, press), value, press.working()));
}
