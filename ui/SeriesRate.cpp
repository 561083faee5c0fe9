/*
 * Switches between the equal-amount and unequal-amount rate panels with two radio options. Both
 * panels are built hidden on the same spot inside the frame. When an option turns on, its handler
 * shows that option's panel and hides the other. It also hands the working window over from the
 * hidden panel's record to the shown one's. Nothing is in view until selectStartupDefaults runs or
 * the user checks an option.
 */
#include "ui/SeriesRate.h"

#include "common/widgets/ControlTable.h"
#include "names/RatePageNames.h"
#include "ui/EqualSeriesRate.h"
#include "ui/UnequalSeriesRate.h"
#include "working/ShowWorking.h"

#include <QRadioButton>

namespace {

using namespace series_rate;

constexpr ControlRow kControls[] = {
    row::Option(kEqual, "等额", {120, 240, 735, 255}, 63),
    row::Option(kUnequal, "非等额", {840, 240, 855, 255}, 64),
};

} // namespace

SeriesRate::SeriesRate(QWidget* page) : QGroupBox(QStringLiteral("系列收付款项的折现率"), page) {
    const GroupControls controls(this, kFrame, {0, 2160, 6015, 1815}, kControls);
    equalOption_ = controls.option(kEqual);
    QRadioButton* unequalOption = controls.option(kUnequal);

    // Both panels share one spot; neither shows until an option is chosen.
    equalAmounts_ = new EqualSeriesRate(this);
    unequalAmounts_ = new UnequalSeriesRate(this);
    equalAmounts_->hide();
    unequalAmounts_->hide();

    // An option's handler runs whenever it becomes selected, by the user or by code.
    connect(equalOption_, &QRadioButton::toggled, this, [this](bool checked) {
        // toggled also fires with false for the option being left; without this test, that
        // option's panel would be shown again over the chosen one.
        if (checked)
            showEqualAmounts();
    });
    connect(unequalOption, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            showUnequalAmounts();
    });
}

void SeriesRate::selectStartupDefaults() {
    // Checking the option emits toggled, so the equal panel is shown and the working window turned
    // from here.
    equalOption_->setChecked(true);
    unequalAmounts_->selectFirstPeriodCount();
}

void SeriesRate::showEqualAmounts() {
    equalAmounts_->show();
    unequalAmounts_->hide();
    TurnWorkingWindow(this, unequalAmounts_->record(), equalAmounts_->record());
}

void SeriesRate::showUnequalAmounts() {
    equalAmounts_->hide();
    unequalAmounts_->show();
    TurnWorkingWindow(this, equalAmounts_->record(), unequalAmounts_->record());
}
