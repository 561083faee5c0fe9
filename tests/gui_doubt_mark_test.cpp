// A doubtful answer, or a field read only in part, is marked in the main window: an amber
// band drawn by the style, and a note in the field's tooltip and accessible description. The
// mark moves nothing and changes no text; the group's next press or its reset takes it off.
#include "app/ClassicStyle.h"
#include "common/widgets/DoubtMark.h"
#include "names/PeriodPageNames.h"
#include "names/RatePageNames.h"
#include "tests/support/PrintQString.h"
#include "tests/support/WindowDriver.h"

#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QPixmap>
#include <QRect>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

namespace equal = equal_series_rate;
namespace unequal = unequal_series_rate;
namespace single = single_sum_periods;

// One press: the texts typed into fields, then the button, and the answers to its prompts.
struct Step {
    const char* button;
    std::vector<std::pair<const char*, const char*>> typed;
    Answers answers = {};
};

const Step kMortgage = {
    equal::kFromPresentValue,
    {{equal::kAmount, "600"}, {equal::kPeriods, "360"}, {equal::kPresentValue, "80000"}}};
const Step kGoodRate = {
    equal::kFromPresentValue,
    {{equal::kAmount, "100"}, {equal::kPeriods, "10"}, {equal::kPresentValue, "700"}}};

struct MarkRow {
    const char* name;
    std::vector<Step> steps;
    const char* marked;             // the one field marked after the last step; nullptr for none
    const char* text;               // the marked field's text then, as typed or as the result shows
    std::vector<const char*> notes; // fragments of its tooltip and accessible description
};

const MarkRow kRows[] = {
    {"the first step met the target: an extrapolation",
     {{equal::kFromPresentValue,
       {{equal::kAmount, "100"}, {equal::kPeriods, "10"}, {equal::kPresentValue, "1200"}}}},
     equal::kRate,
     "-3.78289",
     {"存疑：", "外推", "精确解 i = −3.18463463153 %/期", "按 F2 查看计算过程"}},
    {"the mortgage: far from the exact rate",
     {kMortgage},
     equal::kRate,
     " .8625664",
     {"存疑：", "精确解 i = 0.685998148446 %/期", "相差约 25.7%", "按 F2 查看计算过程"}},
    {"a value typed with digit groups",
     {{equal::kFromPresentValue,
       {{equal::kAmount, "600"}, {equal::kPeriods, "360"}, {equal::kPresentValue, "80,000"}}}},
     equal::kPresentValue,
     "80,000",
     {"存疑：", "「80,000」读作 80", "按 F2 查看计算过程"}},
    {"a prompt's answer with digit groups",
     {{series_rate::kUnequal, {}},
      {unequal::kFromPresentValue, {{unequal::kPresentValue, "0.5"}}, {QStringLiteral("1,000")}}},
     unequal::kRate,
     " 100",
     {"存疑：", "第1期的金额「1,000」读作 1", "按 F2 查看计算过程"}},
    {"a plain good press", {kGoodRate}, nullptr, nullptr, {}},
    {"the next good press takes the mark off", {kMortgage, kGoodRate}, nullptr, nullptr, {}},
    {"the reset takes the mark off", {kMortgage, {equal::kReset, {}}}, nullptr, nullptr, {}},
    {"a percent sign in a rate field is read as meant",
     {{single::kCompute,
       {{single::kFutureValue, "200"}, {single::kPresentValue, "100"}, {single::kRate, "10%"}}}},
     nullptr,
     nullptr,
     {}},
};

// Whether the field is drawn with the amber band: one logical pixel in from its left edge,
// halfway down, which the band covers with the focus and without.
bool DrawnWithBand(QLineEdit* field) {
    const QPixmap pixmap = field->grab();
    const QImage image = pixmap.toImage();
    const int x = static_cast<int>(std::lround(pixmap.devicePixelRatio()));
    return image.pixelColor(x, image.height() / 2) == DoubtFrameColor();
}

QMap<QString, QRect> Geometries(QWidget& window) {
    QMap<QString, QRect> geometries;
    for (QLineEdit* field : window.findChildren<QLineEdit*>())
        geometries.insert(field->objectName(), field->geometry());
    return geometries;
}

TEST(DoubtMark, MarksTheDoubtfulFieldAloneUntilTheNextPressOrReset) {
    for (const MarkRow& row : kRows) {
        SCOPED_TRACE(row.name);
        WindowDriver ui;
        const QMap<QString, QRect> geometries = Geometries(ui.window());
        for (const Step& step : row.steps) {
            ui.showPageOf(QString::fromLatin1(step.button));
            for (const auto& [field, text] : step.typed)
                ui.type(QString::fromLatin1(field), QString::fromUtf8(text));
            EXPECT_EQ(ui.press(QString::fromLatin1(step.button), step.answers).messages,
                      QStringList());
        }
        // A mark that needs the exact solution follows it.
        ASSERT_TRUE(ui.waitForExactSolutions());
        EXPECT_EQ(Geometries(ui.window()), geometries);

        for (QLineEdit* field : ui.window().findChildren<QLineEdit*>()) {
            const bool marked = row.marked && field->objectName() == QLatin1String(row.marked);
            SCOPED_TRACE(field->objectName().toStdString());
            EXPECT_EQ(!DoubtOf(field).isEmpty(), marked);
            EXPECT_EQ(field->toolTip().contains(QStringLiteral("存疑")), marked);
            EXPECT_EQ(field->accessibleDescription().contains(QStringLiteral("存疑")), marked);
            if (field->isVisible()) {
                EXPECT_EQ(DrawnWithBand(field), marked);
            }
        }
        if (!row.marked)
            continue;
        QLineEdit* field = ui.field(QString::fromLatin1(row.marked));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->text(), QString::fromUtf8(row.text));
        for (const char* note : row.notes) {
            EXPECT_TRUE(field->toolTip().contains(QString::fromUtf8(note)))
                << note << " not in " << field->toolTip().toStdString();
            EXPECT_TRUE(field->accessibleDescription().contains(QString::fromUtf8(note)))
                << note << " not in " << field->accessibleDescription().toStdString();
        }
    }
}

} // namespace
