/*
 * Picks the fonts for the table. The digits get the system's fixed-pitch face at the base size.
 * For other text, the first candidate family is taken whose own glyphs draw every character of the
 * text. KeepsApart turns down a family that is not installed, lacks a glyph, or draws a character
 * with a glyph it also uses for a radical.
 */
#include "table/TableFaces.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <QSet>
#include <QStringList>

namespace {

// The CJK Radicals Supplement and the Kangxi radicals, whose glyphs faces share with the
// characters they look like.
constexpr char16_t kFirstRadical = 0x2E80;
constexpr char16_t kLastRadical = 0x2FDF;

quint32 GlyphOf(const QRawFont& face, QChar c) {
    const QList<quint32> glyphs = face.glyphIndexesForString(QString(c));
    return glyphs.isEmpty() ? 0 : glyphs.front();
}

bool KeepsApart(const QString& family, const QFont& size, const QString& text) {
    QFont font(size);
    font.setFamilies({family});
    if (QFontInfo(font).family().compare(family, Qt::CaseInsensitive) != 0)
        return false; // not installed: another face stands in
    const QRawFont face = QRawFont::fromFont(font);
    QSet<quint32> radicals;
    // Gathers the glyph of every radical the face has; a character drawn with one of them fails
    // the check below.
    for (char16_t c = kFirstRadical; c <= kLastRadical; ++c)
        if (const quint32 glyph = GlyphOf(face, QChar(c)))
            radicals.insert(glyph);
    for (QChar c : text) {
        if (c.unicode() < kFirstRadical || !c.isPrint() || c == QChar::ObjectReplacementCharacter)
            continue; // Latin text and digits are not in doubt, nor a document's own markers
        const quint32 glyph = GlyphOf(face, c);
        // Glyph 0 means the face has no glyph of its own for the character.
        if (glyph == 0 || radicals.contains(glyph))
            return false;
    }
    return true;
}

} // namespace

QFont TableDigitFont(const QFont& base) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // A font sized in pixels reports no point size, so its pixel size is carried over instead.
    if (base.pointSizeF() > 0)
        font.setPointSizeF(base.pointSizeF());
    else
        font.setPixelSize(base.pixelSize());
    return font;
}

QFont ExtractableChineseFont(const QFont& preferred, const QString& text) {
    QStringList candidates = preferred.families();
    if (candidates.isEmpty())
        candidates << preferred.family();
    candidates << QStringLiteral("AR PL UMing CN") << QStringLiteral("AR PL UKai CN")
               << QStringLiteral("WenQuanYi Zen Hei") << QStringLiteral("WenQuanYi Micro Hei")
               << QStringLiteral("Droid Sans Fallback");
    // The preferred font's own families are tried before the listed ones, and the first that
    // passes wins; if none passes, the preferred font is returned unchanged.
    for (const QString& family : candidates)
        if (KeepsApart(family, preferred, text)) {
            QFont font(preferred);
            font.setFamilies({family});
            return font;
        }
    return preferred;
}
