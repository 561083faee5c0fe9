/*
 * Builds the panel for the rate of a series of unequal amounts, which sits inside a frame and
 * names its working after that frame's title. The period count comes from a read-only list of 1 to
 * kMostPeriods. Both compute buttons go through one GroupPresses, which also calls reset after a
 * rejected press. answerPromptsWith passes prepared answers straight to that same GroupPresses, so
 * they apply to its next press.
 */
#include "ui/UnequalSeriesRate.h"

#include "calc/SeriesRate.h"
#include "common/widgets/ControlTable.h"
#include "common/widgets/Dialogs.h"
#include "names/RatePageNames.h"
#include "ui/Press.h"
#include "working/GroupWorking.h"
#include "working/WorkingRecord.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

namespace {

using namespace unequal_series_rate;

// The list holds the counts 1 through 20 in order, so index 0 is the count 1 that
// selectFirstPeriodCount picks.
constexpr int kMostPeriods = 20;

constexpr ControlRow kControls[] = {
    row::Combo(kPeriods, {1080, 240, 975, 300}, 78),
    row::Label(kPeriodsLabel, "期 数", {480, 240, 495, 255}, kPeriods),
    row::Field(kFutureValue, {3120, 120, 855, 270}, 81, unit::kAmount),
    row::Label(kFutureValueLabel, "终 值", {2520, 120, 615, 255}, kFutureValue),
    row::Field(kPresentValue, {3120, 480, 855, 270}, 80, unit::kAmount),
    row::Label(kPresentValueLabel, "现 值", {2520, 480, 495, 255}, kPresentValue),
    row::Button(kFromFutureValue, "根据终值求利率", {120, 840, 1575, 375}, 84,
                "按每期期初付款计算：FV = Σ a_j (1 + i)^(n − j + 1)，"
                "每笔金额从其所在期的期初起计息"),
    row::Button(kFromPresentValue, "根据现值求利率", {1800, 840, 1575, 375}, 85),
    row::Result(kRate, {3720, 840, 1335, 270}, 87, "非等额系列 利率(%/期)", true),
    row::Button(kReset, "重 置", {4440, 240, 1215, 375}, 88),
};

} // namespace

UnequalSeriesRate::UnequalSeriesRate(QGroupBox* frame) : QWidget(frame) {
    const GroupControls controls(this, kPanel, {120, 480, 5775, 1215}, kControls);
    periods_ = controls.combo(kPeriods);
    futureValue_ = controls.field(kFutureValue);
    presentValue_ = controls.field(kPresentValue);
    rate_ = controls.field(kRate);
    // The panel is a plain widget with no title of its own, so its working is named after the
    // enclosing frame.
    record_ = AddWorking(this, frame->title(), {rate_});

    // Not editable, so the count is always one of the listed items and never typed text.
    periods_->setEditable(false);
    for (int i = 1; i <= kMostPeriods; ++i)
        periods_->addItem(QString::number(i));
    // No item is chosen until the window's start-up picks the first.
    periods_->setCurrentIndex(-1);
    // A list would otherwise be announced by its current item alone.
    periods_->setAccessibleName(controls.label(kPeriodsLabel)->text());

    // Only the target is checked before the prompts; an amount out of range ends the press
    // after the last prompt, without a computation.
    presses_ = new GroupPresses(this, record_, [this] { reset(); });
    presses_->bind(controls.button(kFromFutureValue));
    presses_->bind(controls.button(kFromPresentValue));
    connect(controls.button(kReset), &QPushButton::clicked, this, [this] { reset(); });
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

// The vector is moved on, so the answers are not copied again on their way to the presses.
void UnequalSeriesRate::answerPromptsWith(std::vector<std::optional<QString>> answers) {
    presses_->answerPromptsWith(std::move(answers));
}
