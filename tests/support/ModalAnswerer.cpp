#include "tests/support/ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

ModalAnswerer::ModalAnswerer(std::vector<std::optional<QString>> answers)
    : answers_(std::move(answers)) {
    clock_.start();
    connect(&timer_, &QTimer::timeout, this, &ModalAnswerer::answerOpenBox);
    timer_.start(1);
}

QStringList ModalAnswerer::texts() const {
    QStringList texts;
    for (const SeenBox& box : seen_)
        texts << box.text;
    return texts;
}

qint64 ModalAnswerer::computingMilliseconds(qint64 totalMs) const {
    return firstMessageMs_.value_or(totalMs) - lastAnswerMs_;
}

void ModalAnswerer::answerOpenBox() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        seen_.push_back({QStringLiteral("message"), box->text(), box->windowTitle(), QString(),
                         box->icon() != QMessageBox::NoIcon,
                         static_cast<int>(box->buttons().size())});
        if (!firstMessageMs_)
            firstMessageMs_ = clock_.elapsed();
        box->button(QMessageBox::Ok)->click();
    } else if (auto* input = qobject_cast<QInputDialog*>(modal)) {
        seen_.push_back({QStringLiteral("input"), input->labelText(), input->windowTitle(),
                         input->textValue(), false, 0});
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
    }
}
