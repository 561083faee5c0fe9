#pragma once

// Presses as the window would record them, and what the notebook tests share: printing an
// entry, reading a file's bytes, running this test program as a child.

#include "notebook/PressEntry.h"
#include "notebook/PressEntryJson.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QString>
#include <ostream>

inline void PrintTo(const PressEntry& entry, std::ostream* out) {
    *out << QJsonDocument(PressEntryToJson(entry)).toJson(QJsonDocument::Compact).toStdString();
}

// A fixed moment, with milliseconds, in UTC: 2026-12-13 06:05:00.123.
inline QDateTime PressTime(int minutes = 0) {
    return QDateTime(QDate(2026, 12, 13), QTime(6, 5, 0, 123), Qt::UTC).addSecs(60 * minutes);
}

inline PressInput Typed(const char* key, const char* label, const char* typed) {
    return {QString::fromUtf8(key), QString::fromUtf8(label), QString::fromUtf8(typed), false};
}

// The answer to the n-th amount prompt, or the prompt cancelled when typed is null.
inline PressInput Prompt(int n, const char* typed) {
    return {QStringLiteral("prompt:%1").arg(n), QStringLiteral("第%1期的金额").arg(n),
            typed ? QString::fromUtf8(typed) : QString(), typed == nullptr};
}

// A press of "根据现值求利率" in the equal series group of "求 利 率".
inline PressEntry EqualSeriesPress(const char* amount, const char* periods, const char* value,
                                   const char* result, const char* message = "") {
    PressEntry entry;
    entry.time = PressTime();
    entry.page = QStringLiteral("求 利 率");
    entry.group = QStringLiteral("系列收付款项的折现率·等额");
    entry.groupKey = QStringLiteral("Pic2Frm3Pic1Com2");
    entry.option = QStringLiteral("Pic2frm3Op1");
    entry.button = QStringLiteral("根据现值求利率");
    entry.inputs = {Typed("Pic2Frm3Pic1Tex1", "每期的金额", amount),
                    Typed("Pic2Frm3Pic1Tex2", "期   数", periods),
                    Typed("Pic2Frm3Pic1Tex4", "现 值", value)};
    entry.result = QString::fromUtf8(result);
    entry.message = QString::fromUtf8(message);
    return entry;
}

// A press of the unequal-amounts panel with one prompt per period; typed holds the answers,
// a null one for a cancelled prompt.
inline PressEntry UnequalSeriesPress(const QList<const char*>& typed, const char* result,
                                     const char* message = "") {
    PressEntry entry;
    entry.time = PressTime(1);
    entry.page = QStringLiteral("求 利 率");
    entry.group = QStringLiteral("系列收付款项的折现率·非等额");
    entry.groupKey = QStringLiteral("Pic2Frm3Pic2Com2");
    entry.option = QStringLiteral("Pic2frm3Op2");
    entry.button = QStringLiteral("根据现值求利率");
    entry.inputs = {
        Typed("Pic2Frm3Pic2Combo1", "期   数", QByteArray::number(typed.size()).constData()),
        Typed("Pic2Frm3Pic2Tex2", "现 值", "1000")};
    for (int i = 0; i < typed.size(); ++i)
        entry.inputs.append(Prompt(i + 1, typed[i]));
    entry.result = QString::fromUtf8(result);
    entry.message = QString::fromUtf8(message);
    return entry;
}

// A press of "期数" in the single-sum group of "求 期 间".
inline PressEntry SingleSumPeriodsPress(const char* rate, const char* result) {
    PressEntry entry;
    entry.time = PressTime(2);
    entry.page = QStringLiteral("求 期 间");
    entry.group = QStringLiteral("一次性收付款项的期间计算");
    entry.groupKey = QStringLiteral("Pic3Frm1Com1");
    entry.button = QStringLiteral("计算");
    entry.inputs = {Typed("Pic3Frm1Tex1", "终 值", "2000"), Typed("Pic3Frm1Tex2", "现 值", "1000"),
                    Typed("Pic3Frm1Tex3", "利率(%)", rate)};
    entry.result = QString::fromUtf8(result);
    return entry;
}

inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteFileBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}
