/*
 * Builds the page, group and search controls of the history filter and keeps their choices in
 * step: pages_ records each page with its groups, the page box is filled from it, and the group
 * box is refilled from it whenever the chosen page or the known groups change. A choice in either
 * box emits changed(). Typing restarts the single-shot pause_ timer, and applySearch() emits
 * changed() only when the text differs from the one last applied. Refills block the boxes'
 * signals, so rebuilding their items never reads as a user's choice.
 */
#include "notebook/widgets/HistoryFilterBar.h"

#include "names/NotebookNames.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

const QString HistoryFilterBar::kAll = QStringLiteral("全部");

namespace {

// A combo box whose first item, "全部", holds an empty caption: no filter.
QComboBox* captionChoice(const char* name, const QString& accessibleName) {
    auto* box = new QComboBox;
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The empty data of this item is what filter() reports as no filter, and the refills keep
    // index 0 while removing every other item.
    box->addItem(HistoryFilterBar::kAll, QString());
    return box;
}

QLabel* labelFor(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

} // namespace

HistoryFilterBar::HistoryFilterBar(QWidget* parent) : QWidget(parent) {
    page_ = captionChoice(history_window::kPageFilter, QStringLiteral("按页面筛选"));
    group_ = captionChoice(history_window::kGroupFilter, QStringLiteral("按计算筛选"));
    search_ = new QLineEdit;
    search_->setObjectName(history_window::kSearch);
    search_->setAccessibleName(QStringLiteral("搜索输入的数值或结果"));
    search_->setPlaceholderText(QStringLiteral("输入的数值或结果"));
    search_->setClearButtonEnabled(true);

    pause_.setSingleShot(true);
    pause_.setInterval(kSearchPauseMs);
    connect(&pause_, &QTimer::timeout, this, &HistoryFilterBar::applySearch);
    // Each keystroke restarts the timer, so only a pause of kSearchPauseMs after the last one
    // applies the search; Enter applies it at once and stops the timer.
    connect(search_, &QLineEdit::textChanged, this, [this] { pause_.start(); });
    connect(search_, &QLineEdit::returnPressed, this, &HistoryFilterBar::applySearch);
    // Items added to offer more choices leave the current one as it is: a change of index is
    // always the user's choice.
    connect(page_, &QComboBox::currentIndexChanged, this, &HistoryFilterBar::pageChosen);
    connect(group_, &QComboBox::currentIndexChanged, this, &HistoryFilterBar::changed);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(labelFor(QStringLiteral("页面(&P)："), page_));
    row->addWidget(page_);
    row->addWidget(labelFor(QStringLiteral("计算(&G)："), group_));
    row->addWidget(group_);
    row->addWidget(labelFor(QStringLiteral("搜索(&S)："), search_));
    row->addWidget(search_, 1);
}

QList<QWidget*> HistoryFilterBar::controls() const {
    return {page_, group_, search_};
}

HistoryFilter HistoryFilterBar::filter() const {
    return {page_->currentData().toString(), group_->currentData().toString(), appliedText_};
}

void HistoryFilterBar::setChoices(const QList<HistoryPageGroups>& pages) {
    // The calculator's order first; what only the history knows after it.
    QList<HistoryPageGroups> ordered = pages;
    // What was offered before is merged in after the given pages: a page known only from pages_
    // goes to the end, and its groups missing from a given page are appended to that page. E.g.
    // given [A:{x}] with pages_ [B:{y}, A:{z}], ordered becomes [A:{x,z}, B:{y}].
    for (const HistoryPageGroups& known : std::as_const(pages_)) {
        auto same = std::find_if(ordered.begin(), ordered.end(),
                                 [&](const HistoryPageGroups& p) { return p.page == known.page; });
        if (same == ordered.end()) {
            ordered.append(known);
            continue;
        }
        for (const QString& group : known.groups)
            if (!same->groups.contains(group))
                same->groups.append(group);
    }
    const QString chosenPage = page_->currentData().toString();
    pages_.clear();
    {
        // With signals blocked no index change reaches pageChosen(); the earlier page is chosen
        // again, or 全部 (index 0) when findData gives -1 because it is no longer offered. No
        // changed() follows either way.
        const QSignalBlocker block(page_);
        while (page_->count() > 1)
            page_->removeItem(1);
        for (const HistoryPageGroups& page : ordered) {
            offerPage(page.page);
            for (const QString& group : page.groups)
                offerGroup(page.page, group);
        }
        page_->setCurrentIndex(std::max(0, page_->findData(chosenPage)));
    }
    fillGroups();
}

void HistoryFilterBar::offer(const QList<PressEntry>& entries) {
    bool newGroup = false;
    for (const PressEntry& entry : entries) {
        offerPage(entry.page);
        // The call comes before || so that every entry's group is offered, even after a new one
        // was found.
        newGroup = offerGroup(entry.page, entry.group) || newGroup;
    }
    if (newGroup)
        fillGroups();
}

bool HistoryFilterBar::offerPage(const QString& page) {
    for (const HistoryPageGroups& known : pages_)
        if (known.page == page)
            return false;
    pages_.append({page, {}});
    page_->addItem(page, page);
    return true;
}

bool HistoryFilterBar::offerGroup(const QString& page, const QString& group) {
    for (HistoryPageGroups& known : pages_) {
        if (known.page != page)
            continue;
        if (known.groups.contains(group))
            return false;
        known.groups.append(group);
        return true;
    }
    // Reached only when page is not in pages_: the group is not recorded.
    return false;
}

void HistoryFilterBar::pageChosen() {
    fillGroups();
    emit changed();
}

// The groups of the chosen page, or of every page; the chosen group stays chosen where it
// is still offered.
void HistoryFilterBar::fillGroups() {
    const QString chosenPage = page_->currentData().toString();
    const QString chosenGroup = group_->currentData().toString();
    QStringList groups;
    // An empty chosen page (全部) collects the groups of every page, each caption once, in the order
    // the pages list them.
    for (const HistoryPageGroups& page : pages_)
        if (chosenPage.isEmpty() || page.page == chosenPage)
            for (const QString& group : page.groups)
                if (!groups.contains(group))
                    groups << group;
    const QSignalBlocker block(group_);
    while (group_->count() > 1)
        group_->removeItem(1);
    for (const QString& group : groups)
        group_->addItem(group, group);
    group_->setCurrentIndex(std::max(0, group_->findData(chosenGroup)));
}

void HistoryFilterBar::search(const QString& text) {
    search_->setText(text);
    applySearch();
}

void HistoryFilterBar::applySearch() {
    pause_.stop();
    // The same text applied again emits nothing, so Enter after the timer already fired does not
    // list twice.
    if (search_->text() == appliedText_)
        return;
    appliedText_ = search_->text();
    emit changed();
}
