#pragma once

#include "orvanta/cubits/video_player/course_content_link.h"

#include <QCoroSignal>

#include <optional>
#include <vector>

namespace testing_support {

// The course content screen as the video player sees it: a selection the test sets, and read marks
// that stay on their way until the test lets them finish (at once when `holdMarks` is false).
class FakeCourseContent final : public orvanta::cubits::video_player::CourseContentLink {
    Q_OBJECT
public:
    using CourseContentLink::CourseContentLink;

    [[nodiscard]] const orvanta::models::SessionFile* selectedSessionFile() const override {
        return selected ? &*selected : nullptr;
    }

    QCoro::Task<> wasRead(std::optional<qint64> id) override {
        marks.push_back(id);
        if (holdMarks) {
            co_await qCoro(this, &FakeCourseContent::marksReleased);
        }
    }

    void select(std::optional<orvanta::models::SessionFile> file) {
        selected = std::move(file);
        emit selectionChanged();
    }
    void releaseMarks() { emit marksReleased(); }

    std::optional<orvanta::models::SessionFile> selected;
    std::vector<std::optional<qint64>> marks;
    bool holdMarks = false;

signals:
    void marksReleased();
};

} // namespace testing_support
