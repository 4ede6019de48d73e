// The file views in the course content screen, against the fake gateway: the PDF's read rule and its
// failures, the link's and the download's read marks, a replaced view that lets go at once, the PDF's
// teardown while its pages render and the descriptors it leaves, the coming-soon view and the HTML text
// element. Screenshots of each at 600 and 1400 wide.
#include "content_views_window.h"

#include "orvanta/screens/course_content/file_views/html_text.h"
#include "orvanta/screens/course_content/file_views/pdf_read_rule.h"
#include "orvanta/screens/course_content/file_views/pdf_view_model.h"

#include <QDir>
#include <QFile>
#include <QQmlProperty>
#include <QtTest>

#include <unistd.h>

using namespace course_content_test;
using orvanta::screens::course_content::file_views::HtmlText;
using orvanta::screens::course_content::file_views::PdfViewModel;
using testing_support::FakeResponse;

namespace {

QByteArray markBody(qint64 id) {
    return zentrel_network::wire::encode(Json{{"coursSessionFileId", id}});
}

QByteArray courseOf(Json files) {
    return courseAnswer(Json::array(
        {session(11, 1, QStringLiteral("جلسه اول: مجموعه‌ها"), std::move(files))}));
}

// What each of the process's open descriptors names, as the kernel tells it ("/tmp/…/document.pdf
// (deleted)", "socket:[…]"). Every entry is listed: the link of a descriptor to a file resolves even when
// the file is deleted, so a filter on broken links would miss exactly those.
QStringList openDescriptors() {
    QStringList targets;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd :
         fds.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        char target[4096];
        const ssize_t length =
            ::readlink(QFile::encodeName(fds.filePath(fd)).constData(), target, sizeof target);
        if (length > 0) {
            targets << QFile::decodeName(QByteArray(target, int(length)));
        }
    }
    return targets;
}
// Those among them that name a PDF document.
QStringList openDocuments() {
    return openDescriptors().filter(QStringLiteral(".pdf"));
}

} // namespace

class TestFileViews : public QObject {
    Q_OBJECT

    std::unique_ptr<ContentViewsWindow> m_w;

    QString address(const char* path) const { return m_w->app->gateway.baseUrl() + QLatin1String(path); }
    // The read marks sent, by file id.
    QList<QByteArray> reads() const {
        QList<QByteArray> bodies;
        for (const auto& request : m_w->app->gateway.requests()) {
            if (request.target == kRead) {
                bodies << request.body;
            }
        }
        return bodies;
    }
    PdfViewModel* pdf() const {
        auto* view = m_w->view("PdfView");
        return view ? view->findChild<PdfViewModel*>() : nullptr;
    }
    bool showPage(int page) {
        auto* pages = m_w->app->window().find("PdfPages");
        if (!pages ||
            !QMetaObject::invokeMethod(pages, "positionViewAtIndex", Q_ARG(int, page - 1), Q_ARG(int, 0))) {
            return false;
        }
        return QTest::qWaitFor([&] { return pdf()->currentPage() == page; });
    }
    // One PDF file (id 7, or as given) at `path` on the gateway, in a course of its own.
    bool openPdf(const QByteArray& body, qint64 doneStatus = 0, int width = 1400, int status = 200,
                 bool truncated = false) {
        m_w = std::make_unique<ContentViewsWindow>();
        m_w->app->gateway.on("GET", "/docs/d.pdf",
                             truncated ? FakeResponse::truncated(status, body)
                                       : FakeResponse::text(status, body, "application/pdf"));
        const QString url = address("/docs/d.pdf");
        if (!m_w->open(courseOf(Json::array({sessionFile(
                           {.id = 7, .fileType = 1, .doneStatus = doneStatus, .fileUrl = url})})),
                       width)) {
            return false;
        }
        m_w->select(0, 0);
        return QTest::qWaitFor([&] { return pdf() && pdf()->status() != PdfViewModel::Status::Loading; });
    }

