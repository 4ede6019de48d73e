#include "zentrel_widgets/dialog_host.h"

#include "zentrel_widgets/logging.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include <array>
#include <coroutine>
#include <memory>
#include <utility>

namespace zentrel_widgets {

namespace {

// Popup.closePolicy flags.
constexpr int kCloseOnEscape = 0x01;
constexpr int kCloseOnPressOutside = 0x04;

// What the host calls on a dialog and what it waits on: every Popup has them. Checked when a dialog is
// made, so a component whose root is not a Popup fails there, not when it is first closed.
constexpr std::array<const char*, 2> kDialogMethods{"open()", "close()"};
constexpr std::array<const char*, 2> kDialogSignals{"aboutToHide()", "closed()"};

// The first of those names `dialog` lacks; nullptr when it has them all.
const char* missingDialogName(const QObject& dialog) {
    const QMetaObject* meta = dialog.metaObject();
    for (const char* method : kDialogMethods) {
        if (meta->indexOfMethod(method) < 0) {
            return method;
        }
    }
    for (const char* signal : kDialogSignals) {
        if (meta->indexOfSignal(signal) < 0) {
            return signal;
        }
    }
    return nullptr;
}

} // namespace

// Relays a Popup's signals, which have no C++ header to connect to by pointer.
class DialogWatcher : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

public slots:
    void hiding() { emit hid(); }
    void closed() { emit ended(); }

signals:
    void hid();
    void ended();
};

void DialogHost::setParentItem(QQuickItem* item) {
    m_parent = item;
}

QObject* DialogHost::open(const QUrl& url, const QVariantMap& properties, bool dismissible) {
    QQmlEngine* engine = m_parent ? qmlEngine(m_parent) : nullptr;
    if (!engine) {
        qCWarning(lcWidgets, "dialogs: no window to open a dialog over");
        return nullptr;
    }
    QQmlComponent component(engine, url, QQmlComponent::PreferSynchronous);
    // A component that failed to load cannot create anything; creating from it would crash.
    if (!component.isReady()) {
        qCWarning(lcWidgets).noquote() << "dialogs: cannot load" << url.toString() << component.errorString();
        return nullptr;
    }
    QVariantMap initial = properties;
    initial.insert(QStringLiteral("parent"), QVariant::fromValue(m_parent.data()));
    initial.insert(QStringLiteral("modal"), true);
    initial.insert(QStringLiteral("z"), kDialogZ);
    initial.insert(QStringLiteral("closePolicy"), dismissible ? kCloseOnEscape | kCloseOnPressOutside : 0);
    QObject* dialog = component.createWithInitialProperties(initial, qmlContext(m_parent));
    if (!dialog) {
        qCWarning(lcWidgets).noquote()
            << "dialogs: cannot create" << url.toString() << component.errorString();
        return nullptr;
    }
    // Refused: a dialog the host cannot close, or cannot see close, would count as open for ever.
    if (const char* missing = missingDialogName(*dialog)) {
        qCCritical(lcWidgets).noquote() << "dialogs:" << url.toString() << "has no" << missing;
        delete dialog;
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(dialog, QQmlEngine::CppOwnership);
    dialog->setParent(m_parent);
    track(dialog);
    QMetaObject::invokeMethod(dialog, "open");
    return dialog;
}

QCoro::Task<QVariant> DialogHost::exec(QUrl component, QVariantMap properties, bool dismissible) {
    return whenClosed(open(component, properties, dismissible));
}

namespace {

// Resumes with the result `host` reports for the dialog at `identity`, or with nothing when the host is
// destroyed first: a signal alone would leave the waiter suspended for ever once its sender is gone.
struct DialogResultAwaiter {
    struct Wait {
        QVariant result;
        std::coroutine_handle<> waiter;
        QMetaObject::Connection closed;
        QMetaObject::Connection gone;

        void finish(QVariant value) {
            QObject::disconnect(closed);
            QObject::disconnect(gone);
            result = std::move(value);
            if (std::coroutine_handle<> resumed = std::exchange(waiter, {})) {
                resumed.resume();
            }
        }
    };

    DialogHost* host;
    QPointer<QObject> dialog;
    const QObject* identity;
    std::shared_ptr<Wait> wait = std::make_shared<Wait>();

    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) {
        wait->waiter = handle;
        // Each connection holds the wait, so it outlives a resumption that ends the awaiting coroutine.
        wait->closed = QObject::connect(
            host, &DialogHost::dialogClosed, host,
            [wait = wait, guard = dialog, identity = identity](QObject* closed, const QVariant& result) {
                // One that went without reporting ends with the next report.
                if (closed == identity || !guard) {
                    wait->finish(closed == identity ? result : QVariant());
                }
            });
        wait->gone = QObject::connect(host, &QObject::destroyed, [wait = wait] { wait->finish({}); });
    }
    QVariant await_resume() { return std::move(wait->result); }
};

} // namespace

QCoro::Task<QVariant> DialogHost::whenClosed(QPointer<QObject> dialog) {
    // The dialog is deleted right after it reports its result, possibly before this resumes: it is
    // recognised by the address it had while open, not through the guard.
    if (!dialog) {
        co_return QVariant();
    }
    // Named first: g++ 12 destroys a temporary awaiter of a co_await twice.
    DialogResultAwaiter awaiter{this, dialog, dialog.data()};
    co_return co_await awaiter;
}

void DialogHost::track(QObject* dialog) {
    m_open.append(dialog);
    // A dialog that starts to hide, by itself or by closeAll, no longer counts as open; once its exit
    // transition is over it is deleted.
    auto* watcher = new DialogWatcher(dialog);
    connect(dialog, SIGNAL(aboutToHide()), watcher, SLOT(hiding()));
    connect(dialog, SIGNAL(closed()), watcher, SLOT(closed()));
    connect(watcher, &DialogWatcher::hid, this, [this, dialog] { settle(dialog); });
    connect(watcher, &DialogWatcher::ended, this, [this, dialog] {
        settle(dialog);
        emit dialogClosed(dialog, dialog->property("result"));
        dialog->deleteLater();
    });
    connect(dialog, &QObject::destroyed, this, [this, dialog] { settle(dialog); });
    emit openChanged();
}

void DialogHost::settle(QObject* dialog) {
    const qsizetype before = m_open.size();
    m_open.removeIf([dialog](const QPointer<QObject>& open) { return !open || open.data() == dialog; });
    if (m_open.size() != before) {
        emit openChanged();
    }
}

void DialogHost::closeAll() {
    const auto open = m_open;
    for (const QPointer<QObject>& dialog : open) {
        if (dialog) {
            settle(dialog);
            QMetaObject::invokeMethod(dialog, "close");
        }
    }
}

bool DialogHost::isOpen() const {
    return openCount() > 0;
}

int DialogHost::openCount() const {
    int count = 0;
    for (const QPointer<QObject>& dialog : m_open) {
        count += dialog ? 1 : 0;
    }
    return count;
}

} // namespace zentrel_widgets

#include "dialog_host.moc"
