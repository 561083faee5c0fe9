#pragma once

#include "working/CashFlowDiagramData.h"

#include <QHash>
#include <QWidget>

// The cash-flow diagram (现金流量图) of a working, on screen: it takes its parent's width
// and the height the diagram needs at that width, and tells a screen reader in one line
// what it shows.
class CashFlowDiagram : public QWidget {
    Q_OBJECT

  public:
    explicit CashFlowDiagram(QWidget* parent = nullptr);

    void setCashFlow(const CashFlow& flow);
    const CashFlow& cashFlow() const { return flow_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    CashFlow flow_;
    // The height at each width asked: a layout pass asks several times, and laying out a
    // long series is not free.
    mutable QHash<int, int> heights_;
};
