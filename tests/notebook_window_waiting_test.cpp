// Quitting while presses wait to be written to the history: the person is asked, and what
// they choose is done: wait until written, give them up (counted), or go back.
#include "notebook/SqliteConnection.h"
#include "notebook/widgets/WaitingPresses.h"
#include "tests/notebook_window_fixture.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/PrintQString.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace {

// The history's lock held by another connection, and three presses waiting behind it.
class WaitingPressesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(other_.open(QDir(history_.folder()).filePath(HistoryStore::fileName()),
                                SqliteConnection::Mode::ReadWrite, 0));
        ASSERT_TRUE(other_.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        for (int n = 0; n < 3; ++n)
            history_.recorder().record(SingleSumPeriodsPress("10", " 7.272541"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return history_.recorder().waiting() == 3; }, kWaitMs));
    }

    // Answers the question with the button of that caption; the box's text is kept.
    ModalAnswerer answering(const QString& caption) {
        return ModalAnswerer({}, [this, caption](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box || box->icon() != QMessageBox::Question)
                return;
            question_ = box->text();
            for (QAbstractButton* button : box->buttons())
                captions_ << button->text();
            for (QAbstractButton* button : box->buttons())
                if (button->text() == caption) {
                    button->click();
                    return;
                }
        });
    }

    RecordedHistory history_;
    SqliteConnection other_;
    QString question_;
    QStringList captions_;
};

const QString kQuestion = QStringLiteral(
    "还有 3 次计算没有写入历史记录（历史记录无法写入：历史记录文件正被另一个程序占用）。\n"
    "要等它们写入后再退出吗？");

TEST_F(WaitingPressesTest, GivenUpTheyAreDropped) {
    {
        ModalAnswerer answerer = answering(QStringLiteral("放弃 3 次计算"));
        EXPECT_TRUE(SettleWaitingPresses(nullptr, &history_.recorder()));
    }
    EXPECT_EQ(question_, kQuestion);
    captions_.sort(); // in the order the platform lays buttons out
    EXPECT_EQ(captions_, (QStringList{"取消", "放弃 3 次计算", "等待写入"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return history_.recorder().unsettled() == 0; }, kWaitMs));
    ASSERT_TRUE(other_.exec(QStringLiteral("ROLLBACK")));
    EXPECT_EQ(history_.stored(), 0);
}

TEST_F(WaitingPressesTest, CancelledTheCalculatorStays) {
    {
        ModalAnswerer answerer = answering(QStringLiteral("取消"));
        EXPECT_FALSE(SettleWaitingPresses(nullptr, &history_.recorder()));
    }
    EXPECT_EQ(question_, kQuestion);
    EXPECT_EQ(history_.recorder().unsettled(), 3);
    ASSERT_TRUE(other_.exec(QStringLiteral("ROLLBACK")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return history_.stored() == 3; }, kWaitMs));
}

// Waiting, a box says how many are left and closes by itself once the lock goes and they are
// written.
TEST_F(WaitingPressesTest, WaitedForTheyAreWritten) {
    QString waitingText;
    {
        ModalAnswerer answerer({}, [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return;
            if (box->icon() == QMessageBox::Question) {
                for (QAbstractButton* button : box->buttons())
                    if (button->text() == QStringLiteral("等待写入"))
                        button->click();
                return;
            }
            waitingText = box->text();
            ASSERT_TRUE(other_.exec(QStringLiteral("ROLLBACK")));
            EXPECT_TRUE(QTest::qWaitFor([&] { return !box->isVisible(); }, kWaitMs));
        });
        EXPECT_TRUE(SettleWaitingPresses(nullptr, &history_.recorder()));
    }
    EXPECT_EQ(waitingText, "正在等待写入历史记录：还有 3 次计算。");
    EXPECT_EQ(history_.recorder().unsettled(), 0);
    EXPECT_EQ(history_.stored(), 3);
}

// Nothing waiting, nothing is asked.
TEST(WaitingPresses, NoneAsksNothing) {
    RecordedHistory history;
    history.record({SingleSumPeriodsPress("10", " 7.272541")});
    ModalAnswerer answerer;
    EXPECT_TRUE(SettleWaitingPresses(nullptr, &history.recorder()));
    EXPECT_TRUE(answerer.seen().empty());
}

} // namespace
