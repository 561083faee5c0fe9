#pragma once

class QThreadPool;

// The threads that find the exact solutions: a pool of their own, never Qt's global one, which
// the raster paint engine fills on and waits for, so that a slow solution never holds up the
// painting of a window. At most one thread fewer than the processors (at least one), threads
// ending when idle. Made on first use, for the whole process; at exit it drops what waits and
// gives what runs (called off by then, each stopping within milliseconds) a short while.
QThreadPool* ExactSolutionPool();

// Called by each solution as it starts on the pool: lowers its thread's priority once (on
// Linux its nice value, which Qt's thread priorities leave alone), so that where processors
// are scarce the user-interface thread and the painting go first and a solution takes what
// is left.
void GiveWayOnThisThread();
