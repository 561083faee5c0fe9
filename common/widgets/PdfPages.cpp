#include "common/widgets/PdfPages.h"

#include "common/Powers.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QRawFont>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace {

// An image at most this part of a page's height, so that a heading can stand above it.
constexpr double kMostOfPage = 0.8;
// The room kept free at the top and the bottom of each page's text, in millimetres: a line the
// layout moves on to the next page starts below this page's edge, so that drawing one page (all
// that meets its clip) never draws the first line of the next, nor part of an image of it.
constexpr double kPageEdge = 1;
// The rows under a table's header that its caption keeps with.
constexpr int kCaptionRows = 2;
// The lines of text that go along with a picture that would stand alone on a page.
constexpr int kLinesAlong = 3;
// An exponent or an index stands at this part of its text's size, as Qt sets them, but never
// under the least size.
constexpr double kRaisedScale = 0.7;

// ---- What the pages show: sizes, powers, images --------------------------------------------

// The size of an image in the document's own pixels: as the HTML gives it, or the image's.
QSizeF naturalSize(const QTextDocument& document, const QTextImageFormat& image) {
    const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(image.name()));
    QSizeF size;
    if (resource.canConvert<QImage>())
        size = resource.value<QImage>().size();
    if (resource.canConvert<QPixmap>() && size.isEmpty())
        size = resource.value<QPixmap>().size();
    const double width = image.width(), height = image.height();
    if ((width > 0 && height > 0) || size.isEmpty())
        return {width, height};
    if (width > 0)
        return {width, size.height() * width / size.width()};
    if (height > 0)
        return {size.width() * height / size.height(), height};
    return size;
}

// An image's own size in the document's pixels: its pixels at its device pixel ratio (a chart
// drawn at three times its size has a ratio of 3). Empty where the document has no image.
QSizeF ownSize(const QTextDocument& document, const QTextImageFormat& image) {
    const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(image.name()));
    if (resource.canConvert<QImage>())
        if (const QImage own = resource.value<QImage>(); !own.isNull())
            return own.deviceIndependentSize();
    if (resource.canConvert<QPixmap>())
        if (const QPixmap own = resource.value<QPixmap>(); !own.isNull())
            return own.deviceIndependentSize();
    return {};
}

