#pragma once

// The object names of the controls on the page "常用系数", each written once, a namespace
// a group. Checks from outside the program find the controls by these names.

// The frame "一次收付款项的终值和现值".
namespace single_sum_factors {
inline constexpr const char* kFrame = "Pic1Frm1";
inline constexpr const char* kSimple = "Pic1Frm1Op1";   // 单利
inline constexpr const char* kCompound = "Pic1Frm1Op2"; // 复利
inline constexpr const char* kRateLabel = "Pic1Frm1Lab1";
inline constexpr const char* kRate = "Pic1Frm1Tex1";
inline constexpr const char* kPeriodsLabel = "Pic1Frm1Lab2";
inline constexpr const char* kPeriods = "Pic1Frm1Tex2";
inline constexpr const char* kFactor = "Pic1Frm1Tex3"; // the result
inline constexpr const char* kFutureFactor = "Pic1Frm1Com1";
inline constexpr const char* kPresentFactor = "Pic1Frm1Com2";
inline constexpr const char* kReset = "Pic1Frm1Com3";
} // namespace single_sum_factors

// The frame "年金的终值和现值".
namespace annuity_factors {
inline constexpr const char* kFrame = "Pic1Frm2";
inline constexpr const char* kOrdinary = "Pic1Frm2Op1";  // 普通年金
inline constexpr const char* kDue = "Pic1Frm2Op2";       // 预付年金
inline constexpr const char* kPerpetual = "Pic1Frm2Op3"; // 永续年金
inline constexpr const char* kDeferred = "Pic1Frm2Op4";  // 递延年金
inline constexpr const char* kDeferredPeriodsLabel = "Pic1Frm2Lab3";
inline constexpr const char* kDeferredPeriods = "Pic1Frm2Tex4";
inline constexpr const char* kRateLabel = "Pic1Frm2Lab1";
inline constexpr const char* kRate = "Pic1Frm2Tex1";
inline constexpr const char* kPeriodsLabel = "Pic1Frm2Lab2";
inline constexpr const char* kPeriods = "Pic1Frm2Tex2";
inline constexpr const char* kFactor = "Pic1Frm2Tex3"; // the result
inline constexpr const char* kFutureFactor = "Pic1Frm2Com1";
inline constexpr const char* kPresentFactor = "Pic1Frm2Com2";
inline constexpr const char* kReset = "Pic1Frm2Com3";
} // namespace annuity_factors

// The frame "连续复利的终值和现值".
namespace continuous_factors {
inline constexpr const char* kFrame = "Pic1Frm3";
inline constexpr const char* kRateLabel = "Pic1Frm3Lab1";
inline constexpr const char* kRate = "Pic1Frm3Tex1";
inline constexpr const char* kPeriodsLabel = "Pic1Frm3Lab2";
inline constexpr const char* kPeriods = "Pic1Frm3Tex2";
inline constexpr const char* kFactor = "Pic1Frm3Tex3"; // the result
inline constexpr const char* kFutureFactor = "Pic1Frm3Com1";
inline constexpr const char* kPresentFactor = "Pic1Frm3Com2";
inline constexpr const char* kReset = "Pic1Frm3Com3";
} // namespace continuous_factors
