// The history window on a real history file and its recorder: what it lists and in which
// order, its filters and search, deleting and clearing, the recording switch, the requests
// it makes of the application, and a long history listed a page at a time.
#include "names/NotebookNames.h"
#include "notebook/SqliteConnection.h"
#include "notebook/widgets/HistoryModel.h"
#include "notebook/widgets/HistoryWindow.h"
#include "tests/notebook_window_fixture.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/PrintQString.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <map>

namespace {

using namespace history_window;

// A single-sum periods press with no result and a message in its place; the list shows that
// message in the result column, as the 14:09 row expects.
PressEntry tooSmall() {
    PressEntry entry = SingleSumPeriodsPress("1e-30", "");
    entry.message = QStringLiteral("计算结果超出范围");
    return entry;
}

// Six presses under names, recorded A first, a minute apart from 14:05 (Beijing time).
const char* const kNames = "ABCDEF";
// The order is A to F, and record gives each a time a minute after the one before, so A lands at
// 14:05 and F at 14:10. Each press is picked for a filter case: B has a blank amount and a
// message, C a cancelled second period, D a value typed with a percent sign, and F values typed in
// capitals.
QList<PressEntry> sixPresses() {
    return {EqualSeriesPress("600", "360", "80000", " .8625664"),
            EqualSeriesPress("", "10", "1000", "", "请重新输入数据"),
            UnequalSeriesPress({"500", nullptr, "600"}, " 12.5"),
            SingleSumPeriodsPress("10%", " 7.272541"),
            tooSmall(),
            EqualSeriesPress("1E5", "12", "ABC", " 2.5")};
}

// Two pages: the first has two groups and the second one. With the page filter at "全部", the group
// box offers all three groups after its own "全部".
const QList<HistoryPageGroups> kChoices = {
    {QStringLiteral("求 利 率"),
     {QStringLiteral("系列收付款项的折现率·等额"), QStringLiteral("系列收付款项的折现率·非等额")}},
    {QStringLiteral("求 期 间"), {QStringLiteral("一次性收付款项的期间计算")}},
};

class HistoryWindowTest : public ::testing::Test {
  protected:
    // All six are recorded before the window exists, so the window lists them from its first load.
    // The two maps let listed() turn each listed row back into its letter.
    void SetUp() override {
        const QList<PressEntry> recorded = history_.record(sixPresses());
        ASSERT_EQ(recorded.size(), 6);
        // Record order and kNames share an index, so recorded[i] is the press named kNames[i].
        for (int i = 0; i < 6; ++i) {
            byName_[kNames[i]] = recorded[i];
            names_[recorded[i].id] = kNames[i];
        }
        // The window reads through the recorder and the folder that history_ owns. window_ is
        // declared after history_, so it is destroyed first, while the recorder it points to still
        // exists.
        window_ = std::make_unique<HistoryWindow>(&history_.recorder(), history_.folder());
        window_->setChoices(kChoices);
        window_->show();
        // Later checks of isVisible on labels need the window really shown, not just asked to
        // show.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }

    // The names of the listed presses, top first: "FEDCBA".
    std::string listed() {
        // A listed press whose id is not in names_ is default-inserted as a zero char, and that
        // char lands in the string. Tests that record more presses must name them before
        // comparing.
        std::string names;
        HistoryModel* model = window_->model();
        for (int row = 0; row < model->rowCount(); ++row)
            names += names_[model->entryAt(row).id];
        return names;
    }

    void select(char name) {
        // rowOf gives a negative row for a press the filters hide. The ASSERT then returns from
        // this helper only, not from the test.
        const int row = window_->model()->rowOf(byName_[name].id);
        ASSERT_GE(row, 0);
        Find<QTableView>(window_.get(), kList)->selectRow(row);
    }

    // The text of the label with that object name, such as the count line.
    QString line(const char* name) { return Find<QLabel>(window_.get(), name)->text(); }

    // Members are destroyed in reverse order: window_ first, then the maps, then history_ with its
    // folder and recorder.
    RecordedHistory history_;
    std::map<char, PressEntry> byName_;
    std::map<qint64, char> names_;
    std::unique_ptr<HistoryWindow> window_;
};

TEST_F(HistoryWindowTest, ListsThePressesNewestFirst) {
    EXPECT_EQ(window_->objectName(), "History");
    EXPECT_EQ(window_->windowTitle(), "历史记录");
    // Row 0 is F, the newest. The columns are time, page, group, inputs and result. A blank input
    // reads "（空）" and a cancelled period "（已取消）". Where the result is empty, the message stands in
    // its place.
    const QStringList expected[] = {
        {"2026-12-13 14:10:00", "求 利 率", "系列收付款项的折现率·等额",
         "每期的金额 = 1E5；期数 = 12；现值 = ABC", "2.5"},
        {"2026-12-13 14:09:00", "求 期 间", "一次性收付款项的期间计算",
         "终值 = 2000；现值 = 1000；利率(%) = 1e-30", "计算结果超出范围"},
        {"2026-12-13 14:08:00", "求 期 间", "一次性收付款项的期间计算",
         "终值 = 2000；现值 = 1000；利率(%) = 10%", "7.272541"},
        {"2026-12-13 14:07:00", "求 利 率", "系列收付款项的折现率·非等额",
         "期数 = 3；现值 = 1000；第1期的金额 = 500；第2期的金额 = （已取消）；第3期的金额 = 600",
         "12.5"},
        {"2026-12-13 14:06:00", "求 利 率", "系列收付款项的折现率·等额",
         "每期的金额 = （空）；期数 = 10；现值 = 1000", "请重新输入数据"},
        {"2026-12-13 14:05:00", "求 利 率", "系列收付款项的折现率·等额",
         "每期的金额 = 600；期数 = 360；现值 = 80000", ".8625664"},
    };
    const QAbstractItemModel* model = Find<QTableView>(window_.get(), kList)->model();
    ASSERT_EQ(model->rowCount(), 6);
    ASSERT_EQ(model->columnCount(), 5);
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 5; ++column)
            EXPECT_EQ(model->index(row, column).data().toString(), expected[row][column])
                << "row " << row << ", column " << column;
    // The group cell's tooltip joins page, group and a third name with " · ".
    EXPECT_EQ(model->index(0, 2).data(Qt::ToolTipRole).toString(),
              "求 利 率 · 系列收付款项的折现率·等额 · 根据现值求利率");
    EXPECT_EQ(line(kCount), "共 6 条");
    // With recording on and nothing waiting, the status line stays hidden.
    EXPECT_FALSE(Find<QLabel>(window_.get(), kStatus)->isVisible());
}

// The page and group chosen in the combo boxes and the text typed, each case from "全部".
TEST_F(HistoryWindowTest, FiltersAndSearchesAnswer) {
    // Each case sets both boxes and clears the search, so no case depends on the one before it.
    const struct {
        const char* name;
        const char* page;  // the page's item, "全部" for none
        const char* group; // the group's item
        const char* typed; // searched for, Enter pressed
        const char* listed;
        const char* count;
    } cases[] = {
        {"everything", "全部", "全部", "", "FEDCBA", "共 6 条"},
        {"a page", "求 期 间", "全部", "", "ED", "找到 2 条"},
        {"a group of any page", "全部", "系列收付款项的折现率·非等额", "", "C", "找到 1 条"},
        {"a group of its page", "求 利 率", "系列收付款项的折现率·等额", "", "FBA", "找到 3 条"},
        {"a typed value", "全部", "全部", "80000", "A", "找到 1 条"},
        {"a value typed as a percent", "全部", "全部", "10%", "D", "找到 1 条"},
        {"a result", "全部", "全部", ".8625", "A", "找到 1 条"},
        {"a message", "全部", "全部", "重新输入", "B", "找到 1 条"},
        {"a value typed in capitals, in small letters", "全部", "全部", "abc", "F", "找到 1 条"},
        {"a group and a value", "全部", "系列收付款项的折现率·等额", "10", "B", "找到 1 条"},
        {"nothing found", "求 期 间", "全部", "80000", "", "找到 0 条"},
    };
    auto* page = Find<QComboBox>(window_.get(), kPageFilter);
    auto* group = Find<QComboBox>(window_.get(), kGroupFilter);
    auto* search = Find<QLineEdit>(window_.get(), kSearch);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // The page is set before the group, because choosing a page refills the group box.
        // findText gives -1 for an item that isn't offered, and the ASSERT on the group's text
        // catches that.
        page->setCurrentIndex(page->findText(QString::fromUtf8(each.page)));
        group->setCurrentIndex(group->findText(QString::fromUtf8(each.group)));
        ASSERT_EQ(group->currentText(), QString::fromUtf8(each.group));
        search->clear();
        // Enter searches at once. The case "a group and a value" finds only B: among the
        // equal-series presses A, B and F, only B's inputs contain "10". D contains "10%" but is
        // in another group.
        Type(search, QString::fromUtf8(each.typed));
        QTest::keyClick(search, Qt::Key_Return);
        EXPECT_EQ(listed(), each.listed);
        // The count line can be empty while the total is still being counted, so the test waits
        // for text before comparing.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !line(kCount).isEmpty(); }, kWaitMs));
        EXPECT_EQ(line(kCount), QString::fromUtf8(each.count));
    }
}

