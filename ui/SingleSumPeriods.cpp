#include "ui/SingleSumPeriods.h"

#include "calc/SingleSumPeriods.h"
#include "common/Controls.h"
#include "common/Press.h"
#include "common/SignCheck.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

SingleSumPeriods::SingleSumPeriods(QWidget* page)
    : QGroupBox(QStringLiteral("一次性收付款项的期间计算"), page) {
    setObjectName(QStringLiteral("Pic3Frm1"));
    setGeometry(TwipsRect(0, 120, 2535, 2295));

    futureValue_ = AddTextField(this, "Pic3Frm1Tex1", TwipsRect(1320, 360, 855, 270), 93);
    AddLabel(this, "Pic3Frm1Lab1", QStringLiteral("终  值"), TwipsRect(360, 360, 735, 255))
        ->setBuddy(futureValue_);
    presentValue_ = AddTextField(this, "Pic3Frm1Tex2", TwipsRect(1320, 720, 855, 270), 94);
    AddLabel(this, "Pic3Frm1Lab2", QStringLiteral("现  值"), TwipsRect(360, 720, 735, 255))
        ->setBuddy(presentValue_);
    rate_ = AddTextField(this, "Pic3Frm1Tex3", TwipsRect(1320, 1080, 855, 270), 95);
    AddLabel(this, "Pic3Frm1Lab3", QStringLiteral("利率(%/期)"), TwipsRect(240, 1080, 975, 255))
        ->setBuddy(rate_);
    // The result has a label of its own and reads left-aligned like the inputs.
    periods_ = AddTextField(this, "Pic3Frm1Tex4", TwipsRect(1320, 1440, 855, 270), 97);
    AddLabel(this, "Pic3Frm1Lab4", QStringLiteral("期  数"), TwipsRect(360, 1440, 735, 255))
        ->setBuddy(periods_);

    auto* compute =
        AddButton(this, "Pic3Frm1Com1", QStringLiteral("计算"), TwipsRect(240, 1800, 975, 375), 98);
    auto* reset = AddButton(this, "Pic3Frm1Com2", QStringLiteral("重置"),
                            TwipsRect(1320, 1800, 975, 375), 99);
    connect(compute, &QPushButton::clicked, this, [this] { this->compute(); });
    connect(reset, &QPushButton::clicked, this, [this] { this->reset(); });
}

void SingleSumPeriods::reset() {
    ClearFields({futureValue_, presentValue_, rate_, periods_});
    futureValue_->setFocus();
}

void SingleSumPeriods::compute() {
    FieldReader reader;
    const float futureValue = reader.held(futureValue_);
    const float presentValue = reader.held(presentValue_);
    const float rate = reader.held(rate_);
    if (!InputsHeld(reader, periods_) ||
        !SignCheckPassed(PassesSignCheck(static_cast<double>(presentValue) * futureValue * rate),
                         this, [this] { reset(); }))
        return;
    ShowOutcome(periods_, calc::SingleSumPeriods(rate, presentValue, futureValue));
}
