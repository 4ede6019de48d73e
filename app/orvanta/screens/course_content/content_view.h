#pragma once

#include "orvanta/cubits/course_content/course_content_cubit.h"
#include "orvanta/routes/child_items.h"
#include "orvanta/screens/course_content/content_view_kind.h"

#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace orvanta::screens::course_content {

// The content area: the view its state holder's state calls for (contentViewKind), made from that kind's
// component (contentViewSource) and filling the area. The view is made anew only when its kind or the id
// of the file it shows changes (any online class keeps the online-class view), so a refetch after a
// progress mark keeps a playing video or an open document as it is; every view follows the state itself,
// and a view that is replaced has its `cubit` cleared at once, before it is deleted.
class ContentView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvanta::cubits::course_content::CourseContentCubit* cubit READ cubit WRITE setCubit NOTIFY
                   cubitChanged)
    // The shown kind's name ("loading", "pdf", ...), and the kind and file id the view was made for.
    Q_PROPERTY(QString kind READ kindName NOTIFY viewChanged)
    Q_PROPERTY(QString viewKey READ viewKey NOTIFY viewChanged)
    Q_PROPERTY(QQuickItem* view READ view NOTIFY viewChanged)

public:
    explicit ContentView(QQuickItem* parent = nullptr);
    ~ContentView() override;

    [[nodiscard]] cubits::course_content::CourseContentCubit* cubit() const { return m_cubit; }
    void setCubit(cubits::course_content::CourseContentCubit* cubit);
    [[nodiscard]] QString kindName() const { return contentViewKindName(m_kind); }
    [[nodiscard]] ContentViewKind kind() const { return m_kind; }
    [[nodiscard]] const QString& viewKey() const { return m_key; }
    [[nodiscard]] QQuickItem* view() const { return m_view; }

    // The key of the view for a kind and the file it shows: the kind alone where it shows no file and for
    // an online class; a file without an id is known by its object; a PDF document also by its address.
    [[nodiscard]] static QString keyFor(ContentViewKind kind, const models::SessionFile* file);

signals:
    void cubitChanged();
    void viewChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void follow();
    void dropView();
    QQuickItem* createView(const QUrl& source);

    QPointer<cubits::course_content::CourseContentCubit> m_cubit;
    ContentViewKind m_kind = ContentViewKind::loading;
    QString m_key;
    QPointer<QQuickItem> m_view;
    routes::ChildItems m_items;
    bool m_complete = false;
};

} // namespace orvanta::screens::course_content
