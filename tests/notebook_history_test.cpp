// The history on a real SQLite file in a temporary folder: presses recorded and read back
// whole, the window's queries, and the switch that stops recording.
#include "notebook/HistoryStore.h"
#include "notebook/SqliteConnection.h"
#include "tests/notebook_presses.h"
#include "tests/support/PrintQString.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {

// Pairs each press with a name that failure messages print, so a mismatch says which kind of press
// failed to read back.
struct NamedPress {
    const char* name;
    PressEntry entry;
};

// Every kind of press the window records: a result, each message, cancelled prompts, twenty
// amounts, marks of doubt, texts typed with blanks and full-width digits.
QList<NamedPress> namedPresses() {
    // Twenty prompt answers: UnequalSeriesPress turns them into a periods input of "20", the
    // present value and twenty prompts, so the entry carries twenty-two inputs.
    QList<const char*> twenty;
    for (const char* amount :
         {"100",  "200",  "300",  "400",  "500",  "600",  "700",  "800",  "900",  "1000",
          "1100", "1200", "1300", "1400", "1500", "1600", "1700", "1800", "1900", "2000"})
        twenty.append(amount);
    // SingleSumPeriodsPress takes no message, so the message is set afterwards on a press with an
    // empty result.
    PressEntry resultOutOfRange = SingleSumPeriodsPress("1e-30", "");
    resultOutOfRange.message = QStringLiteral("计算结果超出范围");
    // The helpers set no marks, so marks are added here; this note holds digits, a space and a
    // percent sign.
    PressEntry doubtful = EqualSeriesPress("600", "360", "80000", " .8625664");
    doubtful.marks = {
        {QStringLiteral("Pic2Frm3Pic1Tex3"),
         QStringLiteral("存疑：结果与精确解相差 0.176568263 %/期，按 F2 查看计算过程")}};
    // Two marks on different keys, so both the count and the order of marks must survive the round
    // trip.
    PressEntry partlyRead = SingleSumPeriodsPress("10%", " 7.272541");
    partlyRead.marks = {{QStringLiteral("Pic3Frm1Tex3"), QStringLiteral("存疑：只读取了开头的 10")},
                        {QStringLiteral("Pic3Frm1Tex4"), QStringLiteral("存疑：第二个记号")}};
    // The order here is the order of recording, which EveryPressReadsBackAsRecorded relies on when
    // it checks the newest-first listing.
    return {
        {"Result", EqualSeriesPress("100", "10", "614.4567", " 10")},
        {"RetryMessage", EqualSeriesPress("", "10", "1000", "", "请重新输入数据")},
        {"InputOutOfRange", EqualSeriesPress("1e39", "10", "1000", "", "输入数据超出计算范围")},
        {"ResultOutOfRange", resultOutOfRange},
        {"NoResultInRange", EqualSeriesPress("1", "10", "1e30", "", "在搜索范围内找不到结果")},
        {"CancelledPrompts",
         UnequalSeriesPress({"500", nullptr, "600", nullptr}, "", "请重新输入数据")},
        {"TwentyAmounts", UnequalSeriesPress(twenty, " 33.67284")},
        {"DoubtMark", doubtful},
        {"TwoMarks", partlyRead},
        {"TypedAsIs", EqualSeriesPress(" 1 000 ", "１２", "10。5", " 1.234568E+08")},
    };
}

// Each test gets a fresh temporary folder and a store opened in it; folder_ is declared before
// store_, so its path exists when store_ is constructed.
class HistoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // If the temporary folder could not be made, nothing after this is meaningful.
        ASSERT_TRUE(folder_.isValid());
        // A fresh folder must open writable, with no problem reported and no file set aside.
        const HistoryStatus status = store_.open();
        ASSERT_TRUE(status.writable) << status.problem.toStdString();
        ASSERT_TRUE(status.problem.isEmpty());
        ASSERT_TRUE(status.setAsideFile.isEmpty());
    }

    QTemporaryDir folder_;
    HistoryStore store_{folder_.path()};
};

