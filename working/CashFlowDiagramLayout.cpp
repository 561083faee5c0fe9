#include "working/CashFlowDiagramLayout.h"

#include "working/CashFlowDiagramAxis.h"
#include "working/CashFlowDiagramDescription.h"

#include <QFontMetricsF>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// Sizes in line heights of the font.
constexpr qreal kMargin = 0.3;
constexpr qreal kTickReach = 0.2;
constexpr qreal kTickTextGap = 0.1;    // between a tick mark and its number
constexpr qreal kDownArrowGap = 0.15;  // between a number and the arrow going down under it
constexpr qreal kShortestArrow = 1.2;  // the smallest amount's arrow
constexpr qreal kLongestArrow = 4.0;   // the largest amount's, and one without an amount
constexpr qreal kLabelGap = 0.15;      // between a tip and its label
constexpr qreal kLabelRow = 1.1;       // how far a label moves to clear another
constexpr qreal kLabelClearance = 0.2; // kept free either side of a label
constexpr qreal kLabelsApart = 0.8;    // between two labels side by side, to read apart
constexpr qreal kHeadLength = 0.45;
constexpr qreal kHeadHalfWidth = 0.2;
constexpr qreal kAxisLead = 0.5; // the axis before period 0
constexpr qreal kAxisTail = 1.0; // the axis after the last tick, to its arrowhead
constexpr qreal kNoteGap = 0.4;  // between the arrowhead and the notes
constexpr qreal kEdgeRoom = 0.9; // at least, from the edge to the first tick
constexpr qreal kNarrowestSpacing = 1.0;
constexpr qreal kTickTextClearance = 0.4; // between the numbers of two ticks
constexpr qreal kLabelOverhang = 1.0;     // room kept at an end for half a label, at most
constexpr qreal kWidestSpacing = 8.0;     // a short axis is drawn no wider, and centred
constexpr qreal kSameTimeOffset = 0.35;   // between arrows at one time in one direction
constexpr qreal kLineWidth = 1.0 / 14.0;
// Labels that need more rows than this beyond the longest arrow mean the axis is too crowded.
constexpr int kLabelRows = 3;
// A label that still finds no place after this many rows is left where it is.
constexpr int kLastLabelRow = 200;

const QString kElision = QStringLiteral("…");

QFontMetricsF MetricsOn(const QFont& font, const QPaintDevice* device) {
    return device ? QFontMetricsF(font, device) : QFontMetricsF(font);
}

// The font's measures on the device: the widths of texts and the line height every size
// is counted in.
struct Measures {
    QFontMetricsF text;
    QFontMetricsF unknownText;
    qreal em;

    Measures(const QFont& font, const QPaintDevice* device)
        : text(MetricsOn(font, device)), unknownText(MetricsOn(CashFlowUnknownFont(font), device)),
          em(text.height()) {}

    qreal width(const QString& s, bool unknown = false) const {
        return (unknown ? unknownText : text).horizontalAdvance(s);
    }
    QRectF textRect(const QString& s, qreal centreX, qreal top, bool unknown = false) const {
        const qreal w = width(s, unknown);
        return QRectF(centreX - w / 2, top, w, em);
    }
};

// The arrows of the flow that fall on a shown tick, with the place of that tick.
struct ShownArrow {
    const CashFlowArrow* arrow;
    int slot;
    qreal offset; // in periods past the tick, for a time between two
};

bool Up(const CashFlowArrow& arrow) {
    return arrow.direction >= 0;
}

qreal LargestAmount(const CashFlow& flow) {
    qreal largest = 0;
    for (const CashFlowArrow& arrow : flow.arrows)
        if (arrow.amount && std::isfinite(*arrow.amount))
            largest = std::max(largest, std::abs(*arrow.amount));
    return largest;
}

// Longer for a larger amount, between the shortest and the longest arrow.
qreal ArrowLength(const CashFlowArrow& arrow, qreal largest, const Measures& m) {
    if (!arrow.amount || !std::isfinite(*arrow.amount) || largest <= 0)
        return kLongestArrow * m.em;
    return (kShortestArrow + (kLongestArrow - kShortestArrow) * std::abs(*arrow.amount) / largest) *
           m.em;
}

