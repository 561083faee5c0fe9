#include "notebook/widgets/WaitingPresses.h"

#include "common/Messages.h"
#include "notebook/HistoryRecorder.h"
#include "notebook/widgets/HistoryWindow.h"

#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

// A press on its way to the file is written within milliseconds: only one still unwritten
// after this long waits for something.
constexpr int kGraceMs = 300;

// Runs the event loop until every press is settled or ms have passed.
void waitForSettling(HistoryRecorder* recorder, int ms) {
    if (recorder->unsettled() == 0)
        return;
    QEventLoop loop;
    QObject::connect(recorder, &HistoryRecorder::settled, &loop, &QEventLoop::quit);
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    if (recorder->unsettled() > 0)
        loop.exec();
}

QString question(const HistoryRecorder* recorder) {
    const QString why = recorder->status().problem;
    return QStringLiteral("还有 %1 次计算没有写入历史记录%2。\n要等它们写入后再退出吗？")
        .arg(recorder->unsettled())
        .arg(why.isEmpty() ? QString() : QStringLiteral("（%1）").arg(why));
}

// A box that stays while presses wait and closes itself once all are written; "放弃" ends
// the wait. Returns whether they were written.
bool waitUntilWritten(QWidget* parent, HistoryRecorder* recorder) {
    QMessageBox box(QMessageBox::Information, kHistoryTitle, {}, QMessageBox::NoButton, parent);
    QPushButton* giveUp = box.addButton(QStringLiteral("放弃"), QMessageBox::RejectRole);
    box.setEscapeButton(giveUp);
    const auto show = [&] {
        box.setText(
            QStringLiteral("正在等待写入历史记录：还有 %1 次计算。").arg(recorder->unsettled()));
    };
    show();
    QObject::connect(recorder, &HistoryRecorder::waitingChanged, &box, show);
    QObject::connect(recorder, &HistoryRecorder::settled, &box,
                     [&box] { box.done(QDialog::Accepted); });
    if (recorder->unsettled() == 0)
        return true;
    box.exec();
    return recorder->unsettled() == 0;
}

} // namespace

bool SettleWaitingPresses(QWidget* parent, HistoryRecorder* recorder) {
    waitForSettling(recorder, kGraceMs);
    if (recorder->unsettled() == 0)
        return true;
    QMessageBox ask(QMessageBox::Question, kHistoryTitle, question(recorder), QMessageBox::NoButton,
                    parent);
    QPushButton* wait = ask.addButton(QStringLiteral("等待写入"), QMessageBox::AcceptRole);
    QPushButton* discard = ask.addButton(
        QStringLiteral("放弃 %1 次计算").arg(recorder->unsettled()), QMessageBox::DestructiveRole);
    QPushButton* cancel = ask.addButton(kCancelText, QMessageBox::RejectRole);
    ask.setDefaultButton(wait);
    ask.setEscapeButton(cancel);
    ask.exec();
    if (ask.clickedButton() == discard) {
        recorder->discardWaiting();
        return true;
    }
    if (ask.clickedButton() != wait)
        return false;
    if (!waitUntilWritten(parent, recorder))
        recorder->discardWaiting();
    return true;
}
