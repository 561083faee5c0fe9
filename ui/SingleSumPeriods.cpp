#include "ui/SingleSumPeriods.h"

#include "calc/SingleSumPeriods.h"
#include "common/widgets/ControlTable.h"
#include "ui/Press.h"
#include "working/GroupWorking.h"
#include "working/WorkingRecord.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// The result has a label of its own and reads left-aligned like the inputs.
constexpr ControlRow kControls[] = {
    Field("Pic3Frm1Tex1", {1320, 360, 855, 270}, 93, unit::kAmount),
    Label("Pic3Frm1Lab1", "终  值", {360, 360, 735, 255}, "Pic3Frm1Tex1"),
    Field("Pic3Frm1Tex2", {1320, 720, 855, 270}, 94, unit::kAmount),
    Label("Pic3Frm1Lab2", "现  值", {360, 720, 735, 255}, "Pic3Frm1Tex2"),
    Field("Pic3Frm1Tex3", {1320, 1080, 855, 270}, 95, unit::kRate),
    Label("Pic3Frm1Lab3", "利率(%/期)", {240, 1080, 975, 255}, "Pic3Frm1Tex3"),
    Result("Pic3Frm1Tex4", {1320, 1440, 855, 270}, 97, "期数"),
    Label("Pic3Frm1Lab4", "期  数", {360, 1440, 735, 255}, "Pic3Frm1Tex4"),
    Button("Pic3Frm1Com1", "计算", {240, 1800, 975, 375}, 98),
    Button("Pic3Frm1Com2", "重置", {1320, 1800, 975, 375}, 99),
};

} // namespace

SingleSumPeriods::SingleSumPeriods(QWidget* page)
    : QGroupBox(QStringLiteral("一次性收付款项的期间计算"), page) {
    const GroupControls controls(this, "Pic3Frm1", {0, 120, 2535, 2295}, kControls);
    futureValue_ = controls.field("Pic3Frm1Tex1");
    presentValue_ = controls.field("Pic3Frm1Tex2");
    rate_ = controls.field("Pic3Frm1Tex3");
    periods_ = controls.field("Pic3Frm1Tex4");
    record_ = AddWorking(this, title(), {periods_});
    connect(controls.button("Pic3Frm1Com1"), &QPushButton::clicked, this, [this] { compute(); });
    connect(controls.button("Pic3Frm1Com2"), &QPushButton::clicked, this, [this] { reset(); });
}

void SingleSumPeriods::reset() {
    record_->clear();
    ClearFields({futureValue_, presentValue_, rate_, periods_});
    futureValue_->setFocus();
}

void SingleSumPeriods::compute() {
    Press press(this, periods_, record_, [this] { reset(); });
    const float futureValue = press.held(futureValue_);
    const float presentValue = press.held(presentValue_);
    const float rate = press.held(rate_);
    if (press.goesOn(static_cast<double>(presentValue) * futureValue * rate))
        press.show(calc::SingleSumPeriods(rate, presentValue, futureValue, press.working()));
}
