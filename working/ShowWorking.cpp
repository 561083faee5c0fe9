/*
 * Binds F2 and a "show working" action to a calculator group and opens the working window for that
 * group's record. The same action appears at the end of each result field's context menu. An open,
 * visible window turns to a group's record when that group records a press. The hint texts write
 * the shortcut as the platform names it.
 */
#include "working/ShowWorking.h"

#include "names/WorkingWindowNames.h"
#include "working/WorkingRecord.h"
#include "working/WorkingWindow.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

QKeySequence ShowWorkingShortcut() {
    return QKeySequence(Qt::Key_F2);
}

void AddShowWorkingAction(QWidget* group, WorkingRecord* record, QList<QLineEdit*> resultFields) {
    auto* action = new QAction(kShowWorkingText, group);
    action->setObjectName(working_window::kShowAction);
    action->setShortcut(ShowWorkingShortcut());
    // F2 fires only while focus is inside this group, so several groups can each own an F2 action
    // without clashing.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    group->addAction(action); // a shortcut works only on an action added to a widget
    // The QPointer empties if the record is deleted; a later trigger then opens nothing.
    QPointer<WorkingRecord> followed = record;
    QObject::connect(action, &QAction::triggered, group, [group, followed] {
        if (followed)
            WorkingWindow::Open(group, followed);
    });
    // An open working window shows the group pressed last: it turns to this group at its
    // press, also where another panel of the same frame was shown before.
    QObject::connect(record, &WorkingRecord::recorded, group, [group, record] {
        WorkingWindow* window = WorkingWindow::Existing(group);
        // A window that was never made, or is hidden, is left alone; only a visible one follows
        // the new press.
        if (window && window->isVisible())
            window->follow(record);
    });

    for (QLineEdit* field : resultFields) {
        field->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(field, &QWidget::customContextMenuRequested, field,
                         [field, action](const QPoint& position) {
                             QMenu* menu = field->createStandardContextMenu();
                             // The menu is made anew on each request and deletes itself once
                             // closed.
                             menu->setAttribute(Qt::WA_DeleteOnClose);
                             menu->addSeparator();
                             menu->addAction(action);
                             // The field's own actions come after the working action.
                             menu->addActions(field->actions());
                             menu->popup(field->mapToGlobal(position));
                         });
    }
}

namespace {

QString ShortcutText() {
    // NativeText writes the key as the platform shows it in menus, so the hints match the menu.
    return ShowWorkingShortcut().toString(QKeySequence::NativeText);
}

} // namespace

QString ShowWorkingHint() {
    return QStringLiteral("右键菜单或按 %1：计算过程").arg(ShortcutText());
}

QString ShowWorkingKeyHint() {
    return QStringLiteral("按 %1 查看计算过程").arg(ShortcutText());
}

void TurnWorkingWindow(QWidget* group, WorkingRecord* hidden, WorkingRecord* shown) {
    WorkingWindow* window = WorkingWindow::Existing(group);
    // The window turns only while it is visible and still shows the record being hidden.
    if (window && window->isVisible() && window->record() == hidden)
        window->follow(shown);
}
