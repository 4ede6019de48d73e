#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace orvanta::cubits::send_practice {

Q_NAMESPACE
QML_NAMED_ELEMENT(SendPracticeStatus)

// How sending the homework stands.
enum class Status { uploading, completed };
Q_ENUM_NS(Status)

// The file the learner picked: where it is and how large it was when picked. Its bytes are read from
// disk only while they are sent, so a large file never sits in memory.
struct PickedFile {
    QString path;
    qint64 size = 0;

    friend bool operator==(const PickedFile&, const PickedFile&) = default;
};

// The homework form of one item: whether it is open, what the learner wrote and picked, and how the send
// stands.
struct SendPracticeState {
    Q_GADGET
    QML_VALUE_TYPE(sendPracticeState)
    Q_PROPERTY(bool isShowForm MEMBER isShowForm CONSTANT)
    Q_PROPERTY(bool isUploading READ isUploading CONSTANT)

public:
    // The fields a copy replaces: a field named in the change takes its value, an explicitly absent one
    // included; the others are kept.
    struct Change {
        std::optional<std::optional<Status>> uploadStatus = {};
        std::optional<bool> isShowForm = {};
        std::optional<std::optional<QString>> description = {};
        std::optional<std::optional<PickedFile>> binaryFile = {};
        std::optional<std::optional<QString>> fileName = {};
        std::optional<std::optional<bool>> isShowErrorFileSelector = {};
    };

    qint64 selectedSessionFileId = 0; // fixed at creation
    std::optional<Status> uploadStatus;
    bool isShowForm = false;
    std::optional<QString> description;
    std::optional<PickedFile> binaryFile;
    std::optional<QString> fileName; // the picked file's name, the last part of its path
    // True after a send without a picked file: the file frame turns red.
    std::optional<bool> isShowErrorFileSelector;

    [[nodiscard]] SendPracticeState copyWith(const Change& change) const;
    friend bool operator==(const SendPracticeState&, const SendPracticeState&) = default;
    // "SendPracticeState(selectedSessionFileId: 50131, uploadStatus: null, ...)"; the picked file shows as
    // its size, never its path.
    [[nodiscard]] QString toString() const;

    [[nodiscard]] bool isUploading() const { return uploadStatus == Status::uploading; }
};

size_t qHash(const SendPracticeState& state, size_t seed = 0);

} // namespace orvanta::cubits::send_practice
