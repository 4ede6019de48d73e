/*
 * Hosts one VideoPlayerView for UI tests inside a window it owns, on a page item that turns layout
 * mirroring on for everything under it. The constructor sizes the window and takes the
 * process-wide touch device. show() builds the page first, then the view with its course content
 * set, and parents the view to the page at the given geometry before waiting for the window to be
 * exposed. find and findAll walk the window's item tree by object name. The input helpers send
 * mouse and touch events to window coordinates, which centreOf computes from an item.
 */
#include "video_view_window.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

namespace testing_support {

namespace {

// Depth-first with the parent before its children, so `found` holds matches in tree order and
// find() returns the first one reached. A null item ends that branch.
void collect(QQuickItem* item, const QString& name, QList<QQuickItem*>& found) {
    if (!item) {
        return;
    }
    if (item->objectName() == name) {
        found.append(item);
    }
    for (QQuickItem* child : item->childItems()) {
        collect(child, name, found);
    }
}

} // namespace

VideoViewWindow::VideoViewWindow(QQmlEngine& engine, QSize windowSize)
    : m_engine(engine)
    , m_window(std::make_unique<QQuickWindow>()) {
    // One touch screen for the process: devices are registered for good.
    static QPointingDevice* touch = QTest::createTouchDevice();
    // The static local is initialised once, so every window in the process shares this one device
    // pointer.
    m_touch = touch;
    m_window->resize(windowSize);
    m_window->setColor(Qt::white);
}

VideoViewWindow::~VideoViewWindow() {
    // Deletion runs from the innermost item outwards: the view is a child of the page, and the
    // page is a child of the window's content item, so each is deleted while its parent still
    // exists.
    removeView();
    m_page.reset();
    m_window.reset();
}

bool VideoViewWindow::show(orvanta::cubits::video_player::CourseContentLink* content, QRectF geometry) {
    // A page as the shell holds it: mirrored right to left for all it holds.
    QQmlComponent page(&m_engine);
    page.setData(
        "import QtQuick\nItem { LayoutMirroring.enabled: true; LayoutMirroring.childrenInherit: true }",
        QUrl(QStringLiteral("qrc:/tests/VideoViewPage.qml")));
    // m_page owns the page item. If it cannot be created, show() returns false before the view is
    // built or the window is shown.
    m_page.reset(qobject_cast<QQuickItem*>(page.create()));
    if (!m_page) {
        qWarning().noquote() << page.errorString();
        return false;
    }
    m_page->setParentItem(m_window->contentItem());
    m_page->setSize(m_window->size());
    QQmlComponent component(
        &m_engine,
        QUrl(QStringLiteral("qrc:/qt/qml/Orvanta/Screens/CourseContent/VideoPlayer/VideoPlayerView.qml")));
    if (!component.isReady()) {
        qWarning().noquote() << component.errorString();
        return false;
    }
    // The course content is passed as an initial property, so the view has it before the component
    // completes rather than receiving it afterwards.
    QObject* created = component.createWithInitialProperties(
        {{QStringLiteral("courseContent"), QVariant::fromValue(content)}});
    m_view = qobject_cast<QQuickItem*>(created);
    if (!m_view) {
        qWarning().noquote() << component.errorString();
        // An object that is not a QQuickItem has no owner here, so it is deleted before returning
        // false.
        delete created;
        return false;
    }
    m_view->setParentItem(m_page.get());
    m_view->setPosition(geometry.topLeft());
    m_view->setSize(geometry.size());
    m_window->show();
    // The result is whether the window was exposed within QTest's default wait, not whether the
    // view loaded its content.
    return QTest::qWaitForWindowExposed(m_window.get());
}

void VideoViewWindow::removeView() {
    delete m_view;
    m_view = nullptr;
}

QQuickItem* VideoViewWindow::find(const QString& objectName) const {
    const QList<QQuickItem*> found = findAll(objectName);
    return found.isEmpty() ? nullptr : found.first();
}

QList<QQuickItem*> VideoViewWindow::findAll(const QString& objectName) const {
    QList<QQuickItem*> found;
    collect(m_window->contentItem(), objectName, found);
    return found;
}

QPoint VideoViewWindow::centreOf(const QQuickItem* item) {
    // A null item gives QPoint(0, 0). For a 200 by 100 item whose top left is at scene (10, 20),
    // the centre (100, 50) maps to (110, 70), and toPoint() rounds any fraction.
    return item ? item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint() : QPoint();
}

void VideoViewWindow::click(QPoint at) const {
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, at);
}

void VideoViewWindow::press(QPoint at) const {
    QTest::mousePress(m_window.get(), Qt::LeftButton, {}, at);
}

void VideoViewWindow::release(QPoint at) const {
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, at);
}

void VideoViewWindow::tap(QPoint at) const {
    // Touch point 0 is pressed and released at the same spot with no move in between, and no mouse
    // event is sent, so no pointer hovers the item.
    QTest::touchEvent(m_window.get(), m_touch).press(0, at, m_window.get());
    QTest::touchEvent(m_window.get(), m_touch).release(0, at, m_window.get());
}

void VideoViewWindow::moveMouse(QPoint to) const {
    QTest::mouseMove(m_window.get(), to);
}

} // namespace testing_support
