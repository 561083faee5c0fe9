#include "ui/ContinuousFactors.h"

#include "calc/ContinuousFactors.h"
#include "common/Controls.h"
#include "common/Press.h"
#include "common/SignCheck.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

ContinuousFactors::ContinuousFactors(QWidget* page) : QGroupBox(page) {
    setObjectName(QStringLiteral("Pic1Frm3"));
    setTitle(QStringLiteral("连续复利的终值和现值"));
    setGeometry(TwipsRect(0, 2640, 6015, 1215));

    auto* rateLabel = AddLabel(this, "Pic1Frm3Lab1", QStringLiteral("利率(%/期)"),
                               TwipsRect(240, 360, 1095, 255));
    rate_ = AddTextField(this, "Pic1Frm3Tex1", TwipsRect(1200, 360, 975, 270), 34);
    auto* periodsLabel =
        AddLabel(this, "Pic1Frm3Lab2", QStringLiteral("期数"), TwipsRect(480, 720, 375, 255));
    periods_ = AddTextField(this, "Pic1Frm3Tex2", TwipsRect(1200, 720, 975, 270), 35);
    // The present-value button stands above the future-value one, but comes after it in
    // the focus order.
    auto* present = AddButton(this, "Pic1Frm3Com2", QStringLiteral("现值系数"),
                              TwipsRect(2640, 240, 975, 375), 37);
    auto* future = AddButton(this, "Pic1Frm3Com1", QStringLiteral("终值系数"),
                             TwipsRect(2640, 720, 975, 375), 36);
    result_ =
        AddTextField(this, "Pic1Frm3Tex3", TwipsRect(3840, 600, 1335, 270), 38, Qt::AlignHCenter);
    auto* resetButton =
        AddButton(this, "Pic1Frm3Com3", QStringLiteral("重置"), TwipsRect(5280, 480, 615, 495), 39);

    rateLabel->setBuddy(rate_);
    periodsLabel->setBuddy(periods_);
    result_->setAccessibleName(QStringLiteral("计算结果"));

    connect(future, &QPushButton::clicked, this, [this] { showFactor(Factor::Future); });
    connect(present, &QPushButton::clicked, this, [this] { showFactor(Factor::Present); });
    connect(resetButton, &QPushButton::clicked, this, [this] { reset(); });
}

void ContinuousFactors::reset() {
    ClearFields({rate_, periods_, result_});
    rate_->setFocus();
}

void ContinuousFactors::showFactor(Factor factor) {
    FieldReader reader;
    const float rate = reader.held(rate_);
    const float periods = reader.held(periods_);
    if (!InputsHeld(reader, result_) ||
        !SignCheckPassed(PassesSignCheck(static_cast<double>(rate) * periods), this,
                         [this] { reset(); }))
        return;
    if (factor == Factor::Future)
        ShowOutcome(result_, calc::ContinuousFutureFactor(rate, periods));
    else // the present-value factor is written behind a "0": "0 .3678795"
        ShowOutcome(result_, calc::ContinuousPresentFactor(rate, periods), QStringLiteral("0"));
}
