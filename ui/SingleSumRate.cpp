#include "ui/SingleSumRate.h"

#include "calc/SingleSumRate.h"
#include "common/widgets/ControlTable.h"
#include "ui/Press.h"
#include "working/GroupWorking.h"
#include "working/WorkingRecord.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// The Tab key visits the fields from the bottom up.
constexpr ControlRow kControls[] = {
    Field("Pic2Frm2Tex1", {960, 360, 735, 270}, 59, unit::kAmount),
    Label("Pic2Frm2Lab1", "终 值", {240, 360, 495, 255}, "Pic2Frm2Tex1"),
    Field("Pic2Frm2Tex2", {960, 720, 735, 270}, 58, unit::kAmount),
    Label("Pic2Frm2Lab2", "现 值", {240, 720, 495, 255}, "Pic2Frm2Tex2"),
    Field("Pic2Frm2Tex3", {960, 1080, 735, 270}, 57, unit::kPeriods),
    Label("Pic2Frm2Lab3", "期 数", {240, 1080, 495, 255}, "Pic2Frm2Tex3"),
    Result("Pic2Frm2Tex4", {960, 1440, 735, 270}, 56, "折现率(%)"),
    Label("Pic2Frm2Lab4", "折现率(%)", {120, 1440, 855, 255}, "Pic2Frm2Tex4"),
    Button("Pic2Frm2Com1", "计算", {1800, 480, 615, 375}, 60),
    Button("Pic2Frm2Com2", "重置", {1800, 1080, 615, 375}, 61),
};

} // namespace

SingleSumRate::SingleSumRate(QWidget* page)
    : QGroupBox(QStringLiteral("一次性收付款的折现率"), page) {
    const GroupControls controls(this, "Pic2Frm2", {3360, 120, 2655, 1935}, kControls);
    futureValue_ = controls.field("Pic2Frm2Tex1");
    presentValue_ = controls.field("Pic2Frm2Tex2");
    periods_ = controls.field("Pic2Frm2Tex3");
    rate_ = controls.field("Pic2Frm2Tex4");
    record_ = AddWorking(this, title(), {rate_});
    connect(controls.button("Pic2Frm2Com1"), &QPushButton::clicked, this, [this] { compute(); });
    connect(controls.button("Pic2Frm2Com2"), &QPushButton::clicked, this, [this] { reset(); });
}

void SingleSumRate::reset() {
    record_->clear();
    ClearFields({futureValue_, presentValue_, periods_, rate_});
    futureValue_->setFocus();
}

void SingleSumRate::compute() {
    Press press(this, rate_, record_, [this] { reset(); });
    const float presentValue = press.held(presentValue_);
    const float futureValue = press.held(futureValue_);
    const float periods = press.held(periods_);
    if (press.goesOn(static_cast<double>(presentValue) * futureValue * periods))
        press.show(calc::SingleSumRate(periods, presentValue, futureValue, press.working()));
}
