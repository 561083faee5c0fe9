/*
 * Builds a WorkingPage, an ordered list of line, formula, table and link blocks, from a press's
 * working or from a press that computed nothing, and writes a page as plain text, as spoken text
 * or as HTML. PageOf puts the summary blocks (result, reason, exact solutions) first, then the
 * knowns, the search steps, the interpolation, the table link, the checks and the notes. AddNotes
 * inserts more summary lines at the end of that leading run, and HtmlText draws the figure before
 * the first block that is not summary. All three writers find powers with ExponentsOf and only
 * differ in how they write them.
 */
#include "working/WorkingPage.h"

#include "common/NumberText.h"
#include "common/Powers.h"
#include "working/ComputationWords.h"
#include "working/ExactWords.h"
#include "working/ReasonWords.h"
#include "working/TableLink.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

using Block = WorkingPage::Block;
using Kind = WorkingPage::Block::Kind;

// An empty unit leaves the bare number; otherwise a single space joins the number and its unit.
QString WithUnit(const QString& number, const QString& unit) {
    return unit.isEmpty() ? number : number + QLatin1Char(' ') + unit;
}

QString Held(double value) {
    return WrittenHeld(value);
}

// A value computed from single-precision values carries about seven digits.
QString Computed(double value, int significant = 7) {
    return WrittenComputed(value, significant);
}

// Blocks are written in the order they are appended. "indented" decides whether an unlabelled line
// continues the paragraph above (HTML) or takes the last label's indent (plain text).
void AddLine(WorkingPage& page, const QString& label, const QString& text, Kind kind = Kind::Line,
             bool indented = true) {
    Block block;
    block.kind = kind;
    block.label = label;
    block.text = text;
    block.indented = indented;
    page.blocks << block;
}

// A line the summary above the working keeps in view.
void AddSummaryLine(WorkingPage& page, const QString& label, const QString& text,
                    Kind kind = Kind::Line, bool indented = true) {
    AddLine(page, label, text, kind, indented);
    // Summary blocks must stay at the front of the page: AddNotes and HtmlText find the end of the
    // summary as the first block without this flag.
    page.blocks.back().summary = true;
}

// The answer as the window shows it: its value held in single precision, written to the
// seven digits the window's text carries, and beside it that text where the window writes
// it otherwise (" .5", "0 .3855433", "-3.5"): the minus sign of print against the window's
// hyphen is no difference of form.
void AddResult(WorkingPage& page, const calc::Working& working, const QString& displayed) {
    // A blank window text or a working without a result adds nothing, not even the result line.
    if (displayed.trimmed().isEmpty() || !working.result)
        return;
    // Rounded through float as the window stores it; for example, 0.1 becomes 0.100000001490116….
    const double shown = static_cast<float>(*working.result);
    const QString written = Computed(shown, 7);
    QString text = WithUnit(written, AnswerUnit(working));
    // A copy is taken because replace() changes the string it is called on. For example, written
    // "−3.5" against displayed "-3.5" adds no note, while displayed ".5" differs from the written
    // form and is quoted.
    if (QString(written).replace(QStringLiteral("−"), QStringLiteral("-")) != displayed.trimmed())
        text += QStringLiteral("（窗口显示为“%1”）").arg(displayed.trimmed());
    const QString name = ResultName(working);
    AddSummaryLine(page, QStringLiteral("结果"),
                   name.isEmpty() ? text : name + QStringLiteral(" = ") + text);
    // Where rounding to single precision moved a digit the window shows, say so here.
    if (!working.interpolation && std::isfinite(*working.result) &&
        Computed(*working.result, 7) != written)
        AddLine(page, QString(),
                QStringLiteral("窗口把结果存为单精度：按双精度计算得 %1，取七位有效数字应为 "
                               "%2，单精度保存后显示为 %3。")
                    .arg(Computed(*working.result, 10), Computed(*working.result, 7), written));
}

