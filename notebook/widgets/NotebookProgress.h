#pragma once

#include "notebook/Notebook.h"
#include "notebook/NotebookFile.h"
#include "notebook/widgets/ProblemRendering.h"

#include <QList>
#include <QString>
#include <atomic>
#include <functional>
#include <optional>

class QWidget;

// The long parts of a notebook's life, with the window still answering: a progress dialog
// (notebook_window::kProgress) modal to the window that asked, with "取消", shows once a task
// has taken kShowProgressAfterMs, and the event loop runs meanwhile.
inline constexpr int kShowProgressAfterMs = 300;

// Runs work on a thread of the notebook's own pool (never Qt's global one, which paints),
// waiting for it with the event loop running. work is given the flag the dialog's "取消" sets,
// which it looks at to stop early. Returns whether it finished uncancelled: a cancelled work
// may still be running, and whatever it yields is the caller's to drop (work must own what it
// touches). Quitting the application cancels it too.
bool RunWithProgress(QWidget* parent, const QString& label,
                     std::function<void(const std::atomic<bool>& cancel)> work);

// OpenNotebook off the user-interface thread: the file's reading with a time budget of its
// own, which the dialog can call off (opening.cancelled, no refusal).
NotebookOpening ReadNotebookWithProgress(QWidget* parent, const QString& path);

// The working of each problem of the notebook in order, rendered here on the user-interface
// thread (a rendering presses a calculator window of its own), one problem after another with
// the dialog counting them and able to stop between two. Nothing when cancelled.
std::optional<QList<ProblemRendering>> RenderWithProgress(QWidget* parent, const Notebook& notebook,
                                                          const RenderProblem& render);