QString SlotText(const CashFlow& flow, int end, const CashFlowSlot& slot) {
    return slot.elided ? kElision : CashFlowTimeText(flow, end, slot.first);
}

// Which slot shows each period, the ticks alone.
QHash<int, int> SlotOfPeriod(const CashFlowAxis& axis) {
    QHash<int, int> slotOf;
    for (int i = 0; i < axis.size(); ++i)
        if (!axis[i].elided)
            slotOf.insert(axis[i].first, i);
    return slotOf;
}

int ElisionHolding(const CashFlowAxis& axis, int period) {
    for (int i = 0; i < axis.size(); ++i)
        if (axis[i].elided && axis[i].first <= period && period <= axis[i].last)
            return i;
    return -1;
}

// What a label must keep clear of: other labels by a wider margin, so that two read apart,
// than the rest (numbers, notes, arrows, leaders).
class Obstacles {
  public:
    void addLabel(const QRectF& rect) { labels_.push_back(rect); }
    void add(const QRectF& rect) { others_.push_back(rect); }
    // Whether a label at rect, or the leader to it, would touch anything but its own arrow.
    bool hit(const QRectF& rect, const QRectF& leader, const QRectF& ownArrow, qreal labelClearance,
             qreal clearance) const {
        const QRectF clear = rect.adjusted(-clearance, 0, clearance, 0);
        const QRectF apart = rect.adjusted(-labelClearance, 0, labelClearance, 0);
        return hits(labels_, apart) || hits(others_, clear, ownArrow) ||
               (!leader.isNull() && (hits(labels_, leader) || hits(others_, leader, ownArrow)));
    }

  private:
    static bool hits(const std::vector<QRectF>& rects, const QRectF& rect,
                     const QRectF& except = QRectF()) {
        return std::any_of(rects.begin(), rects.end(), [&](const QRectF& other) {
            return other != except && other.intersects(rect);
        });
    }

    std::vector<QRectF> labels_;
    std::vector<QRectF> others_;
};

class Attempt {
  public:
    Attempt(const CashFlow& flow, const CashFlowAxis& axis, qreal width, const Measures& m,
            bool lastChoice)
        : flow_(flow), end_(CashFlowAxisEnd(flow)), axis_(axis), width_(width), m_(m),
          lastChoice_(lastChoice) {}

    std::optional<CashFlowLayout> run() {
        collectArrows();
        if (!placeSlots())
            return std::nullopt;
        placeAxis();
        placeArrows();
        if (!placeLabels())
            return std::nullopt;
        fitHeight();
        return layout_;
    }

  private:
    void collectArrows() {
        const QHash<int, int> slotOf = SlotOfPeriod(axis_);
        hiddenAbove_.assign(axis_.size(), false);
        hiddenBelow_.assign(axis_.size(), false);
        const int end = end_;
        for (const CashFlowArrow& arrow : flow_.arrows) {
            if (!CashFlowOnAxis(arrow, end))
                continue;
            const int period = CashFlowPeriodOf(arrow.time);
            if (const auto slot = slotOf.constFind(period); slot != slotOf.cend()) {
                shown_.push_back({&arrow, *slot, arrow.time - period});
            } else if (const int elision = ElisionHolding(axis_, period); elision >= 0) {
                (Up(arrow) ? hiddenAbove_ : hiddenBelow_)[elision] = true;
            }
        }
    }

    // The widest label of the arrows at a slot.
    qreal widestLabelAt(int slot) const {
        qreal widest = 0;
        for (const ShownArrow& shown : shown_)
            if (shown.slot == slot)
                widest = std::max(widest, m_.width(shown.arrow->label, shown.arrow->unknown));
        return widest;
    }