// The exact solutions, each on a line of its own that begins "精确解" with "i = …" or
// "n = …" as its first figure, so that a program can read them too.
void AddExact(WorkingPage& page, const ExactLines& exact) {
    // Each part appears only when it is non-empty. A "none" line is followed by its reason, and
    // the count line has neither a label nor an indent.
    if (!exact.pending.isEmpty())
        AddSummaryLine(page, QStringLiteral("精确解"), exact.pending);
    if (!exact.none.isEmpty()) {
        AddSummaryLine(page, QStringLiteral("精确解"), exact.none);
        AddLine(page, QString(), exact.why, Kind::Formula);
    }
    if (!exact.count.isEmpty())
        AddSummaryLine(page, QString(), exact.count, Kind::Formula, false);
    for (const QString& line : exact.solutions)
        AddSummaryLine(page, QStringLiteral("精确解"), line, Kind::Formula);
}

// Where a formula sums, what its Σ runs over.
QString SumMeaning(const QString& formula) {
    // Compiled once. The capture stops at the first ")", so a range that itself holds a bracket is
    // cut short there.
    static const QRegularExpression range(QStringLiteral("\\(j = ([^)]*)\\)"));
    const QRegularExpressionMatch m = range.match(formula);
    // Empty unless the formula both has a Σ and names its range "(j = …)".
    if (!formula.contains(QStringLiteral("Σ")) || !m.hasMatch())
        return {};
    return QStringLiteral("Σ 表示把 j = %1 的各项加起来。").arg(m.captured(1));
}

void AddKnown(WorkingPage& page, const calc::Working& working) {
    const QString formula = FormulaOf(working);
    AddLine(page, QStringLiteral("公式"), formula, Kind::Formula);
    if (const QString sum = SumMeaning(formula); !sum.isEmpty())
        AddLine(page, QString(), sum);
    // An input the user typed is written as typed; otherwise its held value is written.
    for (const calc::Quantity& q : working.inputs)
        AddLine(page, QStringLiteral("已知"),
                NameOf(q, working) + QStringLiteral(" = ") +
                    WithUnit(q.typed ? WrittenDecimal(*q.typed) : Held(q.value),
                             UnitOf(q.role, working)),
                Kind::Formula);
    for (const calc::Quantity& q : working.intermediates)
        AddLine(page, QStringLiteral("计算"),
                NameOf(q, working) + QStringLiteral(" = ") +
                    WithUnit(Computed(q.value), UnitOf(q.role, working)),
                Kind::Formula);
    // The formula once more with the numbers put in, to the answer.
    const QString substituted = SubstitutedFormula(working);
    // The substitution line needs both a substituted formula and a result.
    if (!substituted.isEmpty() && working.result)
        AddLine(page, QStringLiteral("代入"),
                ResultName(working) + QStringLiteral(" = ") + substituted + QStringLiteral(" = ") +
                    WithUnit(Computed(*working.result), AnswerUnit(working)),
                Kind::Formula);
}

void AddSteps(WorkingPage& page, const calc::Working& working) {
    // Without steps neither the heading nor the table appears.
    if (working.steps.empty())
        return;
    AddLine(page, QStringLiteral("逐步搜索"), QString());
    Block table;
    table.kind = Kind::Table;
    // Three columns: the two axis titles and an unnamed column for the marks.
    table.header = {AxisTitle(working.chart.xAxis, working),
                    AxisTitle(working.chart.yAxis, working), QString()};
    const auto& in = working.interpolation;
    // Steps are matched to the interpolation's steps by exact equality. The reached step is tested
    // first, so if it equals the previous step it is marked only as reached.
    for (const calc::SearchStep& step : working.steps) {
        QString mark;
        if (in && step.step == in->at.step)
            mark = in->extrapolated ? QStringLiteral("← 目标未达到：按前两步外推")
                                    : QStringLiteral("← 达到目标");
        else if (in && step.step == in->before.step)
            mark = QStringLiteral("← 前一步");
        // Every row has three cells, its mark empty when the step is neither of the two.
        table.rows << QStringList{Held(step.step), Held(step.sum), mark};
    }
    page.blocks << table;
}