// The document's pixels per device pixel: Qt's text document sizes images and CSS pixels at
// the screen's resolution, and scales them to a device of another.
double documentPixel(const QPaintDevice* device) {
    if (!device)
        return 1;
    double screenDpi = 96;
    if (!QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            screenDpi = std::round(screen->logicalDotsPerInchX());
    return device->logicalDpiX() / screenDpi;
}

// Applies changes to the formats of spans of a document, collected before: a change moves the
// fragments a walk over them reads.
void setFormats(QTextDocument& document,
                const std::vector<std::pair<std::pair<int, int>, QTextCharFormat>>& changes) {
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (const auto& [span, format] : changes) {
        cursor.setPosition(span.first);
        cursor.setPosition(span.first + span.second, QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
    cursor.endEditBlock();
}

// Raises text below the least size to it (a subscript too) and scales images down to fit a
// page (room, in the document's pixels).
void fitToPages(QTextDocument& document, const QSizeF& room) {
    std::vector<std::pair<std::pair<int, int>, QTextCharFormat>> changes;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            bool changed = false;
            if (format.isImageFormat()) {
                QTextImageFormat image = format.toImageFormat();
                const QSizeF size = naturalSize(document, image);
                if (size.width() > 0 && size.height() > 0) {
                    const double scale = std::min({1.0, room.width() / size.width(),
                                                   room.height() * kMostOfPage / size.height()});
                    image.setWidth(size.width() * scale);
                    image.setHeight(size.height() * scale);
                    format = image;
                    changed = true;
                }
            } else {
                if (format.hasProperty(QTextFormat::FontPixelSize)) {
                    // A CSS pixel is three quarters of a point.
                    format.setFontPointSize(format.intProperty(QTextFormat::FontPixelSize) * 0.75);
                    format.clearProperty(QTextFormat::FontPixelSize);
                    changed = true;
                }
                if (format.intProperty(QTextFormat::FontSizeAdjustment) < 0) {
                    format.clearProperty(QTextFormat::FontSizeAdjustment);
                    changed = true;
                }
                double size = format.hasProperty(QTextFormat::FontPointSize)
                                  ? format.fontPointSize()
                                  : document.defaultFont().pointSizeF();
                if (format.verticalAlignment() == QTextCharFormat::AlignSubScript) {
                    // An index set lower at a size of its own, which Qt's smaller setting of a
                    // subscript would take under the least.
                    format.setVerticalAlignment(QTextCharFormat::AlignNormal);
                    format.setBaselineOffset(-format.subScriptBaseline());
                    size = std::max(kPdfLeastPoints, size * kRaisedScale);
                    format.setFontPointSize(size);
                    changed = true;
                }
                if (size < kPdfLeastPoints) {
                    format.setFontPointSize(kPdfLeastPoints);
                    changed = true;
                }
            }
            if (changed)
                changes.push_back({{fragment.position(), fragment.length()}, format});
        }
    }
    setFormats(document, changes);
}

// The faces that may draw a power's superscript characters: the document's own, then the
// system's.
QStringList raisedFamilies(const QTextDocument& document) {
    const QFont base = document.defaultFont();
    QStringList families = base.families();
    families << base.family();
    for (const QFontDatabase::SystemFont kind :
         {QFontDatabase::GeneralFont, QFontDatabase::FixedFont})
        families << QFontDatabase::systemFont(kind).families()
                 << QFontDatabase::systemFont(kind).family();
    families.removeAll(QString());
    families.removeDuplicates();
    return families;
}

// The first of families that draws every character of text with a glyph of its own.
std::optional<QRawFont> faceWithEvery(const QStringList& families, const QString& text) {
    for (const QString& family : families) {
        const QRawFont raw = QRawFont::fromFont(QFont(family));
        if (raw.isValid() && std::all_of(text.begin(), text.end(),
                                         [&raw](QChar c) { return raw.supportsCharacter(c); }))
            return raw;
    }
    return std::nullopt;
}

double glyphHeight(const QRawFont& face, QChar c) {
    const QList<quint32> glyphs = face.glyphIndexesForString(QString(c));
    return glyphs.isEmpty() ? 0 : face.boundingRect(glyphs.first()).height();
}

// The face a power's superscript characters are drawn in, and how tall they stand beside the
// characters they raise: the least part, over its digits and letters.
struct RaisedFace {
    QString family;
    double scale = 1;
};

// The text's own face where it draws the power, so that the power looks like its base.
std::optional<RaisedFace> raisedFaceFor(const QTextDocument& document, const QString& exponent,
                                        const QString& superscript) {
    std::optional<QRawFont> face = faceWithEvery(raisedFamilies(document), superscript);
    if (!face)
        return std::nullopt;
    face->setPixelSize(100);
    QString raised = QString(exponent).remove(QLatin1Char(' '));
    double scale = 1;
    bool measured = false;
    for (qsizetype i = 0; i < raised.size() && i < superscript.size(); ++i) {
        if (!raised[i].isLetterOrNumber())
            continue;
        const double plain = glyphHeight(*face, raised[i]);
        const double high = glyphHeight(*face, superscript[i]);
        if (plain > 0 && high > 0) {
            scale = measured ? std::min(scale, high / plain) : high / plain;
            measured = true;
        }
    }
    return RaisedFace{face->familyName(), std::clamp(scale, 0.4, 1.0)};
}

// Writes every power as plain text writes it (PlainExponent): the characters of a <sup> in
// Unicode superscripts, drawn so large that each stands as tall as its plain character at the
// least size (or as Qt raises a superscript of larger text, if taller), or "^(…)" on the line.
// A reader copying the PDF gets "(1 + 5%)¹⁰", not "(1 + 5%)10".
void writePowersAsPlainText(QTextDocument& document) {
    struct Power {
        int position = 0, length = 0;
        QString exponent;
        QTextCharFormat format;
    };
    std::vector<Power> powers;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().verticalAlignment() != QTextCharFormat::AlignSuperScript)
                continue;
            // Fragments of one exponent in different formats are one power.
            if (!powers.empty() &&
                powers.back().position + powers.back().length == fragment.position()) {
                powers.back().length += fragment.length();
                powers.back().exponent += fragment.text();
                continue;
            }
            powers.push_back(
                {fragment.position(), fragment.length(), fragment.text(), fragment.charFormat()});
        }
    }
    std::map<QString, std::optional<RaisedFace>> faces;
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    // From the last, so that each power's position still holds when it is rewritten.
    for (auto power = powers.rbegin(); power != powers.rend(); ++power) {
        // Blanks kept together in the HTML (white-space: nowrap) arrive as no-break spaces.
        const QString exponent = QString(power->exponent).replace(QChar::Nbsp, QLatin1Char(' '));
        QTextCharFormat format = power->format;
        format.setVerticalAlignment(QTextCharFormat::AlignNormal);
        QString written = QStringLiteral("^(") + exponent + QLatin1Char(')');
        if (const std::optional<QString> superscript = SuperscriptOf(exponent)) {
            auto known = faces.find(exponent);
            if (known == faces.end())
                known =
                    faces.emplace(exponent, raisedFaceFor(document, exponent, *superscript)).first;
            if (const std::optional<RaisedFace>& face = known->second) {
                const double size = format.hasProperty(QTextFormat::FontPointSize)
                                        ? format.fontPointSize()
                                        : document.defaultFont().pointSizeF();
                format.setFontFamilies({face->family});
                format.setFontPointSize(std::max(kPdfLeastPoints, size * kRaisedScale) /
                                        face->scale);
                written = *superscript;
            }
        }
        cursor.setPosition(power->position);
        cursor.setPosition(power->position + power->length, QTextCursor::KeepAnchor);
        cursor.insertText(written, format);
    }
    cursor.endEditBlock();
}

