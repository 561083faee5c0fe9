#pragma once

// The object names of the history window (历史记录) and the notebook window (作业本) and of
// their controls, each written once.
namespace history_window {
inline constexpr const char* kWindow = "History";
// The filters, in the order Tab visits them: the page, the group, the text searched for.
inline constexpr const char* kPageFilter = "HistoryPageFilter";
inline constexpr const char* kGroupFilter = "HistoryGroupFilter";
inline constexpr const char* kSearch = "HistorySearch";
inline constexpr const char* kList = "HistoryList";
inline constexpr const char* kCount = "HistoryCount"; // "共 12 条", once counted
// What can be done with the selected press.
inline constexpr const char* kShowWorking = "HistoryShowWorking";
inline constexpr const char* kFillBack = "HistoryFillBack";
inline constexpr const char* kAddToNotebook = "HistoryAddToNotebook";
inline constexpr const char* kDelete = "HistoryDelete";
inline constexpr const char* kClearAll = "HistoryClearAll";
inline constexpr const char* kRecording = "HistoryRecording"; // the check box "记录历史"
// Says that recording is off, or why nothing is recorded; hidden when there is nothing to say.
inline constexpr const char* kStatus = "HistoryStatus";
} // namespace history_window

namespace notebook_window {
inline constexpr const char* kWindow = "Notebook";
inline constexpr const char* kProblems = "NotebookProblems"; // the list of problems, in order
// The selected problem: its title, its text (题目) and the press it came from.
inline constexpr const char* kTitle = "NotebookTitle";
inline constexpr const char* kProblemText = "NotebookProblemText";
inline constexpr const char* kSource = "NotebookSource";
// The selected problem's working, with its cash-flow diagram and chart, as exported.
inline constexpr const char* kWorking = "NotebookWorking";
inline constexpr const char* kMoveUp = "NotebookMoveUp";
inline constexpr const char* kMoveDown = "NotebookMoveDown";
inline constexpr const char* kRemove = "NotebookRemove";
inline constexpr const char* kOpen = "NotebookOpen";
inline constexpr const char* kSave = "NotebookSave";
inline constexpr const char* kSaveAs = "NotebookSaveAs";
inline constexpr const char* kExportPdf = "NotebookExportPdf";
inline constexpr const char* kExportHtml = "NotebookExportHtml";
// The dialog that shows a long opening or export going on, with its "取消".
inline constexpr const char* kProgress = "NotebookProgress";
} // namespace notebook_window

// The application's actions that reach these windows, found by these names on the main window:
// "历史记录…" (Ctrl+H, in every result field's context menu and a button of the working
// window), "加入作业本" (a button of the working window), and "作业本…" (Ctrl+N, a new
// notebook) and "打开作业本…" (Ctrl+O), which with "历史记录…" make the main window's own
// context menu.
namespace history_actions {
inline constexpr const char* kShowHistory = "ShowHistory";
inline constexpr const char* kAddToNotebook = "AddToNotebook";
inline constexpr const char* kNewNotebook = "NewNotebook";
inline constexpr const char* kOpenNotebook = "OpenNotebookFile";
} // namespace history_actions