void AddInterpolation(WorkingPage& page, const calc::Working& working) {
    if (!working.interpolation)
        return;
    const calc::Interpolation& in = *working.interpolation;
    const QString x = AnswerSymbol(working);
    const QString x1 = Held(in.before.step), x2 = Held(in.at.step);
    const QString s1 = Held(in.before.sum), s2 = Held(in.at.sum), t = Held(in.target);
    // A negative number that is subtracted is written in parentheses: "1000 − (−80)".
    const auto subtrahend = [](const QString& number) {
        return number.startsWith(QStringLiteral("−"))
                   ? QStringLiteral("(") + number + QStringLiteral(")")
                   : number;
    };
    const QString minusX1 = subtrahend(x1), minusS2 = subtrahend(s2), minusT = subtrahend(t);
    // Built by joining, not by arg(): Qt would read "%1₁" as the eleventh argument.
    const QString xa = x + QStringLiteral("₁"), xb = x + QStringLiteral("₂");
    AddLine(page, QStringLiteral("插值"),
            QStringLiteral("(") + x + QStringLiteral(" − ") + xa + QStringLiteral(") / (") + xb +
                QStringLiteral(" − ") + xa + QStringLiteral(") = (S₁ − T) / (S₁ − S₂)"),
            Kind::Formula);
    // "%2" appears twice, which arg() fills with the same value. Example: n, 7, 8, 120, 100, −80
    // gives "(n − 7) / (8 − 7) = (120 − 100) / (120 − (−80))".
    AddLine(page, QString(),
            QStringLiteral("(%1 − %2) / (%3 − %2) = (%4 − %5) / (%4 − %6)")
                .arg(x, minusX1, x2, s1, minusT, minusS2),
            Kind::Formula);
    // Continuing the example: n = 7 + (120 − 100) / (120 − (−80)) × (8 − 7) = 7.1, the result
    // written to ten digits.
    AddLine(page, QString(),
            QStringLiteral("%1 = %2 + (%3 − %4) / (%3 − %5) × (%6 − %7) = %8")
                .arg(x, x1, s1, minusT, minusS2, x2, minusX1, Computed(in.result, 10)),
            Kind::Formula);
    AddLine(
        page, QString(),
        QStringLiteral("其中 %1₁、%1₂ 是相邻两步，S₁、S₂ 是这两步的值，T = %2 是目标。").arg(x, t));
    // Extrapolated: the target lies outside the two sums, and the reading extends the chord past
    // them.
    if (in.extrapolated)
        AddLine(page, QString(),
                QStringLiteral(
                    "目标 %1 不在 %2 与 %3 之间：读数是这两步连线的延长，不是两步之间的插值。")
                    .arg(t, s1, s2));
}

// The textbook table whose two entries the interpolation read, where a table holds them.
void AddTableLink(WorkingPage& page, const calc::Working& working) {
    // No table lookup gives no link.
    if (!working.table)
        return;
    const calc::TableLookup& t = *working.table;
    const auto rateFits = [](double r) { return calc::TableRateHundredths(r).has_value(); };
    const auto periodsFit = [](double n) { return calc::TablePeriods(n).has_value(); };
    const bool ratesVary = t.across == calc::TableLookup::Across::Rates;
    // Which numbers must be rates depends on the form. When rates vary, the fixed number is a
    // period count and the bracket is two rates; when periods vary, it is the other way round. The
    // link appears only when calc finds a table entry for all three.
    const bool fits = ratesVary ? periodsFit(t.fixed) && rateFits(t.first) && rateFits(t.second)
                                : rateFits(t.fixed) && periodsFit(t.first) && periodsFit(t.second);
    if (!fits)
        return;
    // Only the present-value annuity table is named P/A; every other kind is written as F/A.
    const QString notation = t.kind == calc::FactorKind::AnnuityPresent
                                 ? QStringLiteral("(P/A, i, n)")
                                 : QStringLiteral("(F/A, i, n)");
    Block link;
    link.kind = Kind::Link;
    link.label = QStringLiteral("查表");
    // From the future value the sums are A × (F/A, i, n) × (1 + i), the table's entries at
    // n + 1 less one: the identity is written where the table is read.
    const bool plusOne = working.computation == calc::Computation::EqualSeriesRate &&
                         working.target == calc::SeriesTarget::FutureValue;
    link.text =
        (plusOne ? QStringLiteral("(F/A, i, n) × (1 + i) = (F/A, i, n + 1) − 1，") : QString()) +
        (ratesVary ? QStringLiteral("%1 表中 n = %2 时 i = %3% 与 %4% 两格")
                         .arg(notation, Held(t.fixed), Held(t.first), Held(t.second))
                   : QStringLiteral("%1 表中 i = %2% 时 n = %3 与 %4 两格")
                         .arg(notation, Held(t.fixed), Held(t.first), Held(t.second)));
    // The address carries the lookup itself, so ParseTableLink can recover the same kind, form and
    // three numbers.
    link.href = TableLinkHref(t);
    page.blocks << link;
}

} // namespace

