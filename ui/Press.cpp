#include "ui/Press.h"

#include "common/Doubts.h"
#include "common/FieldValue.h"
#include "common/NumberText.h"
#include "common/widgets/ControlTable.h"
#include "common/widgets/Dialogs.h"
#include "common/widgets/DoubtMark.h"
#include "common/widgets/ResultField.h"
#include "working/GroupWorking.h"
#include "working/ShowWorking.h"
#include "working/WorkingRecord.h"

#include <QAccessible>
#include <QLineEdit>
#include <cmath>

Press::Press(QWidget* group, QLineEdit* resultField, WorkingRecord* record,
             std::function<void()> reset)
    : group_(group), resultField_(resultField), reset_(std::move(reset)), record_(record) {}

namespace {

constexpr const char* kSingleLimit = "超出单精度范围（绝对值至多约 3.402823E+38）或不是数";
constexpr const char* kCountLimit = "取整后不在 −32768 至 32767 之间";
constexpr const char* kDoubleLimit = "超出双精度范围";

// The name a screen reader gives the field: its label's text, or its own name.
QString FieldName(const QLineEdit* field) {
    QAccessibleInterface* face =
        QAccessible::queryAccessibleInterface(const_cast<QLineEdit*>(field));
    const QString name = face ? face->text(QAccessible::Name) : QString();
    return name.isEmpty() ? field->objectName() : name;
}

} // namespace

void Press::markOutOfRange(bool inRange, const QString& name, const char* limit) {
    if (inRange)
        return;
    inRange_ = false;
    outOfRange_ << QStringLiteral("「%1」%2").arg(name, QString::fromUtf8(limit));
}

QString Press::readField(QLineEdit* field) {
    read_.push_back({field, field->text(), QString()});
    return field->text();
}

float Press::holdText(const QString& text, const QString& name) {
    const auto held = HeldValue(ParseNumber(text));
    markOutOfRange(held.has_value(), name, kSingleLimit);
    return held.value_or(0.0f);
}

std::int16_t Press::countText(const QString& text, const QString& name) {
    const auto count = RoundToInteger(ParseNumber(text));
    markOutOfRange(count.has_value(), name, kCountLimit);
    return count.value_or(0);
}

float Press::held(const QString& text, const QString& name) {
    read_.push_back({nullptr, text, name});
    return holdText(text, name);
}

float Press::held(QLineEdit* field) {
    return holdText(readField(field), FieldName(field));
}

std::int16_t Press::count(const QString& text, const QString& name) {
    read_.push_back({nullptr, text, name});
    return countText(text, name);
}

std::int16_t Press::count(QLineEdit* field) {
    return countText(readField(field), FieldName(field));
}

double Press::value(QLineEdit* field) {
    const double value = ParseNumber(readField(field));
    markOutOfRange(std::isfinite(value), FieldName(field), kDoubleLimit);
    return std::isfinite(value) ? value : 0.0;
}

calc::Typed<float> Press::typedHeld(const QString& text, const QString& name) {
    return {held(text, name), TypedNumber(text)};
}

calc::Typed<float> Press::typedHeld(QLineEdit* field) {
    return {held(field), TypedNumber(field->text())};
}

calc::Typed<double> Press::typedValue(QLineEdit* field) {
    return {value(field), TypedNumber(field->text())};
}

bool Press::goesOn(double signProduct) {
    return goesOnIf(static_cast<float>(signProduct) > 0.0f);
}

bool Press::goesOnInDouble(double signProduct) {
    return goesOnIf(signProduct > 0.0);
}

// Values out of range are reported before the sign check looks at them.
bool Press::goesOnIf(bool signCheckPasses) {
    if (!inRange_) {
        show(calc::Reason::InputOutOfRange);
        return false;
    }
    if (signCheckPasses)
        return true;
    ShowRetryMessage(group_->window());
    reset_();
    // The reset cleared the working; what stays is why nothing was computed.
    record_->record(
        nothingComputed(kRetryText + QStringLiteral("：参与检查的输入值之积不大于 0（有空值、0 "
                                                    "或符号不对的值），本组已重置。")),
        QString());
    return false;
}

void Press::show(const calc::Outcome& outcome, const QString& prefix) {
    if (!inRange_) // nothing was computed: the working says which value could not be read
        working_ =
            nothingComputed(ReasonText(calc::Reason::InputOutOfRange) + QStringLiteral("：") +
                            outOfRange_.join(QStringLiteral("；")) + QStringLiteral("。"));
    const calc::Outcome shown = inRange_ ? outcome : calc::Outcome(calc::Reason::InputOutOfRange);
    const QString text = shown.ok() ? prefix + NumberText(shown.value()) : QString();
    WriteResult(resultField_, text);
    // Recorded before a message opens, so that an open working window already says why.
    // Recording takes off the marks of the group's previous press.
    record_->record(working_, text, resultField_, promptDoubts());
    markDoubts();
    if (!shown.ok())
        ShowMessage(resultField_->window(), ReasonText(shown.reason()));
}

QStringList Press::promptDoubts() const {
    QStringList doubts;
    for (const ReadText& read : read_)
        if (!read.field)
            if (const QString doubt = ReadingDoubt(read.text, false); !doubt.isEmpty())
                doubts << read.name + doubt;
    return doubts;
}

void Press::markDoubts() {
    for (const ReadText& read : read_) {
        if (!read.field)
            continue;
        const QString doubt = ReadingDoubt(read.text, HoldsPercent(read.field));
        if (!doubt.isEmpty())
            MarkDoubtful(read.field,
                         DoubtNote({doubt}) + ShowWorkingKeyHint() + QStringLiteral("。"));
    }
    // The answer's own doubts; those that need its exact solution follow when it arrives.
    MarkAnswer(resultField_, *record_);
}

calc::Working Press::nothingComputed(const QString& why) const {
    calc::Working working;
    working.title = (record_->caption() + QStringLiteral("：未计算")).toStdString();
    working.why = why.toStdString();
    return working;
}

void ClearFields(std::initializer_list<QLineEdit*> fields) {
    for (QLineEdit* field : fields)
        field->clear();
}
