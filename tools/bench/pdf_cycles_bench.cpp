// Opens and closes a course's PDF view over and over, as a learner going from a document to a link and
// back: the real course content screen from the real route table, fed by the real client from a gateway
// on loopback. Prints the open descriptors before the first document, after the first cycle and after
// the last.
//
//   lumora_pdf_cycles_bench [--cycles N]
#include "content_views_window.h"

#include "orvanta/screens/course_content/file_views/pdf_view_model.h"

#include <QDir>
#include <QGuiApplication>
#include <QTest>

#include <cstdio>

using namespace course_content_test;
using orvanta::screens::course_content::file_views::PdfViewModel;
using testing_support::FakeResponse;

namespace {

int descriptors() {
    return int(QDir(QStringLiteral("/proc/self/fd"))
                   .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)
                   .size());
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    int cycles = 50;
    if (arguments.size() == 3 && arguments[1] == QLatin1String("--cycles")) {
        cycles = arguments[2].toInt();
    } else if (arguments.size() != 1) {
        cycles = 0;
    }
    if (cycles < 1) {
        std::fputs("usage: lumora_pdf_cycles_bench [--cycles N]\n", stderr);
        return 2;
    }

    // A document and a link, both done already, so that no mark or refetch comes between the cycles.
    ContentViewsWindow window;
    window.app->gateway.on("GET", "/docs/d.pdf", FakeResponse::text(200, pdfDocument(3), "application/pdf"));
    const QString document = window.app->gateway.baseUrl() + QStringLiteral("/docs/d.pdf");
    const QByteArray answer = courseAnswer(Json::array({session(
        1, 1, QStringLiteral("جلسه اول"),
        Json::array({sessionFile({.id = 7, .fileType = 1, .doneStatus = 1, .fileUrl = document, .order = 1}),
                     sessionFile({.id = 8, .fileType = 3, .doneStatus = 1, .order = 2})}))}));
    if (!window.open(answer)) {
        std::fputs("pdf cycles bench: the course does not show\n", stderr);
        return 1;
    }
    const auto pdf = [&window] {
        QQuickItem* view = window.view("PdfView");
        return view ? view->findChild<PdfViewModel*>() : nullptr;
    };
    std::printf("%-26s descriptors %3d\n", "before the first document", descriptors());
    int first = 0;
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        window.select(0, 0);
        if (!QTest::qWaitFor([&] { return pdf() && pdf()->status() == PdfViewModel::Status::Ready; },
                             20000)) {
            std::fputs("pdf cycles bench: the document never opened\n", stderr);
            return 1;
        }
        window.select(0, 1);
        if (!QTest::qWaitFor([&] { return window.view("LinkView") && !window.view("PdfView"); }, 20000)) {
            std::fputs("pdf cycles bench: the document's view never went\n", stderr);
            return 1;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        const int now = descriptors();
        if (cycle == 1) {
            first = now;
            std::printf("%-26s descriptors %3d\n", "after the first cycle", now);
        } else if (cycle == cycles) {
            std::printf("%-26s descriptors %3d\n", qPrintable(QStringLiteral("after cycle %1").arg(cycle)),
                        now);
            std::printf("%-44s %8d fds %8d fds %+4d\n", "PDF open/close descriptors, last / first", now,
                        first, now - first);
        }
    }
    return 0;
}