WorkingPage PageOf(const calc::Working& working, const QString& displayed) {
    WorkingPage page;
    page.title = TitleOf(working);
    // What was asked and the answer first.
    AddResult(page, working, displayed);
    if (const QString why = WhyText(working); !why.isEmpty())
        AddSummaryLine(page, QStringLiteral("原因"), why);
    // Worked out once: its pending, none, count and solution lines go near the top, and its checks
    // and notes at the end.
    const ExactLines exact = ExactWords(working);
    AddExact(page, exact);
    AddKnown(page, working);
    AddSteps(page, working);
    AddInterpolation(page, working);
    AddTableLink(page, working);
    for (const QString& check : exact.checks)
        AddLine(page, QStringLiteral("验算"), check, Kind::Formula);
    for (const QString& note : exact.notes)
        AddLine(page, QStringLiteral("说明"), note);
    return page;
}

// Right under the answer and kept in view with it: the note says whether the answer shown in
// the field is still the one worked out below.
void AddNotes(WorkingPage& page, const QStringList& notes) {
    // The first block that is not summary, or end() when every block is, in which case the notes
    // are appended.
    auto at = std::find_if(page.blocks.begin(), page.blocks.end(),
                           [](const Block& block) { return !block.summary; });
    for (const QString& note : notes) {
        Block block;
        block.label = QStringLiteral("说明");
        block.text = note;
        block.summary = true;
        // insert() returns the new block's position; stepping past it keeps the notes in the order
        // given. For example, notes a and b land as a, b just before the first block that is not
        // summary.
        at = std::next(page.blocks.insert(at, block));
    }
}

// A page with no working: the caption marked as not computed, and a single summary line giving the
// reason.
WorkingPage PageOf(const NothingComputed& nothing, const QString& caption) {
    WorkingPage page;
    page.title = caption + QStringLiteral("：未计算");
    QString why;
    // A failed sign check takes precedence, and the unreadable inputs are not listed then.
    if (nothing.signCheckFailed) {
        why = QStringLiteral(
            "请重新输入数据：参与检查的输入值之积不大于 0（有空值、0 或符号不对的值），"
            "本组已重置。");
    } else {
        QStringList values;
        for (const NothingComputed::Unreadable& u : nothing.unreadable) {
            // Single and Count have their own wording; any other limit is reported as outside
            // double precision.
            const QString limit =
                u.limit == NothingComputed::Limit::Single
                    ? QStringLiteral("超出单精度范围（绝对值至多约 3.402823E+38）或不是数")
                : u.limit == NothingComputed::Limit::Count
                    ? QStringLiteral("取整后不在 −32768 至 32767 之间")
                    : QStringLiteral("超出双精度范围");
            // Each input is written as its name in corner brackets followed by its limit, and the
            // entries are joined by "；".
            values << QStringLiteral("「%1」%2").arg(u.name, limit);
        }
        why = QStringLiteral("输入数据超出计算范围：") + values.join(QStringLiteral("；")) +
              QStringLiteral("。");
    }
    AddSummaryLine(page, QStringLiteral("原因"), why);
    return page;
}

