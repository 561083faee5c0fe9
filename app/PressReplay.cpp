/*
 * Replays a recorded press in a calculator window of its own: the constructor connects a press log
 * so each finished press is copied into pressed_, and press() fills the entry back, clears
 * pressed_, clicks the button and returns the working record that is a direct child of the
 * button's parent.
 */
#include "app/PressReplay.h"

#include "app/FillBack.h"
#include "app/MainWindow.h"
#include "common/widgets/Dialogs.h"
#include "notebook/PressLog.h"
#include "working/WorkingRecord.h"

#include <QPushButton>

PressReplay::PressReplay() : window_(std::make_unique<MainWindow>()) {
    MakeDialogsQuiet(window_.get());
    auto* log = new PressLog(window_.get());
    QObject::connect(log, &PressLog::pressed, log,
                     [this](QObject*, const PressEntry& entry) { pressed_ = entry; });
}

PressReplay::~PressReplay() = default;

WorkingRecord* PressReplay::press(const PressEntry& entry) {
    QPushButton* button = FillBack(*window_, entry);
    if (!button)
        return nullptr;
    // Cleared before the click so that pressed() can only show this press, never one made earlier.
    pressed_ = {};
    button->click();
    return button->parentWidget()->findChild<WorkingRecord*>(QString(), Qt::FindDirectChildrenOnly);
}

QString ReplayNote(const PressEntry& recorded, const PressEntry& again, bool sayWhen) {
    const QString when = recorded.time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    QString note;
    if (sayWhen)
        note = QStringLiteral("这是历史记录中 %1 的一次计算，按当时输入的文字重新计算。").arg(when);
    // Each difference is appended only where it exists; with sayWhen false and nothing changed,
    // the note stays empty.
    if (again.result != recorded.result)
        note += QStringLiteral("记录中的结果是“%1”，这次计算得“%2”。")
                    .arg(recorded.result, again.result);
    if (again.message != recorded.message)
        note +=
            QStringLiteral("记录中的提示是“%1”，这次是“%2”。").arg(recorded.message, again.message);
    return note;
}
