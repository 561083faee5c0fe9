/*
 * Turns an unmodified Return or Enter press on an enabled push button into one click and consumes
 * it; every other event passes on untouched.
 */
#include "app/EnterPressesButton.h"

#include <QKeyEvent>
#include <QPushButton>

bool EnterPressesButton::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // The keypad flag is masked off so that the keypad's Enter still counts as unmodified.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    auto* button = qobject_cast<QPushButton*>(watched);
    if (!enter || modifiers != Qt::NoModifier || !button || !button->isEnabled())
        return false;
    // A held key presses once, as a held Space does.
    if (!key->isAutoRepeat())
        button->click();
    return true;
}
