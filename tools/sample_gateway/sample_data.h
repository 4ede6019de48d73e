#pragma once

#include "media_library.h"

#include <nlohmann/json.hpp>

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <map>
#include <optional>

namespace sample_gateway {

using Json = nlohmann::ordered_json;

// The sample catalogue: packages, courses with their content, the wallet, the balances, the invoices and
// the learner's starting profile, in Persian, with dates around the moment the gateway started. It is the
// same for every learner; each learner's progress is laid over it by the gateway.
class SampleData {
public:
    SampleData(QString baseUrl, QDateTime now);

    [[nodiscard]] QList<Picture> pictures() const;

    // The "output" of a course's content before any progress of the learner, or nothing for an
    // unknown course.
    [[nodiscard]] std::optional<Json> courseContentOutput(qint64 courseId) const;
    // Course cards of these courses, with the seen share the callback gives for each.
    [[nodiscard]] Json courseCards(const QList<qint64>& ids,
                                   const std::function<qint64(qint64)>& seenPercent) const;
    [[nodiscard]] QList<qint64> dashboardCourseIds() const;
    [[nodiscard]] QList<qint64> completedCourseIds() const;
    [[nodiscard]] Json packageCards() const;
    // The package's title and course ids, or nothing for an unknown package.
    [[nodiscard]] std::optional<std::pair<QString, QList<qint64>>> package(qint64 id) const;

    [[nodiscard]] Json walletOutput() const;
    [[nodiscard]] std::optional<Json> invoiceOutput(const QString& id) const;
    [[nodiscard]] Json balanceData() const;
    [[nodiscard]] Json initialPeopleInfo(const QString& mobile) const;

    // Every session file of a course's content, by id, for the progress marks.
    [[nodiscard]] static std::map<qint64, Json*> filesById(Json& output);
    [[nodiscard]] QString mediaUrl(const QString& relative) const;
    [[nodiscard]] QString pageUrl(const QString& relative) const;

private:
    struct Course {
        qint64 id;
        QString title;
        qint64 packageId; // 0: none
        QString teacher;
        QString faculty;
        QString facultyIcon;
        QColor colour;
        int doneFiles; // how many of a plain course's items are done at the start
        bool disabled = false;
        bool unpaidInstalment = false;
        bool beingUpdated = false;
        bool noProgress = false; // its card carries no seen share at all
    };
    struct Package {
        qint64 id;
        QString title;
        QString description;
        QColor colour;
    };

    [[nodiscard]] const Course* course(qint64 id) const;
    [[nodiscard]] const Package* packageById(qint64 id) const;
    [[nodiscard]] Json richOutput(const Course& course) const;
    [[nodiscard]] Json plainOutput(const Course& course) const;
    [[nodiscard]] Json courseHeader(const Course& course, Json onlineCourses) const;
    [[nodiscard]] Json date(qint64 daysFromNow, int minuteOfDay = -1) const;

    QString m_baseUrl;
    QDateTime m_now;
    QList<Course> m_courses;
    QList<Package> m_packages;
    std::map<QString, QString> m_teacherPictures;
};

} // namespace sample_gateway
