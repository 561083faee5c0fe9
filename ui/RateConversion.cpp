#include "ui/RateConversion.h"

#include "calc/RateConversion.h"
#include "common/Controls.h"
#include "common/Press.h"
#include "common/SignCheck.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

RateConversion::RateConversion(QWidget* page)
    : QGroupBox(QStringLiteral("名义利率和有效年利率"), page) {
    setObjectName(QStringLiteral("Pic2Frm1"));
    setGeometry(TwipsRect(0, 120, 3255, 1935));

    nominal_ = AddTextField(this, "Pic2Frm1Tex1", TwipsRect(1800, 360, 1215, 270), 45);
    AddLabel(this, "Pic2Frm1Lab1", QStringLiteral("名义利率(%/期)"), TwipsRect(120, 360, 1335, 255))
        ->setBuddy(nominal_);
    effective_ = AddTextField(this, "Pic2Frm1Tex2", TwipsRect(1800, 720, 1215, 270), 46);
    AddLabel(this, "Pic2Frm1Lab2", QStringLiteral("有效年利率(%/年)"),
             TwipsRect(120, 720, 1455, 255))
        ->setBuddy(effective_);
    periodsPerYear_ = AddTextField(this, "Pic2Frm1Tex3", TwipsRect(1800, 1080, 1215, 270), 48);
    AddLabel(this, "Pic2Frm1Lab3", QStringLiteral("每年复息次数"), TwipsRect(120, 1080, 1215, 255))
        ->setBuddy(periodsPerYear_);

    auto* nominal = AddButton(this, "Pic2Frm1Com1", QStringLiteral("计算名义利率"),
                              TwipsRect(120, 1440, 1335, 375), 49);
    auto* effective = AddButton(this, "Pic2Frm1Com2", QStringLiteral("计算有效年利率"),
                                TwipsRect(1560, 1440, 1575, 375), 50);
    connect(nominal, &QPushButton::clicked, this, [this] { computeNominal(); });
    connect(effective, &QPushButton::clicked, this, [this] { computeEffective(); });
}

void RateConversion::clearAfterRejection() {
    ClearFields({nominal_, effective_, periodsPerYear_});
    nominal_->setFocus();
}

void RateConversion::computeNominal() {
    FieldReader reader;
    const float effective = reader.held(effective_);
    const float periodsPerYear = reader.held(periodsPerYear_);
    if (!InputsHeld(reader, nominal_) ||
        !SignCheckPassed(PassesSignCheck(static_cast<double>(effective) * periodsPerYear), this,
                         [this] { clearAfterRejection(); }))
        return;
    ShowOutcome(nominal_, calc::NominalRate(effective, periodsPerYear));
}

void RateConversion::computeEffective() {
    FieldReader reader;
    const float nominal = reader.held(nominal_);
    const float periodsPerYear = reader.held(periodsPerYear_);
    if (!InputsHeld(reader, effective_) ||
        !SignCheckPassed(PassesSignCheck(static_cast<double>(nominal) * periodsPerYear), this,
                         [this] { clearAfterRejection(); }))
        return;
    ShowOutcome(effective_, calc::EffectiveAnnualRate(nominal, periodsPerYear));
}
