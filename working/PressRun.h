#pragma once

#include "calc/Working.h"
#include "common/FieldValue.h"
#include "common/PressCatalogue.h"
#include "working/NothingComputed.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// One press computed from the texts typed, without a window: each value read once, the sign
// check, the computation, and what the window then shows, as facts. The window binds its
// fields to the row and shows what comes back; the history's replay and the notebook's
// exports call it the same way.
namespace press {

// A value the press read: a field's text, or a prompt's answer.
struct Read {
    QString key;            // the control's objectName, or "prompt:3" for the 3rd prompt
    QString label;          // "每期的金额", "第3期的金额"
    QString text;           // as typed, blanks and all
    bool cancelled = false; // a prompt the person cancelled (text is then empty)
    bool prompt = false;
    bool percent = false; // a rate in percent
    FieldReading reading;
};

// How the press ended.
enum class End {
    Shown,      // the computation ran: its result, or the message of its reason
    SignCheck,  // the sign check failed: "请重新输入数据", then the group's reset
    OutOfRange, // a value could not be held: "输入数据超出计算范围", nothing computed
};

struct Run {
    const Row* row = nullptr;
    std::vector<Read> read;
    End end = End::Shown;
    std::optional<calc::Computed> computed; // when the computation ran
    NothingComputed nothing;                // otherwise why not
    QString resultText;           // what the result field shows after the press ("" when nothing)
    QString message;              // the message box's text, or empty
    QStringList cancelledPrompts; // the names of the prompts cancelled, in order
    // The values as the press held them, by input (for the factor table's cell).
    std::vector<double> held;
};

// Answers the prompt of a period (from 1): the text, or nothing where it was cancelled.
using AskAmount = std::function<std::optional<QString>(int period)>;
// The text of a control of the row's group, by its objectName.
using TextOf = std::function<QString(const QString& key)>;

Run RunPress(const Row& row, const TextOf& textOf, const AskAmount& ask);

// What is doubtful in what the press read, worded as the amber mark says it: per field
// (those read only in part), and for the answer (prompts cancelled or read in part).
struct ReadDoubts {
    std::vector<std::pair<QString, QString>> fields; // key, clause
    QStringList answer;
};
ReadDoubts DoubtsOf(const Run& run);

} // namespace press

class QObject;
class WorkingRecord;

// Keeps a press in a record, as a group keeps its latest: its working (whose exact solution
// the record then finds) or why it computed nothing, with what was doubtful in what it read
// and the notes of its cancelled prompts; answeredIn is the result field, where there is one.
void RecordRun(WorkingRecord& record, const press::Run& run, QObject* answeredIn = nullptr);