    // The slots spread evenly across the width, with room at the left for the first tick's
    // number and label, at the right for the last's, the axis's arrowhead and the notes. Too
    // little room for the numbers rules the axis out, unless it is the last choice, which
    // then takes the room it needs.
    bool placeSlots() {
        const qreal em = m_.em;
        qreal widestText = 0;
        for (const CashFlowSlot& slot : axis_)
            widestText = std::max(widestText, m_.width(SlotText(flow_, end_, slot)));
        notes_ = CashFlowNotes(flow_);
        qreal widestNote = 0;
        for (const QString& note : notes_)
            widestNote = std::max(widestNote, m_.width(note, true));

        const int last = static_cast<int>(axis_.size()) - 1;
        // Room for half the label of an arrow at either end, so that it is centred on its
        // arrow, only up to a point: a long label is moved inwards instead.
        const qreal left =
            std::max({kEdgeRoom * em, m_.width(SlotText(flow_, end_, axis_[0])) / 2,
                      std::min(widestLabelAt(0) / 2 + kLabelClearance * em, kLabelOverhang * em)});
        const qreal tail =
            kAxisTail * em + (notes_.isEmpty() ? 0 : kNoteGap * em + widestNote + kMargin * em);
        const qreal right = std::max(
            {tail, m_.width(SlotText(flow_, end_, axis_[last])) / 2,
             std::min(widestLabelAt(last) / 2 + kLabelClearance * em, kLabelOverhang * em)});
        const qreal narrowest =
            std::max(kNarrowestSpacing * em, widestText + kTickTextClearance * em);
        spacing_ = last > 0 ? (width_ - left - right) / last : 0;
        if (last > 0 && spacing_ < narrowest) {
            if (!lastChoice_)
                return false;
            spacing_ = narrowest;
        }
        spacing_ = std::min(spacing_, kWidestSpacing * em);
        const qreal drawn = left + right + spacing_ * last;
        layout_.size.setWidth(std::max(width_, drawn));
        firstX_ = left + std::max(0.0, (width_ - drawn) / 2);
        return true;
    }

    qreal slotX(int slot) const { return firstX_ + slot * spacing_; }

    // The axis, its ticks and their numbers, "…" in place of the periods left out, and the
    // notes beyond the arrowhead.
    void placeAxis() {
        const qreal em = m_.em;
        layout_.lineWidth = kLineWidth * em;
        layout_.headLength = kHeadLength * em;
        layout_.headHalfWidth = kHeadHalfWidth * em;
        layout_.tickReach = kTickReach * em;
        layout_.axisY = 0;
        layout_.axisStart = slotX(0) - kAxisLead * em;
        layout_.axisEnd = slotX(static_cast<int>(axis_.size()) - 1) + kAxisTail * em;
        const qreal textTop = (kTickReach + kTickTextGap) * em;
        downBase_ = textTop + em + kDownArrowGap * em;
        const qreal hiddenMiddle = kShortestArrow * em / 2;
        for (int i = 0; i < axis_.size(); ++i) {
            const CashFlowSlot& slot = axis_[i];
            const QRectF textRect = m_.textRect(SlotText(flow_, end_, slot), slotX(i), textTop);
            obstacles_.add(textRect);
            if (!slot.elided) {
                layout_.ticks << CashFlowTickPlace{slot.first, SlotText(flow_, end_, slot),
                                                   slotX(i), textRect};
                continue;
            }
            CashFlowElisionPlace elision{slot.first, slot.last, slotX(i), textRect, {}, {}};
            if (hiddenAbove_[i])
                elision.hiddenAbove = m_.textRect(kElision, slotX(i), -hiddenMiddle - em / 2);
            if (hiddenBelow_[i])
                elision.hiddenBelow =
                    m_.textRect(kElision, slotX(i), downBase_ + hiddenMiddle - em / 2);
            for (const QRectF& mark : {elision.hiddenAbove, elision.hiddenBelow})
                if (!mark.isNull())
                    obstacles_.add(mark);
            layout_.elisions << elision;
        }
        const qreal noteLeft = layout_.axisEnd + kNoteGap * em;
        for (int i = 0; i < notes_.size(); ++i) {
            // One note level with the axis; two, one above it and one below.
            const qreal top = notes_.size() == 1 ? -em / 2 : (i == 0 ? -em : 0.0);
            const QRectF rect(noteLeft, top, m_.width(notes_[i], true), em);
            obstacles_.add(rect);
            layout_.notes << CashFlowNotePlace{notes_[i], rect};
        }
    }

