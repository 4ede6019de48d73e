#pragma once

#include "orvanta/screens/course_content/practice/practice_look.h"

#include "orvanta/cubits/course_content/course_content_cubit.h"
#include "orvanta/cubits/send_practice/send_practice_cubit.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace orvanta::screens::course_content::practice {

// The homework view's hold on its two state holders: the course content one it is given, and the form's
// own, made for the item selected when the view is made and ended with the view. Another homework item
// gets a view, and so a form, of its own; a refetch of the same item keeps both.
class PracticeViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvanta::cubits::course_content::CourseContentCubit* cubit READ cubit WRITE setCubit NOTIFY
                   cubitChanged)
    Q_PROPERTY(orvanta::cubits::send_practice::SendPracticeCubit* practice READ practice NOTIFY cubitChanged)
    Q_PROPERTY(orvanta::screens::course_content::practice::PracticeLook look READ look NOTIFY lookChanged)

public:
    explicit PracticeViewModel(QObject* parent = nullptr);
    ~PracticeViewModel() override;

    [[nodiscard]] cubits::course_content::CourseContentCubit* cubit() const { return m_cubit; }
    // The first state holder set stays.
    void setCubit(cubits::course_content::CourseContentCubit* cubit);
    [[nodiscard]] cubits::send_practice::SendPracticeCubit* practice() const { return m_practice; }
    [[nodiscard]] const PracticeLook& look() const { return m_look; }

    // The assignment's attached file: downloaded without waiting, with no progress mark; nothing when the
    // item has none.
    Q_INVOKABLE void downloadAttachment();

signals:
    void cubitChanged();
    void lookChanged();

private:
    void refresh();

    QPointer<cubits::course_content::CourseContentCubit> m_cubit;
    cubits::send_practice::SendPracticeCubit* m_practice = nullptr;
    PracticeLook m_look;
};

} // namespace orvanta::screens::course_content::practice
