// The HTML sanitiser: hostile input, broken markup, what must survive, and what Qt's renderer makes of
// the result.
#include "fake_gateway.h"
#include "qml_warnings.h"

#include "engine/services/web_address.h"
#include "orvanta/utils/html_sanitizer.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#include <ctime>
#include <memory>
#include <vector>

using namespace orvanta::utils;

namespace {

// One table row: `name` becomes the QTest row tag, `input` is passed to sanitizeHtml, and
// `expected` is the exact string the sanitiser must return, compared character for character, so
// quoting, spacing and attribute order all count.
struct Row {
    const char* name;
    QString input;
    QString expected;
};

// Whatever must not reach the learner carries the word "evil"; nothing that must survive does.
std::vector<Row> hostileRows() {
    // 1000 opening divisions that never close. The matching `capped` output keeps only 64 levels
    // and closes every one of them at the end of input, so the nesting limit and the closing of
    // open elements at end of input are checked together.
    const QString deep = QStringLiteral("<div>").repeated(1000) + u'x';
    const QString capped =
        QStringLiteral("<div>").repeated(64) + u'x' + QStringLiteral("</div>").repeated(64);
    // asQtReadsIt reuses these rows and fails on any "evil" left in the rendered text, so a new
    // hostile row must carry its payload in that word.
    return {
        {"script", u"<p>a<script>alert('evil')</script>b</p>"_qs, u"<p>ab</p>"_qs},
        {"script in capitals", u"<SCRIPT type=\"text/javascript\">evil()</SCRIPT >x"_qs, u"x"_qs},
        {"script never closed", u"a<script>evil()"_qs, u"a"_qs},
        {"script with a lookalike end", u"<script>if (a </scripts) evil()</script>b"_qs, u"b"_qs},
        {"event handlers", u"<p onclick=\"evil()\" onmouseover=evil()>x</p>"_qs, u"<p>x</p>"_qs},
        {"style element", u"<style>p { display: none } /* evil */</style><p>x</p>"_qs, u"<p>x</p>"_qs},
        {"hiding and overlaying styles",
         u"<p style=\"display:none; color:#fff; font-size:0; position:absolute; top:-9px; text-align:right\">x</p>"_qs,
         u"<p style=\"text-align: right\">x</p>"_qs},
        {"style with a remote picture",
         u"<div style=\"background-image:url(http://evil.example/x.png)\">x</div>"_qs, u"<div>x</div>"_qs},
        {"style escapes and comments",
         u"<b style=\"font-weight: bo\\ld; font-style: /*evil*/italic\">x</b>"_qs, u"<b>x</b>"_qs},
        {"colour attributes",
         u"<table background=\"http://evil.example/x.png\" bgcolor=\"#fff\"><tr><td>x</td></tr></table>"_qs,
         u"<table><tr><td>x</td></tr></table>"_qs},
        {"font colour and size", u"<font color=\"white\" size=\"1\">x</font>"_qs, u"x"_qs},
        {"remote image", u"<p>a<img src=\"http://evil.example/x.png\">b</p>"_qs, u"<p>ab</p>"_qs},
        {"image with data and srcset",
         u"a<img src=\"data:image/png;base64,ZXZpbA==\" srcset=\"http://evil.example/2x.png 2x\" alt=\"x\"/>b"_qs,
         u"ab"_qs},
        {"iframe", u"<iframe src=\"https://evil.example/\">evil fallback</iframe>x"_qs, u"x"_qs},
        {"object and embed", u"<object data=\"evil.swf\"><embed src=\"evil.swf\">evil</object>y"_qs, u"y"_qs},
        {"svg with a script", u"<svg><script>evil()</script><text>evil</text></svg>z"_qs, u"z"_qs},
        {"form controls",
         u"<form action=\"https://evil.example\"><input value=\"evil\"><button>go</button></form>"_qs,
         u"go"_qs},
        {"file link", u"<a href=\"file:///etc/evil\">x</a>"_qs, u"x"_qs},
        {"javascript link", u"<a href=\"javascript:evil()\">x</a>"_qs, u"x"_qs},
        {"javascript link in mixed case with blanks", u"<a href=\"  JaVa\tScRiPt:evil()\">x</a>"_qs, u"x"_qs},
        {"vbscript link", u"<a href=\"vbscript:evil\">x</a>"_qs, u"x"_qs},
        {"data link", u"<a href=\"data:text/html;base64,ZXZpbA==\">x</a>"_qs, u"x"_qs},
        {"entity-encoded javascript link",
         u"<a href=\"&#106;&#97;&#118;&#97;&#115;&#99;&#114;&#105;&#112;&#116;&#58;evil()\">x</a>"_qs,
         u"x"_qs},
        {"hex entities without semicolons", u"<a href=\"&#x6A&#x61vascript&colon;evil()\">x</a>"_qs, u"x"_qs},
        {"relative link", u"<a href=\"/evil\">x</a>"_qs, u"x"_qs},
        {"scheme-relative link", u"<a href=\"//evil.example/\">x</a>"_qs, u"x"_qs},
        {"https without a host", u"<a href=\"https:evil\">x</a>"_qs, u"x"_qs},
        {"link attributes other than the address",
         u"<a href=\"https://example.com\" target=\"_blank\" onclick=\"evil()\" style=\"font-size:99px\">x</a>"_qs,
         u"<a href=\"https://example.com\">x</a>"_qs},
        {"document frame",
         u"<!DOCTYPE html><html><head><title>evil</title><meta charset=\"utf-8\">"
         "<link rel=\"stylesheet\" href=\"http://evil.example/s.css\">"
         "<base href=\"http://evil.example/\"></head><body bgcolor=\"#fff\"><p>x</p></body></html>"_qs,
         u"<p>x</p>"_qs},
        {"head never closed", u"<html><head><title>evil</title><style>p{}</style><body><p>x</p>"_qs,
         u"<p>x</p>"_qs},
        {"comments", u"a<!-- <script>evil()</script> -->b<!--evil"_qs, u"ab"_qs},
        {"processing instruction and CDATA", u"a<?evil?>b<![CDATA[evil]]>c"_qs, u"abc"_qs},
        {"unclosed elements", u"<p><b>bold<i>both</p>tail"_qs, u"<p><b>bold<i>both</i></b></p>tail"_qs},
        {"stray end tags", u"</div>x</b></p>"_qs, u"x"_qs},
        {"input ending inside a tag", u"<p>x<a href=\"https://evil.example\""_qs, u"<p>x</p>"_qs},
        {"quote never closed", u"<p>a<span title=\"evil>b</span>"_qs, u"<p>a</p>"_qs},
        {"bare < and &", u"a < b && c > d <3"_qs, u"a &lt; b &amp;&amp; c &gt; d &lt;3"_qs},
        {"escaped markup stays text", u"&lt;script&gt;x&lt;/script&gt;"_qs,
         u"&lt;script&gt;x&lt;/script&gt;"_qs},
        {"null character", QStringLiteral("a") + QChar(0) + u'b', QStringLiteral("a") + QChar(0xfffd) + u'b'},
        {"deep nesting", deep, capped},
    };
}

// The expected outputs show the normalisation that must hold. Single-quoted values become
// double-quoted. Enumerated values are lowercased (CENTER to center, RTL to rtl). strike and del
// become s, ins becomes u, section and article become div, and br/ becomes br. Implied li ends are
// closed, a non-ASCII path is percent-encoded, and entity references in an address are decoded.
std::vector<Row> survivingRows() {
    return {
        {"link", u"<a href=\"https://example.com/path?q=1&amp;r=2\">x</a>"_qs,
         u"<a href=\"https://example.com/path?q=1&amp;r=2\">x</a>"_qs},
        {"plain http link", u"<a href='http://example.com/'>x</a>"_qs,
         u"<a href=\"http://example.com/\">x</a>"_qs},
        {"link with a Persian path", u"<a href=\"https://example.com/دوره\">دوره</a>"_qs,
         u"<a href=\"https://example.com/%D8%AF%D9%88%D8%B1%D9%87\">دوره</a>"_qs},
        {"entity-encoded https link", u"<a href=\"https&#58;//example.com/\">x</a>"_qs,
         u"<a href=\"https://example.com/\">x</a>"_qs},
        {"list", u"<ul><li>یک</li><li>دو</ul>"_qs, u"<ul><li>یک</li><li>دو</li></ul>"_qs},
        {"numbered list with implied ends", u"<ol start=\"3\" type=\"a\"><li>a<li>b</ol>"_qs,
         u"<ol start=\"3\" type=\"a\"><li>a</li><li>b</li></ol>"_qs},
        {"bold text", u"<p>متن <b>پررنگ</b> و <strong>قوی</strong></p>"_qs,
         u"<p>متن <b>پررنگ</b> و <strong>قوی</strong></p>"_qs},
        {"italic, underline, struck",
         u"<i>a</i><em>b</em><u>c</u><strike>d</strike><del>e</del><ins>f</ins>"_qs,
         u"<i>a</i><em>b</em><u>c</u><s>d</s><s>e</s><u>f</u>"_qs},
        {"table",
         u"<table border=\"1\"><tr><td colspan=\"2\" align=\"CENTER\" valign=\"top\">x</td></tr></table>"_qs,
         u"<table border=\"1\"><tr><td colspan=\"2\" align=\"center\" valign=\"top\">x</td></tr></table>"_qs},
        {"headings, breaks and rules", u"<h2 dir=\"RTL\">t</h2>line<br/>next<hr>"_qs,
         u"<h2 dir=\"rtl\">t</h2>line<br>next<hr>"_qs},
        {"safe inline style",
         u"<span style=\"font-weight:bold;text-decoration: underline  line-through !important\">x</span>"_qs,
         u"<span style=\"font-weight: bold; text-decoration: underline line-through\">x</span>"_qs},
        {"newer block elements", u"<section><p>a</p></section><article>b</article>"_qs,
         u"<div><p>a</p></div><div>b</div>"_qs},
        {"character references", u"نیم&zwnj;فاصله&nbsp;&amp;&#1740;&#x6CC;"_qs,
         u"نیم&zwnj;فاصله&nbsp;&amp;&#1740;&#x6CC;"_qs},
    };
}

// Direction controls in text, written as characters or as references: embeddings and overrides go,
// isolates stay only where they open and close in pairs (written as characters).
std::vector<Row> bidiRows() {
    return {
        {"override as characters", u"<p>\u202eexe.txt\u202c</p>"_qs, u"<p>exe.txt</p>"_qs},
        {"override as references", u"<p>&#x202E;exe.txt&#x202c; &#8238;a&#8236;</p>"_qs,
         u"<p>exe.txt a</p>"_qs},
        {"embeddings", u"&#x202A;a&#x202b;b\u202dc"_qs, u"abc"_qs},
        {"isolates in pairs", u"<p>&#x2067;دوره&#x2069; \u2066b\u2069</p>"_qs,
         u"<p>\u2067دوره\u2069 \u2066b\u2069</p>"_qs},
        {"isolate around inline markup", u"\u2067a<b>b</b>&#x2069;"_qs, u"\u2067a<b>b</b>\u2069"_qs},
        {"isolate left open", u"<b>\u2068a&#x2066;</b>b"_qs, u"<b>a</b>b"_qs},
        {"isolate closed that never opened", u"a&#x2069;b\u2069"_qs, u"ab"_qs},
        {"isolate closed inside dropped content", u"\u2067<script>\u2069</script>x"_qs, u"x"_qs},
    };
}

// Every isolate closes, nothing closes that did not open, and no embedding or override is left.
bool bidiIsSafe(const QString& text) {
    // Counts isolates (LRI, RLI, FSI at 0x2066 to 0x2068) that are open and not yet closed by a
    // PDI (0x2069).
    int open = 0;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // The range 0x202A to 0x202E holds the embeddings, their pop (PDF) and the overrides. Any
        // one of them fails the text at once, whether paired or not.
        if (u >= 0x202a && u <= 0x202e) {
            return false;
        }
        if (u >= 0x2066 && u <= 0x2068) {
            ++open;
        } else if (u == 0x2069 && --open < 0) {
            return false;
        }
    }
    return open == 0;
}

