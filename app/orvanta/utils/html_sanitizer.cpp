#include "orvanta/utils/html_sanitizer.h"

#include "engine/services/web_address.h"
#include "zentrel_network/wire/bidi_text.h"

#include <QList>
#include <QSet>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <optional>
#include <utility>

namespace orvanta::utils {

using namespace Qt::Literals::StringLiterals;

namespace {

// Deeper nesting is flattened: the renderer lays nested blocks out recursively.
constexpr qsizetype maxDepth = 64;
// Attributes a tag keeps at most; later ones are read past and dropped. Real markup has a handful, and
// only a few of them survive anyway.
constexpr qsizetype maxAttributes = 32;

using Attributes = QList<std::pair<QString, QString>>;

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The digit's value in base 16 or 10, or -1.
int digitValue(QChar c, bool hex) {
    if (isAsciiDigit(c)) {
        return c.unicode() - u'0';
    }
    if (hex && c >= u'a' && c <= u'f') {
        return c.unicode() - u'a' + 10;
    }
    if (hex && c >= u'A' && c <= u'F') {
        return c.unicode() - u'A' + 10;
    }
    return -1;
}

bool isHtmlSpace(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

bool oneOf(QStringView value, std::initializer_list<QLatin1StringView> choices) {
    return std::any_of(choices.begin(), choices.end(), [&](QLatin1StringView c) { return value == c; });
}

// Elements dropped together with everything up to their end tag: their content is code, styling,
// embedded documents or form state, never text for the learner. A document's head is not among them,
// so that a head left open does not swallow the body; what it holds is dropped element by element.
bool dropsContent(QStringView name) {
    return oneOf(name, {"script"_L1,   "style"_L1,   "title"_L1,    "textarea"_L1, "xmp"_L1,
                        "iframe"_L1,   "noembed"_L1, "noframes"_L1, "noscript"_L1, "plaintext"_L1,
                        "template"_L1, "object"_L1,  "applet"_L1,   "svg"_L1,      "math"_L1,
                        "select"_L1,   "canvas"_L1,  "video"_L1,    "audio"_L1,    "frameset"_L1});
}

// The element as it is written out, or empty when only its content is kept.
QString outputName(QStringView name) {
    static const QStringList same = {
        "a"_L1,     "b"_L1,     "strong"_L1, "i"_L1,    "em"_L1,     "u"_L1,          "s"_L1,     "sub"_L1,
        "sup"_L1,   "small"_L1, "big"_L1,    "code"_L1, "kbd"_L1,    "samp"_L1,       "tt"_L1,    "var"_L1,
        "cite"_L1,  "dfn"_L1,   "span"_L1,   "p"_L1,    "div"_L1,    "br"_L1,         "hr"_L1,    "h1"_L1,
        "h2"_L1,    "h3"_L1,    "h4"_L1,     "h5"_L1,   "h6"_L1,     "blockquote"_L1, "pre"_L1,   "ul"_L1,
        "ol"_L1,    "li"_L1,    "dl"_L1,     "dt"_L1,   "dd"_L1,     "table"_L1,      "thead"_L1, "tbody"_L1,
        "tfoot"_L1, "tr"_L1,    "td"_L1,     "th"_L1,   "center"_L1, "address"_L1,    "nobr"_L1};
    if (same.contains(name)) {
        return name.toString();
    }
    if (oneOf(name, {"strike"_L1, "del"_L1})) {
        return u"s"_s;
    }
    if (name == "ins"_L1) {
        return u"u"_s;
    }
    // Newer block elements the renderer does not know keep their line breaks as divisions.
    if (oneOf(name, {"section"_L1, "article"_L1, "header"_L1, "footer"_L1, "main"_L1, "nav"_L1, "aside"_L1,
                     "figure"_L1, "figcaption"_L1, "details"_L1, "summary"_L1, "hgroup"_L1})) {
        return u"div"_s;
    }
    return {};
}

bool isVoid(QStringView name) {
    return oneOf(name, {"br"_L1, "hr"_L1, "img"_L1, "input"_L1, "meta"_L1, "link"_L1, "base"_L1, "area"_L1,
                        "col"_L1, "embed"_L1, "param"_L1, "source"_L1, "track"_L1, "wbr"_L1, "keygen"_L1,
                        "image"_L1, "frame"_L1});
}

bool isNumberUpTo(QStringView value, int digits) {
    return !value.isEmpty() && value.size() <= digits &&
           std::all_of(value.begin(), value.end(), isAsciiDigit);
}

// Character references in an attribute value: numeric ones and the few names that matter in addresses.
// Other names stay as written; the value is written back escaped, so the renderer reads exactly the
// address that was checked.
QString decodeReferences(QStringView raw) {
    static const QList<std::pair<QLatin1StringView, char16_t>> named = {
        {"amp"_L1, u'&'},    {"lt"_L1, u'<'},       {"gt"_L1, u'>'},     {"quot"_L1, u'"'},
        {"apos"_L1, u'\''},  {"nbsp"_L1, 0xa0},     {"colon"_L1, u':'},  {"sol"_L1, u'/'},
        {"Tab"_L1, u'\t'},   {"NewLine"_L1, u'\n'}, {"num"_L1, u'#'},    {"quest"_L1, u'?'},
        {"equals"_L1, u'='}, {"percnt"_L1, u'%'},   {"period"_L1, u'.'}, {"commat"_L1, u'@'}};
    QString out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size();) {
        if (raw[i] != u'&') {
            out += raw[i++];
            continue;
        }
        qsizetype j = i + 1;
        if (j < raw.size() && raw[j] == u'#') {
            ++j;
            const bool hex = j < raw.size() && (raw[j] == u'x' || raw[j] == u'X');
            j += hex ? 1 : 0;
            const qsizetype digitsStart = j;
            char32_t code = 0;
            for (int digit; j < raw.size() && (digit = digitValue(raw[j], hex)) >= 0; ++j) {
                // Capped, so a long run of digits cannot overflow.
                code = std::min<char32_t>(code * (hex ? 16 : 10) + char32_t(digit), 0x110000);
            }
            if (j == digitsStart) {
                out += raw[i++];
                continue;
            }
            if (j < raw.size() && raw[j] == u';') {
                ++j;
            }
            if (code == 0 || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) {
                code = 0xfffd;
            }
            out += QString::fromUcs4(&code, 1);
            i = j;
            continue;
        }
        while (j < raw.size() && (isAsciiLetter(raw[j]) || isAsciiDigit(raw[j]))) {
            ++j;
        }
        const QStringView name = raw.sliced(i + 1, j - i - 1);
        const auto found =
            std::find_if(named.begin(), named.end(), [&](const auto& n) { return name == n.first; });
        if (found != named.end() && j < raw.size() && raw[j] == u';') {
            out += QChar(found->second);
            i = j + 1;
        } else {
            out += raw[i++];
        }
    }
    return out;
}

// An absolute http(s) address, written fully encoded, or nothing. Blanks and controls around it and tabs
// and line breaks inside it are dropped first, as browsers do.
std::optional<QString> linkTarget(QStringView decoded) {
    QString value;
    for (QChar c : decoded) {
        if (c != u'\t' && c != u'\n' && c != u'\r') {
            value += c;
        }
    }
    const auto isBlank = [](QChar c) {
        return c.unicode() <= 0x20;
    };
    while (!value.isEmpty() && isBlank(value.front())) {
        value.remove(0, 1);
    }
    while (!value.isEmpty() && isBlank(value.back())) {
        value.chop(1);
    }
    const QUrl url(value, QUrl::StrictMode);
    if (!engine::isWebAddress(url)) {
        return std::nullopt;
    }
    return url.toString(QUrl::FullyEncoded);
}

// The declarations of an inline style that cannot hide, resize, move or recolour content.
QString safeStyle(QStringView style) {
    QStringList kept;
    for (QStringView declaration : style.tokenize(u';')) {
        const qsizetype colon = declaration.indexOf(u':');
        if (colon < 0) {
            continue;
        }
        const QString property = declaration.first(colon).trimmed().toString().toLower();
        QString value = declaration.sliced(colon + 1).trimmed().toString().toLower();
        if (value.endsWith("!important"_L1)) {
            value.chop(10);
            value = value.trimmed();
        }
        bool safe = false;
        if (property == "text-align"_L1) {
            safe = oneOf(value, {"left"_L1, "right"_L1, "center"_L1, "justify"_L1, "start"_L1, "end"_L1});
        } else if (property == "direction"_L1) {
            safe = oneOf(value, {"ltr"_L1, "rtl"_L1});
        } else if (property == "font-weight"_L1) {
            safe = oneOf(value, {"normal"_L1, "bold"_L1, "bolder"_L1, "lighter"_L1, "100"_L1, "200"_L1,
                                 "300"_L1, "400"_L1, "500"_L1, "600"_L1, "700"_L1, "800"_L1, "900"_L1});
        } else if (property == "font-style"_L1) {
            safe = oneOf(value, {"normal"_L1, "italic"_L1, "oblique"_L1});
        } else if (property == "text-decoration"_L1 || property == "text-decoration-line"_L1) {
            const QStringList parts = value.split(u' ', Qt::SkipEmptyParts);
            safe = !parts.isEmpty() && std::all_of(parts.begin(), parts.end(), [](const QString& p) {
                return oneOf(p, {"none"_L1, "underline"_L1, "line-through"_L1, "overline"_L1});
            });
            value = parts.join(u' ');
        }
        if (safe) {
            kept += property + ": "_L1 + value;
        }
    }
    return kept.join("; "_L1);
}

// The attributes written out for an element: only those that shape text and its layout.
QString safeAttributes(const QString& element, const Attributes& attributes) {
    QString out;
    const auto add = [&](QLatin1StringView name, QStringView value) {
        out += u' ' + name + "=\""_L1 + value.toString().toHtmlEscaped() + u'"';
    };
    const bool aligns = oneOf(element, {"p"_L1, "div"_L1, "h1"_L1, "h2"_L1, "h3"_L1, "h4"_L1, "h5"_L1,
                                        "h6"_L1, "table"_L1, "tr"_L1, "td"_L1, "th"_L1});
    const bool cell = element == "td"_L1 || element == "th"_L1;
    for (const auto& [name, rawValue] : attributes) {
        const QString value = decodeReferences(rawValue).trimmed();
        const QString lower = value.toLower();
        if (name == "href"_L1 && element == "a"_L1) {
            if (const auto target = linkTarget(value)) {
                add("href"_L1, *target);
            }
        } else if (name == "dir"_L1 && oneOf(lower, {"ltr"_L1, "rtl"_L1})) {
            add("dir"_L1, lower);
        } else if (name == "style"_L1) {
            if (const QString style = safeStyle(value); !style.isEmpty()) {
                add("style"_L1, style);
            }
        } else if (name == "align"_L1 && aligns &&
                   oneOf(lower, {"left"_L1, "right"_L1, "center"_L1, "justify"_L1})) {
            add("align"_L1, lower);
        } else if (cell && (name == "colspan"_L1 || name == "rowspan"_L1) && isNumberUpTo(value, 3)) {
            add(name == "colspan"_L1 ? "colspan"_L1 : "rowspan"_L1, value);
        } else if (cell && name == "valign"_L1 && oneOf(lower, {"top"_L1, "middle"_L1, "bottom"_L1})) {
            add("valign"_L1, lower);
        } else if (element == "table"_L1 && name == "border"_L1 && isNumberUpTo(value, 1)) {
            add("border"_L1, value);
        } else if (element == "ol"_L1 && name == "start"_L1 && isNumberUpTo(value, 6)) {
            add("start"_L1, value);
        } else if (element == "ol"_L1 && name == "type"_L1 &&
                   oneOf(value, {"1"_L1, "a"_L1, "A"_L1, "i"_L1, "I"_L1})) {
            add("type"_L1, value);
        }
    }
    return out;
}

class Sanitizer {
public:
    explicit Sanitizer(QStringView html)
        : m_in(html) {
        m_out.reserve(html.size());
    }

