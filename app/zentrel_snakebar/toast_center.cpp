/*
 * Keeps the visible toasts as a list model for QML. show appends a row and schedules that row's
 * dismissal on the injected clock, dismiss removes one row and cancels its timer, and clear resets
 * the whole model. Where a toast sits (alignment and margins) is fixed when it is added, from the
 * width of the window that holds the attached overlay. Rows are found by an id that only grows,
 * not by row index, because rows shift as earlier toasts go.
 */
#include "zentrel_snakebar/toast_center.h"

#include "app_services/app_services.h"

#include "responsive_tools/responsive_extension.h"
#include "zentrel_widgets/app_assets.h"

#include <QQmlEngine>
#include <QQuickWindow>

#include <algorithm>

namespace zentrel_snakebar {

namespace {

constexpr qreal maxToastWidth = 400;

// Kind info, and any value outside the three cases, gets the info icon.
QString iconFile(ToastRequest::Kind kind) {
    switch (kind) {
    case ToastRequest::Kind::error:
        return QStringLiteral("toast_error.png");
    case ToastRequest::Kind::success:
        return QStringLiteral("toast_success.png");
    case ToastRequest::Kind::info:
        break;
    }
    return QStringLiteral("toast_info.png");
}

} // namespace

ToastCenter::ToastCenter(zentrel_network::Clock& clock, QObject* parent)
    : QAbstractListModel(parent)
    , m_clock(clock) {}

// QML singleton factory: hands QML the composition root's instance and marks it C++-owned, so the
// QML engine never deletes it.
ToastCenter* ToastCenter::create(QQmlEngine*, QJSEngine*) {
    ToastCenter* center = &app_services::AppServices::instance().toasts();
    QQmlEngine::setObjectOwnership(center, QQmlEngine::CppOwnership);
    return center;
}

void ToastCenter::attachOverlay(QQuickItem* overlay) {
    m_overlay = overlay;
}

// Only the overlay now attached can detach. An older overlay that leaves after a newer one has
// attached changes nothing and leaves the toasts in place.
void ToastCenter::detachOverlay(QQuickItem* overlay) {
    if (m_overlay == overlay) {
        m_overlay = nullptr;
        clear();
    }
}

bool ToastCenter::show(const ToastRequest& request) {
    QQuickWindow* window = m_overlay ? m_overlay->window() : nullptr;
    if (!window) {
        return false;
    }
    // Decided once per toast, so a window resized later does not move toasts already shown.
    const bool small = responsive_tools::ResponsiveExtension::isScreenSizeSmall(window->width());
    // Ids start at 1 and are never reused, so a timer that fires late for a toast already gone
    // matches nothing.
    const int id = m_nextId++;
    const zentrel_network::Clock::Id timer =
        m_clock.schedule(request.life, this, [this, id] { dismiss(id); });
    // The new row index is the current count: with 2 toasts shown, rows 2..2 are announced before
    // the push_back.
    beginInsertRows({}, count(), count());
    m_toasts.push_back(Toast{id, request, !small, small ? request.smallMargins : request.wideMargins, timer});
    endInsertRows();
    emit countChanged();
    return true;
}

void ToastCenter::dismiss(int toastId) {
    const auto found = std::find_if(m_toasts.begin(), m_toasts.end(),
                                    [toastId](const Toast& toast) { return toast.id == toastId; });
    // Unknown ids are ignored, for example a QML dismiss for a toast that its timer already
    // removed.
    if (found == m_toasts.end()) {
        return;
    }
    // Cancelled first, so a toast closed by hand leaves no timer pending that would later call
    // dismiss again.
    m_clock.cancel(found->timer);
    const int row = int(found - m_toasts.begin());
    beginRemoveRows({}, row, row);
    m_toasts.erase(found);
    endRemoveRows();
    emit countChanged();
}

void ToastCenter::clear() {
    if (m_toasts.empty()) {
        return;
    }
    // One model reset instead of a removal per row. All timers are cancelled, so none fires into
    // the emptied list.
    beginResetModel();
    for (const Toast& toast : m_toasts) {
        m_clock.cancel(toast.timer);
    }
    m_toasts.clear();
    endResetModel();
    emit countChanged();
}

qreal ToastCenter::toastWidth(qreal available) {
    // Clamped to 0..400: available 250 gives 250, 900 gives 400, and a negative value gives 0.
    return std::max<qreal>(0, std::min(maxToastWidth, available));
}

int ToastCenter::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant ToastCenter::data(const QModelIndex& index, int role) const {
    // Guards against rows that QML can still ask for after a removal.
    if (!index.isValid() || index.row() >= count()) {
        return {};
    }
    const Toast& toast = m_toasts[size_t(index.row())];
    const ToastRequest& request = toast.request;
    switch (role) {
    case ToastIdRole:
        return toast.id;
    // DisplayRole returns the message too, so a view with no role names still shows the text.
    case Qt::DisplayRole:
    case MessageRole:
        return request.message;
    case KindRole:
        return int(request.kind);
    case FlatRole:
        return request.look == ToastRequest::Look::flat;
    case AccentColorRole:
        return request.accent;
    case LifeRole:
        // Life in milliseconds as a plain integer: the default 5000 ms becomes 5000.
        return qint64(request.life.count());
    case ProgressBarRole:
        return request.progressBar;
    case TextPixelSizeRole:
        return request.textPixelSize;
    case IconRole:
        // An image URL for the kind's icon painted in the accent colour, for example
        // toast_error.png in the error border colour.
        return zentrel_widgets::AppAssets::tinted(iconFile(request.kind), request.accent);
    case AlignRightRole:
        return toast.alignRight;
    case LeftMarginRole:
        return toast.margins.left();
    case TopMarginRole:
        return toast.margins.top();
    case RightMarginRole:
        return toast.margins.right();
    case BottomMarginRole:
        return toast.margins.bottom();
    default:
        return {};
    }
}

QHash<int, QByteArray> ToastCenter::roleNames() const {
    return {
        {ToastIdRole, "toastId"},
        {MessageRole, "message"},
        {KindRole, "kind"},
        {FlatRole, "flat"},
        {AccentColorRole, "accentColor"},
        {LifeRole, "life"},
        {ProgressBarRole, "progressBar"},
        {TextPixelSizeRole, "textPixelSize"},
        {IconRole, "icon"},
        {AlignRightRole, "alignRight"},
        {LeftMarginRole, "leftMargin"},
        {TopMarginRole, "topMargin"},
        {RightMarginRole, "rightMargin"},
        {BottomMarginRole, "bottomMargin"},
    };
}

} // namespace zentrel_snakebar

// Created lazily on the first call with the root's clock; every later call returns that same
// instance.
zentrel_snakebar::ToastCenter& app_services::AppServices::toasts() {
    if (!m_toasts) {
        m_toasts = std::make_shared<zentrel_snakebar::ToastCenter>(clock());
    }
    return *m_toasts;
}
