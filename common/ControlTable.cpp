/*
 * Builds a group's child widgets from a table of ControlSpec entries and finds them again by
 * object name. The constructor names and places the group, then builds each control through the
 * shared Add… helpers or directly for combos. A second pass sets the label buddies. Positions come
 * in twips and are converted by TwipsRect. The typed accessors look among the group's direct
 * children only.
 */
#include "common/ControlTable.h"

#include "common/Controls.h"
#include "common/ResultField.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

QRect Rect(TwipsBox twips) {
    return TwipsRect(twips.left, twips.top, twips.width, twips.height);
}

// Captions are read as UTF-8 and names as Latin-1. Field and Result are both line edits; a Result
// also gets its own accessible name and PrepareResultField. A kind not listed builds nothing.
QWidget* Build(QWidget* group, const ControlSpec& spec) {
    const QString caption = QString::fromUtf8(spec.caption);
    const Qt::Alignment alignment = spec.centred ? Qt::AlignHCenter : Qt::AlignLeft;
    switch (spec.kind) {
    case ControlKind::Label:
        return AddLabel(group, spec.name, caption, Rect(spec.twips));
    case ControlKind::Field: {
        QLineEdit* field =
            AddTextField(group, spec.name, Rect(spec.twips), spec.tabIndex, alignment);
        field->setAccessibleDescription(QString::fromUtf8(spec.description));
        return field;
    }
    case ControlKind::Result: {
        QLineEdit* field =
            AddTextField(group, spec.name, Rect(spec.twips), spec.tabIndex, alignment);
        // Named for what it holds, so that a screen reader tells it from the inputs.
        field->setAccessibleName(caption + QStringLiteral(" 计算结果"));
        PrepareResultField(field);
        return field;
    }
    case ControlKind::Button:
        return AddButton(group, spec.name, caption, Rect(spec.twips), spec.tabIndex);
    case ControlKind::Option:
        return AddOption(group, spec.name, caption, Rect(spec.twips), spec.tabIndex);
    case ControlKind::Combo: {
        // Parented to the group, so Qt deletes it with the group.
        auto* combo = new QComboBox(group);
        combo->setObjectName(QString::fromLatin1(spec.name));
        combo->setGeometry(Rect(spec.twips));
        SetTabIndex(combo, spec.tabIndex);
        return combo;
    }
    }
    return nullptr;
}

} // namespace

// A spec's buddy must point at a string, empty for no buddy. Its own name must then be a label's,
// since label() is asked for it.
GroupControls::GroupControls(QWidget* group, const char* name, TwipsBox twips,
                             std::span<const ControlSpec> table)
    : group_(group) {
    group->setObjectName(QString::fromLatin1(name));
    group->setGeometry(Rect(twips));
    for (const ControlSpec& spec : table)
        Build(group, spec);
    // Buddies may name controls that come later in the table.
    for (const ControlSpec& spec : table)
        if (*spec.buddy)
            label(spec.name)->setBuddy(find<QWidget>(spec.buddy));
}

// Qt::FindDirectChildrenOnly skips deeper widgets. A missing name trips Q_ASSERT_X in debug
// builds, and in release builds the null pointer is returned.
template <class Control> Control* GroupControls::find(const char* name) const {
    auto* control =
        group_->findChild<Control*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    Q_ASSERT_X(control, "GroupControls", name);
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
