#include "app/CoefficientPage.h"

#include "ui/AnnuityFactors.h"
#include "ui/ContinuousFactors.h"
#include "ui/SingleSumFactors.h"

CoefficientPage::CoefficientPage(QWidget* window)
    : Page(1, window), singleSum_(new SingleSumFactors(this)), annuity_(new AnnuityFactors(this)) {
    new ContinuousFactors(this);
}

// "复利" first, then "普通年金", which sets the ordinary annuity's controls.
void CoefficientPage::selectStartupDefaults() {
    singleSum_->selectCompound();
    annuity_->selectOrdinary();
}
