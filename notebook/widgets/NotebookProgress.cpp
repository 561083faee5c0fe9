#include "notebook/widgets/NotebookProgress.h"

#include "names/NotebookNames.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPointer>
#include <QProgressDialog>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <memory>

namespace {

// Reading notebooks, apart from the pools that paint and solve: a cancelled read finishes
// unseen here while the next one runs.
QThreadPool& notebookPool() {
    static QThreadPool pool;
    pool.setMaxThreadCount(2);
    return pool;
}

// The dialog, modal to parent's window (and the windows it stands in): the other notebooks go
// on. Held by a guard, since it goes with parent should parent go first.
class Progress {
  public:
    Progress(QWidget* parent, const QString& label, int count)
        : dialog_(new QProgressDialog(label, QStringLiteral("取消"), 0, count, parent)) {
        dialog_->setObjectName(notebook_window::kProgress);
        dialog_->setWindowTitle(QStringLiteral("作业本"));
        dialog_->setWindowModality(Qt::WindowModal);
        dialog_->setMinimumDuration(kShowProgressAfterMs);
        dialog_->setAutoClose(false);
        dialog_->setAutoReset(false);
    }
    ~Progress() { delete dialog_; }
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    QProgressDialog* operator->() const { return dialog_; }
    QProgressDialog* get() const { return dialog_; }
    // Whether the person called it off, or its window went.
    bool stopped() const { return !dialog_ || dialog_->wasCanceled(); }

  private:
    QPointer<QProgressDialog> dialog_;
};

// Lets the events waiting in, a click on "取消" among them. False once the application is
// quitting: an event loop started then returns at once, with -1.
bool letEventsIn() {
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&loop] { loop.exit(1); });
    return loop.exec() == 1;
}

} // namespace

bool RunWithProgress(QWidget* parent, const QString& label,
                     std::function<void(const std::atomic<bool>& cancel)> work) {
    // Shared with the work, which may outlive this call once cancelled.
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    QFuture<void> future =
        QtConcurrent::run(&notebookPool(), [cancel, work = std::move(work)] { work(*cancel); });
    QFutureWatcher<void> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcher<void>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(future);
    const Progress dialog(parent, label, 0);
    QObject::connect(dialog.get(), &QProgressDialog::canceled, &loop, &QEventLoop::quit);
    QObject::connect(dialog.get(), &QObject::destroyed, &loop, &QEventLoop::quit);
    QProgressDialog* shown = dialog.get();
    QTimer::singleShot(kShowProgressAfterMs, shown, [shown, future] {
        if (!future.isFinished())
            shown->show();
    });
    if (!future.isFinished())
        loop.exec();
    const bool done = future.isFinished() && !dialog.stopped();
    if (!done)
        cancel->store(true);
    return done;
}

NotebookOpening ReadNotebookWithProgress(QWidget* parent, const QString& path) {
    auto opening = std::make_shared<NotebookOpening>();
    const bool done = RunWithProgress(
        parent, QStringLiteral("正在打开作业本“%1”…").arg(QFileInfo(path).fileName()),
        [opening, path](const std::atomic<bool>& cancel) {
            *opening = OpenNotebook(path, &cancel);
        });
    if (!done)
        return {std::nullopt, {}, true};
    return std::move(*opening);
}

std::optional<QList<ProblemRendering>> RenderWithProgress(QWidget* parent, const Notebook& notebook,
                                                          const RenderProblem& render) {
    const auto count = static_cast<int>(notebook.problems.size());
    QList<ProblemRendering> renderings;
    renderings.reserve(count);
    const Progress dialog(parent, QString(), count);
    for (int k = 0; k < count; ++k) {
        dialog->setLabelText(
            QStringLiteral("正在生成第 %1 题的计算过程（共 %2 题）…").arg(k + 1).arg(count));
        // Between two problems "取消" is heard, and the windows are painted.
        dialog->setValue(k);
        if (!letEventsIn() || dialog.stopped())
            return std::nullopt;
        renderings << render(notebook.problems[k].entry);
        if (dialog.stopped())
            return std::nullopt;
    }
    dialog->setValue(count);
    if (!letEventsIn() || dialog.stopped())
        return std::nullopt;
    return renderings;
}
