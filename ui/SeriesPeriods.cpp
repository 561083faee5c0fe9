#include "ui/SeriesPeriods.h"

#include "calc/SeriesPeriods.h"
#include "common/Controls.h"
#include "common/Press.h"
#include "common/SignCheck.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

SeriesPeriods::SeriesPeriods(QWidget* page)
    : QGroupBox(QStringLiteral("系列等额收付款项的期间计算"), page) {
    setObjectName(QStringLiteral("Pic3Frm2"));
    setGeometry(TwipsRect(2640, 120, 3375, 2295));

    // The tab indexes run from the buttons up through the fields, bottom to top.
    futureValue_ = AddTextField(this, "Pic3Frm2Tex1", TwipsRect(1320, 360, 855, 270), 106);
    AddLabel(this, "Pic3Frm2Lab1", QStringLiteral("终  值"), TwipsRect(360, 360, 735, 255))
        ->setBuddy(futureValue_);
    presentValue_ = AddTextField(this, "Pic3Frm2Tex2", TwipsRect(1320, 720, 855, 270), 105);
    AddLabel(this, "Pic3Frm2Lab2", QStringLiteral("现  值"), TwipsRect(360, 720, 735, 255))
        ->setBuddy(presentValue_);
    rate_ = AddTextField(this, "Pic3Frm2Tex3", TwipsRect(1320, 1080, 855, 270), 104);
    AddLabel(this, "Pic3Frm2Lab3", QStringLiteral("利率(%/期)"), TwipsRect(240, 1080, 975, 255))
        ->setBuddy(rate_);
    amount_ = AddTextField(this, "Pic3Frm2Tex4", TwipsRect(1320, 1440, 855, 270), 103);
    AddLabel(this, "Pic3Frm2Lab4", QStringLiteral("每期的金额"), TwipsRect(240, 1440, 975, 255))
        ->setBuddy(amount_);
    periods_ =
        AddTextField(this, "Pic3Frm2Tex5", TwipsRect(2400, 1440, 855, 270), 112, Qt::AlignHCenter);
    periods_->setAccessibleName(QStringLiteral("计算结果"));

    auto* reset = AddButton(this, "Pic3Frm2Com3", QStringLiteral("重置"),
                            TwipsRect(2400, 720, 855, 375), 101);
    auto* fromFuture = AddButton(this, "Pic3Frm2Com1", QStringLiteral("根据终值计算"),
                                 TwipsRect(240, 1800, 1335, 375), 102);
    auto* fromPresent = AddButton(this, "Pic3Frm2Com2", QStringLiteral("根据现值计算"),
                                  TwipsRect(1680, 1800, 1335, 375), 111);
    connect(reset, &QPushButton::clicked, this, [this] { this->reset(); });
    connect(fromFuture, &QPushButton::clicked, this,
            [this] { compute(futureValue_, calc::SeriesPeriodsFromFutureValue); });
    connect(fromPresent, &QPushButton::clicked, this,
            [this] { compute(presentValue_, calc::SeriesPeriodsFromPresentValue); });
}

void SeriesPeriods::reset() {
    ClearFields({futureValue_, presentValue_, rate_, amount_, periods_});
    futureValue_->setFocus();
}

void SeriesPeriods::compute(QLineEdit* valueField, PeriodSearch search) {
    // The check multiplies the values as typed, in double precision: even three factors
    // of 1E-20 pass it.
    FieldReader check;
    const double checkedRate = check.value(rate_);
    const double checkedAmount = check.value(amount_);
    const double checkedValue = check.value(valueField);
    if (!InputsHeld(check, periods_) ||
        !SignCheckPassed(PassesSignCheckInDouble(checkedValue * checkedRate * checkedAmount), this,
                         [this] { reset(); }))
        return;

    // The search takes its values from the fields again, as they stand now.
    FieldReader reader;
    const double rate = reader.value(rate_);
    const double amount = reader.value(amount_);
    const double value = reader.value(valueField);
    ShowOutcome(periods_, search(rate, amount, value));
}
