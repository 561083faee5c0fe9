#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

// The answers to a press's amount prompts, in order; nullopt cancels a prompt.
using Answers = std::vector<std::optional<QString>>;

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
// with the next of the given answers (nullopt cancels it; "0" when answers run out), and
// any other box by rejecting it. A test that wants to look at a box gives `look`, which
// sees each box first; whatever the look did, a failed assertion and an early return
// included, the box is answered afterwards unless the look closed it itself, so that no
// test waits on a box left open.
class ModalAnswerer : public QObject {
  public:
    using Look = std::function<void(QWidget* box)>;

    explicit ModalAnswerer(Answers answers = {}, Look look = {});

    const std::vector<SeenBox>& seen() const { return seen_; }

    // Of a press that took totalMs, the time spent computing: from its start, or from the
    // last input box answered, up to the first message box (or the end).
    qint64 computingMilliseconds(qint64 totalMs) const;
    QStringList texts() const;

  private:
    void answerOpenBox();
    void answer(QWidget* modal);

    QElapsedTimer clock_;
    qint64 lastAnswerMs_ = 0;
    std::optional<qint64> firstMessageMs_;
    QTimer timer_;
    Answers answers_;
    Look look_;
    std::size_t nextAnswer_ = 0;
    std::vector<SeenBox> seen_;
};
