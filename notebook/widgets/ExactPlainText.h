#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <optional>

class QTextDocument;

// A plain text kept exactly as it was given while a text document shows and edits it. The
// document changes what it is given: a line break "\r\n", "\r" or "\n" becomes a paragraph
// break, and its plain text gives back "\n" for every paragraph break and line separator
// (U+2028) and a space for every no-break space. Here every change made in the document is
// spliced into the text at the place it was made, so that what was not touched stays as it
// was, byte for byte; a paragraph break typed in becomes "\n". What a change removed comes
// back as it was when the same characters return to the same place (an undo).
class ExactPlainText : public QObject {
    Q_OBJECT

  public:
    explicit ExactPlainText(QTextDocument* document);

    // Shows text in the document, which starts from it afresh (its undo history too).
    void setText(const QString& text);
    const QString& text() const { return text_; }

  signals:
    // After each change made in the document, with the text as it is now.
    void edited(const QString& text);

  private:
    // After each change: splices it in, where the document said it was (hint_) or where the
    // characters shown before and now differ.
    void documentChanged();
    // Lines the document's characters up with the text: false where they cannot be.
    bool align();

    QTextDocument* document_;
    QString text_;
    QString shown_; // the document's characters, paragraph breaks as U+2029
    // Where each character of shown_ begins in text_, and text_'s length at the end.
    QList<qsizetype> starts_;
    // What the latest changes removed, newest last: where, as the document showed it, as the
    // text held it, and where each shown character began in it.
    struct Removed {
        qsizetype position;
        QString shown;
        QString text;
        QList<qsizetype> starts;
    };
    QList<Removed> removed_;
    // Where the document said the latest change was (contentsChange), when it said so: a
    // document without a layout says nothing.
    struct Span {
        int position, removed, added;
    };
    std::optional<Span> hint_;
    bool setting_ = false;
};
