#pragma once

#include "zentrel_snakebar/toast_request.h"

#include "zentrel_network/clock.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace zentrel_snakebar {

// The toasts on screen, above every page and dialog of the window. The root view places one
// ToastOverlay, which registers itself here; toasts requested while there is none are dropped. Each
// toast closes itself after its life, timed by the clock it was made with. The application's toasts are
// the composition root's (AppServices::toasts()).
class ToastCenter : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        ToastIdRole = Qt::UserRole + 1,
        MessageRole,
        KindRole,
        FlatRole,
        AccentColorRole,
        LifeRole,
        ProgressBarRole,
        TextPixelSizeRole,
        IconRole,
        AlignRightRole,
        LeftMarginRole,
        TopMarginRole,
        RightMarginRole,
        BottomMarginRole,
    };

    explicit ToastCenter(zentrel_network::Clock& clock, QObject* parent = nullptr);

    // The application's toasts, for QML.
    static ToastCenter* create(QQmlEngine*, QJSEngine*);

    // Shows a toast when an overlay is in a window; false when it was dropped.
    bool show(const ToastRequest& request);
    Q_INVOKABLE void dismiss(int toastId);
    // Closes every toast at once (tests, sign-out).
    void clear();

    Q_INVOKABLE void attachOverlay(QQuickItem* overlay);
    Q_INVOKABLE void detachOverlay(QQuickItem* overlay);
    [[nodiscard]] QQuickItem* overlay() const { return m_overlay; }

    // A toast's width in the room `available` leaves it.
    Q_INVOKABLE static qreal toastWidth(qreal available);

    [[nodiscard]] int count() const { return int(m_toasts.size()); }
    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    struct Toast {
        int id;
        ToastRequest request;
        bool alignRight;
        QMarginsF margins;
        zentrel_network::Clock::Id timer;
    };

    zentrel_network::Clock& m_clock;
    std::vector<Toast> m_toasts;
    QPointer<QQuickItem> m_overlay;
    int m_nextId = 1;
};

} // namespace zentrel_snakebar
