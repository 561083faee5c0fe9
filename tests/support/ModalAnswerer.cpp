/*
 * Polls every millisecond for the active modal widget; a message or input box found is recorded in
 * seen_, shown to the look, then answered if still visible. The clock started at construction
 * times the first message box and the last input answered, which computingMilliseconds subtracts.
 */
#include "tests/support/ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>

ModalAnswerer::ModalAnswerer(Answers answers, Look look)
    : answers_(std::move(answers)), look_(std::move(look)) {
    clock_.start();
    connect(&timer_, &QTimer::timeout, this, &ModalAnswerer::answerOpenBox);
    // A running QTimer also fires inside the event loop a box's exec() runs, which is how an open
    // box gets answered.
    timer_.start(1);
}

QStringList ModalAnswerer::texts() const {
    QStringList texts;
    for (const SeenBox& box : seen_)
        texts << box.text;
    return texts;
}

qint64 ModalAnswerer::computingMilliseconds(qint64 totalMs) const {
    // Message at 900 ms, last answer at 300: 600; no message and totalMs 1000: 700.
    return firstMessageMs_.value_or(totalMs) - lastAnswerMs_;
}

void ModalAnswerer::answerOpenBox() {
    // A QPointer turns null if the look deletes the box, which the visibility check below relies
    // on.
    const QPointer<QWidget> modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        seen_.push_back({QStringLiteral("message"), box->text(), box->windowTitle(), QString(),
                         box->icon() != QMessageBox::NoIcon,
                         static_cast<int>(box->buttons().size())});
        if (!firstMessageMs_)
            firstMessageMs_ = clock_.elapsed();
    } else if (auto* input = qobject_cast<QInputDialog*>(modal)) {
        seen_.push_back({QStringLiteral("input"), input->labelText(), input->windowTitle(),
                         input->textValue(), false, 0});
    }
    // The look returns early when one of its assertions fails: the box is answered anyway.
    if (look_)
        look_(modal);
    if (modal && modal->isVisible())
        answer(modal);
}

void ModalAnswerer::answer(QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        // A box without an OK button is rejected instead.
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    } else if (auto* input = qobject_cast<QInputDialog*>(modal)) {
        const std::optional<QString> answer =
            nextAnswer_ < answers_.size() ? answers_[nextAnswer_] : QStringLiteral("0");
        ++nextAnswer_;
        lastAnswerMs_ = clock_.elapsed();
        if (answer) {
            input->setTextValue(*answer);
            input->accept();
        } else {
            input->reject();
        }
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
    } else {
        modal->close();
    }
}
