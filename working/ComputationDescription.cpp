/*
 * A constant table holds one description per computation, with its question, its answer, its
 * substituted formula and its diagram. The table is placed so that the computation's enum value is
 * its index. DescriptionOf and QuestionOf look rows up, and FilledIn turns a row's patterns into
 * text. It does that by cutting out each brace token, reading its form with FormOf, mapping its
 * letter to an input role with RoleOf, and writing that input's number with LetterText. The row's
 * own letters are tried before the common ones in kLetters.
 */
#include "working/ComputationDescription.h"

#include "common/NumberText.h"

#include <QStringView>
#include <cstddef>
#include <utility>

namespace {

using calc::Computation;
using calc::Role;
using Shape = CashFlowShape;

// Designated initializers must follow the member order of ComputationDescription, and fields left
// out take their defaults. A row's .letters override kLetters for that row only. For example,
// EffectiveAnnualRate reads m as PeriodsPerYear rather than DeferredPeriods, and NominalRate reads
// i as EffectiveRate.
constexpr ComputationDescription kDescriptions[] = {
    {.computation = Computation::SimpleFutureFactor,
     .question = {"单利终值系数", "单利终值系数 = 1 + i × n"},
     .answer = "系数",
     .resultName = "单利终值系数（i = {i}，n = {n}）",
     .substituted = "1 + {(i)} × {(n)}",
     .diagram = Shape::UnitGrowsToFactor,
     .diagramLabel = "(1 {+i} × {n})"},
    {.computation = Computation::SimplePresentFactor,
     .question = {"单利现值系数", "单利现值系数 = 1 / (1 + i × n)"},
     .answer = "系数",
     .resultName = "单利现值系数（i = {i}，n = {n}）",
     .substituted = "1 / (1 + {(i)} × {(n)})",
     .diagram = Shape::FactorGrowsToUnit,
     .diagramLabel = "1 / (1 {+i} × {n})"},
    {.computation = Computation::CompoundFutureFactor,
     .question = {"复利终值系数", "(F/P, i, n) = (1 + i)^n"},
     .answer = "(F/P, i, n)",
     .resultName = "(F/P, {i}, {n})",
     .substituted = "(1 {+i})^{(n)}",
     .diagram = Shape::UnitGrowsToFactor,
     .diagramLabel = "(F/P, {i}, {n})"},
    {.computation = Computation::CompoundPresentFactor,
     .question = {"复利现值系数", "(P/F, i, n) = (1 + i)^−n"},
     .answer = "(P/F, i, n)",
     .resultName = "(P/F, {i}, {n})",
     .substituted = "(1 {+i})^−{(n)}",
     .diagram = Shape::FactorGrowsToUnit,
     .diagramLabel = "(P/F, {i}, {n})"},
    {.computation = Computation::OrdinaryAnnuityFutureFactor,
     .question = {"普通年金终值系数", "(F/A, i, n) = [(1 + i)^n − 1] / i", Payments::AtEnd},
     .answer = "(F/A, i, n)",
     .resultName = "(F/A, {i}, {n})",
     .substituted = "[(1 {+i})^{(n)} − 1] / {(i)}",
     .diagram = Shape::UnitsGrowToFactor,
     .diagramLabel = "(F/A, {i}, {n})"},
    // The due annuities' diagrams write them as the textbooks reduce them to ordinary ones.
    {.computation = Computation::AnnuityDueFutureFactor,
     .question = {"预付年金终值系数", "预付年金终值系数 = [(1 + i)^(n + 1) − 1] / i − 1",
                  Payments::AtStart},
     .answer = "预付年金终值系数",
     .resultName = "预付年金终值系数（i = {i}，n = {n}）",
     .substituted = "[(1 {+i})^({(n)} + 1) − 1] / {(i)} − 1",
     .diagram = Shape::UnitsGrowToFactor,
     .diagramLabel = "[(F/A, {i}, {n+1}) − 1]"},
    {.computation = Computation::OrdinaryAnnuityPresentFactor,
     .question = {"普通年金现值系数", "(P/A, i, n) = [1 − (1 + i)^−n] / i", Payments::AtEnd},
     .answer = "(P/A, i, n)",
     .resultName = "(P/A, {i}, {n})",
     .substituted = "[1 − (1 {+i})^−{(n)}] / {(i)}",
     .diagram = Shape::UnitsWorthFactor,
     .diagramLabel = "(P/A, {i}, {n})"},
    {.computation = Computation::AnnuityDuePresentFactor,
     .question = {"预付年金现值系数", "预付年金现值系数 = [1 − (1 + i)^−(n − 1)] / i + 1",
                  Payments::AtStart},
     .answer = "预付年金现值系数",
     .resultName = "预付年金现值系数（i = {i}，n = {n}）",
     .substituted = "[1 − (1 {+i})^−({(n)} − 1)] / {(i)} + 1",
     .diagram = Shape::UnitsWorthFactor,
     .diagramLabel = "[(P/A, {i}, {n-1}) + 1]"},
    {.computation = Computation::PerpetuityPresentFactor,
     .question = {"永续年金现值系数", "永续年金现值系数 = 1 / i", Payments::Forever},
     .answer = "永续年金现值系数",
     .resultName = "永续年金现值系数（i = {i}）",
     .substituted = "1 / {(i)}",
     .diagram = Shape::UnitsWorthFactor,
     .diagramLabel = "(P/A, {i}, ∞)"},
    {.computation = Computation::DeferredAnnuityPresentFactor,
     .question = {"递延年金现值系数",
                  "(P/A, i, n) × (P/F, i, m) = [1 − (1 + i)^−n] / i × (1 + i)^−m",
                  Payments::AfterDeferral},
     .answer = "递延年金现值系数",
     .resultName = "(P/A, {i}, {n}) × (P/F, {i}, {m})",
     .substituted = "[1 − (1 {+i})^−{(n)}] / {(i)} × (1 {+i})^−{(m)}",
     .diagram = Shape::UnitsWorthFactor,
     .diagramLabel = "(P/A, {i}, {n}) × (P/F, {i}, {m})"},
    {.computation = Computation::ContinuousFutureFactor,
     .question = {"连续复利终值系数", "连续复利终值系数 = e^(r × n)"},
     .answer = "e^(r × n)",
     .resultName = "e^({(r)} × {n})",
     .substituted = "e^({(r)} × {(n)})",
     .diagram = Shape::UnitGrowsToFactor,
     .diagramLabel = "e^({r} × {n})"},
    {.computation = Computation::ContinuousPresentFactor,
     .question = {"连续复利现值系数", "连续复利现值系数 = e^(−r × n)"},
     .answer = "e^(−r × n)",
     .resultName = "e^(−{(r)} × {n})",
     .substituted = "e^(−{(r)} × {(n)})",
     .diagram = Shape::FactorGrowsToUnit,
     .diagramLabel = "e^({-r} × {n})"},
    {.computation = Computation::EffectiveAnnualRate,
     .question = {"有效年利率（根据名义利率）", "i = (1 + j / m)^m − 1"},
     .answer = "有效年利率 i",
     .answerUnit = "%/年",
     .substituted = "(1 + {(j)} / {(m)})^{(m)} − 1",
     .letters = {{{"m", Role::PeriodsPerYear}}},
     .diagram = Shape::CompoundingYear,
     .diagramLabel = "(1 {+j} / {m})^{m}",
     .sought = "i = ?"},
    {.computation = Computation::NominalRate,
     .question = {"名义利率（根据有效年利率）", "j = m × [(1 + i)^(1/m) − 1]"},
     .answer = "名义利率 j",
     .answerUnit = "%/期",
     .substituted = "{(m)} × [(1 {+i})^(1/{(m)}) − 1]",
     .letters = {{{"i", Role::EffectiveRate}, {"m", Role::PeriodsPerYear}}},
     .diagram = Shape::CompoundingYear,
     .diagramLabel = "(1 {+i})",
     .sought = "j = ?"},
    {.computation = Computation::SingleSumRate,
     .question = {"一次性收付款项求折现率", "i = (FV / PV)^(1/n) − 1"},
     .answer = "折现率 i",
     .answerUnit = "%",
     .substituted = "({(FV)} / {(PV)})^(1/{(n)}) − 1",
     .diagram = Shape::SingleSum,
     .sought = "i = ?"},
    {.computation = Computation::SingleSumPeriods,
     .question = {"一次性收付款项求期数",
                  "n = ln(FV / PV) / ln(1 + i) = (ln FV − ln PV) / ln(1 + i)"},
     .answer = "期数 n",
     .answerUnit = "期",
     .substituted = "ln({(FV)} / {(PV)}) / ln(1 {+i})",
     .diagram = Shape::SingleSum,
     .sought = kPeriodsSought},
    {.computation = Computation::EqualSeriesRate,
     .question = {"等额系列求利率（根据现值）", "PV = A × (P/A, i, n) = A × [1 − (1 + i)^−n] / i",
                  Payments::AtEnd},
     .byFutureValue = {"等额系列求利率（根据终值，各期期初付款）",
                       "FV = Σ A × (1 + i)^j (j = 1 … n) = A × (F/A, i, n) × (1 + i)",
                       Payments::AtStart},
     .answer = "利率 i",
     .answerUnit = "%/期",
     .answerSymbol = "i",
     .diagram = Shape::EqualSeries,
     .sought = "i = ?"},
    {.computation = Computation::UnequalSeriesRate,
     .question = {"非等额系列求利率（根据现值）", "PV = Σ aⱼ × (1 + i)^−j (j = 1 … n)",
                  Payments::AtEnd},
     .byFutureValue = {"非等额系列求利率（根据终值，各期期初付款）",
                       "FV = Σ aⱼ × (1 + i)^(n − j + 1) (j = 1 … n)", Payments::AtStart},
     .answer = "利率 i",
     .answerUnit = "%/期",
     .answerSymbol = "i",
     .diagram = Shape::UnequalSeries,
     .sought = "i = ?"},
    {.computation = Computation::SeriesPeriods,
     .question = {"等额系列求期数（根据现值）",
                  "PV / A = Σ (1 + i)^−j (j = 1 … n) = [1 − (1 + i)^−n] / i", Payments::AtEnd},
     .byFutureValue = {"等额系列求期数（根据终值，各期期末付款）",
                       "FV / A = Σ (1 + i)^j (j = 0 … n − 1) = [(1 + i)^n − 1] / i",
                       Payments::AtEnd},
     .answer = "期数 n",
     .answerUnit = "期",
     .answerSymbol = "n",
     .diagram = Shape::EqualSeries,
     .sought = kPeriodsSought},
};

// Each row stands at its computation's place, so that a look-up is an index.
constexpr bool InOrder() {
    // This runs at compile time. A row placed out of order fails the build. Enum values past the
    // table's end are not caught here; DescriptionOf answers kNone for them.
    for (std::size_t at = 0; at < std::size(kDescriptions); ++at)
        if (kDescriptions[at].computation != static_cast<Computation>(at))
            return false;
    return true;
}
static_assert(InOrder(), "the descriptions follow the order of calc::Computation");

// What a computation not described says: nothing.
constexpr ComputationDescription kNone{.question = {"", ""}};

// What the letters of the patterns usually stand for.
constexpr ComputationDescription::Letter kLetters[] = {
    {"i", Role::Rate},           {"n", Role::Periods},     {"m", Role::DeferredPeriods},
    {"r", Role::ContinuousRate}, {"j", Role::NominalRate}, {"PV", Role::PresentValue},
    {"FV", Role::FutureValue},
};

// The row's own letters win over kLetters, so a letter can mean a different role in one
// computation. Entries whose letter pointer is null are unused slots and match nothing. An unknown
// letter gives nullopt, and LetterText then writes the token back in braces.
std::optional<Role> RoleOf(QStringView letter, const ComputationDescription& description) {
    for (const ComputationDescription::Letter& l : description.letters)
        if (l.letter && letter == QLatin1String(l.letter))
            return l.role;
    for (const ComputationDescription::Letter& l : kLetters)
        if (letter == QLatin1String(l.letter))
            return l.role;
    return std::nullopt;
}

// Inputs in these roles are written with a trailing '%': with i = 10, "{i}" becomes "10%".
bool InPercent(Role role) {
    return role == Role::Rate || role == Role::NominalRate || role == Role::EffectiveRate;
}

// On duplicate roles the first input wins. A nullptr result means the working lacks that input.
const calc::Quantity* InputOf(const calc::Working& working, Role role) {
    for (const calc::Quantity& input : working.inputs)
        if (input.role == role)
            return &input;
    return nullptr;
}

// The sign checks in LetterText compare against this character, not the ASCII hyphen.
const QString kMinus = QStringLiteral("−");

// The Working style writes a typed number as a decimal. Otherwise it uses the typed text, and a
// number without typed text uses the held value in either style.
QString Written(const calc::Quantity& q, NumberStyle style) {
    if (!q.typed)
        return WrittenHeld(q.value);
    return style == NumberStyle::Working ? WrittenDecimal(*q.typed) : TypedText(*q.typed);
}

// The number with its sign turned, as typed where that is known: −0.1 of 0.1, 0.05 of −0.05.
calc::Quantity Turned(calc::Quantity q) {
    // Zero is kept as 0.0 so that turning it never produces −0.
    q.value = q.value == 0 ? 0.0 : -q.value;
    // A typed zero keeps its sign flag, so it never gains a minus when turned.
    if (q.typed && !q.typed->isZero())
        q.typed->negative = !q.typed->negative;
    return q;
}

// How a letter is written: {(i)}, {+i}, {-r}, {n+1}, {n-1}, {i}.
enum class Form { AsItIs, Bracketed, Signed, Turned, OneMore, OneLess };

// The order of the checks decides the form. "(i)" is Bracketed before anything else, and a leading
// '+' or '-' is checked before a trailing "+1" or "-1". So "-r" is Turned with letter "r", and
// "n-1" is OneLess with letter "n".
std::pair<Form, QStringView> FormOf(QStringView token) {
    if (token.startsWith(u'(') && token.endsWith(u')'))
        return {Form::Bracketed, token.sliced(1, token.size() - 2)};
    if (token.startsWith(u'+'))
        return {Form::Signed, token.sliced(1)};
    if (token.startsWith(u'-'))
        return {Form::Turned, token.sliced(1)};
    if (token.endsWith(u"+1"))
        return {Form::OneMore, token.chopped(2)};
    if (token.endsWith(u"-1"))
        return {Form::OneLess, token.chopped(2)};
    return {Form::AsItIs, token};
}

// The text of the letter a token names: "?" (none in the typed style) where the working has
// no such input, and the token as written, braces and all, where the letter stands for none.
std::optional<QString> LetterText(QStringView token, const ComputationDescription& description,
                                  const calc::Working& working, NumberStyle style) {
    // For example, with i = 10, "(1 {+i})" fills as "(1 + 10%)". With i = −5, "{(i)}" fills as
    // "(−5%)".
    const auto [form, letter] = FormOf(token);
    const std::optional<Role> role = RoleOf(letter, description);
    // A token whose letter names no role is kept as written, braces and all, so the pattern text
    // passes through unchanged.
    if (!role)
        return QLatin1Char('{') + token.toString() + QLatin1Char('}');
    const calc::Quantity* input = InputOf(working, *role);
    // In the typed style a missing input makes FilledIn fail as a whole. The Working style writes
    // "?" instead.
    if (!input && style == NumberStyle::Typed)
        return std::nullopt;
    QString text;
    if (!input)
        text = QStringLiteral("?");
    else if (form == Form::Turned)
        text = Written(Turned(*input), style);
    else if (form == Form::OneMore || form == Form::OneLess)
        text = WrittenHeld(input->value + (form == Form::OneMore ? 1.0 : -1.0));
    else
        text = Written(*input, style);
    if (InPercent(*role))
        text += QLatin1Char('%');
    // The sign is read from the finished text, so it also covers a number turned by the Turned
    // form.
    const bool negative = text.startsWith(kMinus);
    if (form == Form::Bracketed && negative)
        return QLatin1Char('(') + text + QLatin1Char(')');
    // A Signed token writes the operator apart from the number. A negative number has its minus
    // replaced by "− ", and any other number gets "+ " in front.
    if (form == Form::Signed)
        return negative ? QStringLiteral("− ") + text.mid(kMinus.size())
                        : QStringLiteral("+ ") + text;
    return text;
}

} // namespace