// Must run inside a _data slot. The columns are declared in the order input, expected, which is
// the order in which each row streams its values and the names each test's QFETCH uses.
void addRows(const std::vector<Row>& rows) {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    for (const Row& row : rows) {
        QTest::newRow(row.name) << row.input << row.expected;
    }
}

// What Qt's rich-text reader builds from `html`: pictures, link targets, colours, backgrounds and sizes.
struct Rendered {
    // Text as Qt's reader lays it out, checked for leftover payload and direction controls.
    QString plainText;
    // The anchorHref of every anchor fragment, one entry per fragment.
    QStringList links;
    // Fragments whose character format is an image format.
    int images = 0;
    // Block backgrounds, plus character backgrounds, plus foreground colours on fragments that are
    // not anchors.
    int coloured = 0;
    // Fragments with an explicit point or pixel size; other font size properties are not checked.
    int sized = 0;
};

Rendered render(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    // The counters start at zero and are only ever incremented below, so any nonzero value means
    // something of that kind survived.
    Rendered result{document.toPlainText(), {}, 0, 0, 0};
    // Walks every block in document order and then every fragment inside it, so a format set on a
    // block and one set on its text are each counted.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat blockFormat = block.blockFormat();
        if (blockFormat.hasProperty(QTextFormat::BackgroundBrush) ||
            blockFormat.hasProperty(QTextFormat::BackgroundImageUrl)) {
            ++result.coloured;
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            result.images += format.isImageFormat() ? 1 : 0;
            // Anchors skip the foreground check, so a colour carried by a link fragment never
            // raises `coloured`, while backgrounds on links are still counted below.
            if (format.isAnchor()) {
                result.links += format.anchorHref();
            } else if (format.hasProperty(QTextFormat::ForegroundBrush)) {
                ++result.coloured;
            }
            if (format.hasProperty(QTextFormat::BackgroundBrush) ||
                format.hasProperty(QTextFormat::BackgroundImageUrl)) {
                ++result.coloured;
            }
            if (format.hasProperty(QTextFormat::FontPointSize) ||
                format.hasProperty(QTextFormat::FontPixelSize)) {
                ++result.sized;
            }
        }
    }
    return result;
}

} // namespace

