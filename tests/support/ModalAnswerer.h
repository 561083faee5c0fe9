#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <optional>
#include <vector>

// What a modal box showed before it was answered.
struct SeenBox {
    QString kind; // "message" or "input"
    QString text; // the message text or the input prompt
    QString title;
    QString defaultText;  // input boxes only
    bool hasIcon = false; // message boxes only
    int buttonCount = 0;  // message boxes only
};

// While alive, answers every modal box that opens: a message box with OK, an input box
// with the next of the given answers (nullopt cancels it; "0" when answers run out).
class ModalAnswerer : public QObject {
  public:
    explicit ModalAnswerer(std::vector<std::optional<QString>> answers = {});

    const std::vector<SeenBox>& seen() const { return seen_; }

    // Of a press that took totalMs, the time spent computing: from its start, or from the
    // last input box answered, up to the first message box (or the end).
    qint64 computingMilliseconds(qint64 totalMs) const;
    QStringList texts() const;

  private:
    void answerOpenBox();

    QElapsedTimer clock_;
    qint64 lastAnswerMs_ = 0;
    std::optional<qint64> firstMessageMs_;
    QTimer timer_;
    std::vector<std::optional<QString>> answers_;
    std::size_t nextAnswer_ = 0;
    std::vector<SeenBox> seen_;
};
