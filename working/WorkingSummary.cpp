/*
 * Picks the page's blocks marked summary, in page order, as plain or spoken lines.
 */
#include "working/WorkingSummary.h"

QStringList WorkingSummary(const WorkingPage& page, bool spoken) {
    QStringList lines;
    for (const WorkingPage::Block& block : page.blocks)
        if (block.summary)
            lines << (spoken ? SpokenLine(block) : PlainLine(block));
    return lines;
}
