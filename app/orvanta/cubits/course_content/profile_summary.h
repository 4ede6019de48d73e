#pragma once

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

namespace orvanta::cubits::course_content {

// What the profile state holder's checkAndGetProfileData gives: the learner's record as loaded (never the
// unsent form) and whether it is loaded.
struct ProfileSummary {
    std::optional<QString> failureMessage;
    std::optional<QString> fullName;
    bool isLoaded = false;
    std::optional<QString> mobileNumber;
    std::optional<QString> nationalCode;
};

// Loads the profile when it is not loaded yet and gives its summary.
using CheckAndGetProfileData = std::function<QCoro::Task<ProfileSummary>()>;

} // namespace orvanta::cubits::course_content
