#pragma once

#include "calc/Decimal.h"
#include "calc/TextbookFactors.h"
#include "calc/Working.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// Every press of a compute button, as data: which button (its objectName, the row's stable
// key) under which option, what it reads in which order and how each value is held, which
// values its sign check multiplies, what it computes, and where the answer goes. The
// calculator's groups, the history and its replay, the notebook, the tests and the
// benchmarks all read this one table; none keeps a list of its own.
namespace press {

// How a press holds a value it reads.
enum class Holding {
    Single,      // in single precision
    Count,       // as a whole number of periods (−32768 … 32767)
    TypedSingle, // in single precision, and with its digits as typed for the exact solution
    TypedDouble, // in double precision, and with its digits as typed
};

// One value a press reads: a field (or the period list) of its group.
struct Input {
    const char* key;     // the control's objectName
    const char* caption; // its label as the window writes it: "期   数"
    Holding holding;
    bool percent = false; // a rate typed in percent: a trailing "%" is read as meant
};

// The values of one press, by the position of their inputs, and the amounts its prompts read.
class Values {
  public:
    struct Value {
        float single = 0.0f;
        std::int16_t count = 0;
        double value = 0.0;
        calc::Decimal typed;
    };

    Values(std::vector<Value> values, std::vector<calc::Typed<float>> amounts)
        : values_(std::move(values)), amounts_(std::move(amounts)) {}

    float single(std::size_t k) const { return values_.at(k).single; }
    std::int16_t count(std::size_t k) const { return values_.at(k).count; }
    calc::Typed<float> typedSingle(std::size_t k) const {
        return {values_.at(k).single, values_.at(k).typed};
    }
    calc::Typed<double> typedDouble(std::size_t k) const {
        return {values_.at(k).value, values_.at(k).typed};
    }
    // The amounts the prompts read, one a period.
    const std::vector<calc::Typed<float>>& amounts() const { return amounts_; }
    // The value as the sign check multiplies it.
    double checked(std::size_t k, Holding holding) const;

  private:
    std::vector<Value> values_;
    std::vector<calc::Typed<float>> amounts_;
};

using Compute = calc::Computed (*)(const Values&);

// Where the factor table ("系数表…") opens after a factor's press.
enum class TableAim {
    None,           // the group has no table
    Cell,           // at the cell of the rate (input 0, in percent) and the periods (input 1)
    CellOfFraction, // the same, the rate typed as a fraction (0.1 is 10 %)
    Table,          // the nearest table, no cell: no table holds this factor
};

// One press: a compute button under one of its group's options.
struct Row {
    const char* key;           // the button's objectName
    const char* option;        // the option that chooses this computation (objectName), or nullptr
    const char* page;          // the tab's caption: "求 利 率"
    const char* frame;         // the frame's caption: "系列收付款项的折现率"
    const char* optionCaption; // the option's caption: "等额", or nullptr
    const char* button;        // the button's caption: "根据现值求利率"
    std::vector<Input> inputs; // in the order the press reads them
    // The inputs whose product must be above 0; in double precision, or rounded to single.
    std::vector<std::size_t> checked;
    bool checkInDouble = false;
    // The amount of each period is asked, after the check, as many times as input 0 counts.
    bool promptsAmounts = false;
    Compute compute = nullptr;
    const char* resultField = nullptr;
    const char* prefix = ""; // written before the number ("0" before " .3855433")
    TableAim table = TableAim::None;
    calc::FactorKind tableKind = calc::FactorKind::SingleSumFuture;

    // The group as the history names it: "系列收付款项的折现率·等额".
    QString groupCaption() const;
    // An input by its key, or nullptr.
    const Input* input(const QString& inputKey) const;
};

// Every row, page by page and group by group as the window shows them.
const std::vector<Row>& Catalogue();
// The row of a button under the options chosen, or nullptr where this version has none.
const Row* RowOf(const QString& buttonKey, const QList<QString>& chosenOptions);
// The row of a button and option, as the history keeps them.
const Row* RowNamed(const QString& buttonKey, const QString& option);
// The label of a prompt's answer: "第3期的金额".
QString PromptLabel(int period);
// The key of the k-th prompt's answer, from 1: "prompt:3".
QString PromptKey(int period);
// A label without the blanks that space a caption out ("期   数" is 期数).
QString LabelOf(const char* caption);

} // namespace press
