#pragma once

// The object names of the working window's parts and of the action that opens it, each
// written once.
namespace working_window {
inline constexpr const char* kWindow = "Working";
inline constexpr const char* kText = "WorkingText";
inline constexpr const char* kChart = "WorkingChart";
inline constexpr const char* kCopy = "WorkingCopy";
inline constexpr const char* kSaveChart = "WorkingSaveChart";
// The action "计算过程…" of each calculator group.
inline constexpr const char* kShowAction = "ShowWorking";
} // namespace working_window
