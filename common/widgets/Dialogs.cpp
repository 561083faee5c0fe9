/*
 * Builds each dialog on the stack with an empty title and the button texts from kOkText and
 * kCancelText, runs it modally with exec() and returns after it closes.
 */
#include "common/widgets/Dialogs.h"

#include <QAbstractButton>
#include <QInputDialog>
#include <QMessageBox>

void ShowMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, parent);
    box.button(QMessageBox::Ok)->setText(kOkText);
    box.exec();
}

std::optional<QString> AskText(QWidget* parent, const QString& prompt, const QString& initial) {
    QInputDialog box(parent);
    box.setWindowTitle(QString());
    box.setInputMode(QInputDialog::TextInput);
    box.setLabelText(prompt);
    box.setTextValue(initial);
    box.setOkButtonText(kOkText);
    box.setCancelButtonText(kCancelText);
    // Cancel, Escape and closing the window all reject the dialog, and each gives nothing.
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}