std::span<const ComputationDescription> ComputationDescriptions() {
    return kDescriptions;
}

const ComputationDescription& DescriptionOf(calc::Computation computation) {
    // Any value outside the table falls back to kNone, whose question strings are empty, so
    // callers always get a reference.
    const auto at = static_cast<std::size_t>(computation);
    return at < std::size(kDescriptions) ? kDescriptions[at] : kNone;
}

const ComputationDescription::Question& QuestionOf(const calc::Working& working) {
    const ComputationDescription& description = DescriptionOf(working.computation);
    // The future-value question is used only when the working targets the future value and the row
    // defines byFutureValue with a non-null title. In every other case the present-value question
    // is used.
    return working.target == calc::SeriesTarget::FutureValue && description.byFutureValue.title
               ? description.byFutureValue
               : description.question;
}

// Returns nullopt only when LetterText does, that is in the typed style with an input missing.
// Otherwise every token is replaced.
std::optional<QString> FilledIn(const char* pattern, const calc::Working& working,
                                NumberStyle style) {
    const ComputationDescription& description = DescriptionOf(working.computation);
    const QString text = QString::fromUtf8(pattern);
    QString filled;
    qsizetype at = 0;
    // `at` marks the start of the text not yet copied. Each pass copies the plain run before a
    // token, then the token's replacement, then moves `at` past the closing brace.
    for (qsizetype open = text.indexOf(u'{'); open >= 0; open = text.indexOf(u'{', at)) {
        const qsizetype close = text.indexOf(u'}', open);
        // A '{' with no '}' after it ends the scan, and the rest of the pattern, from `at` on, is
        // copied as it stands.
        if (close < 0)
            break;
        const std::optional<QString> number = LetterText(
            QStringView(text).sliced(open + 1, close - open - 1), description, working, style);
        if (!number)
            return std::nullopt;
        filled += QStringView(text).sliced(at, open - at);
        filled += *number;
        at = close + 1;
    }
    // This copies the tail after the last token. With no tokens at all it is the whole pattern.
    filled += QStringView(text).sliced(at);
    return filled;
}
