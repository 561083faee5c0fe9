#include "common/widgets/ResultField.h"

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

} // namespace

QString ResultTooltip(const QString& text, const QString& extra) {
    if (text.isEmpty())
        return extra;
    if (extra.isEmpty())
        return text;
    return text + QLatin1Char('\n') + extra;
}

void PrepareResultField(QLineEdit* field) {
    field->installEventFilter(new SelectWholeTextOnDoubleClick(field));
    field->setProperty("orvantaResultField", true);
}

bool IsResultField(const QLineEdit* field) {
    return field->property("orvantaResultField").toBool();
}

void WriteResult(QLineEdit* field, const QString& text) {
    // setText itself tells assistive technology of the new text, whenever accessibility is
    // active: over AT-SPI a removal of the old text and an insertion of the new one, sent
    // even when the same result is written again. An event of our own would only repeat
    // it, and a value-change event on a text field is dropped by Qt's AT-SPI bridge.
    field->setText(text);
    field->setCursorPosition(0);
}
