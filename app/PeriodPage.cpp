/*
 * Builds the fourth page: the single-sum and series period groups, then a notes frame of fixed
 * labels, every place given in twips.
 */
#include "app/PeriodPage.h"

#include "common/widgets/Controls.h"
#include "names/PeriodPageNames.h"
#include "ui/SeriesPeriods.h"
#include "ui/SingleSumPeriods.h"

#include <QGroupBox>
#include <QLabel>

namespace {

// The notes frame: four left-aligned lines that nothing changes.
void addNotes(QWidget* page) {
    QGroupBox* frame =
        AddFrame(page, notes::kFrame, QStringLiteral("说明"), TwipsRect(0, 2520, 6015, 1455));
    AddLabel(frame, notes::kLine1,
             QStringLiteral("    本人在学习过程中关于货币的时间价值的计算很繁琐，为了简便运算"),
             TwipsRect(120, 320, 5775, 255));
    AddLabel(frame, notes::kLine2, QStringLiteral("制作此程序。其中不免有疏漏之处，望请谅解。"),
             TwipsRect(120, 560, 5775, 255));
    AddLabel(frame, notes::kLine3,
             QStringLiteral("1.除“一次性收付款项的终值和现值”之外，其他功能均以复利计算。"),
             TwipsRect(120, 800, 5655, 255));
    AddLabel(frame, notes::kLine4, QStringLiteral("2.利率不能为负数或大于100%。"),
             TwipsRect(120, 1040, 5655, 255));
}

} // namespace

PeriodPage::PeriodPage(QWidget* window) : Page(3, window) {
    new SingleSumPeriods(this);
    new SeriesPeriods(this);
    addNotes(this);
}
