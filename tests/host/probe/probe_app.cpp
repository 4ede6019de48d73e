// A stand-in for the application library, loaded by the host as data/app.so in the host tests. It writes
// what it sees of the engine, the window and the plug-ins to data/probe.json, then closes the window.
//
// data/probe_mode holds how it behaves: "record" (the default) or "fonts" (it also installs a font while
// running and records how a text that asks for that font lays out before and after).
#include "engine/app_entry.h"
#include "engine/export.h"
#include "engine/service_registry.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

namespace {

// The delay before the probe shows anything: the window must stay hidden that long.
constexpr int kContentDelayMs = 300;

QWindow* topLevelOf(QWindow* window) {
    while (window && window->parent()) {
        window = window->parent();
    }
    return window;
}

class Probe : public QObject {
public:
    Probe(const engine::AppContext& context, QString dataFolder)
        : QObject(context.window)
        , m_context(context)
        , m_data(std::move(dataFolder)) {
        QFile modeFile(m_data + QStringLiteral("/probe_mode"));
        if (modeFile.open(QIODevice::ReadOnly)) {
            m_mode = QString::fromUtf8(modeFile.readAll().trimmed());
        }
    }

    void start() {
        QJsonArray arguments;
        for (const QString& argument : m_context.arguments) {
            arguments.append(argument);
        }
        m_record[QStringLiteral("arguments")] = arguments;
        m_record[QStringLiteral("qtArguments")] = QJsonArray::fromStringList(QCoreApplication::arguments());
        m_record[QStringLiteral("platform")] = QGuiApplication::platformName();
        m_record[QStringLiteral("services")] =
            QJsonArray::fromStringList(m_context.services->registrationOrder());
        m_record[QStringLiteral("entry")] = windowState();

        QQuickWindow* view = m_context.window;
        m_frames = connect(view, &QQuickWindow::frameSwapped, this, &Probe::onFrame);
        QTimer::singleShot(kContentDelayMs, this, [this] {
            m_record[QStringLiteral("beforeContent")] = windowState();
            m_record[QStringLiteral("shownBeforeContent")] = m_shownBeforeContent;
            showContent();
        });
    }

private:
    QJsonObject windowState() const {
        QQuickWindow* view = m_context.window;
        QWindow* top = topLevelOf(view);
        QJsonObject state;
        state[QStringLiteral("embedded")] = top != view;
        state[QStringLiteral("visible")] = top->isVisible();
        state[QStringLiteral("viewExposed")] = view->isExposed();
        state[QStringLiteral("windowState")] = int(top->windowStates());
        state[QStringLiteral("title")] = top->title();
        state[QStringLiteral("frameX")] = top->framePosition().x();
        state[QStringLiteral("frameY")] = top->framePosition().y();
        state[QStringLiteral("clientWidth")] = top->width();
        state[QStringLiteral("clientHeight")] = top->height();
        state[QStringLiteral("viewWidth")] = view->width();
        state[QStringLiteral("viewHeight")] = view->height();
        state[QStringLiteral("devicePixelRatio")] = view->devicePixelRatio();
        state[QStringLiteral("viewHasFocus")] = QGuiApplication::focusWindow() == view;
        return state;
    }

    void showContent() {
        QQmlComponent component(m_context.qmlEngine);
        component.setData(R"(
import QtQuick
Rectangle {
    anchors.fill: parent
    color: "#004C52"
    Text {
        text: "آزمایش پنجره"
        font.family: "Vazirmatn"
        font.pixelSize: 40
    }
}
)",
                          QUrl(QStringLiteral("qrc:/probe/Root.qml")));
        auto* root = qobject_cast<QQuickItem*>(component.create());
        if (!root) {
            m_record[QStringLiteral("error")] = component.errorString();
            finish();
            return;
        }
        root->setParent(m_context.window);
        root->setParentItem(m_context.window->contentItem());
        m_text = root->childItems().value(0);
    }

    void onFrame() {
        // Frames of the empty scene may come while the window is hidden; the window must not show then.
        if (!m_text) {
            m_shownBeforeContent = m_shownBeforeContent || topLevelOf(m_context.window)->isVisible();
            return;
        }
        disconnect(m_frames);
        m_record[QStringLiteral("firstFrame")] = windowState();
        // The view takes the focus once the shown window is activated.
        waitForFocus(30);
    }

    void waitForFocus(int triesLeft) {
        if (QGuiApplication::focusWindow() == m_context.window || triesLeft == 0) {
            m_record[QStringLiteral("afterActivation")] = windowState();
            if (m_mode == QLatin1String("fonts")) {
                installFont();
            } else {
                finish();
            }
            return;
        }
        QTimer::singleShot(100, this, [this, triesLeft] { waitForFocus(triesLeft - 1); });
    }

    void installFont() {
        m_record[QStringLiteral("textWidthBefore")] = m_text->implicitWidth();
        const QString font = m_context.assetsPath + QStringLiteral("/fonts/Vazirmatn-Regular.ttf");
        m_record[QStringLiteral("fontInstalled")] = QFontDatabase::addApplicationFont(font) >= 0;
        // The host hears of the change as a posted message; a few turns of the loop later it has reached
        // the engine.
        QTimer::singleShot(200, this, [this] {
            m_record[QStringLiteral("textWidthAfter")] = m_text->implicitWidth();
            finish();
        });
    }

    void finish() {
        QFile out(m_data + QStringLiteral("/probe.json"));
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            out.write(QJsonDocument(m_record).toJson());
        }
        // Closing the main window, as the user does, ends the host.
        QMetaObject::invokeMethod(topLevelOf(m_context.window), "close", Qt::QueuedConnection);
    }

    engine::AppContext m_context;
    QString m_data;
    QString m_mode = QStringLiteral("record");
    QJsonObject m_record;
    QPointer<QQuickItem> m_text;
    QMetaObject::Connection m_frames;
    bool m_shownBeforeContent = false;
};

} // namespace

extern "C" ENGINE_EXPORT bool lumora_app_entry(engine::AppContext* context) {
    auto* probe = new Probe(*context, QFileInfo(context->assetsPath).path());
    probe->start();
    return true;
}
