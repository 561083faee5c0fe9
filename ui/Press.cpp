#include "ui/Press.h"

#include "common/Messages.h"
#include "common/NumberText.h"
#include "common/widgets/ControlTable.h"
#include "common/widgets/Dialogs.h"
#include "common/widgets/DoubtMark.h"
#include "common/widgets/PressedButton.h"
#include "common/widgets/ResultField.h"
#include "notebook/PressLog.h"
#include "working/DoubtWords.h"
#include "working/GroupWorking.h"
#include "working/ShowWorking.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

Press::Press(QWidget* group, QLineEdit* resultField, WorkingRecord* record,
             std::function<void()> reset)
    : group_(group), resultField_(resultField), reset_(std::move(reset)), record_(record) {
    entry_.time = QDateTime::currentDateTimeUtc();
    if (const QAbstractButton* button = PressedButton(group)) {
        entry_.groupKey = button->objectName();
        entry_.button = button->text();
    }
}

Press::~Press() {
    if (PressLog* log = PressLog::Of(group_->window()))
        log->add(group_, entry());
}

PressEntry Press::entry() const {
    PressEntry entry = entry_;
    entry.result = resultField_->text();
    for (const QLineEdit* field : group_->findChildren<QLineEdit*>())
        if (const QString note = DoubtOf(field); !note.isEmpty())
            entry.marks.push_back({field->objectName(), note});
    return entry;
}

namespace {

// The control's name as its label reads, without the blanks that space a caption out
// ("现 值" is 现值), or its own name.
QString FieldName(const QWidget* control) {
    QAccessibleInterface* face =
        QAccessible::queryAccessibleInterface(const_cast<QWidget*>(control));
    QString name = face ? face->text(QAccessible::Name) : QString();
    name.remove(QLatin1Char(' ')).remove(QChar(0x3000));
    return name.isEmpty() ? control->objectName() : name;
}

} // namespace

const FieldReading& Press::read(QLineEdit* field) {
    read_.push_back({field, FieldName(field), ReadField(field->text())});
    entry_.inputs.push_back({field->objectName(), read_.back().name, field->text()});
    return read_.back().reading;
}

const FieldReading& Press::read(const QString& text, const QString& name, PressInput input) {
    read_.push_back({nullptr, name, ReadField(text)});
    entry_.inputs.push_back(std::move(input));
    return read_.back().reading;
}

void Press::markUnreadable(bool readable, const QString& name, NothingComputed::Limit limit) {
    if (!readable)
        unread_.unreadable.push_back({name, limit});
}

float Press::hold(const Read& read) {
    const auto held = HeldValue(read.reading.value);
    markUnreadable(held.has_value(), read.name, NothingComputed::Limit::Single);
    return held.value_or(0.0f);
}

std::int16_t Press::countOf(const Read& read) {
    const auto count = RoundToInteger(read.reading.value);
    markUnreadable(count.has_value(), read.name, NothingComputed::Limit::Count);
    return count.value_or(0);
}

float Press::held(QLineEdit* field) {
    read(field);
    return hold(read_.back());
}

std::int16_t Press::count(QLineEdit* field) {
    read(field);
    return countOf(read_.back());
}

std::int16_t Press::count(const QComboBox* list) {
    const QString name = QString(list->accessibleName()).remove(QLatin1Char(' '));
    read(list->currentText(), name, {list->objectName(), name, list->currentText()});
    return countOf(read_.back());
}

calc::Typed<float> Press::typedHeld(QLineEdit* field) {
    read(field);
    return {hold(read_.back()), read_.back().reading.typed};
}

// A cancelled prompt reads as an empty answer, that is as the amount 0, and the press says so.
calc::Typed<float> Press::typedHeld(const std::optional<QString>& answer, const QString& name) {
    if (!answer)
        cancelled_ << name;
    const int prompt = static_cast<int>(
        std::count_if(entry_.inputs.cbegin(), entry_.inputs.cend(), [](const PressInput& input) {
            return input.key.startsWith(kPromptKeyPrefix);
        }));
    read(answer.value_or(QString()), name,
         {kPromptKeyPrefix + QString::number(prompt + 1), name, answer.value_or(QString()),
          !answer});
    return {hold(read_.back()), read_.back().reading.typed};
}

calc::Typed<double> Press::typedValue(QLineEdit* field) {
    const FieldReading& reading = read(field);
    const bool finite = std::isfinite(reading.value);
    markUnreadable(finite, read_.back().name, NothingComputed::Limit::Double);
    return {finite ? reading.value : 0.0, reading.typed};
}

bool Press::goesOn(double signProduct) {
    return goesOnIf(static_cast<float>(signProduct) > 0.0f);
}

bool Press::goesOnInDouble(double signProduct) {
    return goesOnIf(signProduct > 0.0);
}

// Values out of range are reported before the sign check looks at them.
bool Press::goesOnIf(bool signCheckPasses) {
    if (!allRead()) {
        showUnread();
        return false;
    }
    if (signCheckPasses)
        return true;
    showMessage(kRetryText);
    reset_();
    // The reset cleared the working; what stays is why nothing was computed.
    record_->recordNothing({true, {}});
    return false;
}

void Press::showUnread() {
    WriteResult(resultField_, QString());
    record_->recordNothing(unread_, resultField_, promptDoubts());
    markDoubts();
    showMessage(ReasonText(calc::Reason::InputOutOfRange));
}

void Press::showMessage(const QString& text) {
    entry_.message = text;
    ShowMessage(group_->window(), text);
}

void Press::show(calc::Computed computed, const QString& prefix) {
    if (!allRead()) { // nothing was computed: the working says which value could not be read
        showUnread();
        return;
    }
    const calc::Outcome& shown = computed.outcome;
    const QString text = shown.ok() ? prefix + NumberText(shown.value()) : QString();
    WriteResult(resultField_, text);
    // Recorded before a message opens, so that an open working window already says why.
    // Recording takes off the marks of the group's previous press.
    QStringList notes;
    for (const QString& name : cancelled_)
        notes << CancelledPromptNote(name);
    record_->record(std::move(computed.working), text, resultField_, promptDoubts(), notes);
    markDoubts();
    if (!shown.ok())
        showMessage(ReasonText(shown.reason()));
}

QStringList Press::promptDoubts() const {
    QStringList doubts;
    for (const QString& name : cancelled_)
        doubts << CancelledPromptClause(name);
    for (const Read& read : read_)
        if (!read.field)
            if (const QString doubt = ReadingDoubt(read.reading, false); !doubt.isEmpty())
                doubts << read.name + doubt;
    return doubts;
}

void Press::markDoubts() {
    for (const Read& read : read_) {
        if (!read.field)
            continue;
        const QString doubt = ReadingDoubt(read.reading, HoldsPercent(read.field));
        if (!doubt.isEmpty())
            MarkDoubtful(read.field,
                         DoubtNote({doubt}) + ShowWorkingKeyHint() + QStringLiteral("。"));
    }
    // The answer's own doubts; those that need its exact solution follow when it arrives.
    MarkAnswer(resultField_, *record_);
}

void ClearFields(std::initializer_list<QLineEdit*> fields) {
    for (QLineEdit* field : fields)
        field->clear();
}
