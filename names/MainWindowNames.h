#pragma once

// The object names of the window, its tab strip, its pages and the title page, each written
// once. Checks from outside the program find the controls by these names.

namespace main_window {
inline constexpr const char* kWindow = "Form1";
inline constexpr const char* kTabStrip = "TabStrip1";
inline constexpr const char* kTabStripBody = "TabStrip1Body"; // the framed body below the tabs
// The pages, one a tab, in the order of their tabs.
inline constexpr const char* kTitlePage = "Pic(0)";
inline constexpr const char* kFactorPage = "Pic(1)";
inline constexpr const char* kRatePage = "Pic(2)";
inline constexpr const char* kPeriodPage = "Pic(3)";
inline constexpr const char* kPages[] = {kTitlePage, kFactorPage, kRatePage, kPeriodPage};
} // namespace main_window

// The page "封   面".
namespace title_page {
inline constexpr const char* kTitle = "Pic0Lab";
} // namespace title_page
