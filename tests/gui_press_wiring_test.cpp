// Each compute button, in each mode that changes what it computes, through the real
// window: the fields it reads, the function it calls, the field it writes, and the message
// it shows when there is no result. The digits of the computations themselves are checked
// in the calc tests; here one result and one message per button show the wiring.
#include "tests/support/MessageTexts.h"
#include "tests/support/Presses.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

const QString kStale = QStringLiteral("stale");

class Press : public ::testing::TestWithParam<PressRow> {};

// A result is written over what stood in the result field, with no message; a message
// clears the result field. Either way every input keeps its text.
TEST_P(Press, WritesItsResultOrSaysWhyNot) {
    const PressRow& row = GetParam();
    WindowDriver ui;
    const QString resultField = QString::fromLatin1(row.resultField);
    ui.field(resultField)->setText(kStale);

    const Boxes boxes = MakePress(ui, row);

    EXPECT_EQ(boxes.prompts.size(), static_cast<qsizetype>(row.answers.size()));
    if (row.reason) {
        EXPECT_EQ(boxes.messages, QStringList{MessageFor(*row.reason)});
        EXPECT_EQ(ui.text(resultField), QString());
    } else {
        EXPECT_EQ(boxes.messages, QStringList());
        EXPECT_EQ(ui.text(resultField), row.result);
    }
    for (const auto& [field, text] : row.texts) {
        if (field != resultField) {
            EXPECT_EQ(ui.text(field), text) << field.toStdString();
        }
    }
    if (row.option) {
        EXPECT_TRUE(ui.checked(row.option));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryComputeButton, Press, ::testing::ValuesIn(EveryPress()),
                         [](const ::testing::TestParamInfo<PressRow>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