// ---- Where the pages break ---------------------------------------------------------------

// A paragraph or a table of the document's top level: what the pages are made of.
struct Item {
    QTextBlock block;            // a paragraph, or
    QTextFrame* frame = nullptr; // a table (or another frame)
    int heading = 0;             // a heading's level, 1 to 6
    bool picture = false;        // a paragraph of images only
    bool text = false;           // a paragraph with text, or a table
    int captionRows = 0;         // a table's header rows and the rows its caption keeps
    QTextFormat::PageBreakFlags policy = QTextFormat::PageBreak_Auto; // as it came
};

std::vector<Item> itemsOf(QTextDocument& document) {
    std::vector<Item> items;
    for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        Item item;
        if (QTextFrame* frame = it.currentFrame()) {
            item.frame = frame;
            item.text = true;
            item.policy = frame->frameFormat().pageBreakPolicy();
            if (const auto* table = qobject_cast<QTextTable*>(frame))
                item.captionRows =
                    std::min(table->rows(), table->format().headerRowCount() + kCaptionRows);
        } else {
            item.block = it.currentBlock();
            item.heading = item.block.blockFormat().headingLevel();
            item.policy = item.block.blockFormat().pageBreakPolicy();
            bool image = false;
            for (auto fragment = item.block.begin(); !fragment.atEnd(); ++fragment)
                image = image || fragment.fragment().charFormat().isImageFormat();
            const QString text =
                item.block.text().remove(QChar::ObjectReplacementCharacter).trimmed();
            item.picture = image && text.isEmpty();
            item.text = !text.isEmpty();
        }
        items.push_back(item);
    }
    return items;
}

