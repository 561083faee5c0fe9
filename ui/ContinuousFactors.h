#pragma once

#include <QGroupBox>

class QLineEdit;

// The frame "连续复利的终值和现值": e^(r × n) and e^(−r × n), the rate used as typed.
class ContinuousFactors : public QGroupBox {
  public:
    explicit ContinuousFactors(QWidget* page);

    // Every field empty and the rate field focused.
    void reset();

  private:
    enum class Factor { Future, Present };
    void showFactor(Factor factor);

    QLineEdit* rate_;
    QLineEdit* periods_;
    QLineEdit* result_;
};