TEST_F(HistoryWindowTest, OffersTheGroupsOfTheChosenPage) {
    // The item texts of a combo box, top to bottom.
    const auto items = [](const QComboBox* box) {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    };
    auto* page = Find<QComboBox>(window_.get(), kPageFilter);
    auto* group = Find<QComboBox>(window_.get(), kGroupFilter);
    EXPECT_EQ(items(page), (QStringList{"全部", "求 利 率", "求 期 间"}));
    EXPECT_EQ(items(group), (QStringList{"全部", "系列收付款项的折现率·等额",
                                         "系列收付款项的折现率·非等额", "一次性收付款项的期间计算"}));
    // Index 2 of the group box is the unequal-series group. Index 2 of the page box is 求 期 间,
    // which does not hold that group, so the group box is refilled and falls back to "全部".
    group->setCurrentIndex(2);
    page->setCurrentIndex(2);
    EXPECT_EQ(items(group), (QStringList{"全部", "一次性收付款项的期间计算"}));
    EXPECT_EQ(group->currentText(), "全部"); // the group chosen is not on this page
    EXPECT_EQ(listed(), "ED");
}

TEST_F(HistoryWindowTest, SearchesWhenTheTypingPauses) {
    // modelReset marks each time the list is filled again.
    QSignalSpy listedAgain(window_->model(), &QAbstractItemModel::modelReset);
    Type(Find<QLineEdit>(window_.get(), kSearch), QStringLiteral("1000"));
    // Typing alone does not search. The search comes once the typing pauses, and exactly once.
    EXPECT_EQ(listedAgain.count(), 0); // not after every key
    ASSERT_TRUE(listedAgain.wait(kWaitMs));
    EXPECT_EQ(listedAgain.count(), 1);
    // "1000" is the present value of B, C, D and E. A's "80000" does not contain it.
    EXPECT_EQ(listed(), "EDCB");
}