    // A course of two files, a document of `pages` pages (first) and a link that is done (second), for the
    // cases that leave the one for the other.
    bool openDocumentAndLink(int pages, qint64 documentDone) {
        m_w = std::make_unique<ContentViewsWindow>();
        m_w->app->gateway.on("GET", "/docs/d.pdf",
                             FakeResponse::text(200, pdfDocument(pages), "application/pdf"));
        return m_w->open(courseOf(Json::array({
            sessionFile({.id = 7,
                         .fileType = 1,
                         .doneStatus = documentDone,
                         .fileUrl = address("/docs/d.pdf"),
                         .order = 1}),
            sessionFile({.id = 8, .fileType = 3, .doneStatus = 1, .order = 2}),
        })));
    }

    // The marks of that kind sent since request `from`.
    QList<QByteArray> marksSince(const QByteArray& target, qsizetype from) const {
        QList<QByteArray> bodies;
        const auto& requests = m_w->app->gateway.requests();
        for (qsizetype at = from; at < requests.size(); ++at) {
            if (requests.at(at).target == target) {
                bodies << requests.at(at).body;
            }
        }
        return bodies;
    }
    // Whether a page of the shown document has been drawn (an image's Ready status).
    bool pageDrawn() const {
        for (QQuickItem* image : m_w->app->findVisible(QStringLiteral("PdfPageImage"))) {
            if (image->property("status").toInt() == 1) {
                return true;
            }
        }
        return false;
    }

    // Ends the window once what its case started has landed: a read mark's refetch still waiting on
    // the clock would outlive it.
    void closeWindow() {
        if (m_w) {
            m_w->settle();
        }
        m_w.reset();
    }

private slots:
    void cleanup() { closeWindow(); }

    void pdfRule_data() {
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("onLoad");
        QTest::addColumn<int>("firstReadPage");

        QTest::newRow("1 page") << 1 << 0 << true << 1;
        QTest::newRow("2 pages") << 2 << 1 << true << 2;
        QTest::newRow("3 pages") << 3 << 2 << false << 3;
        QTest::newRow("10 pages") << 10 << 7 << false << 8;
        QTest::newRow("15 pages") << 15 << 10 << false << 11;
        QTest::newRow("100 pages") << 100 << 70 << false << 71;
    }
    void pdfRule() {
        using namespace orvanta::screens::course_content::file_views;
        QFETCH(int, pages);
        QFETCH(int, limit);
        QFETCH(bool, onLoad);
        QFETCH(int, firstReadPage);

        QCOMPARE(pdfPageLimit(pages), limit);
        QCOMPARE(pdfReadOnLoad(pages), onLoad);
        QVERIFY(!pdfReadAtPage(firstReadPage - 1, false, pages));
        QVERIFY(pdfReadAtPage(firstReadPage, false, pages));
        // The end of the scroll counts as the last page.
        QVERIFY(pdfReadAtPage(1, true, pages));
        QVERIFY(!pdfReadAtPage(1, true, 0));
    }

