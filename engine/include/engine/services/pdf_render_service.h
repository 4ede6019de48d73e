#pragma once

#include "engine/export.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

namespace engine {

// Renders the pages of a PDF document held in a local file. Called on the UI thread; a page renders
// synchronously.
class ENGINE_EXPORT PdfRenderService : public QObject {
    Q_OBJECT
public:
    static constexpr const char* serviceId = "engine.PdfRenderService";
    using QObject::QObject;

    // The number of pages, or -1 when the file is no readable PDF.
    [[nodiscard]] virtual int pageCount(const QString& path) = 0;
    // One page scaled to fit `size`; a null image on failure.
    [[nodiscard]] virtual QImage renderPage(const QString& path, int page, QSize size) = 0;
};

} // namespace engine