namespace {

// Exponents: "^−n", "^(n − j + 1)", "^7.27254089734" — a run in brackets, or up to the
// next blank or closing bracket.
struct Exponent {
    qsizetype caret = 0; // where "^" stands
    qsizetype end = 0;   // one past the exponent
    QString text;        // without its outer brackets
};

// Finds each "^" in turn. A bracket right after it is taken up to its matching close; a sign
// followed by a bracket is taken with the sign; otherwise the exponent runs to a blank or a
// closing mark. Example: "(1 + i)^(n − j + 1)" gives caret 7 and text "n − j + 1".
QList<Exponent> ExponentsOf(const QString& text) {
    QList<Exponent> found;
    for (qsizetype i = text.indexOf(QLatin1Char('^')); i >= 0;
         i = text.indexOf(QLatin1Char('^'), i + 1)) {
        qsizetype j = i + 1;
        Exponent e;
        e.caret = i;
        // An unclosed bracket runs j to the end of the text; end is clamped so it never passes the
        // size.
        if (j < text.size() && text[j] == QLatin1Char('(')) {
            int depth = 0;
            for (; j < text.size(); ++j) {
                depth += text[j] == QLatin1Char('(') ? 1 : text[j] == QLatin1Char(')') ? -1 : 0;
                if (depth == 0)
                    break;
            }
            // Drops the "^(" and its closing ")".
            e.text = text.mid(i + 2, j - i - 2);
            e.end = std::min(j + 1, text.size());
        } else if (j + 1 < text.size() && QStringLiteral("−-").contains(text[j]) &&
                   text[j + 1] == QLatin1Char('(')) {
            // "^−(n − 1)": a sign before a bracket belongs with it.
            int depth = 0;
            for (++j; j < text.size(); ++j) {
                depth += text[j] == QLatin1Char('(') ? 1 : text[j] == QLatin1Char(')') ? -1 : 0;
                if (depth == 0)
                    break;
            }
            // Keeps the sign and both brackets: "^−(n − 1)" gives "−(n − 1)".
            e.text = text.mid(i + 1, j - i);
            e.end = std::min(j + 1, text.size());
        } else {
            // A bare exponent stops at a blank or at a closing or punctuation mark, ASCII or
            // full-width: "^−n)" gives "−n".
            while (j < text.size() && !text[j].isSpace() &&
                   !QStringLiteral(")]，。）,").contains(text[j]))
                ++j;
            e.text = text.mid(i + 1, j - i - 1);
            e.end = j;
        }
        found << e;
    }
    return found;
}

// Powers written one way throughout: in superscript where every character of the exponent
// has one ("(1 + i)⁻ⁿ"), otherwise "^(…)" ("(1 + 0.1)^(7.27254089734)"); spoken, always
// "^(…)", which a screen reader reads as written.
QString WithPowers(const QString& text, bool spoken) {
    // Copies the text between exponents unchanged, so every base stays as written and only the
    // caret and its exponent are replaced.
    QString written;
    qsizetype from = 0;
    for (const Exponent& e : ExponentsOf(text)) {
        written += text.mid(from, e.caret - from);
        const std::optional<QString> superscript = spoken ? std::nullopt : SuperscriptOf(e.text);
        written += superscript ? *superscript : QStringLiteral("^(") + e.text + QLatin1Char(')');
        from = e.end;
    }
    return written + text.mid(from);
}

QString PlainFormula(const QString& text) {
    return WithPowers(text, false);
}

// The width a terminal gives a text: a CJK or full-width character takes two columns.
int Columns(const QString& text) {
    int columns = 0;
    for (QChar c : text)
        columns += c.unicode() >= 0x1100 && !(c.unicode() >= 0x2190 && c.unicode() <= 0x21FF) &&
                           !(c.unicode() >= 0x2070 && c.unicode() <= 0x209F)
                       ? 2
                       : 1;
    return columns;
}

// Pads with ASCII blanks, on the left when right is set; text wider than the given columns is
// neither padded nor cut.
QString Padded(const QString& text, int columns, bool right) {
    const QString blanks(std::max(0, columns - Columns(text)), QLatin1Char(' '));
    return right ? blanks + text : text + blanks;
}

} // namespace