TEST_F(HistoryTest, EveryPressReadsBackAsRecorded) {
    QList<PressEntry> expected;
    for (const NamedPress& press : namedPresses()) {
        expected.append(press.entry);
        // record returns the new id; copying it into the expected entry makes the id part of the
        // comparison.
        expected.last().id = store_.record(press.entry);
        // An id of zero or less means the press was not stored, and the store's problem text is
        // printed with the name.
        ASSERT_GT(expected.last().id, 0) << press.name << store_.status().problem.toStdString();
    }
    // Read back through a connection of its own, from the file.
    HistoryStore reader(folder_.path());
    ASSERT_TRUE(reader.open().writable);
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(reader.entry(expected[i].id), expected[i]) << namedPresses()[i].name;
    // An empty filter matches everything, and the limit of 100 is above the ten presses, so all of
    // them come back.
    const QList<PressEntry> newest = reader.newest({}, 100);
    ASSERT_EQ(newest.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(newest[i], expected[expected.size() - 1 - i]);
    // One past the last id was never given out, so the lookup must report nothing rather than an
    // empty entry.
    EXPECT_EQ(reader.entry(expected.last().id + 1), std::nullopt);
}

// A few presses under names, for the queries.
class HistoryQueryTest : public HistoryTest {
  protected:
    // The base SetUp opens the store first; the six presses are then recorded in order A to F, so
    // their ids ascend and the unfiltered listing reads "FEDCBA".
    void SetUp() override {
        HistoryTest::SetUp();
        PressEntry tooSmall = SingleSumPeriodsPress("1e-30", "");
        tooSmall.message = QStringLiteral("计算结果超出范围");
        // A and B are equal-series presses on the rate page, C an unequal series there, D and E
        // single-sum presses on the periods page, F an equal series with letters typed for the
        // case tests.
        const std::pair<const char*, PressEntry> presses[] = {
            {"A", EqualSeriesPress("600", "360", "80000", " .8625664")},
            {"B", EqualSeriesPress("", "10", "1000", "", "请重新输入数据")},
            {"C", UnequalSeriesPress({"500", nullptr, "600"}, " 12.5")},
            {"D", SingleSumPeriodsPress("10%", " 7.272541")},
            {"E", tooSmall},
            {"F", EqualSeriesPress("1E5", "12", "ABC", " 2.5")},
        };
        // Both maps are filled: ids_ lets a test name a press to remove or page from, names_ turns
        // found entries back into letters.
        for (const auto& [name, entry] : presses) {
            const qint64 id = store_.record(entry);
            ASSERT_GT(id, 0);
            ids_[name] = id;
            names_[id] = name;
        }
    }

    // The names of the presses found, newest first: "FBA".
    std::string namesOf(const QList<PressEntry>& entries) {
        std::string names;
        for (const PressEntry& entry : entries)
            names += names_[entry.id];
        return names;
    }

    std::map<std::string, qint64> ids_;
    std::map<qint64, std::string> names_;
};

// The number of letters in found is also the count the store must report for the filter.
struct QueryCase {
    const char* name;
    HistoryFilter filter;
    const char* found; // the names of the presses found, newest first
};

const QString kRatePage = QStringLiteral("求 利 率");
const QString kEqual = QStringLiteral("系列收付款项的折现率·等额");

// Traced, for example: "60" is a part of A's typed amount "600" and of C's prompt answer "600",
// giving "CA"; "金额" matches the amount labels of A, B, F and C's prompt label, but not D or E,
// whose labels are 终 值, 现 值 and 利率(%).
const QueryCase kQueries[] = {
    {"All", {}, "FEDCBA"},
    {"Page", {QStringLiteral("求 期 间"), {}, {}}, "ED"},
    {"Group", {{}, QStringLiteral("系列收付款项的折现率·非等额"), {}}, "C"},
    {"PageAndGroup", {kRatePage, kEqual, {}}, "FBA"},
    {"PageAndGroupApart", {QStringLiteral("求 期 间"), kEqual, {}}, ""},
    {"GroupAndText", {{}, kEqual, QStringLiteral("10")}, "B"},
    {"TypedValueShort", {{}, {}, QStringLiteral("60")}, "CA"},
    {"TypedValue", {{}, {}, QStringLiteral("80000")}, "A"},
    {"TypedPercent", {{}, {}, QStringLiteral("10%")}, "D"},
    {"ResultText", {{}, {}, QStringLiteral(".8625")}, "A"},
    {"LabelTwoCjk", {{}, {}, QStringLiteral("金额")}, "FCBA"},
    {"LabelThreeCjk", {{}, {}, QStringLiteral("第2期")}, "C"},
    {"OneCjk", {{}, {}, QStringLiteral("终")}, "ED"},
    {"Message", {{}, {}, QStringLiteral("重新输入")}, "B"},
    {"MessageOutOfRange", {{}, {}, QStringLiteral("超出范围")}, "E"},
    {"AnyCase", {{}, {}, QStringLiteral("1e5")}, "F"},
    {"AnyCaseLetters", {{}, {}, QStringLiteral("abc")}, "F"},
    {"BlanksAround", {{}, {}, QStringLiteral("  80000 ")}, "A"},
    {"Quote", {{}, {}, QStringLiteral("\"60")}, ""},
    {"NoMatch", {{}, {}, QStringLiteral("zzz")}, ""},
    // The captions of the page, the group and the button are searched too.
    {"PageCaption", {{}, {}, QStringLiteral("求 利 率")}, "FCBA"},
    {"GroupCaption", {{}, {}, QStringLiteral("非等额")}, "C"},
    {"GroupCaptionShort", {{}, {}, QStringLiteral("期间")}, "ED"},
    {"ButtonCaption", {{}, {}, QStringLiteral("根据现值")}, "FCBA"},
};

// Every case is checked twice, by the listing and by the count; "FCBA", for example, requires a
// count of 4.
TEST_F(HistoryQueryTest, FiltersAndSearchesNewestFirst) {
    for (const QueryCase& query : kQueries) {
        SCOPED_TRACE(query.name);
        EXPECT_EQ(namesOf(store_.newest(query.filter, 100)), query.found);
        EXPECT_EQ(store_.count(query.filter), static_cast<int>(std::strlen(query.found)));
    }
}

// The id passed as the third argument continues the listing with the presses older than it: after
// C, only B and A remain.
TEST_F(HistoryQueryTest, PagesFollowOneAnother) {
    const QList<PressEntry> first = store_.newest({}, 4);
    EXPECT_EQ(namesOf(first), "FEDC");
    EXPECT_EQ(namesOf(store_.newest({}, 4, first.last().id)), "BA");
    // Paging combines with a filter: of the equal-series presses F, B and A, the one after B is A.
    EXPECT_EQ(namesOf(store_.newest({{}, kEqual, {}}, 1, ids_["B"])), "A");
}

// After C is removed, the text "第2期", which only C's prompt label held, finds nothing, and "60"
// finds only A's amount.
TEST_F(HistoryQueryTest, DeletesOneAndClearsAll) {
    ASSERT_TRUE(store_.remove(ids_["C"]));
    EXPECT_EQ(store_.entry(ids_["C"]), std::nullopt);
    EXPECT_EQ(namesOf(store_.newest({}, 100)), "FEDBA");
    EXPECT_EQ(namesOf(store_.newest({{}, {}, QStringLiteral("第2期")}, 100)), "");
    EXPECT_EQ(namesOf(store_.newest({{}, {}, QStringLiteral("60")}, 100)), "A");

    // Clearing empties both the listing and the text search.
    ASSERT_TRUE(store_.clear());
    EXPECT_EQ(store_.count({}), 0);
    EXPECT_EQ(store_.newest({{}, {}, QStringLiteral("80000")}, 100).size(), 0);
    // A press after the clearing is found, and takes an id never given before.
    const qint64 id = store_.record(EqualSeriesPress("600", "360", "80000", " .8625664"));
    // Ids are not reused after clearing: the new press's id is above F's.
    EXPECT_GT(id, ids_["F"]);
    EXPECT_EQ(store_.count({{}, {}, QStringLiteral("80000")}), 1);
    // A second, read-only connection runs SQLite's integrity check, which answers "ok" for a sound
    // file.
    SqliteConnection check;
    ASSERT_TRUE(check.open(store_.path(), SqliteConnection::Mode::ReadOnly, 1000));
    EXPECT_EQ(check.value(QStringLiteral("PRAGMA integrity_check")).toString(), "ok");
}

// The switch is kept in the file, so a store opened afterwards starts with recording off, and the
// switch made through one instance is seen by the other.
TEST_F(HistoryTest, RecordingSwitchedOffStaysOffInEveryInstance) {
    ASSERT_TRUE(store_.recordingOn());
    ASSERT_GT(store_.record(EqualSeriesPress("1", "2", "3", " 4")), 0);
    ASSERT_TRUE(store_.setRecordingOn(false));
    // While off, record returns 0, yet the status stays writable: a press that is not recorded is
    // not a failure.
    EXPECT_EQ(store_.record(EqualSeriesPress("1", "2", "3", " 4")), 0);
    EXPECT_TRUE(store_.status().writable);

    HistoryStore other(folder_.path());
    ASSERT_TRUE(other.open().writable);
    EXPECT_FALSE(other.recordingOn());
    EXPECT_EQ(other.record(EqualSeriesPress("1", "2", "3", " 4")), 0);
    // Only the press recorded before the switch is in the file.
    EXPECT_EQ(other.count({}), 1);

    ASSERT_TRUE(other.setRecordingOn(true));
    EXPECT_TRUE(store_.recordingOn());
    EXPECT_GT(store_.record(EqualSeriesPress("1", "2", "3", " 4")), 0);
    // The press from before the switch and this one.
    EXPECT_EQ(store_.count({}), 2);
}

// A history written in the version-1 layout, by SQL written out here, opens and reads as
// it was written: a change of layout that forgets its migration fails this test.
TEST(HistoryVersionOne, OpensAndReadsOn) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    {
        // The connection lives in its own block, so it is closed before the store opens the file.
        SqliteConnection file;
        ASSERT_TRUE(file.open(QDir(folder.path()).filePath(QStringLiteral("history.sqlite")),
                              SqliteConnection::Mode::ReadWrite, 1000));
        for (const char* statement :
             {"PRAGMA journal_mode = WAL",
              "CREATE TABLE press (id INTEGER PRIMARY KEY AUTOINCREMENT, time INTEGER NOT "
              "NULL, page TEXT NOT NULL, group_caption TEXT NOT NULL, group_key TEXT NOT "
              "NULL, button TEXT NOT NULL, inputs TEXT NOT NULL, result TEXT NOT NULL, "
              "message TEXT NOT NULL, marks TEXT NOT NULL, search TEXT NOT NULL)",
              "CREATE INDEX press_by_page ON press(page)",
              "CREATE INDEX press_by_group ON press(group_caption)",
              "CREATE VIRTUAL TABLE press_search USING fts5(search, content='press', "
              "content_rowid='id', tokenize='trigram case_sensitive 1')",
              "CREATE TABLE setting (name TEXT PRIMARY KEY, value) WITHOUT ROWID",
              "INSERT INTO setting (name, value) VALUES ('recording', 1)",
              "INSERT INTO press (time, page, group_caption, group_key, button, inputs, "
              "result, message, marks, search) VALUES (1797141900123, '求 期 间', "
              "'一次性收付款的期数', 'Pic3Frm1Com1', '计 算', "
              "'[{\"key\":\"Pic3Frm1Tex3\",\"label\":\"利率(%)\",\"typed\":\"10%\","
              "\"cancelled\":false},{\"key\":\"prompt:1\",\"label\":\"第1期的金额\","
              "\"typed\":\"\",\"cancelled\":true}]', ' 7.272541', '', "
              "'[{\"key\":\"Pic3Frm1Tex3\",\"note\":\"存疑：只读取了开头的 10\"}]', "
              "'利率(%)\n10%\n第1期的金额\n\n 7.272541\n')",
              // As the triggers of that version would have indexed it: a connection that
              // trusts no schema may not run them.
              "INSERT INTO press_search (rowid, search) SELECT id, search FROM press",
              "CREATE TRIGGER press_indexed AFTER INSERT ON press BEGIN INSERT INTO "
              "press_search(rowid, search) VALUES (new.id, new.search); END",
              "CREATE TRIGGER press_unindexed AFTER DELETE ON press BEGIN INSERT INTO "
              "press_search(press_search, rowid, search) VALUES ('delete', old.id, "
              "old.search); END",
              "PRAGMA application_id = 1332901448", "PRAGMA user_version = 1"})
            ASSERT_TRUE(file.exec(QString::fromUtf8(statement))) << statement;
    }
    HistoryStore store(folder.path());
    const HistoryStatus status = store.open();
    // The old layout must open writable, with nothing set aside.
    ASSERT_TRUE(status.writable) << status.problem.toStdString();
    EXPECT_TRUE(status.setAsideFile.isEmpty());
    PressEntry expected;
    expected.id = 1;
    // The stored time is expected to read back as PressTime().
    expected.time = PressTime();
    expected.page = QStringLiteral("求 期 间");
    // Its captions are this version's, from its keys.
    expected.group = QStringLiteral("一次性收付款项的期间计算");
    expected.groupKey = QStringLiteral("Pic3Frm1Com1");
    // The stored button is "计 算" and the stored group caption differs too; the store is expected
    // to give back the captions shown here.
    expected.button = QStringLiteral("计算");
    // The stored prompt with cancelled true reads back as a cancelled first prompt.
    expected.inputs = {Typed("Pic3Frm1Tex3", "利率(%)", "10%"), Prompt(1, nullptr)};
    expected.result = QStringLiteral(" 7.272541");
    expected.marks = {{QStringLiteral("Pic3Frm1Tex3"), QStringLiteral("存疑：只读取了开头的 10")}};
    EXPECT_EQ(store.entry(1), expected);
    // The old press is found through the search text written in the version-1 layout, which holds
    // the label 第1期的金额.
    EXPECT_EQ(store.count({{}, {}, QStringLiteral("第1期")}), 1);
    // The next press takes the id after the old press's id of 1.
    EXPECT_EQ(store.record(EqualSeriesPress("1", "2", "3", " 4")), 2);
}

} // namespace
