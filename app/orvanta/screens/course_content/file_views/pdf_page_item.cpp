/*
 * Draws one PDF page as a scene graph image. A polish pass works out the item's size in device
 * pixels and asks the model to render it. The model's pageRendered signal brings back the image
 * for the pending request number, and updatePaintNode turns that image into a texture. At most one
 * request is pending at a time, and a new polish drops it before asking again. Changes of model,
 * page, size, visibility, window or pixel ratio all schedule a polish. The last image stays drawn
 * until a new one arrives.
 */
#include "orvanta/screens/course_content/file_views/pdf_page_item.h"

#include "orvanta/screens/course_content/file_views/pdf_view_model.h"

#include <QQuickWindow>
#include <QSGImageNode>

#include <cmath>

namespace orvanta::screens::course_content::file_views {

PdfPageItem::PdfPageItem(QQuickItem* parent)
    : QQuickItem(parent) {
    setFlag(ItemHasContents, true);
}

PdfPageItem::~PdfPageItem() {
    drop();
}

void PdfPageItem::setModel(PdfViewModel* model) {
    if (m_model == model) {
        return;
    }
    // Any pending render is cancelled with the old model before its connections go, since the
    // request number belongs to that model.
    drop();
    if (m_model) {
        disconnect(m_model, nullptr, this, nullptr);
    }
    m_model = model;
    if (model) {
        connect(model, &PdfViewModel::pageRendered, this, &PdfPageItem::rendered);
        connect(model, &PdfViewModel::documentChanged, this, &PdfPageItem::documentChanged);
    }
    // Clearing the asked-for size makes the next polish ask again, even at an unchanged size.
    m_pixels = {};
    emit modelChanged();
    polish();
}

void PdfPageItem::setPage(int page) {
    if (m_page == page) {
        return;
    }
    drop();
    m_page = page;
    m_pixels = {};
    emit pageChanged();
    polish();
}

void PdfPageItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        polish();
        update();
    }
}

void PdfPageItem::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange || change == ItemVisibleHasChanged ||
        change == ItemDevicePixelRatioHasChanged) {
        polish();
    }
}

void PdfPageItem::documentChanged() {
    // Another document, or none: what was asked of the old one will not come.
    m_request = 0;
    m_pixels = {};
    polish();
}

void PdfPageItem::updatePolish() {
    QQuickWindow* shownIn = window();
    if (!m_model || m_page < 0 || !isVisible() || !shownIn) {
        return;
    }
    const qreal ratio = shownIn->effectiveDevicePixelRatio();
    const QSize pixels(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio)));
    // An empty size asks for nothing, and an unchanged size keeps the request or image already
    // there. For example, a 100 × 141.3 item at ratio 2 asks for ceil values, giving 200 × 283.
    if (pixels.isEmpty() || pixels == m_pixels) {
        return;
    }
    drop();
    m_request = m_model->renderPage(m_page, pixels);
    // The model returns 0 until its document is ready. m_pixels then stays unset, so the polish
    // that follows documentChanged asks again.
    if (!m_request) {
        return;
    }
    m_pixels = pixels;
    // Loading is shown only before the first image; later sizes keep the old picture on screen
    // with its status unchanged.
    if (m_image.isNull()) {
        setStatus(Status::Loading);
    }
}

void PdfPageItem::rendered(quint64 request, const QImage& image) {
    // Replies for cancelled or superseded requests, and for other items sharing the model, are
    // told apart by request number and ignored.
    if (request == 0 || request != m_request) {
        return;
    }
    m_request = 0;
    // A null image means the page could not be drawn; any earlier picture stays drawn while the
    // status reads Error.
    if (image.isNull()) {
        setStatus(Status::Error);
        return;
    }
    m_image = image;
    m_imageChanged = true;
    setStatus(Status::Ready);
    update();
}

void PdfPageItem::drop() {
    // Only a request still pending is cancelled; the model's cancelPage ignores numbers it no
    // longer holds.
    if (m_request && m_model) {
        m_model->cancelPage(m_request);
    }
    m_request = 0;
}

void PdfPageItem::setStatus(Status status) {
    if (m_status != status) {
        m_status = status;
        emit statusChanged();
    }
}

QSGNode* PdfPageItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(old);
    // With no image or no area the node is deleted and null returned, so nothing is drawn for this
    // item.
    if (m_image.isNull() || width() <= 0 || height() <= 0) {
        delete node;
        return nullptr;
    }
    // A new picture gets a new node, which owns its texture.
    if (!node || m_imageChanged) {
        delete node;
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setTexture(window()->createTextureFromImage(m_image));
        node->setFiltering(QSGTexture::Linear);
        m_imageChanged = false;
    }
    // The texture is stretched to the current bounds, so after a resize the old image shows scaled
    // until the new render lands.
    node->setRect(boundingRect());
    return node;
}

} // namespace orvanta::screens::course_content::file_views
