/*
 * Builds the Chinese wording of the doubt marks. AnswerDoubtClauses turns what calc::CheckAnswer
 * found into clauses, ReadingDoubt describes a field whose text was read only in part, and
 * DoubtNote joins clauses into one note. The other functions word the window's own acts, a
 * cancelled prompt, a hand-edited result and a switched kind, once as a short clause for a mark
 * and once as a full line of the working.
 */
#include "working/DoubtWords.h"

#include "calc/ExactCompletion.h"
#include "common/NumberText.h"
#include "working/ExactWords.h"

#include <cmath>

namespace {

// A text shown in a note: a long one cut to its beginning.
QString Quoted(const QString& text) {
    // A text over 24 characters keeps its first 24 and an ellipsis, so a long pasted string cannot
    // stretch the note.
    constexpr int kLongest = 24;
    return text.size() <= kLongest ? text : text.left(kLongest) + QStringLiteral("…");
}

QString WithUnit(const QString& number, const QString& unit) {
    return number + QLatin1Char(' ') + unit;
}

} // namespace

QStringList AnswerDoubtClauses(const calc::Working& working) {
    QStringList clauses;
    const calc::AnswerCheck check = calc::CheckAnswer(working);
    if (check.extrapolated)
        clauses << QStringLiteral("逐步搜索的读数是外推所得（目标值不在插值所连两步的值之间）");
    if (check.noRealSolution)
        clauses << QStringLiteral("方程 %1 没有实数解").arg(EquationText(working.exact->question));
    // The distance is worded only when a root was matched and the answer is either far from it or
    // a step or more away; otherwise the clauses so far are all there is.
    if (!check.root || !(check.farFromRoot || check.stepOrMoreAway))
        return clauses;
    const calc::ExactRoot& root = working.exact->roots[*check.root];
    const QString unit = SolutionUnit(working.exact->question);
    const QString solution =
        QStringLiteral("精确解 %1 = %2")
            .arg(SolutionSymbol(working.exact->question), WithUnit(RootText(root), unit));
    const double distance = std::fabs(check.difference);
    QString clause;
    // A percentage needs a nonzero root to divide by; a root of exactly 0 falls to the absolute
    // distance. A distance of 0.5 from a root of 10 gives 5 percent.
    if (check.farFromRoot && root.approximate != 0.0) {
        const double percent = 100 * distance / std::fabs(root.approximate);
        clause = QStringLiteral("与%1 相差约 %2%").arg(solution, PercentDifferenceText(percent));
    } else {
        clause =
            QStringLiteral("与%1 相差 %2").arg(solution, WithUnit(ThreeDigitsText(distance), unit));
    }
    // The step clause is added to whichever distance wording was chosen.
    if (check.stepOrMoreAway)
        clause += QStringLiteral("，超过搜索的一步");
    clauses << clause;
    return clauses;
}

QString ReadingDoubt(const FieldReading& reading, bool percentField) {
    // Nothing is said when the whole text was read; readInPart gets percentField to judge the text
    // as that field reads it.
    if (!reading.readInPart(percentField))
        return {};
    return QStringLiteral("「%1」读作 %2，其余字符未读入")
        .arg(Quoted(reading.text), Quoted(TypedText(reading.typed)));
}

QString DoubtNote(const QStringList& clauses) {
    if (clauses.isEmpty())
        return {};
    // Clauses are joined by a full-width semicolon and closed by a full stop: ["a", "b"] gives
    // "存疑：a；b。".
    return QStringLiteral("存疑：") + clauses.join(QStringLiteral("；")) + QStringLiteral("。");
}

QString CancelledPromptClause(const QString& name) {
    return QStringLiteral("「%1」的输入框被取消，按 0 计算").arg(name);
}

QString CancelledPromptNote(const QString& name) {
    return QStringLiteral("「%1」的输入框被取消：这一期的金额按 0 计算。").arg(name);
}

QString HandEditedClause() {
    return QStringLiteral("结果框中的文字已被手动改动，不是计算所得");
}

QString HandEditedNote(const QString& text) {
    return QStringLiteral("结果框中的文字已被手动改为“%1”，不是计算所得；这里是改动前那次计算的"
                          "过程。")
        .arg(text);
}

QString OtherKindClause(const QString& computed, const QString& chosen) {
    return QStringLiteral("结果框中是「%1」的结果，现在选的是「%2」").arg(computed, chosen);
}

QString OtherKindNote(const QString& computed, const QString& chosen) {
    return QStringLiteral(
               "选项已从「%1」改为「%2」：结果框中仍是「%1」的结果，这里是它的计算过程。")
        .arg(computed, chosen);
}
