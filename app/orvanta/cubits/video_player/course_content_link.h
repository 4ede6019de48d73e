#pragma once

#include "orvanta/models/course_content_model.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace orvanta::cubits::video_player {

// What the video player needs of its course content screen's state holder: the file selected now, and
// the read mark. The screen's holder is borrowed, never owned.
class CourseContentLink : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The course content screen gives its state holder")
public:
    using QObject::QObject;

    // The session file shown in the content area now; null when none is.
    [[nodiscard]] virtual const models::SessionFile* selectedSessionFile() const = 0;
    // Marks the file `id` read on the gateway and fetches the content again; nothing for an absent id.
    // Completes once the mark has been sent (whatever its outcome).
    virtual QCoro::Task<> wasRead(std::optional<qint64> id) = 0;

signals:
    // The selection or its file changed (after a refetch, say).
    void selectionChanged();
};

} // namespace orvanta::cubits::video_player
