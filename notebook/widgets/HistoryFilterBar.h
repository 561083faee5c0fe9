#pragma once

#include "notebook/HistoryStore.h"

#include <QList>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class QComboBox;
class QLineEdit;

// A page of the calculator and the captions of its groups, as the history records them.
struct HistoryPageGroups {
    QString page;
    QStringList groups;
};

// The filters of the history window: a page, a group ("全部" first in both) and a text
// searched for as it is typed. A choice of page or group applies at once; typing applies
// once the typing pauses (kSearchPauseMs), Enter at once. changed() says when to list again.
class HistoryFilterBar : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kSearchPauseMs = 250;
    static const QString kAll; // "全部"

    explicit HistoryFilterBar(QWidget* parent = nullptr);

    HistoryFilter filter() const;
    // The pages and groups to offer, in the calculator's order.
    void setChoices(const QList<HistoryPageGroups>& pages);
    // Offers the page and group of each press too, where they were not offered yet (a group
    // an older version recorded under another caption).
    void offer(const QList<PressEntry>& entries);
    // Searches for text at once, as though typed and Enter pressed.
    void search(const QString& text);

    // The controls in the order Tab visits them.
    QList<QWidget*> controls() const;

  signals:
    void changed();

  private:
    void pageChosen();
    void fillGroups();
    bool offerPage(const QString& page);
    bool offerGroup(const QString& page, const QString& group);
    void applySearch();

    QComboBox* page_;
    QComboBox* group_;
    QLineEdit* search_;
    QTimer pause_;
    QList<HistoryPageGroups> pages_;
    QString appliedText_; // the text the last changed() searched for
};
