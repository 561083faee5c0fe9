/*
 * Builds a press's page with PageOf and writes it through HtmlText.
 */
#include "working/WorkingHtml.h"

#include "working/WorkingPage.h"

QString WorkingHtml(const calc::Working& working, const QString& displayed) {
    return HtmlText(PageOf(working, displayed));
}
