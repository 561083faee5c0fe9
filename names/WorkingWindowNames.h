#pragma once

// The object names of the working window's parts and of the action that opens it, each
// written once.
namespace working_window {
inline constexpr const char* kWindow = "Working";
inline constexpr const char* kSummary = "WorkingSummary"; // the result, always in view
inline constexpr const char* kText = "WorkingText";
inline constexpr const char* kChart = "WorkingChart";
inline constexpr const char* kNoChart = "WorkingNoChart"; // stands in for a chart not drawn
inline constexpr const char* kCopy = "WorkingCopy";
inline constexpr const char* kWholeCurve = "WorkingWholeCurve";
inline constexpr const char* kSaveChart = "WorkingSaveChart";
inline constexpr const char* kExportPdf = "WorkingExportPdf";
// Shown where the application keeps a history: open it, and add this press to the notebook.
inline constexpr const char* kShowHistory = "WorkingShowHistory";
inline constexpr const char* kAddToNotebook = "WorkingAddToNotebook";
// The action "计算过程…" of each calculator group.
inline constexpr const char* kShowAction = "ShowWorking";
// The action "系数表…" of each factor group's result field.
inline constexpr const char* kFactorTableAction = "ShowFactorTable";
} // namespace working_window