TEST_F(HistoryWindowTest, FollowsThePressesRecordedWhileOpen) {
    // The page filter stays on while presses arrive. G is an equal-series press and stays hidden,
    // so only H shows, on top.
    Find<QComboBox>(window_.get(), kPageFilter)->setCurrentIndex(2); // 求 期 间
    ASSERT_EQ(listed(), "ED");
    const QList<PressEntry> later =
        history_.record({EqualSeriesPress("1", "2", "3", " 4"), SingleSumPeriodsPress("5", " 2")});
    // Named before the wait, so listed() can spell them.
    names_[later[0].id] = 'G';
    names_[later[1].id] = 'H';
    ASSERT_TRUE(QTest::qWaitFor([&] { return listed() == "HED"; }, kWaitMs));
    EXPECT_EQ(line(kCount), "找到 3 条");
    EXPECT_EQ(window_->model()->entryAt(0), later[1]);
}

TEST_F(HistoryWindowTest, DeletesTheSelectedPress) {
    auto* remove = Find<QPushButton>(window_.get(), kDelete);
    // Delete is enabled only while a press is selected.
    EXPECT_FALSE(remove->isEnabled()); // nothing selected
    select('C');
    ASSERT_TRUE(remove->isEnabled());
    // rowsRemoved is spied before the click so the removal can't be missed. The deletion is only
    // seen once the signal arrives.
    QSignalSpy removed(window_->model(), &QAbstractItemModel::rowsRemoved);
    remove->click();
    ASSERT_TRUE(removed.wait(kWaitMs));
    EXPECT_EQ(listed(), "FEDBA");
    EXPECT_EQ(line(kCount), "共 5 条");
    EXPECT_EQ(history_.stored(), 5);
    // The press below is selected, and Delete in the list removes it too.
    EXPECT_EQ(window_->selectedEntry(), byName_['B']);
    // After C goes, B is selected, and the Delete key in the list removes it the same way the
    // button does.
    QTest::keyClick(Find<QTableView>(window_.get(), kList), Qt::Key_Delete);
    ASSERT_TRUE(removed.wait(kWaitMs));
    EXPECT_EQ(listed(), "FEDA");
    EXPECT_EQ(history_.stored(), 4);
    // The press is gone from the file: searching for it finds nothing.
    window_->search(QStringLiteral("第2期"));
    EXPECT_EQ(listed(), "");
}

