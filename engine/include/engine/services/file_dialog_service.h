#pragma once

#include "engine/export.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace engine {

// Open and save dialogs: the platform's own where it has them. Both are non-blocking: the task finishes
// when the learner chooses or cancels (or the engine stops, which counts as cancelled), while the event
// loop keeps running.
class ENGINE_EXPORT FileDialogService : public QObject {
    Q_OBJECT
public:
    static constexpr const char* serviceId = "engine.FileDialogService";
    using QObject::QObject;

    struct PickedFile {
        QString path; // absolute path of the picked file
        QString name; // its file name, empty when the platform gives none
    };

    // `nameFilters` in Qt's form, e.g. "Images (*.png *.jpg)". Nothing when cancelled.
    virtual QCoro::Task<std::optional<PickedFile>> openFile(QString title, QStringList nameFilters) = 0;
    // The path chosen to save `suggestedName` to, offered in the user's downloads folder; only the file
    // name part of the suggestion is used. Nothing when cancelled.
    virtual QCoro::Task<std::optional<QString>> saveFile(QString suggestedName, QStringList nameFilters) = 0;
};

} // namespace engine
