/*
 * Drives the course content screen in the test window. open serves course 501's answer and the
 * side routes the screen calls from the fake gateway, shows the window, routes to the course, and
 * waits for the cubit to report loaded. The cubit and the shown view are looked up in the item
 * tree on every call, and each lookup returns null when the item is absent. advanceUntil and
 * settle move the fake clock. pdfDocument builds PDF bytes for cases that serve a file.
 */
#include "content_views_window.h"

#include "screenshot.h"

#include "orvanta/routes/router.h"
#include "zentrel_network/api_base_helper.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QtTest>

using namespace std::chrono_literals;

namespace course_content_test {

ContentViewsWindow::ContentViewsWindow()
    : app(std::make_unique<CourseWindow>()) {}

bool ContentViewsWindow::open(const QByteArray& answer, int width, int height) {
    using testing_support::FakeResponse;
    app->gateway.on("GET", "/People/api/People/GetById?peopleId=",
                    FakeResponse::json(200, R"({"data":{"peopleInfo":{"fullName":"سارا محمدی"}}})"));
    app->gateway.on("POST", kSessionDetails, FakeResponse::json(200, answer));
    app->gateway.on("POST", kInProgress, FakeResponse::json(200, R"({"data":true})"));
    app->gateway.on("POST", kRead, FakeResponse::json(200, R"({"data":true})"));
    app->gateway.on("GET", kSentinel, FakeResponse::json(200, "{}"));
    if (!app->show(width, height) || !app->router().toNamed(QStringLiteral("/course_content/501"))) {
        return false;
    }
    // qWaitFor gives up after its default 5 seconds. A false result means the screen's cubit never
    // appeared or never reached loaded; an error status keeps it waiting until the timeout.
    return QTest::qWaitFor([this] { return cubit() && cubit()->state().status == Status::loaded; });
}

CourseContentCubit* ContentViewsWindow::cubit() const {
    auto* screen = app->window().find("CourseContentScreen");
    return screen ? screen->findChild<CourseContentCubit*>() : nullptr;
}

QQuickItem* ContentViewsWindow::view(const char* objectName) const {
    auto* area = app->window().find("ContentView");
    auto* shown = area ? area->property("view").value<QQuickItem*>() : nullptr;
    // Returns null both when nothing is shown and when another view is shown, so a null check
    // tells whether the named view is the one on screen.
    return shown && shown->objectName() == QLatin1String(objectName) ? shown : nullptr;
}

void ContentViewsWindow::select(int sessionPosition, int filePosition) {
    cubit()->selectedSessionFileAt(sessionPosition, filePosition);
}

bool ContentViewsWindow::advanceUntil(const std::function<bool()>& done) {
    return QTest::qWaitFor([&] {
        // Every poll moves the fake clock by 20 ms before it checks, so timers fall due in small
        // steps while the real wait is bounded by qWaitFor's default 5 seconds.
        app->time.clock.advance(20ms);
        return done();
    });
}

void ContentViewsWindow::settle() {
    // The client may take in what the gateway sent well after it was sent (a loaded machine, a sanitized
    // build): each round waits until it has (only the answers the case holds back stay open), lets the
    // callers of those answers go on, and moves the clock past the waits they started, until nothing is
    // on its way and nothing falls due soon.
    const auto quiet = [this] {
        const testing_support::FakeGateway& gateway = app->gateway;
        return gateway.isIdle() &&
               testing_support::openReplies(app->client()) <= gateway.heldCount() + gateway.stalledCount();
    };
    for (int round = 0; round < 50; ++round) {
        // QVERIFY2 returns from settle when the wait fails, so an unanswered request ends the case
        // here instead of looping.
        QVERIFY2(QTest::qWaitFor(quiet, 10000), "a request of the case was not answered");
        QCoreApplication::sendPostedEvents();
        const auto next = app->time.clock.nextDue();
        // The check runs again after the posted events have run, because those events can send new
        // requests. The loop ends only when no wait falls due within a second. For example, a wait
        // due in 900 ms is not done yet, so the clock moves 400 ms; the wait then fires on the
        // third advance.
        if (quiet() && (!next || *next > 1s)) {
            return;
        }
        app->time.clock.advance(400ms);
    }
    // Fifty rounds of 400 ms cover 20 seconds of fake time; a case that is still busy after that
    // fails.
    QFAIL("the case's requests and waits did not come to an end");
}

int ContentViewsWindow::count(const QByteArray& target) const {
    int found = 0;
    for (const auto& request : app->gateway.requests()) {
        found += request.target == target ? 1 : 0;
    }
    return found;
}

void ContentViewsWindow::click(QQuickItem* item) {
    // Clicks the centre of the item, mapped to scene coordinates, which for the window's root
    // scene are the coordinates the window receives.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(app->window().window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void ContentViewsWindow::screenshot(const QString& name) {
    // The short real wait lets pending events and a frame go through before the window is grabbed.
    QTest::qWait(50);
    testing_support::saveScreenshot(app->window().window(), name);
}

QByteArray pdfDocument(int pages) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A5));
    // At 72 dots per inch an A5 page is about 420 by 595 units, so the 400 by 500 rectangle holds
    // the centred text inside each page.
    writer.setResolution(72);
    QPainter painter(&writer);
    QFont font = painter.font();
    font.setPixelSize(48);
    painter.setFont(font);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1) {
            // newPage is called only between pages, because the writer begins with the first page
            // already open; calling it before page 1 would leave a blank first page.
            writer.newPage();
        }
        painter.drawText(QRect(0, 0, 400, 500), Qt::AlignCenter, QStringLiteral("Page %1").arg(page));
    }
    // Ending the painter finishes the PDF in the buffer before the bytes are returned.
    painter.end();
    return bytes;
}

} // namespace course_content_test
