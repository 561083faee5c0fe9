#include "common/Messages.h"

#include <QAbstractButton>
#include <QInputDialog>
#include <QMessageBox>

QString ReasonText(calc::Reason reason) {
    switch (reason) {
    case calc::Reason::InputOutOfRange:
        return QStringLiteral("输入数据超出计算范围");
    case calc::Reason::ResultOutOfRange:
        return QStringLiteral("计算结果超出范围");
    case calc::Reason::NoResultInRange:
        return QStringLiteral("在搜索范围内找不到结果");
    }
    return {};
}

void ShowMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, parent);
    box.button(QMessageBox::Ok)->setText(kOkText);
    box.exec();
}

std::optional<QString> AskText(QWidget* parent, const QString& prompt, const QString& initial) {
    QInputDialog box(parent);
    box.setWindowTitle(QString());
    box.setInputMode(QInputDialog::TextInput);
    box.setLabelText(prompt);
    box.setTextValue(initial);
    box.setOkButtonText(kOkText);
    box.setCancelButtonText(kCancelText);
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}
