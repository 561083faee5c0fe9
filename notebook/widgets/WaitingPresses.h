#pragma once

class HistoryRecorder;
class QWidget;

// Asked as the calculator quits: presses not yet written to the history (another program
// holds its lock, the disk is full) are never dropped without a word. When any wait after a
// moment's grace, a question says how many and why, and offers to wait for them ("等待写入",
// with a box that closes by itself once they are written and can still give up), to give
// them up ("放弃 N 次计算"), or to go back to the calculator ("取消"). Returns whether the
// program may quit; given up, the presses are discarded from the recorder.
bool SettleWaitingPresses(QWidget* parent, HistoryRecorder* recorder);
