#pragma once

#include "notebook/PressEntry.h"
#include "notebook/widgets/ProblemRendering.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

class HistoryRecorder;
class HistoryWindow;
class MainWindow;
class NotebookWindow;
class WorkingRecord;

// The history of a calculator window and the notebooks made from it. Every finished press of
// the window is recorded (HistoryRecorder, off the UI thread), its page and group named as
// the window shows them; the history opens once the event loop runs, after the window is
// shown. Ctrl+H anywhere, "历史记录…" in each result field's menu and a button of the working
// window open the history window; from it a press is filled back into its group, shown
// again as a working (computed once more from its inputs as typed, without a window)
// or added to a notebook, which the working window's "加入作业本" also does for the press it
// shows. Notebooks open each in a window of its own, with its own file: "作业本…" (Ctrl+N)
// starts a new one, "打开作业本…" (Ctrl+O) and the command line open files. These two and
// "历史记录…" make the calculator's own context menu (a right click on the tab strip or on
// any place of a page without a menu of its own), and their keys work in every window.
class PressHistory : public QObject {
    Q_OBJECT

  public:
    PressHistory(MainWindow* window, const QString& folder);
    ~PressHistory() override;

    HistoryRecorder* recorder() const { return recorder_; }
    // Made on first use.
    HistoryWindow* historyWindow();
    // The notebook presses are added to: the notebook window last in front, or a new one
    // when none is open.
    NotebookWindow* notebookWindow();
    // The open notebook windows, the one last in front last.
    QList<NotebookWindow*> notebookWindows() const;

    void showHistory();
    void fillBack(const PressEntry& entry);
    void showWorking(const PressEntry& entry);
    void addToNotebook(const PressEntry& entry);
    // A new, empty notebook in a window of its own, shown.
    NotebookWindow* newNotebook();
    // Opens the notebook file in a window of its own (or brings forward the window that has
    // it already), read off the user-interface thread with a progress dialog that can call it
    // off. A file that cannot be opened is refused with a message that says why. Returns the
    // window, or nullptr.
    NotebookWindow* openNotebook(const QString& path);
    // Each in turn: the files named on the command line.
    void openNotebooks(const QStringList& paths);
    // A file dialog that starts in the folder of the notebook last in front, then each file
    // chosen.
    void openNotebookWithDialog();
    // The working of a press as the notebook hands it in, its exact solutions waited for; a
    // press that names no button or one this version does not have: a line that says so.
    ProblemRendering render(const PressEntry& entry);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool settleBeforeClosing();
    void recordPress(QObject* group, const PressEntry& entry);
    void updateMarks(QObject* group, const QList<PressMark>& marks);
    void addShownPress();
    void sayOnceIfSetAside(const QString& notice);
    void addActions();
    NotebookWindow* makeNotebookWindow();
    void showNotebook(NotebookWindow* notebook);
    // Says that an entry cannot be filled back or shown again, over the window that asked.
    void refuseUnrecognised(const QString& what);

    MainWindow* window_;
    QString folder_;
    HistoryRecorder* recorder_;
    QPointer<HistoryWindow> history_;
    QList<QPointer<NotebookWindow>> notebooks_;       // the one last in front last
    WorkingRecord* shownAgain_ = nullptr;             // the presses shown again from the history
    QHash<const WorkingRecord*, PressEntry> entryOf_; // the press each record shows
    QHash<QObject*, quint64> ticketOf_; // each group's latest press, as the recorder knows it
};
