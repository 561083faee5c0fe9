#pragma once

#include <QFont>
#include <QImage>
#include <QString>

class QPdfWriter;

// Writes rich text to a PDF on as many pages as it takes: the page's full width, text of at
// least 10.5 pt in a Chinese face whose glyphs a reader copies back as the characters shown
// (ExtractableChineseFont), an image after the text kept whole on one page, and on every page
// its number, "第 k 页，共 N 页". Returns whether the file was written. `plain` is the text's
// plain form, for the choice of face.
bool WriteDocumentPdf(QPdfWriter& writer, const QString& html, const QImage& image,
                      const QFont& base, const QString& plain);
