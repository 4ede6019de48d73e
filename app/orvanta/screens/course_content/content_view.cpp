#include "orvanta/screens/course_content/content_view.h"

#include "orvanta/cubits/course_content/course_content_cubit.h"
#include "orvanta/cubits/course_content/follow_cubit.h"
#include "orvanta/screens/course_content/content_views.h"

namespace orvanta::screens::course_content {

using cubits::course_content::CourseContentCubit;

ContentView::ContentView(QQuickItem* parent)
    : QQuickItem(parent)
    , m_items(this) {
    setFlag(ItemHasContents, false);
    setClip(true);
}

ContentView::~ContentView() {
    delete m_view;
}

void ContentView::setCubit(CourseContentCubit* cubit) {
    if (!cubits::course_content::followCubit(m_cubit, cubit, this, &ContentView::follow)) {
        return;
    }
    emit cubitChanged();
    follow();
}

QString ContentView::keyFor(ContentViewKind kind, const models::SessionFile* file) {
    QString key = contentViewKindName(kind);
    // One online-class view serves every online-class file: it keeps its room holder from one class to
    // the next, so a press while a room is asked for stays ignored.
    if (!showsFile(kind) || !file || kind == ContentViewKind::onlineCourse) {
        return key;
    }
    if (file->id) {
        key += QLatin1Char(':') + QString::number(*file->id);
    } else {
        key += QStringLiteral(":@") + QString::number(quintptr(file), 16);
    }
    // A document is fetched for its address: another address is another document.
    if (kind == ContentViewKind::pdf && file->file) {
        key += QLatin1Char('|') + file->file->url.value_or(QString());
    }
    return key;
}

void ContentView::componentComplete() {
    QQuickItem::componentComplete();
    m_complete = true;
    follow();
}

void ContentView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (m_view) {
        m_view->setSize(newGeometry.size());
    }
}

void ContentView::follow() {
    if (!m_complete) {
        return;
    }
    if (!m_cubit) {
        if (!m_key.isEmpty()) {
            dropView();
            m_key.clear();
            emit viewChanged();
        }
        return;
    }
    const auto& state = m_cubit->state();
    const ContentViewKind kind = contentViewKind(state);
    const QString key = keyFor(kind, state.selectedSessionFile.get());
    if (key == m_key && m_view) {
        return;
    }
    dropView();
    m_kind = kind;
    m_key = key;
    m_view = createView(contentViewSource(kind));
    emit viewChanged();
}

void ContentView::dropView() {
    if (!m_view) {
        return;
    }
    // It lets go of the state holder first: the state that replaces it must not reach it, nor anything
    // it holds, on its way out.
    if (m_view->metaObject()->indexOfProperty("cubit") >= 0) {
        m_view->setProperty("cubit", QVariant::fromValue<CourseContentCubit*>(nullptr));
    }
    // Deleted on the event loop: the old view may be the one whose handler changed the state.
    m_view->setVisible(false);
    m_view->setParentItem(nullptr);
    m_view->deleteLater();
    m_view = nullptr;
}

QQuickItem* ContentView::createView(const QUrl& source) {
    return m_items.create(source, {{QStringLiteral("cubit"), QVariant::fromValue(m_cubit.data())}},
                          contentViewKindName(m_kind) + QStringLiteral("View"),
                          QStringLiteral("the content view ") + source.toString());
}

} // namespace orvanta::screens::course_content
