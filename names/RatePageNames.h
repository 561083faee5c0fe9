#pragma once

// The object names of the controls on the page "求 利 率", each written once, a namespace
// a group or panel. Checks from outside the program find the controls by these names.

// The frame "名义利率和有效年利率": both rates are inputs and results by turns.
namespace rate_conversion {
inline constexpr const char* kFrame = "Pic2Frm1";
inline constexpr const char* kNominalRateLabel = "Pic2Frm1Lab1";
inline constexpr const char* kNominalRate = "Pic2Frm1Tex1";
inline constexpr const char* kEffectiveRateLabel = "Pic2Frm1Lab2";
inline constexpr const char* kEffectiveRate = "Pic2Frm1Tex2";
inline constexpr const char* kPeriodsPerYearLabel = "Pic2Frm1Lab3";
inline constexpr const char* kPeriodsPerYear = "Pic2Frm1Tex3";
inline constexpr const char* kComputeNominal = "Pic2Frm1Com1";
inline constexpr const char* kComputeEffective = "Pic2Frm1Com2";
} // namespace rate_conversion

// The frame "一次性收付款的折现率".
namespace single_sum_rate {
inline constexpr const char* kFrame = "Pic2Frm2";
inline constexpr const char* kFutureValueLabel = "Pic2Frm2Lab1";
inline constexpr const char* kFutureValue = "Pic2Frm2Tex1";
inline constexpr const char* kPresentValueLabel = "Pic2Frm2Lab2";
inline constexpr const char* kPresentValue = "Pic2Frm2Tex2";
inline constexpr const char* kPeriodsLabel = "Pic2Frm2Lab3";
inline constexpr const char* kPeriods = "Pic2Frm2Tex3";
inline constexpr const char* kRateLabel = "Pic2Frm2Lab4";
inline constexpr const char* kRate = "Pic2Frm2Tex4"; // the result
inline constexpr const char* kCompute = "Pic2Frm2Com1";
inline constexpr const char* kReset = "Pic2Frm2Com2";
} // namespace single_sum_rate

// The frame "系列收付款项的折现率", whose options choose one of its two panels. The options
// are spelled with a lower-case "frm".
namespace series_rate {
inline constexpr const char* kFrame = "Pic2Frm3";
inline constexpr const char* kEqual = "Pic2frm3Op1";   // 等额
inline constexpr const char* kUnequal = "Pic2frm3Op2"; // 非等额
} // namespace series_rate

// The panel of equal amounts in that frame.
namespace equal_series_rate {
inline constexpr const char* kPanel = "Pic2Frm3Pic1";
inline constexpr const char* kAmountLabel = "Pic2Frm3Pic1Lab1";
inline constexpr const char* kAmount = "Pic2Frm3Pic1Tex1";
inline constexpr const char* kPeriodsLabel = "Pic2Frm3Pic1Lab2";
inline constexpr const char* kPeriods = "Pic2Frm3Pic1Tex2";
inline constexpr const char* kFutureValueLabel = "Pic2Frm3Pic1Lab3";
inline constexpr const char* kFutureValue = "Pic2Frm3Pic1Tex3";
inline constexpr const char* kPresentValueLabel = "Pic2Frm3Pic1Lab4";
inline constexpr const char* kPresentValue = "Pic2Frm3Pic1Tex4";
inline constexpr const char* kRate = "Pic2Frm3Pic1Tex5"; // the result
inline constexpr const char* kFromFutureValue = "Pic2Frm3Pic1Com1";
inline constexpr const char* kFromPresentValue = "Pic2Frm3Pic1Com2";
inline constexpr const char* kReset = "Pic2Frm3Pic1Com3";
} // namespace equal_series_rate

// The panel of unequal amounts in that frame; the amounts are asked for at each press.
namespace unequal_series_rate {
inline constexpr const char* kPanel = "Pic2Frm3Pic2";
inline constexpr const char* kPeriodsLabel = "Pic2Frm3Pic2Lab1";
inline constexpr const char* kPeriods = "Pic2Frm3Pic2Combo1"; // the list of 1 to 20
inline constexpr const char* kFutureValueLabel = "Pic2Frm3Pic2Lab2";
inline constexpr const char* kFutureValue = "Pic2Frm3Pic2Tex1";
inline constexpr const char* kPresentValueLabel = "Pic2Frm3Pic2Lab3";
inline constexpr const char* kPresentValue = "Pic2Frm3Pic2Tex2";
inline constexpr const char* kRate = "Pic2Frm3Pic2Tex3"; // the result
inline constexpr const char* kFromFutureValue = "Pic2Frm3Pic2Com1";
inline constexpr const char* kFromPresentValue = "Pic2Frm3Pic2Com2";
inline constexpr const char* kReset = "Pic2Frm3Pic2Com3";
} // namespace unequal_series_rate