    QString run() {
        while (m_pos < m_in.size()) {
            const qsizetype lt = m_in.indexOf(u'<', m_pos);
            if (lt < 0) {
                text(m_in.sliced(m_pos));
                break;
            }
            text(m_in.sliced(m_pos, lt - m_pos));
            m_pos = lt;
            markup();
        }
        while (!m_open.isEmpty()) {
            closeTop();
        }
        // Direction controls stand in the output only as characters of the text (attribute values are
        // written from fixed words or fully encoded), so this pass sees exactly those of the text.
        return zentrel_network::wire::withBalancedBidi(m_out);
    }

private:
    QStringView m_in;
    qsizetype m_pos = 0;
    QString m_out;
    QStringList m_open;      // elements written out and not yet closed, innermost last
    qsizetype m_segment = 0; // where the output's present run of inline content starts

    // Isolates pair up only within a run of inline content: the renderer sets blocks, cells and what
    // stands between a table's cells apart, and may set them in another order. Before a tag that is not
    // inline is written, the run so far keeps only its own pairs.
    void endSegmentBefore(QStringView element) {
        static const QSet<QString> inlineElements{"a"_L1,      "b"_L1,    "i"_L1,    "u"_L1,     "em"_L1,
                                                  "strong"_L1, "span"_L1, "font"_L1, "small"_L1, "big"_L1,
                                                  "sub"_L1,    "sup"_L1,  "s"_L1,    "code"_L1};
        if (inlineElements.contains(element.toString())) {
            return;
        }
        if (m_out.size() > m_segment) {
            const QString balanced =
                zentrel_network::wire::withBalancedBidi(QStringView(m_out).sliced(m_segment));
            m_out.truncate(m_segment);
            m_out += balanced;
        }
        m_segment = m_out.size();
    }

