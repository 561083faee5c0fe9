/*
 * Builds the press's page and renders it as plain text.
 */
#include "working/WorkingText.h"

#include "working/WorkingPage.h"

QString WorkingText(const calc::Working& working, const QString& displayed) {
    return PlainText(PageOf(working, displayed));
}
