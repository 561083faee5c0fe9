/*
 * Computes one press from texts alone. RunPress reads every input of the row through textOf and
 * holds each one as its Holding says. A value that cannot be held ends the press as OutOfRange
 * before the sign check runs. Next comes the sign check, then the per-period prompts where the row
 * asks for amounts, and last row.compute, which sets the result text or the reason's message.
 * DoubtsOf turns cancelled prompts and readings taken only in part into clauses. RecordRun keeps
 * either the working or the NothingComputed in a WorkingRecord.
 */
#include "working/PressRun.h"

#include "common/Messages.h"
#include "common/NumberText.h"
#include "working/DoubtWords.h"
#include "working/WorkingRecord.h"

#include <cmath>

namespace press {

namespace {

// Reads one value and holds it as the row says, noting a value that cannot be held.
Values::Value hold(const Read& read, Holding holding, NothingComputed& nothing) {
    // The raw double reading and its typed flag are kept whatever the holding; only the held
    // member depends on it.
    Values::Value value;
    value.value = read.reading.value;
    value.typed = read.reading.typed;
    // Each value that fails adds its own entry, so one press can name several unreadable values,
    // each with the limit it passed.
    const auto unreadable = [&](NothingComputed::Limit limit) {
        nothing.unreadable.push_back({read.label, limit});
    };
    switch (holding) {
    case Holding::Single:
    case Holding::TypedSingle:
        // When HeldValue gives nothing, single keeps its default and the label is noted with the
        // Single limit.
        if (const std::optional<float> held = HeldValue(read.reading.value))
            value.single = *held;
        else
            unreadable(NothingComputed::Limit::Single);
        break;
    case Holding::Count:
        // A count must round into 16 bits: a reading of 360 holds 360, while one of 40000 is noted
        // with the Count limit.
        if (const std::optional<std::int16_t> count = RoundToInteger(read.reading.value))
            value.count = *count;
        else
            unreadable(NothingComputed::Limit::Count);
        break;
    case Holding::TypedDouble:
        // A double holding rejects only non-finite readings. The value is zeroed so that a later
        // product never carries an infinity or NaN.
        if (!std::isfinite(read.reading.value)) {
            unreadable(NothingComputed::Limit::Double);
            value.value = 0.0;
        }
        break;
    }
    return value;
}

// Returns the member that hold filled for this holding; both single holdings fall through to the
// float.
double heldOf(const Values::Value& value, Holding holding) {
    switch (holding) {
    case Holding::Count:
        return value.count;
    case Holding::TypedDouble:
        return value.value;
    case Holding::Single:
    case Holding::TypedSingle:
        break;
    }
    return value.single;
}

// Ends a press whose values could not all be held: nothing computed, the field emptied.
Run outOfRange(Run run) {
    // The result text is emptied so the field shows nothing, and the message is the same one calc
    // gives for its own out-of-range inputs.
    run.end = End::OutOfRange;
    run.resultText.clear();
    run.message = ReasonText(calc::Reason::InputOutOfRange);
    return run;
}

} // namespace

Run RunPress(const Row& row, const TextOf& textOf, const AskAmount& ask) {
    Run run;
    run.row = &row;
    std::vector<Values::Value> values;
    for (const Input& input : row.inputs) {
        Read read;
        read.key = QString::fromLatin1(input.key);
        read.label = LabelOf(input.caption);
        read.text = textOf(read.key);
        read.percent = input.percent;
        read.reading = ReadField(read.text);
        values.push_back(hold(read, input.holding, run.nothing));
        run.held.push_back(heldOf(values.back(), input.holding));
        run.read.push_back(std::move(read));
    }
    // Values out of range are reported before the sign check looks at them.
    if (!run.nothing.unreadable.isEmpty())
        return outOfRange(std::move(run));
    // The check multiplies the held values of the checked inputs and passes only on a positive
    // product. For example, 5 and −2 give −10 and fail, and any zero fails too. Without
    // checkInDouble, a product of 1e-50 casts to 0.0f and fails, although it would pass in double.
    double product = 1.0;
    for (std::size_t k : row.checked)
        product *= heldOf(values.at(k), row.inputs.at(k).holding);
    const bool passes = row.checkInDouble ? product > 0.0 : static_cast<float>(product) > 0.0f;
    if (!passes) {
        run.end = End::SignCheck;
        // The whole NothingComputed is replaced, so it records a failed sign check and no
        // unreadable values.
        run.nothing = {true, {}};
        run.message = kRetryText;
        return run;
    }
    std::vector<calc::Typed<float>> amounts;
    if (row.promptsAmounts) {
        // One prompt is asked per period, from 1 up to the count held by the first input; a count
        // of 0 or less asks nothing.
        for (int period = 1; period <= values.at(0).count; ++period) {
            const std::optional<QString> answer = ask(period);
            Read read;
            read.key = PromptKey(period);
            read.label = PromptLabel(period);
            read.text = answer.value_or(QString());
            // A cancelled prompt is read as empty text and held like any answer. Its label also
            // goes to cancelledPrompts, in period order.
            read.cancelled = !answer;
            read.prompt = true;
            read.reading = ReadField(read.text);
            if (read.cancelled)
                run.cancelledPrompts << read.label;
            const Values::Value amount = hold(read, Holding::TypedSingle, run.nothing);
            amounts.push_back({amount.single, amount.typed});
            run.read.push_back(std::move(read));
        }
        // An amount out of range ends the press after the last prompt, without computing.
        if (!run.nothing.unreadable.isEmpty())
            return outOfRange(std::move(run));
    }
    // The held values and amounts move into Values here, so neither vector is used after this
    // line.
    run.computed = row.compute(Values(std::move(values), std::move(amounts)));
    const calc::Outcome& outcome = run.computed->outcome;
    // Only a successful outcome sets text, written as the row's prefix followed by the number; a
    // failed one leaves the field empty and sets the reason's message.
    run.resultText =
        outcome.ok() ? QString::fromUtf8(row.prefix) + NumberText(outcome.value()) : QString();
    if (!outcome.ok())
        run.message = ReasonText(outcome.reason());
    return run;
}

// Clauses for cancelled prompts come first, then one for each reading whose doubt is not empty.
// Doubts from prompts go to the answer, prefixed with the prompt's label, while doubts from fields
// are kept by the field's key.
ReadDoubts DoubtsOf(const Run& run) {
    ReadDoubts doubts;
    for (const QString& name : run.cancelledPrompts)
        doubts.answer << CancelledPromptClause(name);
    for (const Read& read : run.read) {
        const QString doubt = ReadingDoubt(read.reading, read.percent);
        if (doubt.isEmpty())
            continue;
        if (read.prompt)
            doubts.answer << read.label + doubt;
        else
            doubts.fields.push_back({read.key, doubt});
    }
    return doubts;
}

} // namespace press

// Only the answer's doubts reach the record; the per-field doubts from DoubtsOf are not passed on
// here. A press that computed nothing gets no cancelled-prompt notes.
void RecordRun(WorkingRecord& record, const press::Run& run, QObject* answeredIn) {
    const press::ReadDoubts doubts = press::DoubtsOf(run);
    if (!run.computed) {
        record.recordNothing(run.nothing, answeredIn, doubts.answer);
        return;
    }
    QStringList notes;
    for (const QString& name : run.cancelledPrompts)
        notes << CancelledPromptNote(name);
    record.record(run.computed->working, run.resultText, answeredIn, doubts.answer, notes);
}
