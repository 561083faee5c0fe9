#include "ui/UnequalSeriesRate.h"

#include "calc/SeriesRate.h"
#include "common/Controls.h"
#include "common/Press.h"
#include "common/SignCheck.h"

#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kMostPeriods = 20;

} // namespace

UnequalSeriesRate::UnequalSeriesRate(QWidget* frame) : QWidget(frame) {
    setObjectName(QStringLiteral("Pic2Frm3Pic2"));
    setGeometry(TwipsRect(120, 480, 5775, 1215));

    periods_ = new QComboBox(this);
    periods_->setObjectName(QStringLiteral("Pic2Frm3Pic2Combo1"));
    periods_->setGeometry(TwipsRect(1080, 240, 975, 300));
    periods_->setEditable(false);
    for (int i = 1; i <= kMostPeriods; ++i)
        periods_->addItem(QString::number(i));
    // No item is chosen until the window's start-up picks the first.
    periods_->setCurrentIndex(-1);
    SetTabIndex(periods_, 78);
    QLabel* periodsLabel =
        AddLabel(this, "Pic2Frm3Pic2Lab1", QStringLiteral("期 数"), TwipsRect(480, 240, 495, 255));
    periodsLabel->setBuddy(periods_);
    // A list would otherwise be announced by its current item alone.
    periods_->setAccessibleName(periodsLabel->text());

    futureValue_ = AddTextField(this, "Pic2Frm3Pic2Tex1", TwipsRect(3120, 120, 855, 270), 81);
    AddLabel(this, "Pic2Frm3Pic2Lab2", QStringLiteral("终 值"), TwipsRect(2520, 120, 615, 255))
        ->setBuddy(futureValue_);
    presentValue_ = AddTextField(this, "Pic2Frm3Pic2Tex2", TwipsRect(3120, 480, 855, 270), 80);
    AddLabel(this, "Pic2Frm3Pic2Lab3", QStringLiteral("现 值"), TwipsRect(2520, 480, 495, 255))
        ->setBuddy(presentValue_);

    auto* fromFuture = AddButton(this, "Pic2Frm3Pic2Com1", QStringLiteral("根据终值求利率"),
                                 TwipsRect(120, 840, 1575, 375), 84);
    auto* fromPresent = AddButton(this, "Pic2Frm3Pic2Com2", QStringLiteral("根据现值求利率"),
                                  TwipsRect(1800, 840, 1575, 375), 85);
    rate_ = AddTextField(this, "Pic2Frm3Pic2Tex3", TwipsRect(3720, 840, 1335, 270), 87,
                         Qt::AlignHCenter);
    rate_->setAccessibleName(QStringLiteral("计算结果"));
    auto* reset = AddButton(this, "Pic2Frm3Pic2Com3", QStringLiteral("重 置"),
                            TwipsRect(4440, 240, 1215, 375), 88);

    connect(fromFuture, &QPushButton::clicked, this, [this] { computeFromFuture(); });
    connect(fromPresent, &QPushButton::clicked, this, [this] { computeFromPresent(); });
    connect(reset, &QPushButton::clicked, this, [this] { this->reset(); });
}

void UnequalSeriesRate::selectFirstPeriodCount() {
    periods_->setCurrentIndex(0);
}

void UnequalSeriesRate::reset() {
    ClearFields({futureValue_, presentValue_});
    futureValue_->setFocus();
    selectFirstPeriodCount();
}

std::vector<float> UnequalSeriesRate::askAmounts(std::int16_t periods, FieldReader& reader) {
    std::vector<float> amounts;
    for (int i = 1; i <= periods; ++i) {
        // A cancelled prompt gives back an empty text, which reads as the amount 0.
        const QString answer =
            QInputDialog::getText(window(), QString(), QStringLiteral("请输入第%1期的金额").arg(i),
                                  QLineEdit::Normal, QStringLiteral("0"));
        amounts.push_back(reader.held(answer));
    }
    return amounts;
}

void UnequalSeriesRate::computeFromFuture() {
    FieldReader reader;
    const std::int16_t periods = reader.count(periods_->currentText());
    const float futureValue = reader.held(futureValue_);
    if (!InputsHeld(reader, rate_) ||
        !SignCheckPassed(PassesSignCheck(futureValue), this, [this] { reset(); }))
        return;
    const std::vector<float> amounts = askAmounts(periods, reader);
    if (!InputsHeld(reader, rate_))
        return;
    ShowOutcome(rate_, calc::UnequalSeriesRateFromFutureValue(amounts, futureValue));
}

void UnequalSeriesRate::computeFromPresent() {
    FieldReader reader;
    const std::int16_t periods = reader.count(periods_->currentText());
    const float presentValue = reader.held(presentValue_);
    if (!InputsHeld(reader, rate_) ||
        !SignCheckPassed(PassesSignCheck(presentValue), this, [this] { reset(); }))
        return;
    const std::vector<float> amounts = askAmounts(periods, reader);
    if (!InputsHeld(reader, rate_))
        return;
    ShowOutcome(rate_, calc::UnequalSeriesRateFromPresentValue(amounts, presentValue));
}
