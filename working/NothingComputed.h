#pragma once

#include <QList>
#include <QString>

// A press that computed nothing: its sign check failed (the retry message), or some of its
// values could not be held, each named with the limit it passed.
struct NothingComputed {
    enum class Limit {
        Single, // beyond single precision, or no number
        Count,  // rounded, outside −32768 … 32767
        Double, // beyond double precision
    };
    struct Unreadable {
        QString name;
        Limit limit = Limit::Single;
    };
    bool signCheckFailed = false;
    QList<Unreadable> unreadable;
};
