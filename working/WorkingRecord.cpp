#include "working/WorkingRecord.h"

#include <utility>

WorkingRecord::WorkingRecord(QString caption, QObject* parent)
    : QObject(parent), caption_(std::move(caption)) {}

void WorkingRecord::record(calc::Working working, QString displayed) {
    working_ = std::move(working);
    displayed_ = std::move(displayed);
    emit recorded();
    emit changed();
}

void WorkingRecord::clear() {
    working_.reset();
    displayed_.clear();
    emit changed();
}
