#include "notebook/widgets/ExactPlainText.h"

#include <QTextDocument>
#include <algorithm>
#include <utility>

namespace {

// How many removals are kept for an undo to find.
constexpr qsizetype kRemovalsKept = 32;

// The document's characters without the paragraph break that ends its last paragraph.
QString shownText(const QTextDocument* document) {
    return document->toRawText();
}

// Whether the text's characters from i on make one of the document's paragraph breaks, and
// how many: "\r\n" two, "\r", "\n", U+2029 and the frame marks one.
qsizetype breakLength(const QString& text, qsizetype i) {
    const char16_t c = text[i].unicode();
    if (c == u'\r')
        return i + 1 < text.size() && text[i + 1] == QLatin1Char('\n') ? 2 : 1;
    if (c == u'\n' || c == QChar::ParagraphSeparator || c == 0xFDD0 || c == 0xFDD1)
        return 1;
    return 0;
}

} // namespace

ExactPlainText::ExactPlainText(QTextDocument* document) : QObject(document), document_(document) {
    connect(document, &QTextDocument::contentsChange, this,
            [this](int position, int removed, int added) {
                hint_ = Span{position, removed, added};
            });
    connect(document, &QTextDocument::contentsChanged, this, &ExactPlainText::documentChanged);
    align();
}

void ExactPlainText::setText(const QString& text) {
    removed_.clear();
    setting_ = true;
    document_->setPlainText(text);
    setting_ = false;
    text_ = text;
    if (!align()) {
        // A document that read the text in a way not foreseen: its own text is kept instead.
        text_ = document_->toPlainText();
        align();
    }
}

bool ExactPlainText::align() {
    shown_ = shownText(document_);
    starts_.clear();
    starts_.reserve(shown_.size() + 1);
    qsizetype at = 0;
    for (const QChar c : std::as_const(shown_)) {
        if (at >= text_.size())
            return false;
        starts_ << at;
        if (c == QChar::ParagraphSeparator) {
            const qsizetype length = breakLength(text_, at);
            if (length == 0)
                return false;
            at += length;
        } else if (text_[at] == c) {
            ++at;
        } else {
            return false;
        }
    }
    starts_ << at;
    return at == text_.size();
}

void ExactPlainText::documentChanged() {
    const std::optional<Span> hint = std::exchange(hint_, std::nullopt);
    if (setting_)
        return;
    const QString now = shownText(document_);
    // The span the document names, narrowed to what differs: the document may name more than
    // it changed, or its end (the paragraph break it keeps after the last paragraph). Without
    // one, the whole text, narrowed the same way.
    const qsizetype before = shown_.size();
    qsizetype begin = 0;
    qsizetype oldEnd = before;
    qsizetype newEnd = now.size();
    if (hint) {
        begin = std::clamp<qsizetype>(hint->position, 0, std::min(before, now.size()));
        oldEnd = std::clamp<qsizetype>(qsizetype(hint->position) + hint->removed, begin, before);
        newEnd = std::clamp<qsizetype>(qsizetype(hint->position) + hint->added, begin, now.size());
    }
    const bool spanHolds = oldEnd - newEnd == before - now.size() &&
                           QStringView(shown_).left(begin) == QStringView(now).left(begin) &&
                           QStringView(shown_).mid(oldEnd) == QStringView(now).mid(newEnd);
    if (!spanHolds) {
        begin = 0;
        oldEnd = before;
        newEnd = now.size();
    }
    while (begin < oldEnd && begin < newEnd && shown_[begin] == now[begin])
        ++begin;
    while (oldEnd > begin && newEnd > begin && shown_[oldEnd - 1] == now[newEnd - 1]) {
        --oldEnd;
        --newEnd;
    }
    if (oldEnd == begin && newEnd == begin)
        return; // only formats changed
    const qsizetype from = starts_[begin];
    const qsizetype to = starts_[oldEnd];
    // What was typed, as the text keeps it, and where each of its characters begins there:
    // what a change removed from this place, back as it was, or else as typed (a paragraph
    // break as "\n").
    const QStringView shownNow = QStringView(now).mid(begin, newEnd - begin);
    QString typed;
    QList<qsizetype> typedStarts;
    auto back = std::find_if(removed_.rbegin(), removed_.rend(), [&](const Removed& removed) {
        return removed.position == begin && removed.shown == shownNow;
    });
    if (back != removed_.rend()) {
        typed = back->text;
        typedStarts = back->starts;
    } else {
        for (const QChar c : shownNow) {
            typedStarts << typed.size();
            typed += c == QChar::ParagraphSeparator ? QChar(u'\n') : c;
        }
    }
    if (oldEnd > begin) {
        QList<qsizetype> starts;
        for (qsizetype k = begin; k < oldEnd; ++k)
            starts << starts_[k] - from;
        removed_.append({begin, shown_.mid(begin, oldEnd - begin), text_.mid(from, to - from),
                         std::move(starts)});
        if (removed_.size() > kRemovalsKept)
            removed_.removeFirst();
    }
    // A lone "\r" and a "\n" brought together would read as one break, "\r\n": a "\r" goes
    // between them, and the break after it is written "\r\n", so that the two stay two.
    const QChar first = typed.isEmpty() ? (to < text_.size() ? text_[to] : QChar()) : typed[0];
    const bool joinedBefore = from > 0 && text_[from - 1] == u'\r' && first == u'\n';
    const bool joinedAfter =
        !typed.isEmpty() && typed.back() == u'\r' && to < text_.size() && text_[to] == u'\n';
    if (joinedBefore) {
        typed.prepend(u'\r');
        for (qsizetype k = 1; k < typedStarts.size(); ++k)
            ++typedStarts[k];
    }
    if (joinedAfter)
        typed.append(u'\r');
    // The "\r" put before the "\n" that follows the change begins that break.
    const bool nextBeginsEarlier = joinedAfter || (joinedBefore && typedStarts.isEmpty());
    text_.replace(from, to - from, typed);
    // Those after the change move along.
    const qsizetype shift = typed.size() - (to - from);
    QList<qsizetype> starts;
    starts.reserve(now.size() + 1);
    starts.append(QList<qsizetype>(starts_.cbegin(), starts_.cbegin() + begin));
    for (const qsizetype start : std::as_const(typedStarts))
        starts << from + start;
    const qsizetype next = starts.size();
    for (auto it = starts_.cbegin() + oldEnd; it != starts_.cend(); ++it)
        starts << *it + shift;
    if (nextBeginsEarlier)
        starts[next] = from + typed.size() - 1;
    starts_ = std::move(starts);
    shown_ = now;
    emit edited(text_);
}