    // Each shown arrow from the axis, or from under its tick's number going down; arrows at
    // one time in one direction side by side.
    void placeArrows() {
        const qreal largest = LargestAmount(flow_);
        QHash<QString, int> countAt;
        const auto key = [](const ShownArrow& shown) {
            return QString::number(shown.arrow->time, 'g', 17) + (Up(*shown.arrow) ? u'+' : u'-');
        };
        for (const ShownArrow& shown : shown_)
            ++countAt[key(shown)];
        QHash<QString, int> placedAt;
        for (const ShownArrow& shown : shown_) {
            const CashFlowArrow& arrow = *shown.arrow;
            const int index = placedAt[key(shown)]++;
            const qreal x = slotX(shown.slot) + shown.offset * spacing_ +
                            (index - (countAt[key(shown)] - 1) / 2.0) * kSameTimeOffset * m_.em;
            const qreal length = ArrowLength(arrow, largest, m_);
            const qreal base = Up(arrow) ? 0.0 : downBase_;
            const qreal tip = Up(arrow) ? -length : downBase_ + length;
            layout_.arrows << CashFlowArrowPlace{
                arrow.time,       Up(arrow) ? 1 : -1, arrow.label, arrow.unknown,
                QPointF(x, base), QPointF(x, tip),    QRectF(),    false};
            obstacles_.add(shaftRect(layout_.arrows.last()));
        }
    }

    QRectF shaftRect(const CashFlowArrowPlace& arrow) const {
        const qreal half = layout_.headHalfWidth;
        return QRectF(QPointF(arrow.tip.x() - half, std::min(arrow.base.y(), arrow.tip.y())),
                      QPointF(arrow.tip.x() + half, std::max(arrow.base.y(), arrow.tip.y())));
    }

