/*
 * Counts and renders the pages of a PDF path through one cached QPdfDocument. Both public calls go
 * through document(), which reads the file again only when its absolute path, modification time or
 * size no longer match the cached ones.
 */
#include "qt_pdf_renderer.h"

#include <QFileInfo>
#include <QPdfDocument>
#include <QPdfDocumentRenderOptions>

QtPdfRenderer::QtPdfRenderer(QObject* parent)
    : PdfRenderService(parent) {}

QtPdfRenderer::~QtPdfRenderer() = default;

QPdfDocument* QtPdfRenderer::document(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile()) {
        return nullptr;
    }
    // The key is the absolute path, so relative and absolute spellings of one file share the
    // cached document.
    if (m_document && m_path == file.absoluteFilePath() && m_modified == file.lastModified() &&
        m_size == file.size()) {
        return m_document.get();
    }
    // The old document is dropped before loading, so after a failed load nothing is cached and the
    // next call loads again.
    m_document.reset();
    auto document = std::make_unique<QPdfDocument>();
    // A document with no pages counts as unreadable, so pageCount returns at least 1 or else -1,
    // never 0.
    if (document->load(file.absoluteFilePath()) != QPdfDocument::Error::None || document->pageCount() <= 0) {
        return nullptr;
    }
    m_document = std::move(document);
    m_path = file.absoluteFilePath();
    m_modified = file.lastModified();
    m_size = file.size();
    return m_document.get();
}

int QtPdfRenderer::pageCount(const QString& path) {
    QPdfDocument* pdf = document(path);
    return pdf ? pdf->pageCount() : -1;
}

QImage QtPdfRenderer::renderPage(const QString& path, int page, QSize size) {
    QPdfDocument* pdf = document(path);
    if (!pdf || page < 0 || page >= pdf->pageCount() || size.width() <= 0 || size.height() <= 0) {
        return {};
    }
    // The page keeps its proportions inside `size`.
    const QSizeF points = pdf->pagePointSize(page);
    if (points.isEmpty()) {
        return {};
    }
    // E.g. a 612×792-point page inside 300×300 becomes 231.8×300, and toSize rounds that to
    // 232×300; expandedTo keeps a sliver of a page at least 1×1.
    const QSize target = points.scaled(QSizeF(size), Qt::KeepAspectRatio).toSize().expandedTo(QSize(1, 1));
    QPdfDocumentRenderOptions options;
    options.setRenderFlags(QPdfDocumentRenderOptions::RenderFlag::Annotations);
    return pdf->render(page, target, options);
}
