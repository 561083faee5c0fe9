#include "app/CoefficientPage.h"

#include "common/Controls.h"

CoefficientPage::CoefficientPage(QWidget* window) : Page(1, window) {
    AddFrame(this, "Pic1Frm1", QStringLiteral("一次收付款项的终值和现值"),
             TwipsRect(0, 120, 2415, 2415));
    AddFrame(this, "Pic1Frm2", QStringLiteral("年金的终值和现值"),
             TwipsRect(2520, 120, 3495, 2415));
    AddFrame(this, "Pic1Frm3", QStringLiteral("连续复利的终值和现值"),
             TwipsRect(0, 2640, 6015, 1215));
}

void CoefficientPage::selectStartupDefaults() {}