    // Each label beyond its tip, centred on its arrow and kept inside the margins, moved out a
    // row at a time until it is clear of every other text, arrow and leader.
    bool placeLabels() {
        const qreal em = m_.em;
        std::vector<int> order(layout_.arrows.size());
        for (int i = 0; i < static_cast<int>(order.size()); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return layout_.arrows[a].tip.x() < layout_.arrows[b].tip.x();
        });
        const qreal reachAbove = kLongestArrow * em + kLabelGap * em + kLabelRows * kLabelRow * em;
        const qreal reachBelow = downBase_ + reachAbove;
        const qreal margin = std::min(kMargin * em, layout_.size.width() / 2);
        for (int i : order) {
            CashFlowArrowPlace& arrow = layout_.arrows[i];
            const QRectF ownShaft = shaftRect(arrow);
            const qreal w = m_.width(arrow.label, arrow.unknown);
            const bool up = arrow.direction > 0;
            for (int row = 0;; ++row) {
                const qreal out = kLabelGap * em + row * kLabelRow * em;
                const qreal top = up ? arrow.tip.y() - out - em : arrow.tip.y() + out;
                const qreal left = std::clamp(arrow.tip.x() - w / 2, margin,
                                              std::max(margin, layout_.size.width() - margin - w));
                const QRectF rect(left, top, w, em);
                if ((up ? -rect.top() : rect.bottom()) > (up ? reachAbove : reachBelow) &&
                    !lastChoice_)
                    return false;
                const QRectF leader = row == 0 ? QRectF() : leaderRect(arrow, rect);
                if (row < kLastLabelRow &&
                    obstacles_.hit(rect, leader, ownShaft, kLabelsApart * em, kLabelClearance * em))
                    continue;
                arrow.labelRect = rect;
                arrow.ledToLabel = row > 0;
                obstacles_.addLabel(rect);
                if (!leader.isNull())
                    obstacles_.add(leader);
                break;
            }
        }
        return true;
    }

    // The dotted line from a tip out to its label, as a thin rectangle.
    QRectF leaderRect(const CashFlowArrowPlace& arrow, const QRectF& label) const {
        const qreal edge = arrow.direction > 0 ? label.bottom() : label.top();
        const qreal half = layout_.lineWidth;
        return QRectF(QPointF(arrow.tip.x() - half, std::min(arrow.tip.y(), edge)),
                      QPointF(arrow.tip.x() + half, std::max(arrow.tip.y(), edge)))
            .adjusted(0, 1e-6, 0, -1e-6);
    }

    // The height of everything drawn and a margin round it, the axis moved down to make room
    // above.
    void fitHeight() {
        QRectF drawn(QPointF(layout_.axisStart, -layout_.tickReach),
                     QPointF(layout_.axisEnd, layout_.tickReach));
        for (const QRectF& rect : layout_.textRects())
            drawn |= rect;
        for (const CashFlowArrowPlace& arrow : layout_.arrows)
            drawn |= shaftRect(arrow);
        const qreal margin = kMargin * m_.em;
        const qreal dy = margin - drawn.top();
        layout_.size.setHeight(drawn.height() + 2 * margin);
        layout_.axisY += dy;
        for (CashFlowTickPlace& tick : layout_.ticks)
            tick.textRect.translate(0, dy);
        for (CashFlowElisionPlace& elision : layout_.elisions)
            for (QRectF* rect : {&elision.textRect, &elision.hiddenAbove, &elision.hiddenBelow})
                if (!rect->isNull())
                    rect->translate(0, dy);
        for (CashFlowArrowPlace& arrow : layout_.arrows) {
            arrow.base.ry() += dy;
            arrow.tip.ry() += dy;
            arrow.labelRect.translate(0, dy);
        }
        for (CashFlowNotePlace& note : layout_.notes)
            note.rect.translate(0, dy);
    }

    const CashFlow& flow_;
    const int end_; // the axis's last period
    const CashFlowAxis& axis_;
    const qreal width_;
    const Measures& m_;
    const bool lastChoice_;
    CashFlowLayout layout_;
    std::vector<ShownArrow> shown_;
    std::vector<bool> hiddenAbove_;
    std::vector<bool> hiddenBelow_;
    QStringList notes_;
    Obstacles obstacles_;
    qreal spacing_ = 0;
    qreal firstX_ = 0;
    qreal downBase_ = 0;
};

} // namespace

QList<QRectF> CashFlowLayout::textRects() const {
    QList<QRectF> rects;
    for (const CashFlowTickPlace& tick : ticks)
        rects << tick.textRect;
    for (const CashFlowElisionPlace& elision : elisions)
        for (const QRectF& rect : {elision.textRect, elision.hiddenAbove, elision.hiddenBelow})
            if (!rect.isNull())
                rects << rect;
    for (const CashFlowArrowPlace& arrow : arrows)
        rects << arrow.labelRect;
    for (const CashFlowNotePlace& note : notes)
        rects << note.rect;
    return rects;
}

QFont CashFlowUnknownFont(const QFont& font) {
    QFont bold = font;
    bold.setBold(true);
    return bold;
}

CashFlowLayout LayOutCashFlow(const CashFlow& flow, qreal width, const QFont& font,
                              const QPaintDevice* device) {
    const Measures m(font, device);
    const int maxSlots =
        std::max(1, static_cast<int>(std::floor(width / (kNarrowestSpacing * m.em))) + 1);
    const QList<CashFlowAxis> choices = CashFlowAxisChoices(flow, maxSlots);
    for (int i = 0; i < choices.size(); ++i) {
        Attempt attempt(flow, choices[i], width, m, i == choices.size() - 1);
        if (std::optional<CashFlowLayout> layout = attempt.run())
            return *std::move(layout);
    }
    return {}; // not reached: the last choice is always laid out
}