// A line of text, a row of a table or a picture, from its top to its bottom in the document.
struct Span {
    double top = 0, bottom = 0;
};

// The pages as the document's layout fills them: which page each line of each item is on. The
// layout follows every change as its positions are read.
class Flow {
  public:
    explicit Flow(QTextDocument& document)
        : document_(document), layout_(*document.documentLayout()) {}

    int page(double y) const {
        return static_cast<int>(std::floor(y / document_.pageSize().height()));
    }
    int firstPage(const Span& span) const { return page(span.top + kSlack); }
    int lastPage(const Span& span) const { return page(span.bottom - kSlack); }

    // The item's lines, top to bottom: a paragraph's lines, a table's rows.
    std::vector<Span> lines(const Item& item) const {
        std::vector<Span> spans;
        if (!item.frame) {
            addLines(item.block, spans);
        } else if (const auto* table = qobject_cast<QTextTable*>(item.frame)) {
            for (int row = 0; row < table->rows(); ++row) {
                Span span{std::numeric_limits<double>::max(),
                          std::numeric_limits<double>::lowest()};
                for (int column = 0; column < table->columns(); ++column) {
                    const QTextTableCell cell = table->cellAt(row, column);
                    if (cell.row() != row || cell.column() != column)
                        continue; // a cell spanning from another row or column
                    std::vector<Span> cellLines;
                    for (auto it = cell.begin(); !it.atEnd(); ++it)
                        if (!it.currentFrame())
                            addLines(it.currentBlock(), cellLines);
                    for (const Span& line : cellLines) {
                        span.top = std::min(span.top, line.top);
                        span.bottom = std::max(span.bottom, line.bottom);
                    }
                }
                if (span.top <= span.bottom)
                    spans.push_back(span);
            }
        } else {
            for (auto it = item.frame->begin(); !it.atEnd(); ++it)
                if (!it.currentFrame())
                    addLines(it.currentBlock(), spans);
        }
        return spans;
    }

  private:
    static constexpr double kSlack = 0.5;

    void addLines(const QTextBlock& block, std::vector<Span>& spans) const {
        const QTextLayout* text = block.layout();
        if (!text)
            return;
        const double top = layout_.blockBoundingRect(block).top();
        for (int i = 0; i < text->lineCount(); ++i) {
            const QTextLine line = text->lineAt(i);
            spans.push_back({top + line.y(), top + line.y() + line.height()});
        }
    }

    QTextDocument& document_;
    QAbstractTextDocumentLayout& layout_;
};

// What must stand on one page: items first to last, of the last only its first `lines` lines
// (rows) where lines > 0.
struct Keep {
    int first = 0, last = 0, lines = 0;
};

// What must not stand alone: a picture, and where the text to go along with it starts.
struct Picture {
    int item = 0, section = 0, sectionEnd = 0;
};

class PageBreaks {
  public:
    explicit PageBreaks(QTextDocument& document)
        : document_(document), items_(itemsOf(document)), flow_(document) {}

