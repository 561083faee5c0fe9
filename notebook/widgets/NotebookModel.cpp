/*
 * Holds a Notebook and shows its problems as a one-column list of titles that can be edited in
 * place. Each change is wrapped in the matching model begin/end calls and followed by changed(). A
 * title still equal to its default numbered title follows its problem's position: move and remove
 * record which rows were default before changing the list, carry that record along, and renumber
 * rewrites those titles for their new rows. Titles the user has changed stay as they are.
 */
#include "notebook/widgets/NotebookModel.h"

#include "notebook/widgets/PressText.h"

NotebookModel::NotebookModel(QObject* parent) : QAbstractListModel(parent) {}

void NotebookModel::setNotebook(const Notebook& notebook) {
    beginResetModel();
    notebook_ = notebook;
    endResetModel();
}

void NotebookModel::append(const PressEntry& entry) {
    const int row = rowCount();
    beginInsertRows({}, row, row);
    notebook_.add(entry);
    endInsertRows();
    emit changed();
}

bool NotebookModel::move(int row, int offset) {
    const int target = row + offset;
    if (row < 0 || row >= rowCount() || target < 0 || target >= rowCount() || offset == 0)
        return false;
    // Recorded before the move, while each title can still be compared with its old number.
    QList<bool> defaults = defaultTitled();
    // beginMoveRows names the row the moved one goes before, in the list as it was.
    beginMoveRows({}, row, row, {}, offset > 0 ? target + 1 : target);
    notebook_.problems.move(row, target);
    endMoveRows();
    defaults.move(row, target);
    renumber(defaults);
    emit changed();
    return true;
}

void NotebookModel::remove(int row) {
    if (row < 0 || row >= rowCount())
        return;
    QList<bool> defaults = defaultTitled();
    beginRemoveRows({}, row, row);
    notebook_.problems.removeAt(row);
    endRemoveRows();
    defaults.removeAt(row);
    renumber(defaults);
    emit changed();
}

void NotebookModel::setTitle(int row, const QString& title) {
    if (row < 0 || row >= rowCount() || notebook_.problems[row].title == title)
        return;
    notebook_.problems[row].title = title;
    const QModelIndex changedRow = index(row);
    emit dataChanged(changedRow, changedRow);
    emit changed();
}

void NotebookModel::setProblemText(int row, const QString& text) {
    if (row < 0 || row >= rowCount() || notebook_.problems[row].problemText == text)
        return;
    notebook_.problems[row].problemText = text;
    // No dataChanged is emitted, because no role of data() shows the problem text.
    emit changed();
}

QList<bool> NotebookModel::defaultTitled() const {
    QList<bool> defaults;
    for (int row = 0; row < rowCount(); ++row)
        defaults << (notebook_.problems[row].title == DefaultProblemTitle(row + 1));
    return defaults;
}

void NotebookModel::renumber(const QList<bool>& defaults) {
    for (int row = 0; row < rowCount(); ++row) {
        QString& title = notebook_.problems[row].title;
        // After removing the first of two default-titled problems, the remaining one, default for
        // number 2, takes the default title for number 1.
        if (!defaults[row] || title == DefaultProblemTitle(row + 1))
            continue;
        title = DefaultProblemTitle(row + 1);
        emit dataChanged(index(row), index(row));
    }
}

int NotebookModel::rowCount(const QModelIndex& parent) const {
    // A flat list: a valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(notebook_.problems.size());
}

QVariant NotebookModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const NotebookProblem& problem = notebook_.problems[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return problem.title;
    case Qt::ToolTipRole:
        return PressPlaceText(problem.entry) + QLatin1Char('\n') + PressInputsText(problem.entry);
    default:
        return {};
    }
}

bool NotebookModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    // Reports success even when the title was unchanged and setTitle did nothing.
    setTitle(index.row(), value.toString());
    return true;
}

Qt::ItemFlags NotebookModel::flags(const QModelIndex& index) const {
    return QAbstractListModel::flags(index) |
           (index.isValid() ? Qt::ItemIsEditable : Qt::NoItemFlags);
}
