#include "ui/RateConversion.h"

#include "calc/RateConversion.h"
#include "common/widgets/ControlTable.h"
#include "common/widgets/ResultField.h"
#include "ui/Press.h"
#include "working/GroupWorking.h"
#include "working/WorkingRecord.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Each rate field takes the other's answer: there is no field for results alone.
constexpr ControlRow kControls[] = {
    Field("Pic2Frm1Tex1", {1800, 360, 1215, 270}, 45, unit::kRate),
    Label("Pic2Frm1Lab1", "名义利率(%/期)", {120, 360, 1335, 255}, "Pic2Frm1Tex1"),
    Field("Pic2Frm1Tex2", {1800, 720, 1215, 270}, 46, "单位：%/年"),
    Label("Pic2Frm1Lab2", "有效年利率(%/年)", {120, 720, 1455, 255}, "Pic2Frm1Tex2"),
    Field("Pic2Frm1Tex3", {1800, 1080, 1215, 270}, 48, "单位：次/年"),
    Label("Pic2Frm1Lab3", "每年复息次数", {120, 1080, 1215, 255}, "Pic2Frm1Tex3"),
    Button("Pic2Frm1Com1", "计算名义利率", {120, 1440, 1335, 375}, 49),
    Button("Pic2Frm1Com2", "计算有效年利率", {1560, 1440, 1575, 375}, 50),
};

} // namespace

RateConversion::RateConversion(QWidget* page)
    : QGroupBox(QStringLiteral("名义利率和有效年利率"), page) {
    const GroupControls controls(this, "Pic2Frm1", {0, 120, 3255, 1935}, kControls);
    nominal_ = controls.field("Pic2Frm1Tex1");
    effective_ = controls.field("Pic2Frm1Tex2");
    periodsPerYear_ = controls.field("Pic2Frm1Tex3");
    record_ = AddWorking(this, title(), {nominal_, effective_});
    // Both rates hold results by turns: a double-click takes the whole number.
    PrepareResultField(nominal_);
    PrepareResultField(effective_);
    connect(controls.button("Pic2Frm1Com1"), &QPushButton::clicked, this,
            [this] { convert(effective_, nominal_, calc::NominalRate); });
    connect(controls.button("Pic2Frm1Com2"), &QPushButton::clicked, this,
            [this] { convert(nominal_, effective_, calc::EffectiveAnnualRate); });
}

void RateConversion::clearAfterRejection() {
    record_->clear();
    ClearFields({nominal_, effective_, periodsPerYear_});
    nominal_->setFocus();
}

void RateConversion::convert(QLineEdit* from, QLineEdit* to, Conversion conversion) {
    Press press(this, to, record_, [this] { clearAfterRejection(); });
    const float rate = press.held(from);
    const float periodsPerYear = press.held(periodsPerYear_);
    if (press.goesOn(static_cast<double>(rate) * periodsPerYear))
        press.show(conversion(rate, periodsPerYear, press.working()));
}
