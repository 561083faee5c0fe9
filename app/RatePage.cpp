/*
 * Page 2 holds three rate calculators; only the series one is kept, to receive the startup
 * defaults.
 */
#include "app/RatePage.h"

#include "ui/RateConversion.h"
#include "ui/SeriesRate.h"
#include "ui/SingleSumRate.h"

RatePage::RatePage(QWidget* window) : Page(2, window) {
    new RateConversion(this);
    new SingleSumRate(this);
    series_ = new SeriesRate(this);
}

void RatePage::selectStartupDefaults() {
    series_->selectStartupDefaults();
}
