/*
 * Builds a calculator group's controls from its table of rows and finds them again by object name.
 * The constructor names and places the group widget, creates one control per row through the
 * Controls helpers, then sets label buddies in a second pass so that a label may name a row
 * further down. Lookups search only the group's direct children and stop the program through
 * qFatal when no child has that name and kind. Field rows record whether they hold a percent as a
 * dynamic property, which HoldsPercent reads back.
 */
#include "common/widgets/ControlTable.h"

#include "common/widgets/Controls.h"
#include "common/widgets/PressedButton.h"
#include "common/widgets/ResultField.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Dynamic property set on every field row and read by HoldsPercent.
constexpr const char* kInPercent = "inPercent";

QRect Rect(TwipsBox twips) {
    return TwipsRect(twips.left, twips.top, twips.width, twips.height);
}

// Parents every control to group, so the direct-children lookups in find see it; the returned
// widget is not used by the constructor.
QWidget* Build(QWidget* group, const ControlRow& row) {
    const QString caption = QString::fromUtf8(row.caption);
    const Qt::Alignment alignment = row.centred ? Qt::AlignHCenter : Qt::AlignLeft;
    switch (row.kind) {
    case ControlKind::Label:
        return AddLabel(group, row.name, caption, Rect(row.twips));
    case ControlKind::Field: {
        QLineEdit* field = AddTextField(group, row.name, Rect(row.twips), row.tabIndex, alignment);
        field->setAccessibleDescription(QString::fromUtf8(row.description));
        // True only for the two rate descriptions, unit::kRate and unit::kAnnualRate; an amount or
        // periods field stores false.
        field->setProperty(kInPercent, unit::InPercent(row.description));
        return field;
    }
    case ControlKind::Result: {
        QLineEdit* field = AddTextField(group, row.name, Rect(row.twips), row.tabIndex, alignment);
        // Named for what it holds, so that a screen reader tells it from the inputs.
        field->setAccessibleName(caption + QStringLiteral(" 计算结果"));
        PrepareResultField(field);
        return field;
    }
    case ControlKind::Button: {
        QPushButton* button = AddButton(group, row.name, caption, Rect(row.twips), row.tabIndex);
        button->setToolTip(QString::fromUtf8(row.tooltip));
        // Before the group's own handler, which the group connects after building.
        QObject::connect(button, &QPushButton::clicked, group,
                         [group, button] { NotePressedButton(group, button); });
        return button;
    }
    case ControlKind::Option:
        return AddOption(group, row.name, caption, Rect(row.twips), row.tabIndex);
    case ControlKind::Combo: {
        auto* combo = new QComboBox(group);
        combo->setObjectName(QString::fromLatin1(row.name));
        combo->setGeometry(Rect(row.twips));
        SetTabIndex(combo, row.tabIndex);
        return combo;
    }
    }
    // Reached only for a kind value outside the enumerators.
    return nullptr;
}

} // namespace

// A line edit never given the property, one not built from a Field row, reads as false, since an
// invalid QVariant converts to false.
bool HoldsPercent(const QLineEdit* field) {
    return field->property(kInPercent).toBool();
}

GroupControls::GroupControls(QWidget* group, const char* name, TwipsBox twips,
                             std::span<const ControlRow> table)
    : group_(group) {
    group->setObjectName(QString::fromLatin1(name));
    group->setGeometry(Rect(twips));
    // Every control must exist before the buddy pass, which looks controls up by name.
    for (const ControlRow& row : table)
        Build(group, row);
    // Buddies may name controls that come later in the table.
    for (const ControlRow& row : table)
        if (*row.buddy)
            label(row.name)->setBuddy(find<QWidget>(row.buddy));
}

// Qt::FindDirectChildrenOnly means a control placed inside a frame within the group is not found
// here.
template <class Control> Control* GroupControls::find(const char* name) const {
    auto* control =
        group_->findChild<Control*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    if (!control)
        qFatal("%s has no %s named %s", qPrintable(group_->objectName()),
               Control::staticMetaObject.className(), name);
    return control;
}

QLineEdit* GroupControls::field(const char* name) const {
    return find<QLineEdit>(name);
}

QPushButton* GroupControls::button(const char* name) const {
    return find<QPushButton>(name);
}

QRadioButton* GroupControls::option(const char* name) const {
    return find<QRadioButton>(name);
}

QLabel* GroupControls::label(const char* name) const {
    return find<QLabel>(name);
}

QComboBox* GroupControls::combo(const char* name) const {
    return find<QComboBox>(name);
}
