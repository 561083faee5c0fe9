#pragma once

// What the tests of the history and notebook windows share: a history in a temporary folder
// with its recorder, presses recorded through it, controls found by name, and a PDF read back
// as a reader's program reads it.

#include "notebook/HistoryRecorder.h"
#include "notebook/HistoryStore.h"
#include "notebook/Notebook.h"
#include "tests/notebook_presses.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

inline constexpr int kWaitMs = 30000;

inline void PrintTo(const Notebook& notebook, std::ostream* out) {
    for (const NotebookProblem& problem : notebook.problems) {
        *out << problem.title.toStdString() << " / " << problem.problemText.toStdString() << " / ";
        PrintTo(problem.entry, out);
        *out << '\n';
    }
}

// A history in a temporary folder and its recorder, opened, and what the recorder reported.
class RecordedHistory {
  public:
    // prepare makes the folder's history file, if any, before the recorder opens it.
    explicit RecordedHistory(const std::function<void(const QString& folder)>& prepare = {}) {
        if (prepare)
            prepare(folder_.path());
        recorder_ = std::make_unique<HistoryRecorder>(folder_.path());
        QObject::connect(recorder_.get(), &HistoryRecorder::opened, &context_,
                         [this](const HistoryStatus& status) { opened_ = status; });
        QObject::connect(recorder_.get(), &HistoryRecorder::recorded, &context_,
                         [this](const PressEntry& entry) { recorded_.append(entry); });
        recorder_->open();
        EXPECT_TRUE(QTest::qWaitFor([this] { return opened_.has_value(); }, kWaitMs));
    }

    QString folder() const { return folder_.path(); }
    HistoryRecorder& recorder() { return *recorder_; }
    const HistoryStatus& opened() const { return *opened_; }

    // Records the presses in order, each pressed a minute after the one before, and waits
    // until each is stored; returns them as stored, with their ids.
    QList<PressEntry> record(QList<PressEntry> presses) {
        const qsizetype before = recorded_.size();
        for (qsizetype i = 0; i < presses.size(); ++i) {
            presses[i].time = PressTime(static_cast<int>(before + i));
            recorder_->record(presses[i]);
        }
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return recorded_.size() == before + presses.size(); }, kWaitMs));
        return recorded_.mid(before);
    }

    // How many presses the file holds, read through a store of the test's own.
    int stored() const {
        HistoryStore reader(folder_.path());
        reader.openForReading();
        return reader.count({});
    }

  private:
    QTemporaryDir folder_;
    QObject context_;
    std::unique_ptr<HistoryRecorder> recorder_;
    std::optional<HistoryStatus> opened_;
    QList<PressEntry> recorded_;
};

template <class Control> Control* Find(const QWidget* window, const char* name) {
    Control* found = window->findChild<Control*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// The text of a PDF as poppler's pdftotext reads it: what a reader copies or searches.
inline QString PdfText(const QString& path) {
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext (poppler-utils) did not read " << path.toStdString();
        return {};
    }
    return QString::fromUtf8(reader.readAllStandardOutput());
}

// Types text into a widget key by key, Chinese characters too (QTest::keyClicks takes ASCII).
inline void Type(QWidget* widget, const QString& text) {
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The name of the control that has the keyboard: a combo box's, not its inner line's.
inline QString Focused() {
    QWidget* widget = QApplication::focusWidget();
    while (widget && widget->objectName().startsWith(QStringLiteral("qt_")))
        widget = widget->parentWidget();
    return widget ? widget->objectName() : QString();
}
