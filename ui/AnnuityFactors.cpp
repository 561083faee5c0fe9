#include "ui/AnnuityFactors.h"

#include "calc/AnnuityFactors.h"
#include "common/Controls.h"
#include "common/Press.h"
#include "common/SignCheck.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

AnnuityFactors::AnnuityFactors(QWidget* page) : QGroupBox(page) {
    setObjectName(QStringLiteral("Pic1Frm2"));
    setTitle(QStringLiteral("年金的终值和现值"));
    setGeometry(TwipsRect(2520, 120, 3495, 2415));

    ordinary_ = AddOption(this, "Pic1Frm2Op1", QStringLiteral("普通年金"),
                          TwipsRect(120, 360, 1215, 255), 22);
    due_ = AddOption(this, "Pic1Frm2Op2", QStringLiteral("预付年金"),
                     TwipsRect(1200, 360, 1095, 255), 23);
    perpetual_ = AddOption(this, "Pic1Frm2Op3", QStringLiteral("永续年金"),
                           TwipsRect(2280, 360, 1095, 255), 24);
    deferred_ = AddOption(this, "Pic1Frm2Op4", QStringLiteral("递延年金"),
                          TwipsRect(120, 600, 1095, 375), 25);
    deferredLabel_ =
        AddLabel(this, "Pic1Frm2Lab3", QStringLiteral("递延期数"), TwipsRect(1320, 720, 855, 255));
    deferredPeriods_ = AddTextField(this, "Pic1Frm2Tex4", TwipsRect(2160, 720, 1095, 270), 28);
    auto* rateLabel = AddLabel(this, "Pic1Frm2Lab1", QStringLiteral("利率(%/期)"),
                               TwipsRect(120, 1080, 975, 255));
    rate_ = AddTextField(this, "Pic1Frm2Tex1", TwipsRect(1080, 1080, 855, 270), 17);
    auto* periodsLabel =
        AddLabel(this, "Pic1Frm2Lab2", QStringLiteral("期数"), TwipsRect(360, 1440, 375, 255));
    periods_ = AddTextField(this, "Pic1Frm2Tex2", TwipsRect(1080, 1440, 855, 270), 18);
    result_ =
        AddTextField(this, "Pic1Frm2Tex3", TwipsRect(2160, 1320, 1095, 270), 21, Qt::AlignHCenter);
    future_ = AddButton(this, "Pic1Frm2Com1", QStringLiteral("终值系数"),
                        TwipsRect(240, 1800, 975, 375), 19);
    auto* present = AddButton(this, "Pic1Frm2Com2", QStringLiteral("现值系数"),
                              TwipsRect(1320, 1800, 975, 375), 20);
    auto* resetButton = AddButton(this, "Pic1Frm2Com3", QStringLiteral("重置"),
                                  TwipsRect(2400, 1800, 855, 375), 31);

    deferredLabel_->setBuddy(deferredPeriods_);
    rateLabel->setBuddy(rate_);
    periodsLabel->setBuddy(periods_);
    result_->setAccessibleName(QStringLiteral("计算结果"));

    // What each kind can use: the future-value button, the periods, the deferred periods.
    useOnSelection(ordinary_, {true, true, false});
    useOnSelection(due_, {true, true, false});
    useOnSelection(perpetual_, {false, false, false});
    useOnSelection(deferred_, {false, true, true});

    connect(future_, &QPushButton::clicked, this, [this] { showFutureFactor(); });
    connect(present, &QPushButton::clicked, this, [this] { showPresentFactor(); });
    connect(resetButton, &QPushButton::clicked, this, [this] { reset(); });
}

// Becoming selected, by the user or by code, sets the controls of that kind. Nothing is
// cleared: a disabled or hidden field keeps its text, the result field too.
void AnnuityFactors::useOnSelection(QRadioButton* kind, Usable usable) {
    connect(kind, &QRadioButton::toggled, this, [this, usable](bool checked) {
        if (!checked)
            return;
        future_->setEnabled(usable.futureFactor);
        periods_->setEnabled(usable.periods);
        deferredLabel_->setVisible(usable.deferredPeriods);
        deferredPeriods_->setVisible(usable.deferredPeriods);
    });
}

void AnnuityFactors::selectOrdinary() {
    ordinary_->setChecked(true);
}

void AnnuityFactors::reset() {
    selectOrdinary();
    ClearFields({rate_, periods_, result_, deferredPeriods_});
    rate_->setFocus();
}

bool AnnuityFactors::passesSignCheck(double product) {
    return SignCheckPassed(PassesSignCheck(product), this, [this] { reset(); });
}

// The sign check on rate × periods comes before the kind is looked at.
void AnnuityFactors::showFutureFactor() {
    FieldReader reader;
    const float rate = reader.held(rate_);
    const float periods = reader.held(periods_);
    if (!InputsHeld(reader, result_))
        return;
    if (!passesSignCheck(static_cast<double>(rate) * periods))
        return;
    if (ordinary_->isChecked())
        ShowOutcome(result_, calc::OrdinaryAnnuityFutureFactor(rate, periods));
    else if (due_->isChecked())
        ShowOutcome(result_, calc::AnnuityDueFutureFactor(rate, periods));
    // The button is disabled for the other kinds: nothing to write.
}

// Each kind checks its own values: rate × periods, the rate alone, or the deferred periods.
void AnnuityFactors::showPresentFactor() {
    FieldReader reader;
    const float rate = reader.held(rate_);
    const float periods = reader.held(periods_); // read even while its field is disabled
    const float deferredPeriods = deferred_->isChecked() ? reader.held(deferredPeriods_) : 0.0f;
    if (!InputsHeld(reader, result_))
        return;
    const double ratePeriods = static_cast<double>(rate) * periods;
    if (ordinary_->isChecked()) {
        if (passesSignCheck(ratePeriods))
            ShowOutcome(result_, calc::OrdinaryAnnuityPresentFactor(rate, periods));
    } else if (due_->isChecked()) {
        if (passesSignCheck(ratePeriods))
            ShowOutcome(result_, calc::AnnuityDuePresentFactor(rate, periods));
    } else if (perpetual_->isChecked()) {
        if (passesSignCheck(rate))
            ShowOutcome(result_, calc::PerpetuityPresentFactor(rate));
    } else if (deferred_->isChecked()) {
        if (passesSignCheck(deferredPeriods))
            ShowOutcome(result_,
                        calc::DeferredAnnuityPresentFactor(rate, periods, deferredPeriods));
    }
}
