#pragma once

#include "calc/Working.h"

#include <QString>

// The words of a working's facts: what was computed, by which formula, the names and units
// of its numbers and of its answer, and the titles of its chart's axes. Every name the
// working shows comes from here.

// "等额系列求利率（根据现值）".
QString TitleOf(const calc::Working& working);
// "PV = A × (P/A, i, n) = A × [1 − (1 + i)^−n] / i".
QString FormulaOf(const calc::Working& working);

// A number's name: "每期的金额 A", "第3期的金额 a₃", "(1 + i)^(−10)".
QString NameOf(const calc::Quantity& quantity, const calc::Working& working);
// Its unit: "%/期", "期", or nothing for an amount or a factor.
QString UnitOf(calc::Role role, const calc::Working& working);

// The answer's name with the press's numbers put in where it has them: "(P/A, 8%, 10)",
// "预付年金现值系数（i = 8%，n = 10）", "有效年利率 i".
QString ResultName(const calc::Working& working);
// The right side of the formula with the press's numbers put in: "[1 − (1 + 8%)^−10] / 8%";
// empty for the searches, whose equations the exact solutions write.
QString SubstitutedFormula(const calc::Working& working);

// The answer's name, its unit and, for the searches, its letter: "利率 i", "%/期", "i".
QString AnswerName(const calc::Working& working);
QString AnswerUnit(const calc::Working& working);
QString AnswerSymbol(const calc::Working& working);

// A chart axis's title: its name, and its unit in brackets where it has one:
// "利率 i (%/期)", "现值 PV".
QString AxisTitle(calc::Role role, const calc::Working& working);

// What the working's chart shows, in one line, for a screen reader: "曲线：现值 PV 随利率 i
// (%/期) 变化；水平线：目标 80000；点：结果 i = 0.8625664；星号：精确解。"
QString ChartDescription(const calc::Working& working);
