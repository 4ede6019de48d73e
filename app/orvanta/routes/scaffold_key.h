#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace orvanta::routes {

// Reaches the drawer of one page frame (the main screen's, the course content screen's) while that frame
// exists: the frame attaches its drawer, its menu button opens it, and the back navigation asks whether
// it is open and closes it.
class ScaffoldKey : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a scaffold key belongs to the application")
    Q_PROPERTY(bool attached READ isAttached NOTIFY attachedChanged)

public:
    using QObject::QObject;

    // Attaches a QML Drawer: open while it is visible, opened and closed through its open() and close().
    Q_INVOKABLE void attachDrawer(QObject* drawer);
    // Attaches a drawer through its functions, for as long as `owner` lives.
    void attach(QObject* owner, std::function<bool()> isOpen, std::function<void()> close,
                std::function<void()> open = nullptr);
    // Detaches what `owner` attached.
    Q_INVOKABLE void detach(QObject* owner);

    [[nodiscard]] bool isAttached() const { return !m_owner.isNull(); }
    // False while no frame is attached.
    [[nodiscard]] Q_INVOKABLE bool isDrawerOpen() const;
    Q_INVOKABLE void closeDrawer();
    // Nothing while no frame is attached.
    Q_INVOKABLE void openDrawer();

signals:
    void attachedChanged();

private:
    QPointer<QObject> m_owner;
    std::function<bool()> m_isOpen;
    std::function<void()> m_close;
    std::function<void()> m_open;
};

// The key of the main screen's page frame (the composition root's).
ScaffoldKey& mainScaffoldKey();
// The key of the course content screen's page frame.
ScaffoldKey& courseContentScaffoldKey();

// The two keys for QML.
class ScaffoldKeys : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(orvanta::routes::ScaffoldKey* mainScaffoldKey READ mainKey CONSTANT)
    Q_PROPERTY(orvanta::routes::ScaffoldKey* courseContentScaffoldKey READ courseContentKey CONSTANT)

public:
    using QObject::QObject;
    [[nodiscard]] ScaffoldKey* mainKey() const { return &mainScaffoldKey(); }
    [[nodiscard]] ScaffoldKey* courseContentKey() const { return &courseContentScaffoldKey(); }
};

} // namespace orvanta::routes