    void pdfReadMark_data() {
        QTest::addColumn<int>("pages");
        QTest::addColumn<qint64>("doneStatus");
        QTest::addColumn<int>("lastUnread"); // 0: read on load
        QTest::addColumn<int>("readAt");

        QTest::newRow("2 pages on load") << 2 << qint64(0) << 0 << 0;
        QTest::newRow("3 pages at page 3") << 3 << qint64(2) << 2 << 3;
        QTest::newRow("10 pages at page 8") << 10 << qint64(0) << 7 << 8;
        QTest::newRow("done 2 pages") << 2 << qint64(1) << 0 << -1;
        QTest::newRow("done 10 pages") << 10 << qint64(1) << 10 << -1;
    }
    void pdfReadMark() {
        QFETCH(int, pages);
        QFETCH(qint64, doneStatus);
        QFETCH(int, lastUnread);
        QFETCH(int, readAt);

        QVERIFY(openPdf(pdfDocument(pages), doneStatus));
        QCOMPARE(pdf()->status(), PdfViewModel::Status::Ready);
        QCOMPARE(pdf()->pageCount(), pages);
        // The document goes to the file's host without the gateway's token.
        const auto& fetched = m_w->app->gateway.requests();
        const auto document = std::find_if(fetched.begin(), fetched.end(),
                                           [](const auto& r) { return r.target == "/docs/d.pdf"; });
        QVERIFY(document != fetched.end());
        QVERIFY(!document->hasHeader("Authorization"));
        QVERIFY(!document->hasHeader("Cookie"));
        // The PDF reads left to right.
        QCOMPARE(QQmlProperty::read(m_w->view("PdfView"), QStringLiteral("LayoutMirroring.enabled")).toBool(),
                 false);

        if (lastUnread > 0) {
            QVERIFY(showPage(lastUnread));
            m_w->settle();
            QCOMPARE(reads(), QList<QByteArray>());
        }
        if (readAt > 0) {
            QVERIFY(showPage(readAt));
        }
        m_w->settle();
        QCOMPARE(reads(), readAt < 0 ? QList<QByteArray>() : QList<QByteArray>{markBody(7)});
        if (readAt >= 0) {
            // The refetch marks the file done; its view and document stay.
            QVERIFY(
                m_w->advanceUntil([&] { return m_w->count(kSessionDetails) >= 2 + int(doneStatus == 0); }));
            m_w->settle();
            QCOMPARE(m_w->count(kSessionDetails), 2 + int(doneStatus == 0));
            QVERIFY(pdf() && pdf()->status() == PdfViewModel::Status::Ready);
        }
    }

    void pdfFailures_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("truncated");

