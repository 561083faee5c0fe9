#pragma once

#include "notebook/PressEntry.h"
#include "notebook/widgets/ProblemRendering.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <memory>

class HistoryRecorder;
class HistoryWindow;
class MainWindow;
class NotebookWindow;
class PressReplay;
class WorkingRecord;

// The history of a calculator window and the notebook made from it. Every finished press of
// the window is recorded (HistoryRecorder, off the UI thread), its page and group named as
// the window shows them; the history opens once the event loop runs, after the window is
// shown. Ctrl+H anywhere, "历史记录…" in each result field's menu and a button of the working
// window open the history window; from it a press is filled back into its group, shown
// again as a working (pressed once more from its inputs as typed, in a window never shown)
// or added to the notebook, which the working window's "加入作业本" also does for the press
// it shows.
class PressHistory : public QObject {
    Q_OBJECT

  public:
    PressHistory(MainWindow* window, const QString& folder);
    ~PressHistory() override;

    HistoryRecorder* recorder() const { return recorder_; }
    // Made on first use.
    HistoryWindow* historyWindow();
    NotebookWindow* notebookWindow();

    void showHistory();
    void fillBack(const PressEntry& entry);
    void showWorking(const PressEntry& entry);
    void addToNotebook(const PressEntry& entry);
    // The working of a press as the notebook's exports hand it in, its exact solutions
    // waited for.
    ProblemRendering render(const PressEntry& entry);

  private:
    void recordPress(QObject* group, PressEntry entry);
    void addShownPress();
    void sayOnceIfSetAside(const QString& notice);

    MainWindow* window_;
    QString folder_;
    HistoryRecorder* recorder_;
    QPointer<HistoryWindow> history_;
    QPointer<NotebookWindow> notebook_;
    std::unique_ptr<PressReplay> shownAgain_;         // the presses shown again from the history
    std::unique_ptr<PressReplay> rendered_;           // the presses the notebook's exports render
    QHash<const WorkingRecord*, PressEntry> entryOf_; // the press each record shows
};
