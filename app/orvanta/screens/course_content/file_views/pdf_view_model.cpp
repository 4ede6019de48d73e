#include "orvanta/screens/course_content/file_views/pdf_view_model.h"

#include "orvanta/screens/course_content/file_views/pdf_read_rule.h"

#include "orvanta/services/download/file_download.h"

#include <QDir>
#include <QPdfDocument>
#include <QPointer>

namespace orvanta::screens::course_content::file_views {

PdfViewModel::PdfViewModel(QObject* parent)
    : SelectedFileModel(parent) {}

PdfViewModel::~PdfViewModel() = default;

QString PdfViewModel::pageLabel() const {
    if (m_status != Status::Ready || m_currentPage <= 0) {
        return {};
    }
    return QStringLiteral("%1 / %2").arg(m_currentPage).arg(m_pageCount);
}

void PdfViewModel::started() {
    const auto& file = shownFile();
    m_fileId = file ? file->id : std::nullopt;
    m_address = file && file->file ? file->file->url.value_or(QString()) : QString();
    fetch();
}

void PdfViewModel::retry() {
    if (m_status != Status::Failure) {
        return;
    }
    setDocument(Status::Loading, {}, 0);
    fetch();
}

void PdfViewModel::setDocument(Status status, const QUrl& source, int pageCount) {
    if (status == m_status && source == m_source && pageCount == m_pageCount) {
        return;
    }
    m_status = status;
    m_source = source;
    m_pageCount = pageCount;
    emit documentChanged();
    if (m_currentPage != 0) {
        m_currentPage = 0;
        emit currentPageChanged();
    }
}

QCoro::Task<> PdfViewModel::fetch() {
    const int generation = ++m_generation;
    // A fresh folder for every fetch: the viewer may still hold the file of the one before.
    m_folder = std::make_unique<QTemporaryDir>();
    const QString path = m_folder->isValid() ? m_folder->filePath(QStringLiteral("document.pdf")) : QString();
    QPointer<PdfViewModel> self(this);
    bool fetched = false;
    if (!path.isEmpty()) {
        fetched = co_await services::download::fetchToFile(m_address, path);
    }
    if (!self || generation != m_generation) {
        co_return;
    }
    int pages = 0;
    if (fetched) {
        QPdfDocument document;
        if (document.load(path) == QPdfDocument::Error::None) {
            pages = document.pageCount();
        }
    }
    if (pages <= 0) {
        setDocument(Status::Failure, {}, 0);
        co_return;
    }
    setDocument(Status::Ready, QUrl::fromLocalFile(path), pages);
    if (pdfReadOnLoad(pages) && !selectedIsDone()) {
        markReadOnce(m_fileId);
    }
}

void PdfViewModel::pageChanged(int page, bool atEnd) {
    if (m_status != Status::Ready) {
        return;
    }
    const int shown = atEnd ? m_pageCount : qBound(1, page, m_pageCount);
    if (shown != m_currentPage) {
        m_currentPage = shown;
        emit currentPageChanged();
    }
    if (!selectedIsDone() && pdfReadAtPage(page, atEnd, m_pageCount)) {
        markReadOnce(m_fileId);
    }
}

} // namespace orvanta::screens::course_content::file_views