QString PlainLine(const Block& block) {
    // Only formulas have their powers raised; lines keep any "^" as it stands.
    const QString text = block.kind == Kind::Formula ? PlainFormula(block.text) : block.text;
    return block.label.isEmpty() ? text : block.label + QStringLiteral("：") + text;
}

QString SpokenLine(const Block& block) {
    const QString text = block.kind == Kind::Formula ? WithPowers(block.text, true) : block.text;
    return block.label.isEmpty() ? text : block.label + QStringLiteral("：") + text;
}

// One line per block, headed by the title. A table's header is joined by "，", and each row first
// drops its cells that hold no visible character, so {"7", "120", ""} reads "7，120".
QString SpokenText(const WorkingPage& page) {
    QStringList lines{page.title};
    for (const Block& block : page.blocks) {
        if (block.kind == Kind::Table) {
            lines << block.header.join(QStringLiteral("，"));
            for (const QStringList& row : block.rows)
                lines << QStringList(row)
                             .filter(QRegularExpression(QStringLiteral("\\S")))
                             .join(QStringLiteral("，"));
            continue;
        }
        lines << SpokenLine(block);
    }
    return lines.join(QLatin1Char('\n'));
}

QString PlainText(const WorkingPage& page) {
    QStringList lines{page.title};
    // Kept across blocks: an unlabelled, indented line lines up with the last labelled line before
    // it.
    QString indent;
    for (const Block& block : page.blocks) {
        switch (block.kind) {
        case Kind::Line:
        case Kind::Formula: {
            const QString text =
                block.kind == Kind::Formula ? PlainFormula(block.text) : block.text;
            if (!block.label.isEmpty()) {
                // Ideographic spaces two columns wide, covering the label and its "：". A label of
                // two CJK characters is 4 columns, giving 4 / 2 + 1 = 3 spaces, i.e. 6 columns: 4
                // for the label and 2 for the colon.
                indent = QString(Columns(block.label) / 2 + 1, QChar(0x3000));
                lines << block.label + QStringLiteral("：") + text;
            } else {
                lines << (block.indented ? indent + text : text);
            }
            break;
        }
        case Kind::Table: {
            // Each column is as wide as its widest cell or header; a row that is too short counts
            // as an empty cell through value().
            QList<int> widths(block.header.size(), 0);
            for (qsizetype c = 0; c < block.header.size(); ++c) {
                widths[c] = Columns(block.header[c]);
                for (const QStringList& row : block.rows)
                    widths[c] = std::max(widths[c], Columns(row.value(c)));
            }
            // Numbers right-aligned under their headers, the mark after them.
            const auto rowText = [&](const QStringList& cells) {
                // Two blanks before the row and three between cells. Every cell but the last is
                // right-aligned to its width, and trailing blanks are dropped, so an empty mark
                // leaves none.
                QString line = QStringLiteral("  ");
                for (qsizetype c = 0; c < cells.size(); ++c) {
                    const bool last = c + 1 == cells.size();
                    line += last ? cells[c] : Padded(cells[c], widths[c], true);
                    if (!last)
                        line += QStringLiteral("   ");
                }
                while (line.endsWith(QLatin1Char(' ')))
                    line.chop(1);
                return line;
            };
            lines << rowText(block.header);
            for (const QStringList& row : block.rows)
                lines << rowText(row);
            break;
        }
        case Kind::Link:
            lines << block.label + QStringLiteral("：") + block.text;
            break;
        }
    }
    // Ends with a newline after the last line.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

namespace {

// Text that must not break across lines: a number (with its power of ten and percent sign), a
// quoted number, a factor symbol.
const QRegularExpression& Unbreakable() {
    // Matches a quoted text, a factor symbol such as "(P/A, i, n)", or a signed number with an
    // optional E exponent, an optional "× 10" with a superscript power, and an optional percent
    // sign.
    static const QRegularExpression unbreakable(
        QStringLiteral("“[^”]*”|\\((?:[PF]/[APF])[^()]*\\)|[−-]?[0-9][0-9.]*(?:E[+-]?[0-9]+)?"
                       "(?: × 10[⁰¹²³⁴⁵⁶⁷⁸⁹⁻]+)?(?: ?%)?"));
    return unbreakable;
}

QString NoWrap(const QString& html) {
    return QStringLiteral("<span style=\"white-space: nowrap\">") + html +
           QStringLiteral("</span>");
}

// Escaped for HTML, its numbers, quoted numbers and factor symbols kept whole.
QString HtmlProtected(const QString& text) {
    QString written;
    qsizetype from = 0;
    // Only the runs the pattern matches are kept from breaking; the text between them is escaped
    // and may break anywhere.
    for (auto m = Unbreakable().globalMatch(text); m.hasNext();) {
        const QRegularExpressionMatch match = m.next();
        written += text.mid(from, match.capturedStart() - from).toHtmlEscaped();
        written += NoWrap(match.captured().toHtmlEscaped());
        from = match.capturedEnd();
    }
    return written + text.mid(from).toHtmlEscaped();
}

// Where the base of the power whose caret stands at `caret` begins: at its opening bracket,
// or at the start of the word before it.
qsizetype BaseStart(const QString& text, qsizetype caret, qsizetype from) {
    qsizetype k = caret - 1;
    if (k >= from && (text[k] == QLatin1Char(')') || text[k] == QLatin1Char(']'))) {
        int depth = 0;
        for (; k >= from; --k) {
            depth += QStringLiteral(")]").contains(text[k])   ? 1
                     : QStringLiteral("([").contains(text[k]) ? -1
                                                              : 0;
            if (depth == 0)
                return k;
        }
        // Unbalanced brackets take the base back to from.
        return from;
    }
    // A word base stops at a blank or an opening bracket, ASCII or full-width.
    while (k >= from && !text[k].isSpace() && !QStringLiteral("([（").contains(text[k]))
        --k;
    return k + 1;
}

// A formula piece with its powers raised, each base and its exponent kept on one line.
QString HtmlFormulaPiece(const QString& text) {
    QString written;
    qsizetype from = 0;
    for (const Exponent& e : ExponentsOf(text)) {
        // The text before the base is protected like any line, while the base and its raised
        // exponent go into one span that does not break.
        const qsizetype base = BaseStart(text, e.caret, from);
        written += HtmlProtected(text.mid(from, base - from));
        written += NoWrap(text.mid(base, e.caret - base).toHtmlEscaped() + QStringLiteral("<sup>") +
                          e.text.toHtmlEscaped() + QStringLiteral("</sup>"));
        from = e.end;
    }
    return written + HtmlProtected(text.mid(from));
}

// A formula that breaks between its terms only: split at " + ", " − " and " = " outside
// brackets, each term kept whole where it is short, and never inside a number or a power.
QString HtmlFormula(const QString& text) {
    // Example: "F = A × (1 + i)^n − 1" splits into "F", "= A × (1 + i)^n" and "− 1". The " + "
    // inside the bracket is skipped because depth is 1 there.
    QStringList pieces;
    QString piece;
    int depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (QStringLiteral("([").contains(c))
            ++depth;
        else if (QStringLiteral(")]").contains(c))
            --depth;
        const bool breaks = depth == 0 && c == QLatin1Char(' ') && i + 2 < text.size() &&
                            QStringLiteral("+−=").contains(text[i + 1]) &&
                            text[i + 2] == QLatin1Char(' ');
        if (breaks) {
            pieces << piece;
            // The operator starts the next piece, so a line break falls before it and never after
            // it.
            piece = QString(text[i + 1]) + QLatin1Char(' ');
            i += 2;
            continue;
        }
        piece += c;
    }
    pieces << piece;
    QStringList written;
    for (const QString& p : pieces)
        written << (p.size() <= 40 ? NoWrap(HtmlFormulaPiece(p)) : HtmlFormulaPiece(p));
    return written.join(QLatin1Char(' '));
}

bool LooksNumeric(const QString& cell) {
    // Right-aligns cells such as "−80" or "1.5 × 10⁶"; an empty mark cell does not match.
    static const QRegularExpression number(QStringLiteral("^[−-]?[0-9][0-9.]*( × 10\\S*)?$"));
    return number.match(cell).hasMatch();
}

} // namespace

