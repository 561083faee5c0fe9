#pragma once

#include "calc/TextbookFactors.h"

#include <QGroupBox>

class FactorTableLink;
class GroupPresses;
class QLabel;
class QLineEdit;
class WorkingRecord;
class QPushButton;
class QRadioButton;

// The frame "年金的终值和现值": future- and present-value factors of an ordinary, due,
// perpetual or deferred annuity of one per period. The kind chosen decides which fields
// and buttons can be used.
class AnnuityFactors : public QGroupBox {
  public:
    explicit AnnuityFactors(QWidget* page);

    // Chooses "普通年金", which sets the ordinary annuity's controls.
    void selectOrdinary();
    // Back to the ordinary annuity with every field empty and the rate field focused.
    void reset();

  private:
    // The controls a kind of annuity can use.
    struct Usable {
        bool futureFactor;
        bool periods;
        bool deferredPeriods;
    };
    void useOnSelection(QRadioButton* kind, Usable usable);
    // The kind whose result the result field shows, where it shows one.
    QRadioButton* kindComputed() const;
    void noteKindUnderResult(QRadioButton* chosen);

    QRadioButton* ordinary_;
    QRadioButton* due_;
    QRadioButton* perpetual_;
    QRadioButton* deferred_;
    QLabel* deferredLabel_;
    QLineEdit* deferredPeriods_;
    QLineEdit* rate_;
    QLineEdit* periods_;
    QLineEdit* result_;
    QPushButton* future_;
    WorkingRecord* record_;
    FactorTableLink* table_;
    GroupPresses* presses_;
};
