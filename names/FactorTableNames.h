#pragma once

// The object names of the factor table window and its controls, each written once.
namespace factor_table {
inline constexpr const char* kWindow = "FactorTable";
inline constexpr const char* kKind = "FactorTableKind"; // the choice of the six tables
// The range fields, in the order Tab visits them.
inline constexpr const char* kFirstRate = "FactorTableFirstRate";
inline constexpr const char* kRateStep = "FactorTableRateStep";
inline constexpr const char* kLastRate = "FactorTableLastRate";
inline constexpr const char* kFirstPeriod = "FactorTableFirstPeriod";
inline constexpr const char* kLastPeriod = "FactorTableLastPeriod";
inline constexpr const char* kDecimals = "FactorTableDecimals";
// Says what became of a typed range value the fields could not take as it was.
inline constexpr const char* kRangeNote = "FactorTableRangeNote";
inline constexpr const char* kCaption = "FactorTableCaption"; // "(P/A, i, n)" above the table
inline constexpr const char* kView = "FactorTableView";
inline constexpr const char* kNote = "FactorTableNote"; // how the values are computed
inline constexpr const char* kCopy = "FactorTableCopy";
inline constexpr const char* kExportCsv = "FactorTableExportCsv";
inline constexpr const char* kExportPdf = "FactorTableExportPdf";
} // namespace factor_table
