#include "ui/SingleSumFactors.h"

#include "common/widgets/ControlTable.h"
#include "ui/Press.h"
#include "working/GroupWorking.h"
#include "working/WorkingRecord.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr ControlRow kControls[] = {
    Option("Pic1Frm1Op1", "单利", {240, 240, 735, 375}, 5),
    Option("Pic1Frm1Op2", "复利", {1320, 240, 735, 375}, 6),
    Label("Pic1Frm1Lab1", "利率(%/期)", {240, 720, 1095, 255}, "Pic1Frm1Tex1"),
    Field("Pic1Frm1Tex1", {1200, 720, 975, 270}, 9, unit::kRate),
    Label("Pic1Frm1Lab2", "期数", {480, 1080, 375, 255}, "Pic1Frm1Tex2"),
    Field("Pic1Frm1Tex2", {1200, 1080, 975, 270}, 10, unit::kPeriods),
    Button("Pic1Frm1Com1", "终值系数", {120, 1440, 975, 375}, 11),
    Button("Pic1Frm1Com2", "现值系数", {1320, 1440, 975, 375}, 12),
    Result("Pic1Frm1Tex3", {240, 2040, 1335, 270}, 13, "一次收付款项系数", true),
    Button("Pic1Frm1Com3", "重置", {1680, 1920, 615, 375}, 30),
};

} // namespace

SingleSumFactors::SingleSumFactors(QWidget* page)
    : QGroupBox(QStringLiteral("一次收付款项的终值和现值"), page) {
    const GroupControls controls(this, "Pic1Frm1", {0, 120, 2415, 2415}, kControls);
    simple_ = controls.option("Pic1Frm1Op1");
    compound_ = controls.option("Pic1Frm1Op2");
    rate_ = controls.field("Pic1Frm1Tex1");
    periods_ = controls.field("Pic1Frm1Tex2");
    result_ = controls.field("Pic1Frm1Tex3");
    record_ = AddWorking(this, title(), {result_});
    connect(controls.button("Pic1Frm1Com1"), &QPushButton::clicked, this,
            [this] { showFactor(calc::SingleSumFutureFactor); });
    // The present-value factor is written behind a "0": "0 .3855433".
    connect(controls.button("Pic1Frm1Com2"), &QPushButton::clicked, this,
            [this] { showFactor(calc::SingleSumPresentFactor, QStringLiteral("0")); });
    connect(controls.button("Pic1Frm1Com3"), &QPushButton::clicked, this, [this] { reset(); });
}

void SingleSumFactors::selectCompound() {
    compound_->setChecked(true);
}

void SingleSumFactors::reset() {
    record_->clear();
    selectCompound();
    ClearFields({rate_, periods_, result_});
    rate_->setFocus();
}

void SingleSumFactors::showFactor(Factor factor, const QString& prefix) {
    Press press(this, result_, record_, [this] { reset(); });
    const float rate = press.held(rate_);
    const float periods = press.held(periods_);
    if (!press.goesOn(static_cast<double>(rate) * periods))
        return;
    // Anything but "单利" compounds.
    const auto interest = simple_->isChecked() ? calc::Interest::Simple : calc::Interest::Compound;
    press.show(factor(interest, rate, periods, press.working()), prefix);
}