    void place() {
        struct Rule {
            int anchor = 0, extent = 0; // the items it reads, first to last
            std::optional<Keep> keep;
            std::optional<Picture> picture;
        };
        std::vector<Rule> rules;
        const int count = static_cast<int>(items_.size());
        for (int h = 0; h < count; ++h) {
            if (items_[h].heading == 0)
                continue;
            const int end = sectionEnd(h);
            rules.push_back({h, end, Keep{h, end, 0}, {}});
            // The text between a heading and its section's first picture goes with that
            // picture: a problem's heading, 题目 and 结果 with its diagram.
            for (int k = h + 1; k <= end; ++k) {
                if (items_[k].picture) {
                    rules.push_back({h, k, Keep{h, k, 0}, {}});
                    break;
                }
            }
            if (h + 1 < count)
                rules.push_back({h, h + 1, Keep{h, h + 1, 1}, {}});
        }
        for (int t = 1; t < count; ++t)
            if (isCaption(t - 1))
                rules.push_back({t - 1, t, Keep{t - 1, t, items_[t].captionRows}, {}});
        for (int p = 0; p < count; ++p) {
            if (!items_[p].picture)
                continue;
            int h = p - 1;
            while (h >= 0 && items_[h].heading == 0)
                --h;
            const int end = h >= 0 ? sectionEnd(h) : count - 1;
            rules.push_back({p, end, {}, Picture{p, std::max(h, 0), end}});
        }
        // In the order of the pages, the widest first where they start together: a fix moves
        // only what comes after it, and is kept only where every rule it passed still holds.
        std::stable_sort(rules.begin(), rules.end(), [](const Rule& a, const Rule& b) {
            return a.anchor != b.anchor ? a.anchor < b.anchor : a.extent > b.extent;
        });
        std::vector<const Rule*> held;
        for (const Rule& rule : rules) {
            const auto holds = [this](const Rule& r) {
                return r.keep ? together(*r.keep) : !alone(*r.picture);
            };
            // Text taller than a page stands on two whichever page it starts.
            if (rule.keep && naturalHeight(*rule.keep) > usableHeight())
                continue;
            if (!holds(rule)) {
                const int from = rule.keep ? rule.keep->first : along(*rule.picture);
                // A change moves what comes after it: the rules that read that far.
                const auto fixed = [&] {
                    return holds(rule) && std::all_of(held.begin(), held.end(), [&](const Rule* r) {
                               return r->extent < from || holds(*r);
                           });
                };
                const bool shrunk = rule.picture && shrink(*rule.picture, fixed);
                if (!shrunk && (from < 0 || !breakBefore(from, fixed)))
                    continue;
            }
            held.push_back(&rule);
        }
    }

  private:
    // The last item of the section a heading opens: up to the next heading of its level or
    // above.
    int sectionEnd(int heading) const {
        const int count = static_cast<int>(items_.size());
        for (int k = heading + 1; k < count; ++k)
            if (items_[k].heading > 0 && items_[k].heading <= items_[heading].heading)
                return k - 1;
        return count - 1;
    }

    // A paragraph of text just above a table.
    bool isCaption(int item) const {
        const int count = static_cast<int>(items_.size());
        return item + 1 < count && !items_[item].frame && items_[item].text &&
               qobject_cast<QTextTable*>(items_[item + 1].frame) != nullptr;
    }

    bool keepsWithNext(int item) const { return items_[item].heading > 0 || isCaption(item); }

    // How tall a run of items stands where no page breaks it: each line where it starts below
    // the line before on its page, or the line's own height after a page's foot.
    double naturalHeight(const Keep& keep) const {
        double height = 0;
        std::optional<Span> before;
        for (int k = keep.first; k <= keep.last; ++k) {
            std::vector<Span> lines = flow_.lines(items_[k]);
            if (k == keep.last && keep.lines > 0 && static_cast<int>(lines.size()) > keep.lines)
                lines.resize(keep.lines);
            for (const Span& line : lines) {
                if (before)
                    height += flow_.firstPage(line) == flow_.lastPage(*before)
                                  ? line.top - before->top
                                  : before->bottom - before->top;
                before = line;
            }
        }
        return before ? height + before->bottom - before->top : 0;
    }

    // The height a page gives its text.
    double usableHeight() const {
        const QTextFrameFormat frame = document_.rootFrame()->frameFormat();
        return document_.pageSize().height() - frame.topMargin() - frame.bottomMargin();
    }

    bool together(const Keep& keep) const {
        const std::vector<Span> first = flow_.lines(items_[keep.first]);
        std::vector<Span> last = flow_.lines(items_[keep.last]);
        if (keep.lines > 0 && static_cast<int>(last.size()) > keep.lines)
            last.resize(keep.lines);
        if (first.empty() || last.empty())
            return true;
        return flow_.firstPage(first.front()) == flow_.lastPage(last.back());
    }

