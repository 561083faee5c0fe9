#include "ui/SingleSumFactors.h"

#include "calc/SingleSumFactors.h"
#include "common/Controls.h"
#include "common/Press.h"
#include "common/SignCheck.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

SingleSumFactors::SingleSumFactors(QWidget* page) : QGroupBox(page) {
    setObjectName(QStringLiteral("Pic1Frm1"));
    setTitle(QStringLiteral("一次收付款项的终值和现值"));
    setGeometry(TwipsRect(0, 120, 2415, 2415));

    simple_ =
        AddOption(this, "Pic1Frm1Op1", QStringLiteral("单利"), TwipsRect(240, 240, 735, 375), 5);
    compound_ =
        AddOption(this, "Pic1Frm1Op2", QStringLiteral("复利"), TwipsRect(1320, 240, 735, 375), 6);
    auto* rateLabel = AddLabel(this, "Pic1Frm1Lab1", QStringLiteral("利率(%/期)"),
                               TwipsRect(240, 720, 1095, 255));
    rate_ = AddTextField(this, "Pic1Frm1Tex1", TwipsRect(1200, 720, 975, 270), 9);
    auto* periodsLabel =
        AddLabel(this, "Pic1Frm1Lab2", QStringLiteral("期数"), TwipsRect(480, 1080, 375, 255));
    periods_ = AddTextField(this, "Pic1Frm1Tex2", TwipsRect(1200, 1080, 975, 270), 10);
    auto* future = AddButton(this, "Pic1Frm1Com1", QStringLiteral("终值系数"),
                             TwipsRect(120, 1440, 975, 375), 11);
    auto* present = AddButton(this, "Pic1Frm1Com2", QStringLiteral("现值系数"),
                              TwipsRect(1320, 1440, 975, 375), 12);
    result_ =
        AddTextField(this, "Pic1Frm1Tex3", TwipsRect(240, 2040, 1335, 270), 13, Qt::AlignHCenter);
    auto* resetButton = AddButton(this, "Pic1Frm1Com3", QStringLiteral("重置"),
                                  TwipsRect(1680, 1920, 615, 375), 30);

    rateLabel->setBuddy(rate_);
    periodsLabel->setBuddy(periods_);
    result_->setAccessibleName(QStringLiteral("计算结果"));

    connect(future, &QPushButton::clicked, this, [this] { showFactor(Factor::Future); });
    connect(present, &QPushButton::clicked, this, [this] { showFactor(Factor::Present); });
    connect(resetButton, &QPushButton::clicked, this, [this] { reset(); });
}

void SingleSumFactors::selectCompound() {
    compound_->setChecked(true);
}

void SingleSumFactors::reset() {
    selectCompound();
    ClearFields({rate_, periods_, result_});
    rate_->setFocus();
}

void SingleSumFactors::showFactor(Factor factor) {
    FieldReader reader;
    const float rate = reader.held(rate_);
    const float periods = reader.held(periods_);
    if (!InputsHeld(reader, result_) ||
        !SignCheckPassed(PassesSignCheck(static_cast<double>(rate) * periods), this,
                         [this] { reset(); }))
        return;
    // Anything but "单利" compounds.
    const auto interest = simple_->isChecked() ? calc::Interest::Simple : calc::Interest::Compound;
    if (factor == Factor::Future)
        ShowOutcome(result_, calc::SingleSumFutureFactor(interest, rate, periods));
    else // the present-value factor is written behind a "0": "0 .3855433"
        ShowOutcome(result_, calc::SingleSumPresentFactor(interest, rate, periods),
                    QStringLiteral("0"));
}
