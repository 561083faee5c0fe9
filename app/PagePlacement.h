#pragma once

// Where the pages of the tab strip stand, in twips from the window's corner. Every page is
// the same size; the selected one stands in view over the strip's body, the others far
// off to the left, out of view.
namespace page_placement {

inline constexpr int kInView = 210;
inline constexpr int kOutOfView = -20000;
inline constexpr int kTop = 480;
inline constexpr int kWidth = 6015;
inline constexpr int kHeight = 3975;

} // namespace page_placement