    // A picture with no text of its section on its page, while text of its section comes
    // before it.
    bool alone(const Picture& picture) const {
        const std::vector<Span> own = flow_.lines(items_[picture.item]);
        if (own.empty())
            return false;
        const int page = flow_.firstPage(own.front());
        bool textBefore = false;
        for (int k = picture.section; k <= picture.sectionEnd; ++k) {
            if (k == picture.item || !items_[k].text)
                continue;
            textBefore = textBefore || k < picture.item;
            for (const Span& line : flow_.lines(items_[k]))
                if (flow_.firstPage(line) == page || flow_.lastPage(line) == page)
                    return false;
        }
        return textBefore;
    }

    // Where the text that goes along with a lone picture starts: a few lines of its section
    // before it, with what keeps with them. -1 where there is none.
    int along(const Picture& picture) const {
        int lines = 0;
        int from = picture.item;
        while (from > picture.section && lines < kLinesAlong) {
            --from;
            if (items_[from].text)
                lines += static_cast<int>(flow_.lines(items_[from]).size());
        }
        return from < picture.item ? from : -1;
    }

    // Draws a lone picture smaller, where that lets it stand at the foot of the page before
    // with its text, and keeps it so where fixed() then says so: as large as that allows, never
    // smaller than its own size (ownSize), so that its words stay as large as they were drawn.
    template <class Fixed> bool shrink(const Picture& picture, const Fixed& fixed) {
        const Item& item = items_[picture.item];
        if (startsDocument(picture.item))
            return false;
        std::vector<std::pair<std::pair<int, int>, QTextCharFormat>> given;
        double least = 0;
        for (auto it = item.block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            const QTextImageFormat image = fragment.charFormat().toImageFormat();
            const QSizeF own = ownSize(document_, image);
            if (own.isEmpty() || image.width() <= own.width())
                return false;
            least = std::max(least, own.width() / image.width());
            given.push_back({{fragment.position(), fragment.length()}, image});
        }
        if (given.empty())
            return false;
        const auto scaled = [&](double scale) {
            std::vector<std::pair<std::pair<int, int>, QTextCharFormat>> formats = given;
            for (auto& [span, format] : formats) {
                QTextImageFormat image = format.toImageFormat();
                image.setWidth(image.width() * scale);
                image.setHeight(image.height() * scale);
                format = image;
            }
            setFormats(document_, formats);
            return fixed();
        };
        // The largest scale that holds, to a hundredth of the picture's size.
        if (!scaled(least)) {
            setFormats(document_, given);
            return false;
        }
        double holds = least, fails = 1;
        while (fails - holds > 0.01) {
            const double middle = (holds + fails) / 2;
            (scaled(middle) ? holds : fails) = middle;
        }
        return scaled(holds);
    }

    bool startsDocument(int item) const {
        for (int k = item - 1; k >= 0; --k)
            if (!flow_.lines(items_[k]).empty())
                return false;
        return true;
    }

    // Starts a page at item (at the first of the items before it that keep with it), and keeps
    // the break where fixed() then says so; otherwise takes it back. Never at an item that
    // already starts a page, which would leave a page empty.
    template <class Fixed> bool breakBefore(int item, const Fixed& fixed) {
        while (item > 0 && keepsWithNext(item - 1))
            --item;
        if (startsPage(item))
            return false;
        setPolicy(item, items_[item].policy | QTextFormat::PageBreak_AlwaysBefore);
        if (fixed())
            return true;
        setPolicy(item, items_[item].policy);
        return false;
    }

    bool startsPage(int item) const {
        const std::vector<Span> own = flow_.lines(items_[item]);
        if (item == 0 || own.empty())
            return true;
        for (int k = item - 1; k >= 0; --k)
            if (const std::vector<Span> before = flow_.lines(items_[k]); !before.empty())
                return flow_.lastPage(before.back()) < flow_.firstPage(own.front());
        return true;
    }