    [[nodiscard]] QChar at(qsizetype i) const { return i < m_in.size() ? m_in[i] : QChar(); }

    // Text as it stands, with "<" and ">" escaped and every "&" that does not start a character
    // reference escaped; the renderer decodes references into text, never into markup. A reference to a
    // direction control is written as the character, for the last pass to judge.
    void text(QStringView run) {
        // Text straight inside a table's structure, outside its cells, is set apart from everything
        // around it, or dropped, by the renderer: it is a run of its own.
        const bool stray = !m_open.isEmpty() &&
                           oneOf(m_open.back(), {"table"_L1, "thead"_L1, "tbody"_L1, "tfoot"_L1, "tr"_L1});
        if (stray) {
            endSegmentBefore(u"table");
        }
        for (qsizetype i = 0; i < run.size(); ++i) {
            const QChar c = run[i];
            if (c == u'<') {
                m_out += "&lt;"_L1;
            } else if (c == u'>') {
                m_out += "&gt;"_L1;
            } else if (c == u'&') {
                const qsizetype length = referenceLength(run.sliced(i));
                if (length == 0) {
                    m_out += "&amp;"_L1;
                    continue;
                }
                const QStringView reference = run.sliced(i, length);
                const QString decoded = decodeReferences(reference);
                const bool control =
                    decoded.size() == 1 && zentrel_network::wire::isBidiControl(decoded[0].unicode());
                m_out += control ? QStringView(decoded) : reference;
                i += length - 1;
            } else if (c.unicode() == 0) {
                m_out += QChar(0xfffd);
            } else {
                m_out += c;
            }
        }
        if (stray) {
            endSegmentBefore(u"table");
        }
    }

