/*
 * Checks the wording of doubts about read input: ReadingDoubt quotes a text that was read only in
 * part, with the number it was read as, and DoubtNote joins such clauses into one sentence.
 */
#include "common/Doubts.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

TEST(ReadingDoubt, SaysWhatTheTextWasReadAs) {
    const struct {
        const char* name;
        const char* text;
        bool percentField;
        const char* doubt;
    } cases[] = {
        {"read whole", "80000", false, ""},
        {"digit groups", "80,000", false, "「80,000」读作 80，其余字符未读入"},
        {"no number", "abc", false, "「abc」读作 0，其余字符未读入"},
        {"percent in a rate field", "10%", true, ""},
        {"percent in an amount field", "10%", false, "「10%」读作 10，其余字符未读入"},
        {"a long text is cut", "123456789012345678901234567890x", false,
         "「123456789012345678901234…」读作 1.2345678901234567890123…，其余字符未读入"},
    };
    // A text read whole gives an empty doubt. In the long case, both the quoted text and the
    // number stop after 24 characters and an ellipsis.
    for (const auto& c : cases)
        EXPECT_EQ(ReadingDoubt(QString::fromUtf8(c.text), c.percentField),
                  QString::fromUtf8(c.doubt))
            << c.name;
}

TEST(DoubtNote, JoinsTheClausesIntoOneSentence) {
    EXPECT_EQ(DoubtNote({}), QString());
    EXPECT_EQ(DoubtNote({QStringLiteral("甲")}), QStringLiteral("存疑：甲。"));
    EXPECT_EQ(DoubtNote({QStringLiteral("甲"), QStringLiteral("乙")}),
              QStringLiteral("存疑：甲；乙。"));
}

} // namespace
