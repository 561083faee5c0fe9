#include "ui/EqualSeriesRate.h"

#include "calc/SeriesRate.h"
#include "common/Controls.h"
#include "common/Press.h"
#include "common/SignCheck.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

EqualSeriesRate::EqualSeriesRate(QWidget* frame) : QWidget(frame) {
    setObjectName(QStringLiteral("Pic2Frm3Pic1"));
    setGeometry(TwipsRect(120, 480, 5775, 1215));

    amount_ = AddTextField(this, "Pic2Frm3Pic1Tex1", TwipsRect(1440, 120, 855, 270), 70);
    AddLabel(this, "Pic2Frm3Pic1Lab1", QStringLiteral("每期的金额"), TwipsRect(360, 120, 975, 255))
        ->setBuddy(amount_);
    periods_ = AddTextField(this, "Pic2Frm3Pic1Tex2", TwipsRect(1440, 480, 855, 270), 71);
    AddLabel(this, "Pic2Frm3Pic1Lab2", QStringLiteral("期   数"), TwipsRect(480, 480, 735, 255))
        ->setBuddy(periods_);
    futureValue_ = AddTextField(this, "Pic2Frm3Pic1Tex3", TwipsRect(3120, 120, 855, 270), 72);
    AddLabel(this, "Pic2Frm3Pic1Lab3", QStringLiteral("终 值"), TwipsRect(2520, 120, 495, 255))
        ->setBuddy(futureValue_);
    presentValue_ = AddTextField(this, "Pic2Frm3Pic1Tex4", TwipsRect(3120, 480, 855, 270), 73);
    AddLabel(this, "Pic2Frm3Pic1Lab4", QStringLiteral("现 值"), TwipsRect(2520, 480, 495, 255))
        ->setBuddy(presentValue_);

    auto* fromPresent = AddButton(this, "Pic2Frm3Pic1Com2", QStringLiteral("根据现值求利率"),
                                  TwipsRect(1800, 840, 1575, 375), 74);
    auto* reset = AddButton(this, "Pic2Frm3Pic1Com3", QStringLiteral("重 置"),
                            TwipsRect(4440, 240, 1215, 375), 75);
    rate_ = AddTextField(this, "Pic2Frm3Pic1Tex5", TwipsRect(3720, 840, 1335, 270), 76);
    rate_->setAccessibleName(QStringLiteral("计算结果"));
    // Last in the focus order, after the controls of the unequal-amount panel.
    auto* fromFuture = AddButton(this, "Pic2Frm3Pic1Com1", QStringLiteral("根据终值求利率"),
                                 TwipsRect(120, 840, 1575, 375), 86);

    connect(fromFuture, &QPushButton::clicked, this, [this] { computeFromFuture(); });
    connect(fromPresent, &QPushButton::clicked, this, [this] { computeFromPresent(); });
    connect(reset, &QPushButton::clicked, this, [this] { this->reset(); });
}

void EqualSeriesRate::reset() {
    ClearFields({amount_, periods_, futureValue_, presentValue_, rate_});
    amount_->setFocus();
}

void EqualSeriesRate::computeFromFuture() {
    FieldReader reader;
    const float amount = reader.held(amount_);
    const std::int16_t periods = reader.count(periods_);
    const float futureValue = reader.held(futureValue_);
    if (!InputsHeld(reader, rate_) ||
        !SignCheckPassed(PassesSignCheck(static_cast<double>(amount) * futureValue * periods), this,
                         [this] { reset(); }))
        return;
    ShowOutcome(rate_, calc::EqualSeriesRateFromFutureValue(periods, amount, futureValue));
}

void EqualSeriesRate::computeFromPresent() {
    FieldReader reader;
    const float amount = reader.held(amount_);
    const std::int16_t periods = reader.count(periods_);
    const float presentValue = reader.held(presentValue_);
    if (!InputsHeld(reader, rate_) ||
        !SignCheckPassed(PassesSignCheck(static_cast<double>(amount) * presentValue * periods),
                         this, [this] { reset(); }))
        return;
    ShowOutcome(rate_, calc::EqualSeriesRateFromPresentValue(periods, amount, presentValue));
}
