// A press is data: every row of the catalogue, computed from its texts without a window and
// pressed in the real window, gives the same result, message and history entry; and every
// row is among the presses the tests make.
#include "common/PressCatalogue.h"
#include "names/RatePageNames.h"
#include "notebook/PressEntries.h"
#include "notebook/PressLog.h"
#include "tests/support/Presses.h"
#include "tests/support/PrintQString.h"
#include "working/PressRun.h"

#include <QComboBox>
#include <gtest/gtest.h>
#include <set>

namespace {

// The row of the catalogue a test press makes: its button under its option.
const press::Row* RowOfPress(const PressRow& press) {
    QList<QString> options;
    if (press.option)
        options << QString::fromLatin1(press.option);
    // The unequal panel shows under its option only: a press of its buttons chooses it.
    const press::Row* row = press::RowOf(QString::fromLatin1(press.button), options);
    return row;
}

// The press made without a window, from the texts the test would type and its answers.
press::Run RunWithoutWindow(const press::Row& row, const PressRow& press) {
    const auto textOf = [&press](const QString& key) {
        for (const auto& [field, text] : press.texts)
            if (field == key)
                return text;
        // The period list shows its item; the test chooses one or the first is shown.
        if (key == QLatin1String(unequal_series_rate::kPeriods))
            return QString::number(press.listItem >= 0 ? press.listItem + 1 : 1);
        return QString();
    };
    const auto ask = [&press](int period) -> std::optional<QString> {
        const std::size_t k = static_cast<std::size_t>(period - 1);
        return k < press.answers.size() ? press.answers[k] : std::optional(QStringLiteral("0"));
    };
    return press::RunPress(row, textOf, ask);
}

// An entry without what only a moment or a window gives it: the time, the marks.
PressEntry Comparable(PressEntry entry) {
    entry.time = {};
    entry.id = 0;
    entry.marks.clear();
    return entry;
}

TEST(PressFunction, EveryRowIsAmongThePressesTheTestsMake) {
    std::set<const press::Row*> pressed;
    for (const PressRow& press : EveryPress())
        if (const press::Row* row = RowOfPress(press))
            pressed.insert(row);
    for (const press::Row& row : press::Catalogue())
        EXPECT_TRUE(pressed.count(&row))
            << row.key << (row.option ? std::string(" ") + row.option : std::string());
}

// Each press of the catalogue of test presses, both ways.
TEST(PressFunction, GivesWhatTheWindowShows) {
    WindowDriver ui;
    auto* log = new PressLog(&ui.window());
    PressEntry logged;
    QObject::connect(log, &PressLog::pressed, log,
                     [&logged](QObject*, const PressEntry& entry) { logged = entry; });
    for (const PressRow& press : EveryPress()) {
        SCOPED_TRACE(press.name);
        const press::Row* row = RowOfPress(press);
        ASSERT_NE(row, nullptr);
        const press::Run run = RunWithoutWindow(*row, press);

        logged = {};
        const Boxes boxes = MakePress(ui, press);
        // The retry message resets the group; the unequal panel keeps its last result there.
        if (run.end != press::End::SignCheck)
            EXPECT_EQ(ui.text(QString::fromLatin1(row->resultField)), run.resultText);
        EXPECT_EQ(boxes.messages, run.message.isEmpty() ? QStringList() : QStringList{run.message});
        EXPECT_EQ(Comparable(logged), Comparable(PressEntryOf(run)));
        if (press.result.isNull()) {
            EXPECT_TRUE(run.resultText.isEmpty());
        } else {
            EXPECT_EQ(run.resultText, press.result);
        }
    }
}

// A recorded press made again from its keys and texts gives the recorded result, with no
// window of any kind.
TEST(PressFunction, RecordedPressesRunAgainWithoutAWindow) {
    for (const PressRow& press : EveryPress()) {
        SCOPED_TRACE(press.name);
        const press::Row* row = RowOfPress(press);
        ASSERT_NE(row, nullptr);
        const PressEntry recorded = PressEntryOf(RunWithoutWindow(*row, press));
        const std::optional<press::Run> again = RunAgain(recorded);
        ASSERT_TRUE(again.has_value());
        EXPECT_EQ(Comparable(PressEntryOf(*again)), Comparable(recorded));
    }
    PressEntry unknown;
    unknown.groupKey = QStringLiteral("Pic9Frm9Com9");
    EXPECT_FALSE(RunAgain(unknown).has_value());
    EXPECT_FALSE(RunAgain(PressEntry{}).has_value());
}

} // namespace
