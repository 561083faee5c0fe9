#pragma once

#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QString>
#include <QValidator>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <type_traits>

// A number as typed into a spin box's field, and the same rounded half up to the decimals
// the box keeps.
struct TypedNumber {
    double value;
    double onGrid;
};
// The number in a field's text without the box's prefix and suffix, in the box's locale;
// nothing where the text is not a plain number.
std::optional<TypedNumber> ReadTypedNumber(const QString& bare, const QLocale& locale,
                                           int decimals);

// A spin box that lets any number be typed, not only one inside its range or with no more
// decimals than it keeps: Qt's own refuse the keystroke, so that "5000" typed into a field
// up to 1000 silently stays "500". On Return, on leaving the field or on an arrow key a
// number the box cannot hold becomes the nearest one it can, and onHeld is given a sentence
// saying so, for the window to show.
template <class SpinBox> class TypedSpinBox : public SpinBox {
    static_assert(std::is_same_v<SpinBox, QSpinBox> || std::is_same_v<SpinBox, QDoubleSpinBox>);

  public:
    std::function<void(const QString& sentence)> onHeld;

  protected:
    QValidator::State validate(QString& text, int& pos) const override {
        const QValidator::State state = SpinBox::validate(text, pos);
        if (state == QValidator::Invalid && typed(text))
            return QValidator::Intermediate;
        return state;
    }

    void fixup(QString& text) const override {
        const std::optional<TypedNumber> number = typed(text);
        if (!number) {
            SpinBox::fixup(text);
            return;
        }
        const double held =
            std::clamp(number->onGrid, double(this->minimum()), double(this->maximum()));
        if (onHeld)
            onHeld(sentence(bare(text), number->value, held));
        text = this->prefix() + shown(held) + this->suffix();
    }

  private:
    QString bare(QString text) const {
        if (!this->prefix().isEmpty() && text.startsWith(this->prefix()))
            text.remove(0, this->prefix().size());
        if (!this->suffix().isEmpty() && text.endsWith(this->suffix()))
            text.chop(this->suffix().size());
        return text.trimmed();
    }

    std::optional<TypedNumber> typed(const QString& text) const {
        return ReadTypedNumber(bare(text), this->locale(), keptDecimals());
    }

    int keptDecimals() const {
        if constexpr (std::is_same_v<SpinBox, QSpinBox>)
            return 0;
        else
            return SpinBox::decimals();
    }

    QString shown(double value) const {
        if constexpr (std::is_same_v<SpinBox, QSpinBox>)
            return this->textFromValue(static_cast<int>(value));
        else
            return this->textFromValue(value);
    }

    QString withSuffix(const QString& text) const { return text + this->suffix(); }

    QString sentence(const QString& typedText, double number, double held) const {
        const QString what = withSuffix(typedText);
        const QString became = withSuffix(shown(held));
        const QString label = this->accessibleName();
        if (number < this->minimum() || number > this->maximum())
            return QStringLiteral("%1须在 %2 到 %3 之间：输入的 %4 已改为 %5。")
                .arg(label, withSuffix(shown(this->minimum())), withSuffix(shown(this->maximum())),
                     what, became);
        if constexpr (std::is_same_v<SpinBox, QSpinBox>)
            return QStringLiteral("%1须为整数：输入的 %2 已改为 %3。").arg(label, what, became);
        else
            return QStringLiteral("%1精确到 %2：输入的 %3 已改为 %4。")
                .arg(label, withSuffix(shown(std::pow(10.0, -keptDecimals()))), what, became);
    }
};