// Each _data slot fills a table, and the slot of the same name without the suffix runs once per
// row of it.
class TestHtmlSanitizer : public QObject {
    Q_OBJECT

private slots:
    void hostileInput_data() { addRows(hostileRows()); }
    // hostileInput, survivingMarkup and bidiControls share one body. They differ only in their
    // table, so a failure's row tag names the case and the table names its kind.
    void hostileInput() {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(orvanta::utils::sanitizeHtml(input), expected);
    }

    void survivingMarkup_data() { addRows(survivingRows()); }
    void survivingMarkup() {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(orvanta::utils::sanitizeHtml(input), expected);
    }

    void bidiControls_data() { addRows(bidiRows()); }
    void bidiControls() {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(orvanta::utils::sanitizeHtml(input), expected);
    }

    // Read back by Qt's own HTML reader, no output of the tables holds a picture, a colour, a size, a
    // link that is not http(s), a direction override or an isolate out of its pair, or anything of the
    // payloads.
    void asQtReadsIt_data() {
        // All three tables are merged, so the rendering checks hold for surviving and bidi rows
        // too. Their inputs must therefore stay free of "evil", pictures, colours and sizes.
        std::vector<Row> rows = hostileRows();
        for (const auto& more : {survivingRows(), bidiRows()}) {
            rows.insert(rows.end(), more.begin(), more.end());
        }
        addRows(rows);
    }
    void asQtReadsIt() {
        QFETCH(QString, input);
        // Only the input column is fetched; the expected strings are already checked by the three
        // tests above.
        const Rendered rendered = render(orvanta::utils::sanitizeHtml(input));
        QCOMPARE(rendered.images, 0);
        QCOMPARE(rendered.coloured, 0);
        QCOMPARE(rendered.sized, 0);
        QVERIFY2(!rendered.plainText.contains(u"evil"_qs), qPrintable(rendered.plainText));
        QVERIFY2(bidiIsSafe(rendered.plainText), qPrintable(rendered.plainText));
        // Each link that survives must pass engine::isWebAddress. A table row with no links passes
        // this loop trivially.
        for (const QString& link : rendered.links) {
            QVERIFY2(engine::isWebAddress(QUrl(link)), qPrintable(link));
        }
    }