    // The length of the character reference at the start of `s` ("&name;", "&#123;", "&#x1F;"), or 0.
    static qsizetype referenceLength(QStringView s) {
        qsizetype i = 1;
        if (i < s.size() && s[i] == u'#') {
            ++i;
            const bool hex = i < s.size() && (s[i] == u'x' || s[i] == u'X');
            i += hex ? 1 : 0;
            const qsizetype start = i;
            while (i < s.size() && i - start < 8 && digitValue(s[i], hex) >= 0) {
                ++i;
            }
            return i > start && i < s.size() && s[i] == u';' ? i + 1 : 0;
        }
        if (i >= s.size() || !isAsciiLetter(s[i])) {
            return 0;
        }
        while (i < s.size() && i < 33 && (isAsciiLetter(s[i]) || isAsciiDigit(s[i]))) {
            ++i;
        }
        return i < s.size() && s[i] == u';' ? i + 1 : 0;
    }

    // At a "<": a comment, a declaration, an end tag, a start tag, or a plain "<".
    void markup() {
        const QChar next = at(m_pos + 1);
        if (m_in.sliced(m_pos).startsWith("<!--"_L1)) {
            const qsizetype end = m_in.indexOf("-->"_L1, m_pos + 4);
            m_pos = end < 0 ? m_in.size() : end + 3;
        } else if (next == u'!' || next == u'?' || (next == u'/' && !isAsciiLetter(at(m_pos + 2)))) {
            skipPast(u'>');
        } else if (next == u'/') {
            m_pos += 2;
            const QString name = tagName();
            skipPast(u'>');
            endTag(name);
        } else if (isAsciiLetter(next)) {
            ++m_pos;
            startTag();
        } else {
            m_out += "&lt;"_L1;
            ++m_pos;
        }
    }

