#include "common/Doubts.h"

#include "common/FieldValue.h"

namespace {

// A text shown in a note: a long one cut to its beginning.
QString Quoted(const QString& text) {
    constexpr int kLongest = 24;
    return text.size() <= kLongest ? text : text.left(kLongest) + QStringLiteral("…");
}

} // namespace

QString ReadingDoubt(QStringView text, bool percentField) {
    if (!ReadInPart(text, percentField))
        return {};
    return QStringLiteral("「%1」读作 %2，其余字符未读入")
        .arg(Quoted(text.toString()), Quoted(QString::fromStdString(TypedNumber(text).text())));
}

QString DoubtNote(const QStringList& clauses) {
    if (clauses.isEmpty())
        return {};
    return QStringLiteral("存疑：") + clauses.join(QStringLiteral("；")) + QStringLiteral("。");
}
