#pragma once

#include "notebook/Notebook.h"

#include <QAbstractListModel>

// The problems of a notebook in order, as the notebook window lists them: each by its title,
// which can be edited in place. A title still at its default ("第 3 题") follows its
// problem's place when problems move or go, so that the default titles stay numbered in
// order; a title the student wrote stays as written. changed() follows every change.
class NotebookModel : public QAbstractListModel {
    Q_OBJECT

  public:
    explicit NotebookModel(QObject* parent = nullptr);

    const Notebook& notebook() const { return notebook_; }
    void setNotebook(const Notebook& notebook);

    void append(const PressEntry& entry);
    // Moves the problem at row one place up (−1) or down (+1); false where it cannot go.
    bool move(int row, int offset);
    void remove(int row);
    void setTitle(int row, const QString& title);
    void setProblemText(int row, const QString& text);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  signals:
    void changed();

  private:
    // Which problems carry the default title of their place.
    QList<bool> defaultTitled() const;
    // Gives the problems marked the default title of the place each is in now.
    void renumber(const QList<bool>& defaults);

    Notebook notebook_;
};