// The figure goes before the first block that is not summary, or after all the blocks when every
// block is summary; an empty figure draws nothing. Without links, a link block keeps its text but
// loses its anchor.
QString HtmlText(const WorkingPage& page, bool links, const QString& figure) {
    QString html =
        QStringLiteral("<html><body><h3>") + page.title.toHtmlEscaped() + QStringLiteral("</h3>");
    bool inParagraph = false;
    // Closes the paragraph still open, if any; every block that starts its own paragraph or table
    // calls it first.
    const auto close = [&] {
        if (inParagraph)
            html += QStringLiteral("</p>");
        inParagraph = false;
    };
    bool figureDrawn = figure.isEmpty();
    const auto drawFigure = [&] {
        close();
        html += QStringLiteral("<p>") + figure + QStringLiteral("</p>");
        figureDrawn = true;
    };
    for (const Block& block : page.blocks) {
        if (!figureDrawn && !block.summary)
            drawFigure();
        switch (block.kind) {
        case Kind::Line:
        case Kind::Formula: {
            const QString text =
                block.kind == Kind::Formula ? HtmlFormula(block.text) : HtmlProtected(block.text);
            // A labelled line opens a new paragraph. An unlabelled, indented line continues the
            // open one after a <br>. Any other line takes a paragraph of its own.
            if (!block.label.isEmpty()) {
                close();
                html += QStringLiteral("<p><b>") + block.label.toHtmlEscaped() +
                        QStringLiteral("：</b>") + text;
                inParagraph = true;
            } else if (block.indented && inParagraph) {
                html += QStringLiteral("<br>") + text;
            } else {
                close();
                html += QStringLiteral("<p>") + text;
                inParagraph = true;
            }
            break;
        }
        case Kind::Table: {
            close();
            // The header row as <thead>: a printed page that the table runs over repeats it.
            html += QStringLiteral(
                "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><thead><tr>");
            for (const QString& h : block.header)
                html += QStringLiteral("<th>") + h.toHtmlEscaped() + QStringLiteral("</th>");
            html += QStringLiteral("</tr></thead>");
            for (const QStringList& row : block.rows) {
                html += QStringLiteral("<tr>");
                for (const QString& cell : row)
                    html += (LooksNumeric(cell) ? QStringLiteral("<td align=\"right\">")
                                                : QStringLiteral("<td>")) +
                            cell.toHtmlEscaped() + QStringLiteral("</td>");
                html += QStringLiteral("</tr>");
            }
            html += QStringLiteral("</table>");
            break;
        }
        case Kind::Link:
            close();
            html += QStringLiteral("<p><b>") + block.label.toHtmlEscaped() +
                    QStringLiteral("：</b>") +
                    (links ? QStringLiteral("<a href=\"") + block.href.toHtmlEscaped() +
                                 QStringLiteral("\">") + HtmlProtected(block.text) +
                                 QStringLiteral("</a>")
                           : HtmlProtected(block.text)) +
                    QStringLiteral("</p>");
            break;
        }
    }
    if (!figureDrawn)
        drawFigure();
    // The last paragraph is closed before the body ends.
    close();
    return html + QStringLiteral("</body></html>");
}
