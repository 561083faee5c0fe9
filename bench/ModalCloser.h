#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

// While alive, closes every modal box a press opens: a message box with OK, an input box
// with the given answers in turn (the first again after the last), any other box by
// rejecting it, so that no run waits on a box. The timer
// has no interval, so it fires as soon as a box's own event loop runs and adds no waiting of its
// own to the press being measured.
class ModalCloser : public QObject {
  public:
    explicit ModalCloser(QString answer = QStringLiteral("0"))
        : ModalCloser(QStringList{std::move(answer)}) {}
    explicit ModalCloser(QStringList answers) : answers_(std::move(answers)) {
        connect(&timer_, &QTimer::timeout, this, &ModalCloser::closeOpenBox);
        timer_.start(0);
    }

    int messages() const { return messages_; }
    const QString& lastMessage() const { return lastMessage_; }

  private:
    void closeOpenBox() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            ++messages_;
            lastMessage_ = box->text();
            box->button(QMessageBox::Ok)->click();
        } else if (auto* input = qobject_cast<QInputDialog*>(modal)) {
            input->setTextValue(answers_.value(next_++ % answers_.size()));
            input->accept();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        }
    }

    QStringList answers_;
    qsizetype next_ = 0;
    QTimer timer_;
    int messages_ = 0;
    QString lastMessage_;
};
