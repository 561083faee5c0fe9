#pragma once

#include <QString>
#include <QTextBrowser>

class QAccessibleInterface;

// The working as rich text, and the same as a screen reader should hear it: the rich text's
// own plain form carries markers between table cells and loses its superscripts, so the view
// offers the page's spoken text (SpokenText) to accessibility instead.
class WorkingTextView : public QTextBrowser {
    Q_OBJECT

  public:
    using QTextBrowser::QTextBrowser;

    void setSpokenText(QString text) { spoken_ = std::move(text); }
    const QString& spokenText() const { return spoken_; }

  private:
    QString spoken_;
};

// Makes the accessible interfaces of the program's windows: the working's text as spoken, and
// the calculator, working and factor-table windows in the window role (a plain widget would
// report itself a filler). Installed once.
void InstallWindowAccessibility();
