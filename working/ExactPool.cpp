#include "working/ExactPool.h"

#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <memory>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

// An idle thread ends after this long.
constexpr int kIdleMilliseconds = 10000;
// How long the end of the process waits for solutions still running. Each was called off
// when its record went and stops within milliseconds; past this the pool is left to the
// operating system rather than holding up the exit.
constexpr int kExitWaitMilliseconds = 2000;
// The nice value of a solution's thread: a tenth or so of a processor's time against a
// thread of the usual 0 that wants it all.
constexpr int kNiceValue = 10;

class Pool {
  public:
    Pool() : pool_(std::make_unique<QThreadPool>()) {
        pool_->setObjectName(QStringLiteral("exact solutions"));
        // The painting's threads and the user-interface thread keep a processor.
        pool_->setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
        pool_->setExpiryTimeout(kIdleMilliseconds);
        pool_->setThreadPriority(QThread::LowPriority);
    }
    ~Pool() {
        pool_->clear();
        if (!pool_->waitForDone(kExitWaitMilliseconds))
            (void)pool_.release(); // its destructor would wait without end
    }
    QThreadPool* get() const { return pool_.get(); }

  private:
    std::unique_ptr<QThreadPool> pool_;
};

} // namespace

QThreadPool* ExactSolutionPool() {
    static Pool pool;
    return pool.get();
}

void GiveWayOnThisThread() {
#ifdef Q_OS_LINUX
    // The nice value is the thread's own on Linux; raising it needs no rights.
    thread_local const bool lowered =
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNiceValue) == 0;
    (void)lowered;
#endif
}
