#include "working/WorkingSummary.h"

QStringList WorkingSummary(const WorkingPage& page) {
    QStringList lines;
    for (const WorkingPage::Block& block : page.blocks)
        if (block.summary)
            lines << PlainLine(block);
    return lines;
}
