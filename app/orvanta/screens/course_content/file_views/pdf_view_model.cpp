/*
 * Fetches the shown file's PDF into a temporary folder, opens it with QPdfDocument and caches each
 * page's point size. Pages are rendered on a single-thread pool, and the images are handed back on
 * the UI thread through pageRendered. Each fetch bumps a generation counter, so a fetch overtaken
 * by a newer fetch or by release opens nothing. Pending renders are tracked by request number,
 * each with a shared cancel flag. closeDocument raises every flag and waits for the pool before
 * freeing the document and folder.
 */
#include "orvanta/screens/course_content/file_views/pdf_view_model.h"

#include "orvanta/screens/course_content/file_views/pdf_read_rule.h"

#include "orvanta/services/download/file_download.h"

#include <QPdfDocument>
#include <QPdfDocumentRenderOptions>
#include <QPointer>

namespace orvanta::screens::course_content::file_views {

PdfViewModel::PdfViewModel(QObject* parent)
    : SelectedFileModel(parent) {
    // The document draws one page at a time whatever the threads; one is enough.
    m_renders.setMaxThreadCount(1);
}

PdfViewModel::~PdfViewModel() {
    closeDocument();
}

QString PdfViewModel::pageLabel() const {
    // Empty until a document is ready and the viewer has reported a page; for example, "4 / 12"
    // after pageChanged(4, false) on a 12-page document.
    if (m_status != Status::Ready || m_currentPage <= 0) {
        return {};
    }
    return QStringLiteral("%1 / %2").arg(m_currentPage).arg(m_pageCount);
}

QSizeF PdfViewModel::pagePointSize(int page) const {
    return page >= 0 && page < int(m_pointSizes.size()) ? m_pointSizes[std::size_t(page)] : QSizeF();
}

void PdfViewModel::started() {
    const auto& file = shownFile();
    // The id and address are taken once, from the file the view was made for, so later selections
    // change neither what is fetched nor what is marked.
    m_fileId = file ? file->id : std::nullopt;
    m_address = file && file->file ? file->file->url.value_or(QString()) : QString();
    fetch();
}

void PdfViewModel::released() {
    // The view is going: a fetch on its way opens nothing, and the document closes now.
    ++m_generation;
    closeDocument();
}

void PdfViewModel::retry() {
    // Retry needs a failure and a state holder still held; after release it does nothing.
    if (m_status != Status::Failure || !cubit()) {
        return;
    }
    setDocument(Status::Loading, 0);
    fetch();
}

void PdfViewModel::setDocument(Status status, int pageCount) {
    // Only a real change emits. Any change resets the reached page to 0, so the label stays empty
    // until the viewer reports again.
    if (status == m_status && pageCount == m_pageCount) {
        return;
    }
    m_status = status;
    m_pageCount = pageCount;
    emit documentChanged();
    if (m_currentPage != 0) {
        m_currentPage = 0;
        emit currentPageChanged();
    }
}

void PdfViewModel::closeDocument() {
    // Each flag is raised before the lists are cleared, so a job the pool has already taken drops
    // its result. clear removes the jobs not yet started, and waitForDone lets the running one
    // finish before the document is freed.
    for (const auto& cancelled : std::as_const(m_pending)) {
        cancelled->store(true);
    }
    m_pending.clear();
    m_renders.clear();
    m_renders.waitForDone();
    m_document.reset();
    m_pointSizes.clear();
    m_folder.reset();
}

quint64 PdfViewModel::renderPage(int page, QSize pixels) {
    if (!m_document || m_status != Status::Ready || page < 0 || page >= m_pageCount || pixels.isEmpty()) {
        return 0;
    }
    // Request numbers start at 1 and only rise, leaving 0 to mean refused.
    const quint64 request = ++m_lastRequest;
    auto cancelled = std::make_shared<std::atomic_bool>(false);
    m_pending.insert(request, cancelled);
    // The document outlives the job: closeDocument waits for it.
    QPdfDocument* document = m_document.get();
    m_renders.start([this, document, page, pixels, request, cancelled] {
        // The flag is checked both before and after the draw, so a cancel that comes during the
        // draw still keeps the image from being posted.
        if (cancelled->load()) {
            return;
        }
        QPdfDocumentRenderOptions options;
        options.setRenderFlags(QPdfDocumentRenderOptions::RenderFlag::Annotations);
        const QImage image = document->render(page, pixels, options);
        if (cancelled->load()) {
            return;
        }
        // Posted to the model, which outlives the job too; the UI thread gives it on.
        QMetaObject::invokeMethod(
            this, [this, request, image] { delivered(request, image); }, Qt::QueuedConnection);
    });
    return request;
}

void PdfViewModel::cancelPage(quint64 request) {
    const auto found = m_pending.constFind(request);
    if (found != m_pending.cend()) {
        found.value()->store(true);
        m_pending.erase(found);
    }
}

void PdfViewModel::delivered(quint64 request, const QImage& image) {
    // An image whose request was cancelled, or dropped by closeDocument, is no longer in m_pending
    // and is discarded here, even though its job posted it.
    if (m_pending.remove(request)) {
        emit pageRendered(request, image);
    }
}

QCoro::Task<> PdfViewModel::fetch() {
    const int generation = ++m_generation;
    closeDocument();
    // A fresh folder for every fetch.
    m_folder = std::make_unique<QTemporaryDir>();
    // If the folder cannot be made, the path is empty, no download runs, and the fetch ends as a
    // failure.
    const QString path = m_folder->isValid() ? m_folder->filePath(QStringLiteral("document.pdf")) : QString();
    QPointer<PdfViewModel> self(this);
    bool fetched = false;
    if (!path.isEmpty()) {
        fetched = co_await services::download::fetchToFile(m_address, path);
    }
    // The coroutine can resume after the model is gone, or after a newer fetch or release. In
    // either case it leaves everything to whatever came later.
    if (!self || generation != m_generation) {
        co_return;
    }
    auto document = std::make_unique<QPdfDocument>();
    const int pages =
        fetched && document->load(path) == QPdfDocument::Error::None ? document->pageCount() : 0;
    // A failed download, an unreadable file and a document with no pages all end here: the file is
    // removed and the failure status set.
    if (pages <= 0) {
        document.reset();
        m_folder.reset();
        setDocument(Status::Failure, 0);
        co_return;
    }
    // Read once here, so the view never waits on a page being drawn to lay out the pages.
    m_pointSizes.reserve(std::size_t(pages));
    for (int page = 0; page < pages; ++page) {
        m_pointSizes.push_back(document->pagePointSize(page));
    }
    m_document = std::move(document);
    setDocument(Status::Ready, pages);
    // A 2-page document is marked as soon as it is ready; a 3-page one waits for pageChanged to
    // pass page 2.
    if (pdfReadOnLoad(pages) && !shownIsDone()) {
        markReadOnce(m_fileId);
    }
}

void PdfViewModel::pageChanged(int page, bool atEnd) {
    if (m_status != Status::Ready) {
        return;
    }
    // The shown number is clamped to 1..pageCount, and the end of the scroll shows the last page.
    // The read rule is given the raw page together with atEnd.
    const int shown = atEnd ? m_pageCount : qBound(1, page, m_pageCount);
    if (shown != m_currentPage) {
        m_currentPage = shown;
        emit currentPageChanged();
    }
    if (!shownIsDone() && pdfReadAtPage(page, atEnd, m_pageCount)) {
        markReadOnce(m_fileId);
    }
}

} // namespace orvanta::screens::course_content::file_views
