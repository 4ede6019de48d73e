#include "quick_file_dialogs.h"

#include "dialog_outcome.h"

#include "engine/services/file_name.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <QDir>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>

#include <QLoggingCategory>

namespace {

// The one logging category of this plug-in.
Q_LOGGING_CATEGORY(lcFileDialogs, "lumora.plugins.file_dialogs", QtInfoMsg)

// FileDialog.fileMode
constexpr int kOpenFile = 0;
constexpr int kSaveFile = 2;

// Qt lays out what it draws by the direction of its own translation in effect: right to left under
// Persian, left to right where no translation of Qt is installed.
bool qtTextsRightToLeft() {
    return QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION") == QLatin1String("RTL");
}

// Qt Quick's own dialog, drawn inside the view, that has just opened; nothing when the platform showed
// one of its own.
QQuickItem* shownQuickDialog(QQuickWindow* view) {
    const QList<QObject*> children = view->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if ((*it)->inherits("QQuickFileDialogImpl") && (*it)->property("visible").toBool()) {
            // The popup's own item holds its header, content and footer.
            auto* content = (*it)->property("contentItem").value<QQuickItem*>();
            return content ? content->parentItem() : nullptr;
        }
    }
    return nullptr;
}

// Mirrors the dialog and everything in it, as the app's own pages are.
void layOutRightToLeft(QQuickItem* dialog, QQmlContext* context) {
    if (!QQmlProperty(dialog, QStringLiteral("LayoutMirroring.enabled"), context).write(true) ||
        !QQmlProperty(dialog, QStringLiteral("LayoutMirroring.childrenInherit"), context).write(true)) {
        qCWarning(lcFileDialogs, "file dialogs: the dialog cannot be laid out right to left");
    }
}

QUrl folderUrl(QStandardPaths::StandardLocation location) {
    QString folder = QStandardPaths::writableLocation(location);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QDir::homePath();
    }
    return QUrl::fromLocalFile(folder);
}

} // namespace

QuickFileDialogs::QuickFileDialogs(QQmlEngine* qml, QQuickWindow* view, QObject* parent)
    : FileDialogService(parent)
    , m_qml(qml)
    , m_view(view) {}

QCoro::Task<std::optional<engine::FileDialogService::PickedFile>>
QuickFileDialogs::openFile(QString title, QStringList nameFilters) {
    const std::optional<QString> path = co_await run(Mode::Open, std::move(title), std::move(nameFilters),
                                                     folderUrl(QStandardPaths::HomeLocation), {});
    if (!path) {
        co_return std::nullopt;
    }
    co_return PickedFile{*path, QFileInfo(*path).fileName()};
}

QCoro::Task<std::optional<QString>> QuickFileDialogs::saveFile(QString suggestedName,
                                                               QStringList nameFilters) {
    const QUrl folder = folderUrl(QStandardPaths::DownloadLocation);
    // The suggestion names a file, never a place: any folder part it carries is dropped. What is offered
    // is what will be written: the name is made safe to store as it shows.
    const QString name = engine::safeFileName(
        QFileInfo(suggestedName.replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName());
    QUrl selected;
    if (!name.isEmpty()) {
        selected = QUrl::fromLocalFile(QDir(folder.toLocalFile()).filePath(name));
    }
    co_return co_await run(Mode::Save, {}, std::move(nameFilters), folder, selected);
}

QCoro::Task<std::optional<QString>> QuickFileDialogs::run(Mode mode, QString title, QStringList nameFilters,
                                                          QUrl folder, QUrl selected) {
    if (!m_qml || !m_view) {
        co_return std::nullopt;
    }
    QQmlComponent component(m_qml);
    component.setData("import QtQuick\nimport QtQuick.Dialogs\nFileDialog {}\n",
                      QUrl(QStringLiteral("qrc:/lumora/plugins/FileDialog.qml")));
    QObject* dialog = component.create();
    if (!dialog) {
        qCWarning(lcFileDialogs, "file dialogs: %s", qPrintable(component.errorString()));
        co_return std::nullopt;
    }
    QQmlEngine::setObjectOwnership(dialog, QQmlEngine::CppOwnership);
    dialog->setParent(this);
    dialog->setObjectName(QLatin1String(dialogObjectName));
    dialog->setProperty("parentWindow", QVariant::fromValue<QWindow*>(m_view));
    dialog->setProperty("fileMode", mode == Mode::Open ? kOpenFile : kSaveFile);
    if (mode == Mode::Save) {
        // Qt Quick's dialog names its accept button "Open" in either mode; Qt's own text for it here.
        dialog->setProperty("acceptLabel", QCoreApplication::translate("QPlatformTheme", "Save"));
    }
    if (!title.isEmpty()) {
        dialog->setProperty("title", title);
    }
    if (!nameFilters.isEmpty()) {
        dialog->setProperty("nameFilters", nameFilters);
    }
    dialog->setProperty("currentFolder", folder);
    if (selected.isValid()) {
        dialog->setProperty("selectedFile", selected);
    }

    const std::unique_ptr<DialogOutcome> outcome = std::make_unique<DialogOutcome>(dialog);
    const QPointer<QObject> guard(dialog);
    QMetaObject::invokeMethod(dialog, "open");
    if (qtTextsRightToLeft()) {
        if (QQuickItem* shown = shownQuickDialog(m_view)) {
            layOutRightToLeft(shown, qmlContext(dialog));
        }
    }
    const bool accepted = co_await qCoro(outcome.get(), &DialogOutcome::finished);
    if (!guard) {
        co_return std::nullopt;
    }
    const QUrl chosen = dialog->property("selectedFile").toUrl();
    dialog->deleteLater();
    if (!accepted || !chosen.isLocalFile()) {
        co_return std::nullopt;
    }
    co_return chosen.toLocalFile();
}
