#include "app/RatePage.h"

#include "common/Controls.h"

RatePage::RatePage(QWidget* window) : Page(2, window) {
    AddFrame(this, "Pic2Frm1", QStringLiteral("名义利率和有效年利率"),
             TwipsRect(0, 120, 3255, 1935));
    AddFrame(this, "Pic2Frm2", QStringLiteral("一次性收付款的折现率"),
             TwipsRect(3360, 120, 2655, 1935));
    AddFrame(this, "Pic2Frm3", QStringLiteral("系列收付款项的折现率"),
             TwipsRect(0, 2160, 6015, 1815));
}

void RatePage::selectStartupDefaults() {}
