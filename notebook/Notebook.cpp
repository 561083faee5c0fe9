/*
 * Numbers default problem titles and appends each added press as the notebook's next problem.
 */
#include "notebook/Notebook.h"

QString DefaultProblemTitle(int number) {
    return QStringLiteral("第 %1 题").arg(number);
}

void Notebook::add(const PressEntry& entry, const QString& problemText) {
    problems.append(
        {DefaultProblemTitle(static_cast<int>(problems.size()) + 1), problemText, entry});
}
