#pragma once

#include "notebook/HistoryStore.h"
#include "notebook/widgets/HistoryFilterBar.h"

#include <QWidget>
#include <optional>

class HistoryCounter;
class HistoryModel;
class HistoryRecorder;
class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;

inline const QString kHistoryTitle = QStringLiteral("历史记录");

// The history window (历史记录): the recorded presses, newest first, filtered by page and
// group and searched for a typed value or a result; for the selected press, its working, its
// values filled back into its group, a place in the notebook, or its removal; clearing the
// whole history after a confirmation; and the switch that stops recording.
//
// It reads the history on the UI thread through a store of its own, opened for reading
// (HistoryStore::openForReading reads only the file's header; each page is one query of a
// hundred rows), counts what it lists through another on a thread of its own
// (HistoryCounter), and changes it only through the recorder, the history's one writer:
// deleting, clearing and switching recording off are queued to the recorder's thread, and
// the list follows the recorder's signals (recorded, removed, cleared), so that a press
// recorded while the window is open appears at the top when it passes the filter.
class HistoryWindow : public QWidget {
    Q_OBJECT

  public:
    // The history in folder, changed through recorder (which the caller opens, before or
    // after, and keeps while the window lives). A top-level window, deleted with its parent.
    HistoryWindow(HistoryRecorder* recorder, const QString& folder, QWidget* parent = nullptr);

    // The pages and groups the filters offer, in the calculator's order.
    void setChoices(const QList<HistoryPageGroups>& pages);
    // Shows the window, brings it to the front and gives the list the keyboard.
    void open();
    // Searches for text at once, as though typed into the search field and Enter pressed.
    void search(const QString& text);

    HistoryModel* model() const { return model_; }
    std::optional<PressEntry> selectedEntry() const;

  signals:
    // "查看计算过程", "填回" and "加入作业本" of the selected press (also Enter or a double
    // click on a press, for the working).
    void openWorkingRequested(const PressEntry& entry);
    void fillBackRequested(const PressEntry& entry);
    void addToNotebookRequested(const PressEntry& entry);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    QTableView* makeList();
    QWidget* makeActions();
    void buildLayout(QWidget* actions);
    void historyOpened();
    // Lists the history as it is now, or, while the window is closed, releases what it lists.
    void readAgain();
    void listed();
    void selectionChanged();
    void showTotal();
    void showStatus();
    void deleteSelected();
    void clearAll();
    void requestFor(void (HistoryWindow::*signal)(const PressEntry&));

    HistoryRecorder* recorder_;
    HistoryStore reader_;
    HistoryCounter* counter_;
    HistoryModel* model_;
    HistoryFilterBar* filters_;
    QTableView* list_;
    QLabel* count_;
    QList<QPushButton*> entryActions_; // enabled while a press is selected
    QPushButton* delete_;
    QPushButton* clearAll_;
    QCheckBox* recording_;
    QLabel* status_;
};
