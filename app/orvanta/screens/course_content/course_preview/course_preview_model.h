#pragma once

#include "orvanta/screens/course_content/course_preview/online_course_entries_model.h"
#include "orvanta/screens/course_content/course_preview/teacher_list_model.h"

#include "orvanta/cubits/course_content/course_content_cubit.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace orvanta::screens::course_content::course_preview {

// The course preview's header card: the loaded course's texts and banner (empty texts when absent).
struct CoursePreviewHeader {
    Q_GADGET
    QML_VALUE_TYPE(coursePreviewHeader)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString packageTitle MEMBER packageTitle CONSTANT)
    Q_PROPERTY(QString image MEMBER image CONSTANT)
    // "جلسات آنلاین دوره " and the title; the view shows it only with online classes.
    Q_PROPERTY(QString onlineCourseListTitle MEMBER onlineCourseListTitle CONSTANT)
    Q_PROPERTY(bool hasOnlineCourses MEMBER hasOnlineCourses CONSTANT)

public:
    QString title;
    QString packageTitle;
    QString image;
    QString onlineCourseListTitle;
    bool hasOnlineCourses = false;

    friend bool operator==(const CoursePreviewHeader&, const CoursePreviewHeader&) = default;
};

// What the course preview shows of the loaded course: the header card's texts, the teachers and the
// online classes with their enter buttons.
class CoursePreviewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvanta::cubits::course_content::CourseContentCubit* cubit READ cubit WRITE setCubit NOTIFY
                   cubitChanged)
    Q_PROPERTY(orvanta::screens::course_content::course_preview::CoursePreviewHeader header READ header NOTIFY
                   headerChanged)
    Q_PROPERTY(
        orvanta::screens::course_content::course_preview::TeacherListModel* teachers READ teachers CONSTANT)
    Q_PROPERTY(orvanta::screens::course_content::course_preview::OnlineCourseEntriesModel* entries READ
                   entries CONSTANT)

public:
    explicit CoursePreviewModel(QObject* parent = nullptr);
    ~CoursePreviewModel() override;

    [[nodiscard]] cubits::course_content::CourseContentCubit* cubit() const { return m_cubit; }
    void setCubit(cubits::course_content::CourseContentCubit* cubit);
    [[nodiscard]] const CoursePreviewHeader& header() const { return m_header; }
    [[nodiscard]] TeacherListModel* teachers() const { return m_teachers; }
    [[nodiscard]] OnlineCourseEntriesModel* entries() const { return m_entries; }

signals:
    void cubitChanged();
    void headerChanged();

private:
    void refresh();

    QPointer<cubits::course_content::CourseContentCubit> m_cubit;
    CoursePreviewHeader m_header;
    TeacherListModel* m_teachers;
    OnlineCourseEntriesModel* m_entries;
};

} // namespace orvanta::screens::course_content::course_preview
