#pragma once

// The sign check of a press: the product of the named values must be above 0. Most
// groups compare the product after rounding it to single precision, so a product too
// small for single precision fails; the equal-series period groups compare the double.
inline bool PassesSignCheck(double product) {
    return static_cast<float>(product) > 0.0f;
}

inline bool PassesSignCheckInDouble(double product) {
    return product > 0.0;
}
