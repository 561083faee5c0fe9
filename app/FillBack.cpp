/*
 * Restores a recorded press to the calculator window: the press's catalogue row gives the button's
 * object name, and the button's parent widget is the group that gets filled from the entry's
 * inputs.
 */
#include "app/FillBack.h"

#include "app/MainWindow.h"
#include "notebook/PressEntries.h"
#include "ui/Press.h"
#include "working/WorkingRecord.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <optional>
#include <vector>

QPushButton* FillBack(MainWindow& window, const PressEntry& entry) {
    // A press without keys, or of a button this version lacks, names no group.
    const press::Row* row = RowOfEntry(entry);
    if (!row)
        return nullptr;
    // The button is looked up by the row's key as an object name anywhere in the window.
    auto* button = window.findChild<QPushButton*>(QString::fromLatin1(row->key));
    if (!button)
        return nullptr;
    QWidget* group = button->parentWidget();
    window.showPage(window.pageOf(button));
    if (row->option)
        if (auto* option = window.findChild<QRadioButton*>(QString::fromLatin1(row->option));
            option && !option->isChecked())
            option->click();
    // The group shows this press's inputs and nothing else: no earlier result or value stands
    // beside them as though they had given it.
    if (auto* record = group->findChild<WorkingRecord*>(QString(), Qt::FindDirectChildrenOnly))
        record->clear();
    // Returns the first input whose key matches the name, or an empty text, so any field the entry
    // does not mention ends up empty.
    const auto typed = [&entry](const QString& key) {
        for (const PressInput& input : entry.inputs)
            if (input.key == key)
                return input.typed;
        return QString();
    };
    for (QLineEdit* field : group->findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(field->parentWidget()))
            field->setText(typed(field->objectName()));
    for (QComboBox* list : group->findChildren<QComboBox*>())
        list->setCurrentIndex(list->findText(typed(list->objectName())));
    std::vector<std::optional<QString>> answers;
    // Prompt answers keep the entry's order, a cancelled prompt's answer held as nullopt.
    for (const PressInput& input : entry.inputs)
        if (input.key.startsWith(kPromptKeyPrefix))
            answers.push_back(input.cancelled ? std::nullopt : std::optional(input.typed));
    if (auto* presses = group->findChild<GroupPresses*>(QString(), Qt::FindDirectChildrenOnly))
        presses->answerPromptsWith(std::move(answers));
    return button;
}
