#pragma once

#include "engine/services/pdf_render_service.h"

#include <QDateTime>

#include <memory>

class QPdfDocument;

// Renders PDF pages with QtPdf. The document last asked for stays open, so the pages of one document are
// rendered without reading it again; a file changed on disk since is read anew.
class QtPdfRenderer final : public engine::PdfRenderService {
    Q_OBJECT
public:
    explicit QtPdfRenderer(QObject* parent);
    ~QtPdfRenderer() override;

    [[nodiscard]] int pageCount(const QString& path) override;
    [[nodiscard]] QImage renderPage(const QString& path, int page, QSize size) override;

private:
    // The open document of `path`, or null when it is no readable PDF.
    QPdfDocument* document(const QString& path);

    std::unique_ptr<QPdfDocument> m_document;
    QString m_path;
    QDateTime m_modified;
    qint64 m_size = -1;
};
