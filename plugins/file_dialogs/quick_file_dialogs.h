#pragma once

#include "engine/services/file_dialog_service.h"

#include <QPointer>
#include <QUrl>

class QQmlEngine;
class QQuickWindow;

// Open and save dialogs of Qt Quick Dialogs, created in the engine's QML engine over the engine's view:
// the platform's own dialog where Qt has one (Windows, and desktops with a platform theme), otherwise
// Qt Quick's dialog inside the view. Both kinds leave the event loop running.
class QuickFileDialogs final : public engine::FileDialogService {
    Q_OBJECT
public:
    QuickFileDialogs(QQmlEngine* qml, QQuickWindow* view, QObject* parent);

    QCoro::Task<std::optional<PickedFile>> openFile(QString title, QStringList nameFilters) override;
    QCoro::Task<std::optional<QString>> saveFile(QString suggestedName, QStringList nameFilters) override;

    // The object name of an open dialog, for finding it.
    static constexpr const char* dialogObjectName = "lumoraFileDialog";

private:
    enum class Mode { Open, Save };
    // The local file chosen, or nothing when cancelled or when the dialog cannot be shown.
    QCoro::Task<std::optional<QString>> run(Mode mode, QString title, QStringList nameFilters, QUrl folder,
                                            QUrl selected);

    QPointer<QQmlEngine> m_qml;
    QPointer<QQuickWindow> m_view;
};
