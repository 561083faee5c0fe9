/*
 * Keeps the noted button in a dynamic property of the group as a QPointer, so a button destroyed
 * after it was noted reads back as nullptr.
 */
#include "common/widgets/PressedButton.h"

#include <QAbstractButton>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* kPressedProperty = "orvantaPressedButton";

} // namespace

void NotePressedButton(QWidget* group, QAbstractButton* button) {
    group->setProperty(kPressedProperty, QVariant::fromValue(QPointer<QObject>(button)));
}

QAbstractButton* PressedButton(const QWidget* group) {
    const auto noted = group->property(kPressedProperty).value<QPointer<QObject>>();
    // Also nullptr when nothing was noted yet, as the empty property converts to a null pointer.
    return qobject_cast<QAbstractButton*>(noted.data());
}
