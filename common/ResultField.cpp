#include "common/ResultField.h"

#include <QAccessible>
#include <QEvent>
#include <QLineEdit>
#include <QObject>

namespace {

// Turns a double-click into a selection of the whole text, the cursor left at the start so
// the field keeps showing the beginning of the number.
class SelectWholeTextOnDoubleClick : public QObject {
  public:
    explicit SelectWholeTextOnDoubleClick(QLineEdit* field) : QObject(field), field_(field) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == field_ && event->type() == QEvent::MouseButtonDblClick) {
            const int length = static_cast<int>(field_->text().size());
            field_->setSelection(length, -length);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QLineEdit* field_;
};

QString tooltipFor(const QString& text, const QString& extra) {
    if (text.isEmpty())
        return extra;
    if (extra.isEmpty())
        return text;
    return text + QLatin1Char('\n') + extra;
}

// Tells a screen reader that the field now holds another text: the old text removed and the
// new one inserted at 0, and the value, for readers that follow value changes.
void announce(QLineEdit* field, const QString& oldText, const QString& newText) {
    if (!QAccessible::isActive())
        return;
    QAccessibleTextUpdateEvent textUpdate(field, 0, oldText, newText);
    textUpdate.setCursorPosition(0);
    QAccessible::updateAccessibility(&textUpdate);
    QAccessibleValueChangeEvent valueChange(field, newText);
    QAccessible::updateAccessibility(&valueChange);
}

} // namespace

void PrepareResultField(QLineEdit* field) {
    field->installEventFilter(new SelectWholeTextOnDoubleClick(field));
}

void WriteResult(QLineEdit* field, const QString& text, const QString& tooltipExtra) {
    const QString oldText = field->text();
    field->setText(text);
    field->setCursorPosition(0);
    field->setToolTip(tooltipFor(text, tooltipExtra));
    announce(field, oldText, text);
}
