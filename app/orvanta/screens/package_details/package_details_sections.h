#pragma once

#include "orvanta/cubits/package_details/package_details_state.h"
#include "orvanta/screens/main/card_list_model.h"
#include "orvanta/screens/main/course_card.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvanta::screens::package_details {

// What the package details page's loaded view shows: the package's name, then its courses as cards
// numbered from 1 in answer order; a blank page (no name either) when the package has no courses or the
// answer lacks its `data` or course record.
class PackageDetailsSections : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvanta::cubits::package_details::PackageDetailsState state READ state WRITE setState NOTIFY
                   stateChanged)
    Q_PROPERTY(bool blank READ blank NOTIFY sectionsChanged)
    // Empty when the answer has none, and on a blank page.
    Q_PROPERTY(QString packageName READ packageName NOTIFY sectionsChanged)
    // Rows of CourseCard, each with its position as the in-order number.
    Q_PROPERTY(QAbstractItemModel* courses READ courses CONSTANT)

public:
    explicit PackageDetailsSections(QObject* parent = nullptr);

    [[nodiscard]] const cubits::package_details::PackageDetailsState& state() const { return m_state; }
    void setState(const cubits::package_details::PackageDetailsState& state);

    [[nodiscard]] bool blank() const { return m_courses.rowCount() == 0; }
    [[nodiscard]] const QString& packageName() const { return m_packageName; }
    [[nodiscard]] QAbstractItemModel* courses() { return &m_courses; }
    [[nodiscard]] const QList<main::CourseCard>& courseCards() const { return m_courses.cards(); }

signals:
    void stateChanged();
    void sectionsChanged();

private:
    cubits::package_details::PackageDetailsState m_state;
    QString m_packageName;
    main::CardListModel<main::CourseCard> m_courses;
};

} // namespace orvanta::screens::package_details
