#pragma once

#include "orvanta/cubits/course_content/course_content_cubit.h"
#include "orvanta/cubits/video_player/course_content_link.h"

#include <QPointer>

namespace orvanta::screens::course_content::video_player {

// The course content screen's state holder as its video view reads it: the selected file, and the read
// mark, which completes when the holder's mark has had its answer. The holder is borrowed; once it has
// gone the link has no selection and sends nothing.
class CourseContentCubitLink : public cubits::video_player::CourseContentLink {
    Q_OBJECT
public:
    explicit CourseContentCubitLink(QObject* parent = nullptr);

    [[nodiscard]] cubits::course_content::CourseContentCubit* cubit() const { return m_cubit; }
    void setCubit(cubits::course_content::CourseContentCubit* cubit);

    [[nodiscard]] const models::SessionFile* selectedSessionFile() const override;
    QCoro::Task<> wasRead(std::optional<qint64> id) override;

private:
    void follow();

    QPointer<cubits::course_content::CourseContentCubit> m_cubit;
    // The selection last reported, so that states which leave it alone report nothing.
    cubits::course_content::SessionFilePtr m_reported;
};

} // namespace orvanta::screens::course_content::video_player
