/*
 * Decides which progress mark selecting a session file sends. The decision rests on the file's id,
 * its type, its practice status and its done status.
 */
#include "orvanta/cubits/course_content/selection_mark.h"

namespace orvanta::cubits::course_content {

namespace {

// The homework status of a file the teacher has accepted.
constexpr qint64 practiceAccepted = 4;

} // namespace

std::optional<qint64> markableId(const models::SessionFile& file) {
    // An absent id counts as 0, so both an absent id and any id of 0 or less send no mark.
    const qint64 id = file.id.value_or(0);
    return id > 0 ? std::optional<qint64>(id) : std::nullopt;
}

SelectionMark selectionMark(const models::SessionFile& file) {
    if (!markableId(file)) {
        return SelectionMark::none;
    }
    if (file.fileType == models::session_file_codes::homework) {
        // For homework with practiceStatus 4 and not done, the result is read. With practiceStatus
        // 2 and not in progress, it is in progress. Accepted homework that is already done gets
        // none.
        const bool accepted = file.practiceStatus == practiceAccepted;
        if (accepted && file.doneStatus != models::session_file_codes::done) {
            return SelectionMark::read;
        }
        if (!accepted && file.doneStatus != models::session_file_codes::inProgress) {
            return SelectionMark::inProgress;
        }
        return SelectionMark::none;
    }
    // For a non-homework file, only a done status of exactly notStarted sends the in-progress
    // mark.
    return file.doneStatus == models::session_file_codes::notStarted ? SelectionMark::inProgress
                                                                     : SelectionMark::none;
}

} // namespace orvanta::cubits::course_content
