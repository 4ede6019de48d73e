#pragma once

#include "orvanta/models/course_content_model.h"

#include <QtGlobal>

namespace orvanta::cubits::course_content {

// What selecting a session file tells the gateway.
enum class SelectionMark {
    none,
    inProgress, // the in-progress mark, then a refetch
    read,       // the read mark, then a refetch
};

// The file's id when it may be marked: only ids above 0 are.
[[nodiscard]] std::optional<qint64> markableId(const models::SessionFile& file);

// The mark that selecting `file` sends:
// - none for a file without a markable id;
// - homework (fileType 5): read when its practiceStatus is 4 and it is not done yet; in progress when its
//   practiceStatus is not 4 and it is not in progress yet; otherwise none;
// - any other item: in progress only when its doneStatus is exactly 0 (absent does not count).
[[nodiscard]] SelectionMark selectionMark(const models::SessionFile& file);

} // namespace orvanta::cubits::course_content
