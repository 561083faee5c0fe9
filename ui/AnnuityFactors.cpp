#include "ui/AnnuityFactors.h"

#include "calc/AnnuityFactors.h"
#include "common/widgets/ControlTable.h"
#include "common/widgets/DoubtMark.h"
#include "names/CoefficientPageNames.h"
#include "ui/FactorTableLink.h"
#include "ui/Press.h"
#include "working/DoubtWords.h"
#include "working/GroupWorking.h"
#include "working/ShowWorking.h"
#include "working/WorkingRecord.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace annuity_factors;

constexpr ControlRow kControls[] = {
    row::Option(kOrdinary, "普通年金", {120, 360, 1215, 255}, 22),
    row::Option(kDue, "预付年金", {1200, 360, 1095, 255}, 23),
    row::Option(kPerpetual, "永续年金", {2280, 360, 1095, 255}, 24),
    row::Option(kDeferred, "递延年金", {120, 600, 1095, 375}, 25),
    row::Label(kDeferredPeriodsLabel, "递延期数", {1320, 720, 855, 255}, kDeferredPeriods),
    row::Field(kDeferredPeriods, {2160, 720, 1095, 270}, 28, unit::kPeriods),
    row::Label(kRateLabel, "利率(%/期)", {120, 1080, 975, 255}, kRate),
    row::Field(kRate, {1080, 1080, 855, 270}, 17, unit::kRate),
    row::Label(kPeriodsLabel, "期数", {360, 1440, 375, 255}, kPeriods),
    row::Field(kPeriods, {1080, 1440, 855, 270}, 18, unit::kPeriods),
    row::Result(kFactor, {2160, 1320, 1095, 270}, 21, "年金系数", true),
    row::Button(kFutureFactor, "终值系数", {240, 1800, 975, 375}, 19),
    row::Button(kPresentFactor, "现值系数", {1320, 1800, 975, 375}, 20),
    row::Button(kReset, "重置", {2400, 1800, 855, 375}, 31),
};

} // namespace

AnnuityFactors::AnnuityFactors(QWidget* page)
    : QGroupBox(QStringLiteral("年金的终值和现值"), page) {
    const GroupControls controls(this, kFrame, {2520, 120, 3495, 2415}, kControls);
    ordinary_ = controls.option(kOrdinary);
    due_ = controls.option(kDue);
    perpetual_ = controls.option(kPerpetual);
    deferred_ = controls.option(kDeferred);
    deferredLabel_ = controls.label(kDeferredPeriodsLabel);
    deferredPeriods_ = controls.field(kDeferredPeriods);
    rate_ = controls.field(kRate);
    periods_ = controls.field(kPeriods);
    result_ = controls.field(kFactor);
    record_ = AddWorking(this, title(), {result_});
    table_ = new FactorTableLink(result_, record_);
    future_ = controls.button(kFutureFactor);

    // What each kind can use: the future-value button, the periods, the deferred periods.
    useOnSelection(ordinary_, {true, true, false});
    useOnSelection(due_, {true, true, false});
    useOnSelection(perpetual_, {false, false, false});
    useOnSelection(deferred_, {false, true, true});

    // The future-value button is disabled for the kinds with no future value; the table
    // opens at the cell of an ordinary annuity, for the other kinds at its table.
    presses_ = new GroupPresses(this, record_, [this] { reset(); });
    presses_->setTable(table_);
    presses_->bind(future_);
    presses_->bind(controls.button(kPresentFactor));
    connect(controls.button(kReset), &QPushButton::clicked, this, [this] { reset(); });
}

// Becoming selected, by the user or by code, sets the controls of that kind. Nothing is
// cleared: a disabled or hidden field keeps its text, the result field too.
void AnnuityFactors::useOnSelection(QRadioButton* kind, Usable usable) {
    connect(kind, &QRadioButton::toggled, this, [this, kind, usable](bool checked) {
        if (!checked)
            return;
        future_->setEnabled(usable.futureFactor);
        periods_->setEnabled(usable.periods);
        deferredLabel_->setVisible(usable.deferredPeriods);
        deferredPeriods_->setVisible(usable.deferredPeriods);
        noteKindUnderResult(kind);
    });
}

QRadioButton* AnnuityFactors::kindComputed() const {
    const press::Row* row = presses_->lastRow();
    if (!row || !record_->working() || result_->text().isEmpty())
        return nullptr;
    return findChild<QRadioButton*>(QString::fromLatin1(row->option));
}

// The result field keeps its text when the kind changes: where it is another kind's result,
// the marks of its press go, and the field and the working say what it is.
void AnnuityFactors::noteKindUnderResult(QRadioButton* chosen) {
    QRadioButton* computed = kindComputed();
    if (!computed)
        return;
    ClearDoubtMarks(this);
    const QString key = QStringLiteral("kind");
    if (computed == chosen) {
        record_->removeNote(key);
        MarkAnswer(result_, *record_);
        table_->followRecord();
        return;
    }
    record_->setNote(key, OtherKindNote(computed->text(), chosen->text()));
    MarkDoubtful(result_, DoubtNote({OtherKindClause(computed->text(), chosen->text())}) +
                              ShowWorkingKeyHint() + QStringLiteral("。"));
    table_->forget(); // its table belongs to the other kind's press
}

void AnnuityFactors::selectOrdinary() {
    ordinary_->setChecked(true);
}

void AnnuityFactors::reset() {
    record_->clear();
    selectOrdinary();
    ClearFields({rate_, periods_, result_, deferredPeriods_});
    rate_->setFocus();
}
