#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// One value the press read, as the student typed it: a field's text, or the answer to one
// of the prompts that ask for each period's amount.
// The key of the k-th prompt's answer: kPromptKeyPrefix + "3" for the 3rd.
inline const QString kPromptKeyPrefix = QStringLiteral("prompt:");

struct PressInput {
    QString key;   // the field's objectName ("Pic2Frm3Pic1Txt1"), or "prompt:3" for the 3rd prompt
    QString label; // what the window calls it: "每期的金额", "第3期的金额"
    QString typed; // the text exactly as typed, blanks and all
    bool cancelled = false; // a prompt the student cancelled (typed is then empty)

    bool operator==(const PressInput&) const = default;
};

// A note of doubt the press left on a field (the amber frame): which field, and what it says.
struct PressMark {
    QString key; // the field's objectName
    QString note;

    bool operator==(const PressMark&) const = default;
};

// One press of a compute button, as the history keeps it: enough to list it, search it,
// show it again and press it again. The window fills everything but id.
struct PressEntry {
    qint64 id = 0;            // given by the history when recorded; 0 before, and never reused
    QDateTime time;           // when it was pressed, in UTC; show it with toLocalTime()
    QString page;             // the tab's caption: "求 利 率"
    QString group;            // the group's caption: "系列收付款项的折现率·等额"
    QString groupKey;         // the pressed button's objectName ("Pic2Frm3Pic1Com2"): stable across
                              // versions and languages, so that the press can be repeated
    QString option;           // the option that chose the computation ("Pic2frm3Op1"), or empty
    QString button;           // the button's caption: "根据现值求利率"
    QList<PressInput> inputs; // in the order they were read
    QString result;           // the result field's text after the press; empty when there is none
    QString message; // the message box's text ("请重新输入数据", …); empty when none opened
    QList<PressMark> marks;

    bool operator==(const PressEntry&) const = default;
};