    void skipPast(QChar c) {
        const qsizetype end = m_in.indexOf(c, m_pos);
        m_pos = end < 0 ? m_in.size() : end + 1;
    }

    QString tagName() {
        const qsizetype start = m_pos;
        while (m_pos < m_in.size() && !isHtmlSpace(m_in[m_pos]) && m_in[m_pos] != u'/' &&
               m_in[m_pos] != u'>') {
            ++m_pos;
        }
        return m_in.sliced(start, m_pos - start).toString().toLower();
    }

    // Reads the attributes up to the tag's ">"; nothing when the input ends inside the tag.
    std::optional<Attributes> attributes() {
        Attributes result;
        QSet<QString> names;
        while (true) {
            while (m_pos < m_in.size() && (isHtmlSpace(m_in[m_pos]) || m_in[m_pos] == u'/')) {
                ++m_pos;
            }
            if (m_pos >= m_in.size()) {
                return std::nullopt;
            }
            if (m_in[m_pos] == u'>') {
                ++m_pos;
                return result;
            }
            const qsizetype nameStart = m_pos++;
            while (m_pos < m_in.size() && !isHtmlSpace(m_in[m_pos]) && m_in[m_pos] != u'/' &&
                   m_in[m_pos] != u'>' && m_in[m_pos] != u'=') {
                ++m_pos;
            }
            const QString name = m_in.sliced(nameStart, m_pos - nameStart).toString().toLower();
            while (m_pos < m_in.size() && isHtmlSpace(m_in[m_pos])) {
                ++m_pos;
            }
            QString value;
            if (at(m_pos) == u'=') {
                ++m_pos;
                while (m_pos < m_in.size() && isHtmlSpace(m_in[m_pos])) {
                    ++m_pos;
                }
                const QChar quote = at(m_pos);
                if (quote == u'"' || quote == u'\'') {
                    const qsizetype end = m_in.indexOf(quote, m_pos + 1);
                    if (end < 0) {
                        return std::nullopt;
                    }
                    value = m_in.sliced(m_pos + 1, end - m_pos - 1).toString();
                    m_pos = end + 1;
                } else {
                    const qsizetype start = m_pos;
                    while (m_pos < m_in.size() && !isHtmlSpace(m_in[m_pos]) && m_in[m_pos] != u'>') {
                        ++m_pos;
                    }
                    value = m_in.sliced(start, m_pos - start).toString();
                }
            }
            // The first of repeated attributes counts.
            if (result.size() < maxAttributes && !names.contains(name)) {
                names.insert(name);
                result.append({name, std::move(value)});
            }
        }
    }