    void setPolicy(int index, QTextFormat::PageBreakFlags policy) {
        Item& item = items_[index];
        if (auto* table = qobject_cast<QTextTable*>(item.frame)) {
            QTextTableFormat format = table->format();
            format.setPageBreakPolicy(policy);
            table->setFormat(format);
        } else if (item.frame) {
            QTextFrameFormat format = item.frame->frameFormat();
            format.setPageBreakPolicy(policy);
            item.frame->setFrameFormat(format);
        } else {
            QTextBlockFormat format = item.block.blockFormat();
            format.setPageBreakPolicy(policy);
            QTextCursor(item.block).setBlockFormat(format);
        }
    }

    QTextDocument& document_;
    std::vector<Item> items_;
    Flow flow_;
};

} // namespace

QString PdfPageNumber(int page, int pages) {
    return QStringLiteral("第 %1 页，共 %2 页").arg(page).arg(pages);
}

void SetUpA4(QPdfWriter& writer, const QMarginsF& millimetres, int resolution, const QString& title,
             QPageLayout::Orientation orientation) {
    writer.setResolution(resolution);
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), orientation, millimetres, QPageLayout::Millimeter));
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Orvanta"));
}

QRectF PdfBody(const QPdfWriter& writer, const QFont& footFace) {
    const QRect area = writer.pageLayout().paintRectPixels(writer.resolution());
    const double foot = QFontMetricsF(footFace, &writer).height() * 2;
    return {0, 0, static_cast<double>(area.width()), area.height() - foot};
}

bool WritePdfPages(QPdfWriter& writer, const WholeFile& file, int pages, const PdfFoot& foot,
                   const std::function<void(QPainter& painter, int index)>& drawBody) {
    const QRectF body = PdfBody(writer, foot.face);
    const QRect area = writer.pageLayout().paintRectPixels(writer.resolution());
    const QRectF band(0, body.bottom(), body.width(), area.height() - body.height());
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    for (int index = 0; index < pages; ++index) {
        // A full disk stops the pages at the first one it refuses.
        if (index > 0 && (!file.result().ok() || !writer.newPage()))
            return false;
        painter.save();
        drawBody(painter, index);
        painter.restore();
        painter.setFont(foot.face);
        painter.setPen(Qt::black);
        const QString number = PdfPageNumber(index + 1, pages);
        if (foot.note.isEmpty()) {
            painter.drawText(band, Qt::AlignHCenter | Qt::AlignVCenter, number);
        } else {
            painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, foot.note);
            painter.drawText(band, Qt::AlignRight | Qt::AlignVCenter, number);
        }
    }
    return painter.end();
}

int LayOutPages(QTextDocument& document, const QSizeF& body) {
    const QPaintDevice* device = document.documentLayout()->paintDevice();
    fitToPages(document, body / documentPixel(device));
    writePowersAsPlainText(document);
    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    const double edge = kPageEdge / 25.4 * (device ? device->logicalDpiY() : 96);
    frame.setTopMargin(edge);
    frame.setBottomMargin(edge);
    document.rootFrame()->setFrameFormat(frame);
    document.setPageSize(body);
    PageBreaks(document).place();
    return document.pageCount();
}

void DrawDocumentPage(QPainter& painter, const QTextDocument& document, int index) {
    const QSizeF page = document.pageSize();
    const QRectF area(0, index * page.height(), page.width(), page.height());
    painter.save();
    painter.translate(0, -area.top());
    painter.setClipRect(area);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = area;
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

bool WriteDocumentPages(QPdfWriter& writer, const WholeFile& file, QTextDocument& document,
                        const PdfFoot& foot) {
    document.documentLayout()->setPaintDevice(&writer);
    const int pages = LayOutPages(document, PdfBody(writer, foot.face).size());
    return WritePdfPages(writer, file, pages, foot, [&document](QPainter& painter, int index) {
        DrawDocumentPage(painter, document, index);
    });
}
