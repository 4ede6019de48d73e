#include "orvanta/cubits/send_practice/send_practice_state.h"

#include "zentrel_network/enum_text.h"

#include <QHashFunctions>
#include <QStringList>

namespace orvanta::cubits::send_practice {

namespace {

const QString null = QStringLiteral("null");

template <class T> T pick(const std::optional<T>& given, const T& current) {
    return given ? *given : current;
}

QString text(const std::optional<QString>& value) {
    return value.value_or(null);
}

QString flag(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

SendPracticeState SendPracticeState::copyWith(const Change& change) const {
    SendPracticeState next = *this;
    next.uploadStatus = pick(change.uploadStatus, uploadStatus);
    next.isShowForm = pick(change.isShowForm, isShowForm);
    next.description = pick(change.description, description);
    next.binaryFile = pick(change.binaryFile, binaryFile);
    next.fileName = pick(change.fileName, fileName);
    next.isShowErrorFileSelector = pick(change.isShowErrorFileSelector, isShowErrorFileSelector);
    return next;
}

QString SendPracticeState::toString() const {
    const QString status = zentrel_network::enumText(uploadStatus);
    const QStringList fields = {
        QStringLiteral("selectedSessionFileId: ") + QString::number(selectedSessionFileId),
        QStringLiteral("uploadStatus: ") + status,
        QStringLiteral("isShowForm: ") + flag(isShowForm),
        QStringLiteral("description: ") + text(description),
        QStringLiteral("binaryFile: ") +
            (binaryFile ? QStringLiteral("%1 bytes").arg(binaryFile->size) : null),
        QStringLiteral("fileName: ") + text(fileName),
        QStringLiteral("isShowErrorFileSelector: ") +
            (isShowErrorFileSelector ? flag(*isShowErrorFileSelector) : null),
    };
    return QStringLiteral("SendPracticeState(") + fields.join(QStringLiteral(", ")) + QLatin1Char(')');
}

size_t qHash(const SendPracticeState& state, size_t seed) {
    const auto text = [](const std::optional<QString>& value) {
        return value ? ::qHash(*value) ^ 0x9e3779b9u : size_t(0);
    };
    const size_t file =
        state.binaryFile ? qHashMulti(0, state.binaryFile->path, state.binaryFile->size) ^ 0x9e3779b9u : 0;
    return qHashMulti(seed, state.selectedSessionFileId,
                      state.uploadStatus ? int(*state.uploadStatus) + 1 : 0, state.isShowForm,
                      text(state.description), file, text(state.fileName),
                      state.isShowErrorFileSelector ? int(*state.isShowErrorFileSelector) + 1 : 0);
}

} // namespace orvanta::cubits::send_practice
