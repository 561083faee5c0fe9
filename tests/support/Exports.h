#pragma once

#include <QAbstractItemModel>
#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <algorithm>

// Reading what a window exported or selected, as the tests of the factor tables and of the
// working check it.

// The bytes of a file; none where it cannot be read.
inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The pages of a PDF file: its page objects, not the page tree's "/Type /Pages".
inline int PdfPages(const QByteArray& pdf) {
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    return static_cast<int>(QString::fromLatin1(pdf).count(page));
}

// The headers of a cell, "i = 10% / n = 5", as a selection is checked by.
inline QString Headers(const QModelIndex& index) {
    const QAbstractItemModel* model = index.model();
    return model->headerData(index.column(), Qt::Horizontal).toString() + " / " +
           model->headerData(index.row(), Qt::Vertical).toString();
}

// The headers of the selected cells, in the table's order.
inline QStringList SelectedHeaders(const QTableView* view) {
    QStringList headers;
    QModelIndexList selected = view->selectionModel()->selectedIndexes();
    std::sort(selected.begin(), selected.end());
    for (const QModelIndex& index : selected)
        headers << Headers(index);
    return headers;
}

inline bool InView(const QTableView* view, const QModelIndex& index) {
    return view->viewport()->rect().contains(view->visualRect(index));
}