// The confirmation box: its text and buttons, answered by a look at it (取消) or by
// ModalAnswerer (确定); whatever a look does, the box is closed.
TEST_F(HistoryWindowTest, ClearsAllOnlyAfterConfirmation) {
    auto* clearAll = Find<QPushButton>(window_.get(), kClearAll);
    QStringList buttons;
    {
        // This answerer hands the box to the lambda, which records the button texts and clicks 取消.
        ModalAnswerer answerer({}, [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            for (QAbstractButton* button : box->buttons())
                buttons << button->text();
            box->button(QMessageBox::Cancel)->click();
        });
        clearAll->click();
        // The answerer's scope closes here, before the list and file are checked.
        ASSERT_EQ(answerer.texts(), QStringList{"确定要清除全部历史记录吗？清除后无法恢复。"});
    }
    // Sorted, because the box's button order can differ by platform style.
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"取消", "确定"}));
    EXPECT_EQ(listed(), "FEDCBA");
    EXPECT_EQ(history_.stored(), 6);

    // Spied before the click, since the reset follows 确定.
    QSignalSpy cleared(window_->model(), &QAbstractItemModel::modelReset);
    {
        // Without a callback, the answerer answers 确定.
        ModalAnswerer answerer;
        clearAll->click();
        EXPECT_EQ(answerer.texts().size(), 1);
    }
    ASSERT_TRUE(cleared.wait(kWaitMs));
    EXPECT_EQ(listed(), "");
    EXPECT_EQ(line(kCount), "共 0 条");
    EXPECT_EQ(history_.stored(), 0);
}

TEST_F(HistoryWindowTest, RecordingSwitchedOffSaysSo) {
    auto* recording = Find<QCheckBox>(window_.get(), kRecording);
    auto* status = Find<QLabel>(window_.get(), kStatus);
    ASSERT_TRUE(recording->isChecked());
    // Told on this thread once the recorder's thread has stored the choice.
    bool switched = false;
    QObject::connect(&history_.recorder(), &HistoryRecorder::recordingSwitched, window_.get(),
                     [&switched] { switched = true; });
    // recordingOn turns false at once on this thread. The choice is written to the file on the
    // recorder's thread, and the switched flag waits for that.
    recording->click();
    EXPECT_FALSE(history_.recorder().recordingOn());
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(status->text(), "历史记录已关闭：新的计算不会被记录");
    ASSERT_TRUE(QTest::qWaitFor([&] { return switched; }, kWaitMs));
    // This press is recorded while recording is off. The file ends with 7 presses, the six plus G,
    // which shows it was never stored.
    history_.recorder().record(SingleSumPeriodsPress("5", " 2"));
    {
        // The choice is kept in the file, for every instance of the program.
        HistoryStore other(history_.folder());
        ASSERT_TRUE(other.openForReading().problem.isEmpty());
        EXPECT_FALSE(other.recordingOn());
    }

    recording->click();
    EXPECT_TRUE(history_.recorder().recordingOn());
    EXPECT_FALSE(status->isVisible());
    const QList<PressEntry> later = history_.record({SingleSumPeriodsPress("6", " 3")});
    names_[later[0].id] = 'G';
    ASSERT_TRUE(QTest::qWaitFor([&] { return listed() == "GFEDCBA"; }, kWaitMs));
    EXPECT_EQ(history_.stored(), 7);
}

