#pragma once

#include "orvanta/cubits/dashboard/dashboard_state.h"
#include "orvanta/screens/main/card_list_model.h"
#include "orvanta/screens/main/course_card.h"
#include "orvanta/screens/main/package_card.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvanta::screens::main {

// What the dashboard's loaded view shows for a state: the packages, then the courses, each section only
// when its list has cards, or only the empty text when neither has. An answer without its `data` or its
// course record counts as empty lists.
class DashboardSections : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvanta::cubits::dashboard::DashboardState state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY sectionsChanged)
    Q_PROPERTY(bool hasPackages READ hasPackages NOTIFY sectionsChanged)
    Q_PROPERTY(bool hasCourses READ hasCourses NOTIFY sectionsChanged)
    // Rows of PackageCard, in answer order.
    Q_PROPERTY(QAbstractItemModel* packages READ packages CONSTANT)
    // Rows of CourseCard, in answer order, without in-order numbers.
    Q_PROPERTY(QAbstractItemModel* courses READ courses CONSTANT)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)
    Q_PROPERTY(QString packagesTitle READ packagesTitle CONSTANT)
    Q_PROPERTY(QString coursesTitle READ coursesTitle CONSTANT)

public:
    explicit DashboardSections(QObject* parent = nullptr);

    [[nodiscard]] const cubits::dashboard::DashboardState& state() const { return m_state; }
    void setState(const cubits::dashboard::DashboardState& state);

    [[nodiscard]] bool empty() const { return !hasPackages() && !hasCourses(); }
    [[nodiscard]] bool hasPackages() const { return m_packages.rowCount() > 0; }
    [[nodiscard]] bool hasCourses() const { return m_courses.rowCount() > 0; }
    [[nodiscard]] QAbstractItemModel* packages() { return &m_packages; }
    [[nodiscard]] QAbstractItemModel* courses() { return &m_courses; }
    [[nodiscard]] const QList<PackageCard>& packageCards() const { return m_packages.cards(); }
    [[nodiscard]] const QList<CourseCard>& courseCards() const { return m_courses.cards(); }

    [[nodiscard]] static QString emptyText();
    [[nodiscard]] static QString packagesTitle();
    [[nodiscard]] static QString coursesTitle();

signals:
    void stateChanged();
    void sectionsChanged();

private:
    cubits::dashboard::DashboardState m_state;
    CardListModel<PackageCard> m_packages;
    CardListModel<CourseCard> m_courses;
};

} // namespace orvanta::screens::main
