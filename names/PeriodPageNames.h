#pragma once

// The object names of the controls on the page "求 期 间", each written once, a namespace
// a group. Checks from outside the program find the controls by these names.

// The frame "一次性收付款项的期间计算".
namespace single_sum_periods {
inline constexpr const char* kFrame = "Pic3Frm1";
inline constexpr const char* kFutureValueLabel = "Pic3Frm1Lab1";
inline constexpr const char* kFutureValue = "Pic3Frm1Tex1";
inline constexpr const char* kPresentValueLabel = "Pic3Frm1Lab2";
inline constexpr const char* kPresentValue = "Pic3Frm1Tex2";
inline constexpr const char* kRateLabel = "Pic3Frm1Lab3";
inline constexpr const char* kRate = "Pic3Frm1Tex3";
inline constexpr const char* kPeriodsLabel = "Pic3Frm1Lab4";
inline constexpr const char* kPeriods = "Pic3Frm1Tex4"; // the result
inline constexpr const char* kCompute = "Pic3Frm1Com1";
inline constexpr const char* kReset = "Pic3Frm1Com2";
} // namespace single_sum_periods

// The frame "系列等额收付款项的期间计算".
namespace series_periods {
inline constexpr const char* kFrame = "Pic3Frm2";
inline constexpr const char* kFutureValueLabel = "Pic3Frm2Lab1";
inline constexpr const char* kFutureValue = "Pic3Frm2Tex1";
inline constexpr const char* kPresentValueLabel = "Pic3Frm2Lab2";
inline constexpr const char* kPresentValue = "Pic3Frm2Tex2";
inline constexpr const char* kRateLabel = "Pic3Frm2Lab3";
inline constexpr const char* kRate = "Pic3Frm2Tex3";
inline constexpr const char* kAmountLabel = "Pic3Frm2Lab4";
inline constexpr const char* kAmount = "Pic3Frm2Tex4";
inline constexpr const char* kPeriods = "Pic3Frm2Tex5"; // the result
inline constexpr const char* kFromFutureValue = "Pic3Frm2Com1";
inline constexpr const char* kFromPresentValue = "Pic3Frm2Com2";
inline constexpr const char* kReset = "Pic3Frm2Com3";
} // namespace series_periods

// The frame "说明": four lines of notes.
namespace notes {
inline constexpr const char* kFrame = "Pic3Frm3";
inline constexpr const char* kLine1 = "Pic3Frm3Lab1";
inline constexpr const char* kLine2 = "Pic3Frm3Lab2";
inline constexpr const char* kLine3 = "Pic3Frm3Lab3";
inline constexpr const char* kLine4 = "Pic3Frm3Lab4";
} // namespace notes
