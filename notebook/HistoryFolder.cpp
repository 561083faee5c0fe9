/*
 * Returns the writable application-data folder that Qt reports for this application.
 */
#include "notebook/HistoryFolder.h"

#include <QStandardPaths>

QString HistoryFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}
