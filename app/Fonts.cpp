/*
 * Builds fonts from ordered family lists, Qt using the first family installed: the Chinese name is
 * tried before its Latin alias and the open CJK faces last. Both fonts take normal weight and a
 * fractional point size.
 */
#include "app/Fonts.h"

#include <QStringList>

QFont SongFont(qreal pointSize) {
    QFont font;
    font.setFamilies(QStringList{
        QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC"),
        QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Sans CJK SC")});
    font.setPointSizeF(pointSize);
    font.setWeight(QFont::Normal);
    return font;
}

QFont XingkaiFont(qreal pointSize) {
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("华文行楷"), QStringLiteral("STXingkai"),
                                 QStringLiteral("AR PL UKai CN"),
                                 QStringLiteral("Noto Serif CJK SC")});
    font.setPointSizeF(pointSize);
    font.setWeight(QFont::Normal);
    return font;
}
