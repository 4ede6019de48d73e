/*
 * Gives the homework form's state its value operations: copyWith derives a new state from a
 * partial Change, toString gives a readable line, and qHash hashes every field that the defaulted
 * equality compares.
 */
#include "orvanta/cubits/send_practice/send_practice_state.h"

#include "zentrel_network/enum_text.h"
#include "zentrel_network/state_text.h"

#include <QHashFunctions>
#include <QStringList>

namespace orvanta::cubits::send_practice {

using zentrel_network::boolText;
using zentrel_network::nullText;
using zentrel_network::optionalText;

SendPracticeState SendPracticeState::copyWith(const Change& change) const {
    // Starts from a full copy, so selectedSessionFileId, which Change cannot name, always carries
    // over.
    SendPracticeState next = *this;
    // The outer optional says whether to touch the field and the inner one is the new value. A
    // Change with uploadStatus set to std::optional<Status>{} clears the status; leaving it unset
    // keeps the status.
    next.uploadStatus = change.uploadStatus.value_or(uploadStatus);
    next.isShowForm = change.isShowForm.value_or(isShowForm);
    next.description = change.description.value_or(description);
    next.binaryFile = change.binaryFile.value_or(binaryFile);
    next.fileName = change.fileName.value_or(fileName);
    next.isShowErrorFileSelector = change.isShowErrorFileSelector.value_or(isShowErrorFileSelector);
    return next;
}

QString SendPracticeState::toString() const {
    const QString status = zentrel_network::enumText(uploadStatus);
    // A picked file shows as, for example, "2048 bytes", so its path never reaches a log line.
    const QStringList fields = {
        QStringLiteral("selectedSessionFileId: ") + QString::number(selectedSessionFileId),
        QStringLiteral("uploadStatus: ") + status,
        QStringLiteral("isShowForm: ") + boolText(isShowForm),
        QStringLiteral("description: ") + optionalText(description),
        QStringLiteral("binaryFile: ") +
            (binaryFile ? QStringLiteral("%1 bytes").arg(binaryFile->size) : nullText()),
        QStringLiteral("fileName: ") + optionalText(fileName),
        QStringLiteral("isShowErrorFileSelector: ") + boolText(isShowErrorFileSelector),
    };
    return QStringLiteral("SendPracticeState(") + fields.join(QStringLiteral(", ")) + QLatin1Char(')');
}

size_t qHash(const SendPracticeState& state, size_t seed) {
    const auto text = [](const std::optional<QString>& value) {
        // Absent text hashes to 0, and present text is mixed with a fixed constant to keep the two
        // cases apart.
        return value ? ::qHash(*value) ^ 0x9e3779b9u : size_t(0);
    };
    const size_t file =
        state.binaryFile ? qHashMulti(0, state.binaryFile->path, state.binaryFile->size) ^ 0x9e3779b9u : 0;
    // Optional enums and flags map absent to 0 and a value to that value plus one, e.g. uploading
    // 1 and completed 2, so absent never shares a number with the first enumerator.
    return qHashMulti(seed, state.selectedSessionFileId,
                      state.uploadStatus ? int(*state.uploadStatus) + 1 : 0, state.isShowForm,
                      text(state.description), file, text(state.fileName),
                      state.isShowErrorFileSelector ? int(*state.isShowErrorFileSelector) + 1 : 0);
}

} // namespace orvanta::cubits::send_practice
