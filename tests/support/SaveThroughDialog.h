#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>

// Clicks a button that asks where to save with the file dialog, types path into it, answers
// its question whether to replace a file there with yes, and returns the texts of the message
// boxes that followed, each closed. The dialog is accepted from an event of its own, not from
// the timer that looks for boxes: the question it asks then opens while that timer can still
// fire (a timer never fires again inside its own handler). Every box is closed on every path:
// a dialog that does not take the path, or any other box still open after a few seconds, is
// rejected.
inline QStringList SaveThroughDialog(QAbstractButton* button, const QString& path) {
    constexpr int kTickMs = 10;
    constexpr int kPatienceTicks = 500;
    QStringList messages;
    bool named = false;
    int waited = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
                yes->click();
            } else {
                messages << box->text();
                box->close();
            }
            return;
        }
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        auto* field =
            dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (field && !named) {
            named = true;
            field->setText(path);
            // The dialog's own checks run, its question included.
            QTimer::singleShot(0, dialog, [dialog] { static_cast<QDialog*>(dialog)->accept(); });
        } else if (++waited > kPatienceTicks) {
            if (auto* other = qobject_cast<QDialog*>(modal))
                other->reject();
            else
                modal->close();
        }
    });
    timer.start(kTickMs);
    button->click();
    return messages;
}
