#pragma once

// The object name of the cash-flow diagram (现金流量图) a working shows, written once.
namespace cash_flow {
inline constexpr const char* kDiagram = "CashFlowDiagram";
} // namespace cash_flow
