#pragma once

#include "common/WholeFile.h"

#include <QFont>
#include <QImage>
#include <QString>

// The working printed on A4 pages (LayOutPages: pages that hold together, every character at
// least 9 pt, powers as the plain text writes them): the page's full width, text of 10.5 pt in a
// Chinese face whose glyphs a reader copies back as the characters shown
// (ExtractableChineseFont), the chart after the text as wide as the page and kept whole, and on
// every page its number, "第 k 页，共 N 页".
inline constexpr double kWorkingPdfPoints = 10.5;

// Writes the working's rich text (html) and its chart to path, whole or not at all
// (WholeFile), titled title. `plain` is the text's plain form, for the choice of face.
FileWritten WriteWorkingPdf(const QString& path, const QString& title, const QString& html,
                            const QImage& chart, const QFont& base, const QString& plain);
