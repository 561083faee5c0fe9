#include "app/FillBack.h"

#include "app/GroupCaption.h"
#include "app/MainWindow.h"
#include "ui/UnequalSeriesRate.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <optional>
#include <vector>

namespace {

// Chooses the options the caption names among those of the group's frame.
void ChooseOptions(QWidget* group, const QString& caption) {
    QWidget* frame = group;
    while (frame && !qobject_cast<QGroupBox*>(frame))
        frame = frame->parentWidget();
    if (!frame)
        return;
    for (const QString& text : OptionsOfCaption(caption))
        for (QRadioButton* option : frame->findChildren<QRadioButton*>())
            if (option->text() == text && !option->isChecked())
                option->click();
}

} // namespace

QPushButton* FillBack(MainWindow& window, const PressEntry& entry) {
    auto* button = window.findChild<QPushButton*>(entry.groupKey);
    if (!button)
        return nullptr;
    QWidget* group = button->parentWidget();
    window.showPage(window.pageOf(button));
    ChooseOptions(group, entry.group);
    std::vector<std::optional<QString>> answers;
    for (const PressInput& input : entry.inputs) {
        if (input.key.startsWith(kPromptKeyPrefix)) {
            answers.push_back(input.cancelled ? std::nullopt : std::optional(input.typed));
        } else if (auto* field = group->findChild<QLineEdit*>(input.key)) {
            field->setText(input.typed);
        } else if (auto* list = group->findChild<QComboBox*>(input.key)) {
            list->setCurrentIndex(list->findText(input.typed));
        }
    }
    if (auto* unequal = dynamic_cast<UnequalSeriesRate*>(group))
        unequal->answerPromptsWith(std::move(answers));
    return button;
}