        QTest::newRow("404") << 404 << QByteArray("not here") << false;
        QTest::newRow("truncated") << 200 << pdfDocument(2) << true;
        QTest::newRow("not a PDF") << 200 << QByteArray("<html><body>login</body></html>") << false;
        QTest::newRow("empty") << 200 << QByteArray() << false;
    }
    void pdfFailures() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, truncated);

        QVERIFY(openPdf(body, 0, 1400, status, truncated));
        QCOMPARE(pdf()->status(), PdfViewModel::Status::Failure);
        QVERIFY(!m_w->app->findVisible(QStringLiteral("PdfFailure")).isEmpty());
        QVERIFY(m_w->app->findVisible(QStringLiteral("PdfPage")).isEmpty());
        m_w->settle();
        QCOMPARE(reads(), QList<QByteArray>());

        // The retry link fetches it again.
        m_w->app->gateway.on("GET", "/docs/d.pdf",
                             FakeResponse::text(200, pdfDocument(2), "application/pdf"));
        pdf()->retry();
        QTRY_COMPARE(pdf()->status(), PdfViewModel::Status::Ready);
        m_w->settle();
        QCOMPARE(reads(), QList<QByteArray>{markBody(7)});
    }

    // Two files sharing one address are two documents, each with its own mark; the same file again keeps
    // its view.
    void pdfIdentity() {
        m_w = std::make_unique<ContentViewsWindow>();
        m_w->app->gateway.on("GET", "/docs/d.pdf",
                             FakeResponse::text(200, pdfDocument(2), "application/pdf"));
        const QString url = address("/docs/d.pdf");
        QVERIFY(m_w->open(courseOf(Json::array({
            sessionFile({.id = 7, .fileType = 1, .doneStatus = 2, .fileUrl = url, .order = 1}),
            sessionFile({.id = 8, .fileType = 1, .doneStatus = 2, .fileUrl = url, .order = 2}),
        }))));
        m_w->select(0, 0);
        QTRY_VERIFY(pdf() && pdf()->status() == PdfViewModel::Status::Ready);
        QPointer<QQuickItem> first = m_w->view("PdfView");
        m_w->settle();
        m_w->select(0, 0);
        QCOMPARE(m_w->view("PdfView"), first.data());
        m_w->select(0, 1);
        QTRY_VERIFY(pdf() && pdf()->status() == PdfViewModel::Status::Ready && m_w->view("PdfView") != first);
        m_w->settle();
        QCOMPARE(reads(), (QList<QByteArray>{markBody(7), markBody(8)}));
    }

    // A view that another file replaces lets go of the state holder at once, so it marks nothing for the
    // file that follows: each view that marks, then a not-started download (only its in-progress mark)
    // or a homework in progress (no mark at all).
    void replacedViewMarksNothing_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("fromView");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("toView");
        QTest::addColumn<qint64>("toId");
        QTest::addColumn<int>("toInProgress");

        const struct {
            const char* name;
            int position;
            const char* view;
        } from[] = {{"link", 0, "LinkView"},
                    {"pdf", 1, "PdfView"},
                    {"download", 2, "DownloadFileView"},
                    {"online class", 3, "OnlineCourseView"}};
        for (const auto& view : from) {
            QTest::addRow("%s, then a download not started", view.name)
                << view.position << QString::fromLatin1(view.view) << 4 << QStringLiteral("DownloadFileView")
                << qint64(30) << 1;
            QTest::addRow("%s, then a homework in progress", view.name)
                << view.position << QString::fromLatin1(view.view) << 5 << QStringLiteral("PracticeView")
                << qint64(31) << 0;
        }
    }
    void replacedViewMarksNothing() {
        QFETCH(int, from);
        QFETCH(QString, fromView);
        QFETCH(int, to);
        QFETCH(QString, toView);
        QFETCH(qint64, toId);
        QFETCH(int, toInProgress);

        m_w = std::make_unique<ContentViewsWindow>();
        m_w->app->gateway.on("GET", "/docs/d.pdf",
                             FakeResponse::text(200, pdfDocument(10), "application/pdf"));
        m_w->app->gateway.on("GET", "/files/extra.pdf",
                             FakeResponse::text(200, pdfDocument(1), "application/pdf"));
        const Json online = sessionFile({.id = 10, .fileType = 4, .doneStatus = 2, .order = 4});
        QVERIFY(m_w->open(courseOf(Json::array({
            sessionFile({.id = 8, .fileType = 3, .doneStatus = 2, .order = 1}),
            sessionFile(
                {.id = 7, .fileType = 1, .doneStatus = 2, .fileUrl = address("/docs/d.pdf"), .order = 2}),
            sessionFile({.id = 9,
                         .fileType = 2,
                         .doneStatus = 2,
                         .fileUrl = address("/files/extra.pdf"),
                         .order = 3}),
            online,
            sessionFile({.id = 30,
                         .fileType = 2,
                         .doneStatus = 0,
                         .fileUrl = address("/files/extra.pdf"),
                         .order = 5}),
            sessionFile({.id = 31, .fileType = 5, .doneStatus = 2, .practiceStatus = 1, .order = 6}),
        }))));
        m_w->select(0, from);
        QTRY_VERIFY(m_w->view(qPrintable(fromView)));
        if (fromView == QLatin1String("PdfView")) {
            QTRY_VERIFY(pdf()->status() == PdfViewModel::Status::Ready);
        }
        m_w->settle();
        QPointer<QQuickItem> old = m_w->view(qPrintable(fromView));
        const QList<QObject*> holders = old->findChildren<QObject*>();
        const qsizetype before = m_w->app->gateway.requests().size();

        m_w->select(0, to);
        // At once, before the old view is deleted: neither it nor anything in it holds the state holder.
        QVERIFY(old);
        QCOMPARE(old->property("cubit").value<QObject*>(), nullptr);
        for (QObject* holder : holders) {
            if (holder->metaObject()->indexOfProperty("cubit") >= 0) {
                QVERIFY2(!holder->property("cubit").value<QObject*>(), holder->metaObject()->className());
            }
        }
        QTRY_VERIFY(m_w->view(qPrintable(toView)));
        m_w->settle();
        QTRY_VERIFY(!old);
        QCOMPARE(marksSince(kRead, before), QList<QByteArray>());
        QCOMPARE(marksSince(kInProgress, before),
                 toInProgress ? QList<QByteArray>{markBody(toId)} : QList<QByteArray>());
    }

    // Leaving a long document while its pages render, forty times: the document stays open until every
    // page it was drawing is done, and nothing outlives the view.
    void pdfSwitchLoop() {
        QVERIFY(openDocumentAndLink(40, 2));
        for (int round = 0; round < 40; ++round) {
            m_w->select(0, 0);
            QTRY_VERIFY(pdf() && pdf()->status() == PdfViewModel::Status::Ready);
            // The pages are asked for as the list lays them out; leave while they are drawn.
            QTRY_VERIFY(!m_w->app->findVisible(QStringLiteral("PdfPageImage")).isEmpty());
            QPointer<QQuickItem> document = m_w->view("PdfView");
            m_w->select(0, 1);
            QTRY_VERIFY(m_w->view("LinkView"));
            QTRY_VERIFY(!document);
        }
        m_w->settle();
        QCOMPARE(m_w->count("/docs/d.pdf"), 40);
        QCOMPARE(reads(), QList<QByteArray>());
        QTRY_COMPARE(openDocuments(), QStringList());
    }

    // Each document opened is closed with its view: fifty opened and left leave the process's descriptors
    // as they were after the first.
    void pdfDescriptors() {
        QVERIFY(openDocumentAndLink(2, 1));
        const auto cycle = [this] {
            m_w->select(0, 0);
            QVERIFY(QTest::qWaitFor([&] { return pdf() && pdf()->status() == PdfViewModel::Status::Ready; }));
            QVERIFY(QTest::qWaitFor([&] { return pageDrawn(); }));
            QPointer<QQuickItem> document = m_w->view("PdfView");
            m_w->select(0, 1);
            QVERIFY(QTest::qWaitFor([&] { return !document && m_w->view("LinkView"); }));
            m_w->settle();
        };
        // The first opening starts what stays for the process (the renderer, the client's connection).
        cycle();
        QTRY_VERIFY2(openDocuments().isEmpty(), qPrintable(openDocuments().join(QStringLiteral(", "))));
        const qsizetype baseline = openDescriptors().size();
        for (int round = 0; round < 50 && !QTest::currentTestFailed(); ++round) {
            cycle();
            QTRY_VERIFY2(openDocuments().isEmpty(), qPrintable(openDocuments().join(QStringLiteral(", "))));
        }
        QCOMPARE(openDescriptors().size(), baseline);
    }

    // Scrolled to the end, a document whose last page never reaches the top is read.
    void pdfEndOfScroll() {
        QVERIFY(openPdf(pdfDocument(10), 2, 600));
        auto* pages = m_w->app->window().find("PdfPages");
        QVERIFY(QMetaObject::invokeMethod(pages, "positionViewAtEnd"));
        QTRY_COMPARE(pdf()->currentPage(), 10);
        m_w->settle();
        QCOMPARE(reads(), QList<QByteArray>{markBody(7)});
    }

    void pdfScreenshots_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("600") << 600;
        QTest::newRow("1400") << 1400;
    }
    void pdfScreenshots() {
        QFETCH(int, width);
        QVERIFY(openPdf(pdfDocument(10), 2, width));
        QVERIFY(showPage(8));
        QTRY_VERIFY(!m_w->app->findVisible(QStringLiteral("PdfPageLabel")).isEmpty());
        m_w->screenshot(QStringLiteral("file_views_pdf_%1").arg(width));
        closeWindow();
        QVERIFY(openPdf("<html>", 2, width, 200));
        m_w->screenshot(QStringLiteral("file_views_pdf_failure_%1").arg(width));
    }

    // The link is read once, on the first new state after it shows (the refetch after its in-progress
    // mark), and never again while it shows; a done link is never marked.
    void linkReadMark_data() {
        QTest::addColumn<qint64>("doneStatus");
        QTest::addColumn<int>("marks");
        QTest::newRow("not started") << qint64(0) << 1;
        QTest::newRow("in progress") << qint64(2) << 1;
        QTest::newRow("done") << qint64(1) << 0;
    }
    void linkReadMark() {
        QFETCH(qint64, doneStatus);
        QFETCH(int, marks);

        m_w = std::make_unique<ContentViewsWindow>();
        Json link = sessionFile(
            {.id = 8, .fileType = 3, .doneStatus = doneStatus, .title = QStringLiteral("مطالعه بیشتر")});
        link["linkDescription"] =
            QStringLiteral("<p>این <a href=\"https://example.com/venn\">نوشته</a> را بخوانید.</p>"
                           "<script>document.title='ran'</script>")
                .toStdString();
        QVERIFY(m_w->open(courseOf(Json::array({link}))));
        m_w->select(0, 0);
        QTRY_VERIFY(m_w->view("LinkView"));
        m_w->settle();
        // Later changes of state (the drawer, say) send nothing more.
        m_w->cubit()->toggleDrawer();
        m_w->cubit()->toggleDrawer();
        m_w->settle();
        QCOMPARE(reads().size(), marks);
        if (marks) {
            QCOMPARE(reads().at(0), markBody(8));
        }

        // Its HTML shows without the script; a tap on its link goes to the browser.
        auto* description = m_w->app->window().find("LinkDescription");
        QVERIFY(description && description->isVisible());
        const QString shown = description->property("text").toString();
        QVERIFY(shown.contains(QStringLiteral("نوشته")) && !shown.contains(QStringLiteral("script")) &&
                !shown.contains(QStringLiteral("ran")));
        QVERIFY(QMetaObject::invokeMethod(description, "linkActivated",
                                          Q_ARG(QString, QStringLiteral("https://example.com/venn"))));
        QTRY_COMPARE(m_w->platform.browser.launched,
                     QList<QUrl>{QUrl(QStringLiteral("https://example.com/venn"))});
    }

    void htmlText_data() {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("rich");
        QTest::newRow("absent") << QString() << QString();
        QTest::newRow("only a script") << QStringLiteral("<script>x()</script>") << QString();
        QTest::newRow("right to left block")
            << QStringLiteral("<b>پررنگ</b>")
            << QStringLiteral("<div dir=\"rtl\" align=\"right\"><b>پررنگ</b></div>");
        // The sanitised text is closed, so it cannot end the block early.
        QTest::newRow("stray end of block")
            << QStringLiteral("a</div><p style=\"position:fixed\">b")
            << QStringLiteral("<div dir=\"rtl\" align=\"right\">a<p>b</p></div>");
    }
    void htmlText() {
        QFETCH(QString, html);
        QFETCH(QString, rich);
        QCOMPARE(HtmlText::richText(html), rich);
    }

    void htmlLinks_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << QStringLiteral("https://example.com/a") << true;
        QTest::newRow("http") << QStringLiteral("http://example.com/a") << true;
        QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << false;
        QTest::newRow("javascript") << QStringLiteral("javascript:alert(1)") << false;
    }
    void htmlLinks() {
        QFETCH(QString, address);
        QFETCH(bool, opens);
        ScopedPlatformServices platform;
        HtmlText::openLink(address);
        QTest::qWait(10);
        QCOMPARE(platform.browser.launched, opens ? QList<QUrl>{QUrl(address)} : QList<QUrl>());
    }

    // Each press downloads the file; only the first sends the read mark.
    void downloadPress() {
        m_w = std::make_unique<ContentViewsWindow>();
        const QByteArray bytes = pdfDocument(3);
        m_w->app->gateway.on("GET", "/files/extra.pdf", FakeResponse::text(200, bytes, "application/pdf"));
        QTemporaryDir saves;
        m_w->platform.dialogs.saveTo = saves.filePath(QStringLiteral("saved.pdf"));
        Json file = sessionFile({.id = 9,
                                 .fileType = 2,
                                 .doneStatus = 2,
                                 .title = QStringLiteral("فایل تمرین‌های تکمیلی"),
                                 .fileUrl = address("/files/extra.pdf")});
        file["note"] =
            "<p>فایل را دانلود کنید و تمرین‌ها را روی کاغذ حل "
            "کنید.</p>";
        QVERIFY(m_w->open(courseOf(Json::array({file}))));
        m_w->select(0, 0);
        QTRY_VERIFY(m_w->view("DownloadFileView"));
        m_w->settle();
        QCOMPARE(reads(), QList<QByteArray>());

        auto* button = m_w->app->window().find("DownloadFileButton");
        QVERIFY(button && button->isVisible());
        m_w->click(button);
        QTRY_COMPARE(m_w->platform.dialogs.saveSuggestions, QStringList{QStringLiteral("f.pdf")});
        QTRY_VERIFY(QFile::exists(*m_w->platform.dialogs.saveTo));
        m_w->settle();
        QCOMPARE(reads(), QList<QByteArray>{markBody(9)});
        QFile saved(*m_w->platform.dialogs.saveTo);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), bytes);
        // The file's own request carries no token.
        for (const auto& request : m_w->app->gateway.requests()) {
            if (request.target == "/files/extra.pdf") {
                QVERIFY(!request.hasHeader("Authorization"));
            }
        }

        m_w->click(button);
        QTRY_COMPARE(m_w->platform.dialogs.saveSuggestions.size(), 2);
        m_w->settle();
        QCOMPARE(reads().size(), 1);
        QCOMPARE(m_w->count("/files/extra.pdf"), 2);
    }

    void screenshots_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("600") << 600;
        QTest::newRow("1400") << 1400;
    }
    void screenshots() {
        QFETCH(int, width);
        m_w = std::make_unique<ContentViewsWindow>();
        Json link = sessionFile({.id = 8,
                                 .fileType = 3,
                                 .doneStatus = 1,
                                 .title = QStringLiteral("مطالعه بیشتر درباره نمودار ون و کاربردهای آن در حل "
                                                         "مسئله‌های مجموعه"),
                                 .order = 1});
        link["note"] = "<p>این پیوند را پیش از جلسه بعد بخوانید.</p>";
        link["linkDescription"] = "<p>برای مطالعه بیشتر <a href=\"https://example.com/venn\">این نوشته "
                                  "درباره نمودار ون</a> را بخوانید.</p>"
                                  "<ul><li><b>اجتماع</b> دو مجموعه: همه عضوهای هر دو</li><li><b>اشتراک</b> "
                                  "دو مجموعه: عضوهای مشترک</li></ul>";
        link["description"] = "<p>پیوندی به یک نوشته کوتاه</p>";
        Json download = sessionFile({.id = 9,
                                     .fileType = 2,
                                     .doneStatus = 1,
                                     .title = QStringLiteral("فایل تمرین‌های تکمیلی"),
                                     .fileUrl = address("/files/extra.pdf"),
                                     .order = 2});
        download["note"] =
            "<p>فایل را دانلود کنید و تمرین‌ها را روی کاغذ حل "
            "کنید.</p>";
        Json soon = sessionFile({.id = 10,
                                 .fileType = 0,
                                 .title = QStringLiteral("ویدیوی آموزشی"),
                                 .displayType = 3,
                                 .order = 3});
        Json other = sessionFile({.id = 12, .fileType = 6, .title = QStringLiteral("آزمون"), .order = 4});
        QVERIFY(m_w->open(courseOf(Json::array({link, download, soon, other})), width));
        m_w->select(0, 0);
        QTRY_VERIFY(m_w->view("LinkView"));
        m_w->screenshot(QStringLiteral("file_views_link_%1").arg(width));
        m_w->select(0, 1);
        QTRY_VERIFY(m_w->view("DownloadFileView"));
        m_w->screenshot(QStringLiteral("file_views_download_%1").arg(width));
        m_w->select(0, 2);
        QTRY_VERIFY(m_w->view("ComingSoonView"));
        QVERIFY(!m_w->app->findVisible(QStringLiteral("ComingSoonText")).isEmpty());
        m_w->screenshot(QStringLiteral("file_views_coming_soon_%1").arg(width));
        m_w->select(0, 3);
        QTRY_VERIFY(m_w->view("NothingView"));
        m_w->settle();
        // None of these marks a done file, and the coming-soon and nothing views mark nothing.
        QCOMPARE(reads(), QList<QByteArray>());
    }
};

QTEST_MAIN(TestFileViews)
#include "tst_file_views.moc"