// The selected press goes with each request; Enter in the list asks for its working too.
TEST_F(HistoryWindowTest, AsksTheApplicationForTheSelectedPress) {
    std::vector<std::pair<std::string, PressEntry>> requests;
    // Each connection notes its kind with the press that came with it, so both order and press can
    // be checked.
    const auto note = [&](const char* what) {
        return [&requests, what](const PressEntry& entry) { requests.push_back({what, entry}); };
    };
    QObject::connect(window_.get(), &HistoryWindow::openWorkingRequested, note("working"));
    QObject::connect(window_.get(), &HistoryWindow::fillBackRequested, note("fill back"));
    QObject::connect(window_.get(), &HistoryWindow::addToNotebookRequested, note("notebook"));
    // Each button sends the press selected at the time it is clicked. B's two requests both carry
    // B.
    select('D');
    Find<QPushButton>(window_.get(), kShowWorking)->click();
    select('B');
    Find<QPushButton>(window_.get(), kFillBack)->click();
    Find<QPushButton>(window_.get(), kAddToNotebook)->click();
    select('A');
    // Return in the list asks for the working, like the 查看 button.
    QTest::keyClick(Find<QTableView>(window_.get(), kList), Qt::Key_Return);
    ASSERT_EQ(requests.size(), 4u);
    const std::pair<std::string, char> expected[] = {
        {"working", 'D'}, {"fill back", 'B'}, {"notebook", 'B'}, {"working", 'A'}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(requests[i].first, expected[i].first);
        EXPECT_EQ(requests[i].second, byName_[expected[i].second]);
    }
}

TEST_F(HistoryWindowTest, KeyboardReachesEveryControlAndEscapeCloses) {
    // The window must be active for key clicks to move focus.
    window_->open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    // With a press selected, the buttons that act on it are enabled and so can take the Tab focus.
    select('A');
    Find<QComboBox>(window_.get(), kPageFilter)->setFocus();
    QStringList visited{Focused()};
    // Nine Tabs from the page filter visit all ten controls once. Focused names a combo box, not
    // its inner line.
    for (int k = 0; k < 9; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << Focused();
    }
    EXPECT_EQ(visited, (QStringList{kPageFilter, kGroupFilter, kSearch, kList, kShowWorking,
                                    kFillBack, kAddToNotebook, kDelete, kClearAll, kRecording}));
    for (const char* name : {kPageFilter, kGroupFilter, kSearch, kList, kShowWorking, kFillBack,
                             kAddToNotebook, kDelete, kClearAll, kRecording})
        EXPECT_FALSE(Find<QWidget>(window_.get(), name)->accessibleName().isEmpty()) << name;
    // Escape closes the window without any button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(window_->isVisible());
}

// A history written by a newer version is read but not changed: the line says why, and
// what would change it is disabled.
TEST(HistoryWindowReadOnly, SaysWhyNothingIsRecorded) {
    // Runs before the recorder opens. It stores one press, then marks the file with a user_version
    // above this program's own, so the recorder opens it read-only.
    RecordedHistory history([](const QString& folder) {
        HistoryStore store(folder);
        ASSERT_TRUE(store.open().writable);
        ASSERT_GT(store.record(EqualSeriesPress("600", "360", "80000", " .8625664")), 0);
        SqliteConnection file;
        ASSERT_TRUE(file.open(store.path(), SqliteConnection::Mode::ReadWrite, 1000));
        ASSERT_TRUE(file.exec(QStringLiteral("PRAGMA user_version = 1000")));
    });
    HistoryWindow window(&history.recorder(), history.folder());
    window.show();
    ASSERT_EQ(window.model()->rowCount(), 1);
    // A press is selected, so Delete would be enabled if the file could be changed.
    Find<QTableView>(&window, kList)->selectRow(0);
    auto* status = Find<QLabel>(&window, kStatus);
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(status->text(),
              "历史记录无法写入：历史记录文件由较新版本的 Orvanta 写入，本版本不改动它");
    EXPECT_FALSE(Find<QPushButton>(&window, kDelete)->isEnabled());
    EXPECT_FALSE(Find<QPushButton>(&window, kClearAll)->isEnabled());
    // Reading the working changes nothing, so it stays available.
    EXPECT_TRUE(Find<QPushButton>(&window, kShowWorking)->isEnabled());
}

