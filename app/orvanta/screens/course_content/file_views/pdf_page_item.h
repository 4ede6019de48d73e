#pragma once

#include "orvanta/screens/course_content/file_views/pdf_view_model.h"

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace orvanta::screens::course_content::file_views {

// One page of the PDF view's document, drawn at the item's size in device pixels. The view's model draws
// it off the UI thread; a page asked for anew (at another size) or an item that goes drops what it had
// asked for, and the page shown stays until the new one is there.
class PdfPageItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvanta::screens::course_content::file_views::PdfViewModel* model READ model WRITE setModel
                   NOTIFY modelChanged)
    // The page, from 0.
    Q_PROPERTY(int page READ page WRITE setPage NOTIFY pageChanged)
    // As an Image's.
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)

public:
    enum class Status { Null, Ready, Loading, Error };
    Q_ENUM(Status)

    explicit PdfPageItem(QQuickItem* parent = nullptr);
    ~PdfPageItem() override;

    [[nodiscard]] PdfViewModel* model() const { return m_model; }
    void setModel(PdfViewModel* model);
    [[nodiscard]] int page() const { return m_page; }
    void setPage(int page);
    [[nodiscard]] Status status() const { return m_status; }

signals:
    void modelChanged();
    void pageChanged();
    void statusChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void updatePolish() override;

private:
    void documentChanged();
    void rendered(quint64 request, const QImage& image);
    void drop();
    void setStatus(Status status);

    QPointer<PdfViewModel> m_model;
    int m_page = -1;
    Status m_status = Status::Null;
    quint64 m_request = 0;
    // The size in pixels of the image asked for, or of the one shown when none is on its way.
    QSize m_pixels;
    QImage m_image;
    bool m_imageChanged = false;
};

} // namespace orvanta::screens::course_content::file_views
