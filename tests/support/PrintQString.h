#pragma once

#include <QString>
#include <ostream>

// Lets a failed comparison print a QString as its text rather than its bytes.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
