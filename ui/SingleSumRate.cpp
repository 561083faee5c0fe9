#include "ui/SingleSumRate.h"

#include "calc/SingleSumRate.h"
#include "common/Controls.h"
#include "common/Press.h"
#include "common/SignCheck.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

SingleSumRate::SingleSumRate(QWidget* page)
    : QGroupBox(QStringLiteral("一次性收付款的折现率"), page) {
    setObjectName(QStringLiteral("Pic2Frm2"));
    setGeometry(TwipsRect(3360, 120, 2655, 1935));

    // The Tab key visits these fields from the bottom up.
    futureValue_ = AddTextField(this, "Pic2Frm2Tex1", TwipsRect(960, 360, 735, 270), 59);
    AddLabel(this, "Pic2Frm2Lab1", QStringLiteral("终 值"), TwipsRect(240, 360, 495, 255))
        ->setBuddy(futureValue_);
    presentValue_ = AddTextField(this, "Pic2Frm2Tex2", TwipsRect(960, 720, 735, 270), 58);
    AddLabel(this, "Pic2Frm2Lab2", QStringLiteral("现 值"), TwipsRect(240, 720, 495, 255))
        ->setBuddy(presentValue_);
    periods_ = AddTextField(this, "Pic2Frm2Tex3", TwipsRect(960, 1080, 735, 270), 57);
    AddLabel(this, "Pic2Frm2Lab3", QStringLiteral("期 数"), TwipsRect(240, 1080, 495, 255))
        ->setBuddy(periods_);
    rate_ = AddTextField(this, "Pic2Frm2Tex4", TwipsRect(960, 1440, 735, 270), 56);
    AddLabel(this, "Pic2Frm2Lab4", QStringLiteral("折现率(%)"), TwipsRect(120, 1440, 855, 255))
        ->setBuddy(rate_);

    auto* compute =
        AddButton(this, "Pic2Frm2Com1", QStringLiteral("计算"), TwipsRect(1800, 480, 615, 375), 60);
    auto* reset = AddButton(this, "Pic2Frm2Com2", QStringLiteral("重置"),
                            TwipsRect(1800, 1080, 615, 375), 61);
    connect(compute, &QPushButton::clicked, this, [this] { this->compute(); });
    connect(reset, &QPushButton::clicked, this, [this] { this->reset(); });
}

void SingleSumRate::reset() {
    ClearFields({futureValue_, presentValue_, periods_, rate_});
    futureValue_->setFocus();
}

void SingleSumRate::compute() {
    FieldReader reader;
    const float presentValue = reader.held(presentValue_);
    const float futureValue = reader.held(futureValue_);
    const float periods = reader.held(periods_);
    if (!InputsHeld(reader, rate_) ||
        !SignCheckPassed(PassesSignCheck(static_cast<double>(presentValue) * futureValue * periods),
                         this, [this] { reset(); }))
        return;
    ShowOutcome(rate_, calc::SingleSumRate(periods, presentValue, futureValue));
}