    // Sizes a hostile gateway can send, each sanitised within a fraction of a second of processor time
    // (the view sanitises on the UI thread). Attributes past the first few dozen of a tag are dropped.
    void sizeAndTime_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        // Builds " a0 a1 … a99999": 100,000 attributes without values. The alignment placed after
        // them falls past the cap and is dropped, so the expected output is a bare <p>x</p>.
        QString attributes;
        for (int i = 0; i < 100000; ++i) {
            attributes += u" a"_qs + QString::number(i);
        }
        QString tags;
        for (int i = 0; i < 20000; ++i) {
            // Each span has four attributes. The expected output keeps dir and style and drops
            // title and id, so every tag is parsed in full 20,000 times.
            tags += u"<span dir=\"rtl\" style=\"font-weight: bold\" title=\"t\" id=\"x\">&amp;</span>"_qs;
        }
        QString expectedTags;
        for (int i = 0; i < 20000; ++i) {
            expectedTags += u"<span dir=\"rtl\" style=\"font-weight: bold\">&amp;</span>"_qs;
        }
        const QString capped =
            QStringLiteral("<div>").repeated(64) + u'x' + QStringLiteral("</div>").repeated(64);
        // clang-format off
        QTest::newRow("one tag with 100,000 attributes, an alignment last")
            << u"<p"_qs + attributes + u" align=\"center\">x</p>"_qs << u"<p>x</p>"_qs;
        // The alignment sits fifth, inside the cap, and survives, while the unknown a, b, c and d
        // are dropped.
        QTest::newRow("an alignment within the first attributes")
            << u"<p a b c d align=\"center\">x</p>"_qs << u"<p align=\"center\">x</p>"_qs;
        QTest::newRow("20,000 tags with four attributes each") << tags << expectedTags;
        // The same 64-level cap as the deep row of hostileRows, here with 100,000 openings to
        // bound the time taken.
        QTest::newRow("100,000 nested divisions") << QStringLiteral("<div>").repeated(100000) + u'x' << capped;
        // clang-format on
    }
    void sizeAndTime() {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        // Processor time, so that other work on the machine does not count.
        const std::clock_t start = std::clock();
        const QString sanitised = orvanta::utils::sanitizeHtml(input);
        // Converts clock ticks to milliseconds. For example, with CLOCKS_PER_SEC at 1,000,000, a
        // run of 250,000 ticks gives 1000 × 250,000 / 1,000,000 = 250 ms, under the 500 ms bound.
        const double milliseconds = 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC;
        QVERIFY2(milliseconds < 500,
                 qPrintable(QStringLiteral("%1 ms for %2 characters").arg(milliseconds).arg(input.size())));
        // Runs only if the time check passed, because QVERIFY2 returns from the test on failure.
        QCOMPARE(sanitised, expected);
    }

    // The links that survive are the ones the learner taps, exactly as written.
    void linksAsQtReadsThem() {
        // The &amp; in the address must reach anchorHref as a plain &. The javascript link is
        // dropped but its text "y" stays.
        const Rendered rendered = render(orvanta::utils::sanitizeHtml(
            u"<p><a href=\"https://example.com/a?b=1&amp;c=2\">x</a> <a href=\"javascript:evil()\">y</a></p>"_qs));
        QCOMPARE(rendered.links, QStringList{u"https://example.com/a?b=1&c=2"_qs});
        // The space between the two anchors survives the removal of the second link.
        QCOMPARE(rendered.plainText, u"x y"_qs);
    }

    // Qt Quick's rich text fetches pictures by itself: the raw HTML makes it ask the server for the
    // picture, the sanitised HTML does not. The raw one goes second, so its request shows that a request
    // from the first would have arrived by then.
    void rendererFetchesNothing() {
        testing_support::watchQmlWarnings();
        testing_support::FakeGateway server;
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // An empty URL is enough for inline QML. Both Text objects come from this one component,
        // so they differ only in the text they are given.
        component.setData("import QtQuick\nText { textFormat: Text.RichText; width: 400 }", QUrl());
        std::unique_ptr<QObject> sanitised(component.create());
        std::unique_ptr<QObject> raw(component.create());
        QVERIFY2(sanitised && raw, qPrintable(component.errorString()));

        // QString::arg fills both %1 markers with the server's base URL. The replace calls then
        // give each Text two pictures of a single name, so any request's target shows which Text
        // made it.
        const QString html = u"<p>a<img src=\"%1/sanitised.png\"> <img src=\"%1/raw.png\"></p>"_qs;
        sanitised->setProperty("text",
                               orvanta::utils::sanitizeHtml(
                                   html.arg(server.baseUrl()).replace(u"raw.png"_qs, u"sanitised.png"_qs)));
        // The raw HTML is set second, as the existing comment requires, so a request from the
        // sanitised Text would have come first.
        raw->setProperty("text", html.arg(server.baseUrl()).replace(u"sanitised.png"_qs, u"raw.png"_qs));

        QVERIFY(server.waitForRequests(1));
        // Only the first request is checked: it must be the raw picture's path, which shows the
        // sanitised Text asked for nothing before it.
        QCOMPARE(server.requests().at(0).target, QByteArray("/raw.png"));
        // Both pictures are gone, and only the text and the space between them remain inside the
        // paragraph.
        QCOMPARE(sanitised->property("text").toString(), u"<p>a </p>"_qs);
    }
};

LUMORA_QML_TEST_MAIN(TestHtmlSanitizer)
#include "tst_html_sanitizer.moc"