// A window opened before the recorder has made the file lists what is recorded after.
TEST(HistoryWindowBeforeOpening, ListsOnceTheHistoryIsMade) {
    QTemporaryDir folder;
    HistoryRecorder recorder(folder.path());
    // The window is made before the recorder has opened the file.
    HistoryWindow window(&recorder, folder.path());
    window.show();
    // With no file yet, the list is empty.
    EXPECT_EQ(window.model()->rowCount(), 0);
    recorder.open();
    recorder.record(SingleSumPeriodsPress("10", " 7.272541"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.model()->rowCount() == 1; }, kWaitMs));
    EXPECT_EQ(window.model()->entryAt(0).result, " 7.272541");
}

// Closed, the window holds none of the presses recorded meanwhile; opened again, it lists
// them all.
TEST_F(HistoryWindowTest, ClosedHoldsNothing) {
    // Closed, the window lets go of its rows and does not follow new presses.
    window_->close();
    QList<PressEntry> more;
    for (int n = 0; n < 50; ++n)
        more.append(SingleSumPeriodsPress(QByteArray::number(n).constData(), " 1"));
    history_.record(more);
    EXPECT_EQ(window_->model()->rowCount(), 0);
    window_->show();
    // 6 + 50 = 56 rows, fewer than a page of 100, so all of them list at once. The newest, typed
    // "49", is on top.
    EXPECT_EQ(window_->model()->rowCount(), 56);
    EXPECT_EQ(window_->model()->entryAt(0).inputs[2].typed, "49");
}

// Another program holds the file's lock longer than a write waits: the window says how many
// presses wait, and why, until they are written.
TEST_F(HistoryWindowTest, SaysHowManyPressesWait) {
    // A busy timeout of 0 makes this connection fail at once rather than wait. BEGIN EXCLUSIVE
    // then holds the file's lock against the recorder.
    SqliteConnection other;
    ASSERT_TRUE(other.open(QDir(history_.folder()).filePath(HistoryStore::fileName()),
                           SqliteConnection::Mode::ReadWrite, 0));
    ASSERT_TRUE(other.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    // Three presses queue in the recorder while the lock is held.
    for (int n = 0; n < 3; ++n)
        history_.recorder().record(SingleSumPeriodsPress("10", " 7.272541"));
    auto* status = Find<QLabel>(window_.get(), kStatus);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return status->text().startsWith("等待写入：3 条"); }, kWaitMs));
    // The status line gives the waiting count on its first line and the reason on its second.
    EXPECT_EQ(status->text(), "等待写入：3 条\n历史记录无法写入：历史记录文件正被另一个程序占用");
    EXPECT_TRUE(status->isVisible());
    // Releasing the lock lets the three queued presses be written: 6 + 3 = 9 rows, after which the
    // status line hides.
    ASSERT_TRUE(other.exec(QStringLiteral("ROLLBACK")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window_->model()->rowCount() == 9; }, kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !status->isVisible(); }, kWaitMs));
}

// 250 presses: a page of 100 at first, the next as the list scrolls to its end, the count
// a moment after the first page.
TEST(HistoryWindowLong, ListsAPageAtATime) {
    // The 250 presses are written straight through a store before the recorder opens. Press n has
    // rate n typed, so the newest reads "250".
    RecordedHistory history([](const QString& folder) {
        HistoryStore store(folder);
        ASSERT_TRUE(store.open().writable);
        for (int n = 1; n <= 250; ++n)
            ASSERT_GT(store.record(SingleSumPeriodsPress(QByteArray::number(n).constData(), " 1")),
                      0);
    });
    HistoryWindow window(&history.recorder(), history.folder());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    HistoryModel* model = window.model();
    EXPECT_EQ(model->rowCount(), 100);
    EXPECT_EQ(model->entryAt(0).inputs[2].typed, "250");
    // The total is counted apart from the first page, so the count line waits for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->total().has_value(); }, kWaitMs));
    EXPECT_EQ(Find<QLabel>(&window, kCount)->text(), "共 250 条");
    auto* list = Find<QTableView>(&window, kList);
    // Each scroll to the end fetches the next page: 100 more makes 200, then the last 50 make 250.
    list->scrollToBottom();
    EXPECT_EQ(model->rowCount(), 200);
    list->scrollToBottom();
    EXPECT_EQ(model->rowCount(), 250);
    // All 250 are listed, so there is nothing more to fetch. The oldest, typed "1", is last.
    EXPECT_FALSE(model->canFetchMore({}));
    EXPECT_EQ(model->entryAt(249).inputs[2].typed, "1");
}

} // namespace
