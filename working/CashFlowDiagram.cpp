/*
 * Shows a cash flow as a widget whose height follows its width. setCashFlow stores the flow, drops
 * the cached heights, refreshes the accessible description, and asks for a new layout and a
 * repaint. heightForWidth lays the flow out at the asked width and caches the result; sizeHint and
 * minimumSizeHint reuse it at their fixed widths. Painting fills the base colour and draws the
 * flow across the whole widget.
 */
#include "working/CashFlowDiagram.h"

#include "names/CashFlowNames.h"
#include "working/CashFlowDiagramDescription.h"
#include "working/CashFlowDiagramDrawing.h"
#include "working/CashFlowDiagramLayout.h"

#include <QEvent>
#include <QPainter>
#include <QSizePolicy>
#include <algorithm>
#include <cmath>

namespace {

// The width a working window gives the diagram, and the narrowest it is drawn at full size.
constexpr int kTypicalWidth = 600;
constexpr int kNarrowestWidth = 240;

} // namespace

CashFlowDiagram::CashFlowDiagram(QWidget* parent) : QWidget(parent) {
    setObjectName(QString::fromLatin1(cash_flow::kDiagram));
    setAccessibleName(QStringLiteral("现金流量图"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setCashFlow({});
}

void CashFlowDiagram::setCashFlow(const CashFlow& flow) {
    flow_ = flow;
    heights_.clear();
    setAccessibleDescription(CashFlowDescription(flow_));
    updateGeometry();
    update();
}

int CashFlowDiagram::heightForWidth(int width) const {
    if (const auto known = heights_.constFind(width); known != heights_.cend())
        return *known;
    const CashFlowLayout layout = LayOutCashFlow(flow_, width, font(), this);
    // A diagram wider than the widget is drawn smaller, and so less high.
    const qreal scale = std::min(1.0, width / layout.size.width());
    const int height = static_cast<int>(std::ceil(layout.size.height() * scale));
    heights_.insert(width, height);
    return height;
}

QSize CashFlowDiagram::sizeHint() const {
    return {kTypicalWidth, heightForWidth(kTypicalWidth)};
}

QSize CashFlowDiagram::minimumSizeHint() const {
    return {kNarrowestWidth, heightForWidth(kNarrowestWidth)};
}

void CashFlowDiagram::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    PaintCashFlow(painter, QRectF(rect()), flow_, font(), palette().color(QPalette::Text));
}

void CashFlowDiagram::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        // A new font changes the text sizes in the layout, so every cached height is stale.
        heights_.clear();
        updateGeometry();
    }
    QWidget::changeEvent(event);
}