    void startTag() {
        const QString name = tagName();
        const std::optional<Attributes> attrs = attributes();
        if (!attrs) {
            // The input ended inside the tag.
            m_pos = m_in.size();
            return;
        }
        if (dropsContent(name)) {
            skipContentOf(name);
            return;
        }
        const QString element = outputName(name);
        if (element.isEmpty() || isVoid(name)) {
            if (element == "br"_L1 || element == "hr"_L1) {
                endSegmentBefore(element);
                m_out += u'<' + element + u'>';
            }
            return;
        }
        if (element == "a"_L1 && std::none_of(attrs->begin(), attrs->end(), [](const auto& a) {
                return a.first == "href"_L1 && linkTarget(decodeReferences(a.second).trimmed());
            })) {
            return;
        }
        closeImplied(element);
        if (m_open.size() >= maxDepth) {
            return;
        }
        endSegmentBefore(element);
        m_out += u'<' + element + safeAttributes(element, *attrs) + u'>';
        m_open.append(element);
    }

    // Skips to the end tag of `name`, or to the end of the input.
    void skipContentOf(const QString& name) {
        const QString endTag = "</"_L1 + name;
        qsizetype from = m_pos;
        while (true) {
            const qsizetype end = m_in.indexOf(endTag, from, Qt::CaseInsensitive);
            if (end < 0) {
                m_pos = m_in.size();
                return;
            }
            const QChar after = at(end + endTag.size());
            if (after.isNull() || isHtmlSpace(after) || after == u'/' || after == u'>') {
                m_pos = end + endTag.size();
                skipPast(u'>');
                return;
            }
            from = end + endTag.size();
        }
    }

    // A new list item, term, cell, row or paragraph ends an open one of its kind.
    void closeImplied(const QString& element) {
        const auto topIs = [&](std::initializer_list<QLatin1StringView> names) {
            return !m_open.isEmpty() && oneOf(m_open.back(), names);
        };
        if (element == "li"_L1 && topIs({"li"_L1})) {
            closeTop();
        } else if ((element == "dt"_L1 || element == "dd"_L1) && topIs({"dt"_L1, "dd"_L1})) {
            closeTop();
        } else if ((element == "td"_L1 || element == "th"_L1) && topIs({"td"_L1, "th"_L1})) {
            closeTop();
        } else if (element == "tr"_L1) {
            if (topIs({"td"_L1, "th"_L1})) {
                closeTop();
            }
            if (topIs({"tr"_L1})) {
                closeTop();
            }
        } else if (element == "p"_L1 && topIs({"p"_L1})) {
            closeTop();
        }
    }

    void endTag(const QString& name) {
        const QString element = outputName(name);
        const qsizetype index = element.isEmpty() ? -1 : m_open.lastIndexOf(element);
        if (index < 0) {
            return;
        }
        while (m_open.size() > index) {
            closeTop();
        }
    }

    void closeTop() {
        endSegmentBefore(m_open.back());
        m_out += "</"_L1 + m_open.takeLast() + u'>';
    }
};

} // namespace

QString sanitizeHtml(QStringView html) {
    return Sanitizer(html).run();
}

} // namespace orvanta::utils
