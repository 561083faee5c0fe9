#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>
#include <vector>

// Reading a PDF back with poppler's pdftotext, pdftohtml and pdfimages, as a reader's program
// reads it.

// The text of a PDF as poppler's pdftotext reads it: what a reader copies or searches.
// Options such as -bbox ask for the words' boxes too.
inline QString PdfText(const QString& path, const QStringList& options = {}) {
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), options + QStringList{path, QStringLiteral("-")});
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext (poppler-utils) did not read " << path.toStdString();
        return {};
    }
    return QString::fromUtf8(reader.readAllStandardOutput());
}

// A word of a page as pdftotext -bbox gives it, in points from the page's top left.
struct PdfWord {
    QString text;
    double left, top, right, bottom;
};

// The size of each page and its words.
struct PdfPage {
    double width = 0, height = 0;
    std::vector<PdfWord> words;
};

inline std::vector<PdfPage> ReadPdfPages(const QString& path) {
    static const QRegularExpression page(
        QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"));
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<PdfPage> pages;
    for (const QString& line : PdfText(path, {QStringLiteral("-bbox")}).split('\n')) {
        if (const QRegularExpressionMatch m = page.match(line); m.hasMatch())
            pages.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), {}});
        else if (const QRegularExpressionMatch m = word.match(line); m.hasMatch() && !pages.empty())
            pages.back().words.push_back({m.captured(5), m.captured(1).toDouble(),
                                          m.captured(2).toDouble(), m.captured(3).toDouble(),
                                          m.captured(4).toDouble()});
    }
    return pages;
}

// The text of each page of a PDF, first to last, as pdftotext reads them (it ends each page
// with a form feed); options such as -layout set the columns as they stand.
inline QStringList PdfPageTexts(const QString& path, const QStringList& options = {}) {
    QStringList pages = PdfText(path, options).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// A run of text as poppler's pdftohtml places it, and the size of its font in points.
struct PdfRun {
    QString text;
    double points = 0;
};

// pdftohtml writes sizes in whole units: at its largest zoom, 3, a size is within this of the
// one read.
inline constexpr double kPdfSizeReading = 1.0 / 6;

// Every run of text of a PDF with its size in points, as pdftohtml -xml gives them.
inline std::vector<PdfRun> PdfTextRuns(const QString& path) {
    QProcess reader;
    reader.start(QStringLiteral("pdftohtml"),
                 {QStringLiteral("-xml"), QStringLiteral("-i"), QStringLiteral("-stdout"),
                  QStringLiteral("-q"), QStringLiteral("-zoom"), QStringLiteral("3"), path});
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0) {
        ADD_FAILURE() << "pdftohtml (poppler-utils) did not read " << path.toStdString();
        return {};
    }
    static const QRegularExpression font(
        QStringLiteral("<fontspec id=\"(\\d+)\" size=\"(-?[\\d.]+)\""));
    static const QRegularExpression run(
        QStringLiteral("<text [^>]*font=\"(\\d+)\"[^>]*>(.*)</text>"));
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    std::map<QString, double> sizes;
    std::vector<PdfRun> runs;
    for (const QString& line : QString::fromUtf8(reader.readAllStandardOutput()).split('\n')) {
        if (const QRegularExpressionMatch m = font.match(line); m.hasMatch())
            sizes[m.captured(1)] = m.captured(2).toDouble() / 3;
        else if (const QRegularExpressionMatch m = run.match(line); m.hasMatch())
            runs.push_back({QString(m.captured(2)).remove(tags), sizes[m.captured(1)]});
    }
    return runs;
}

// The images of a PDF as poppler's pdfimages -list gives them, a line each: page, number,
// type, width, height, colour, components, bits, encoding, interpolation, object, generation,
// x-ppi, y-ppi, size, ratio.
inline QStringList PdfImages(const QString& path) {
    QProcess reader;
    reader.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0) {
        ADD_FAILURE() << "pdfimages (poppler-utils) did not read " << path.toStdString();
        return {};
    }
    QStringList lines = QString::fromUtf8(reader.readAllStandardOutput()).split('\n');
    lines = lines.mid(2); // the header and its rule
    lines.removeAll(QString());
    return lines;
}
