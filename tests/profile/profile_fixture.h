#pragma once

// The profile holder as the application builds it, against the fake gateway over loopback and the fake
// clock: the real repository and HTTP client, a file dialog that answers what the test says, and the
// toasts and the confirmation dialog recorded.

#include "fake_clock.h"
#include "fake_gateway.h"

#include "engine/services/file_dialog_service.h"
#include "orvanta/cubits/profile/profile_cubit.h"

#include <nlohmann/json.hpp>

#include <QCoroTask>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

namespace zentrel_network {
class ApiBaseHelper;
}

namespace profile_test {

using Json = nlohmann::ordered_json;
using orvanta::cubits::profile::ProfileCubit;
using orvanta::cubits::profile::ProfileState;
using orvanta::cubits::profile::Status;
using orvanta::models::ProfileModel;

inline const QString kPeopleId = QStringLiteral("72cf27e7-51d3");
inline const QByteArray kProfileTarget = "/People/api/People/GetById?peopleId=72cf27e7-51d3";
inline const QByteArray kUpdateTarget = "/People/api/People/BaseUpdatePeople";
inline const QByteArray kUploadTarget = "/FileManager/api/File/AddFiles";

// Answers the open dialog with the file the test sets, or cancels.
class FakeFileDialogs : public engine::FileDialogService {
public:
    std::optional<PickedFile> answer;
    QList<QStringList> filters;

    QCoro::Task<std::optional<PickedFile>> openFile(QString, QStringList nameFilters) override {
        filters.append(nameFilters);
        co_return answer;
    }
    QCoro::Task<std::optional<QString>> saveFile(QString, QStringList) override { co_return std::nullopt; }
};

// A learner record that passes every check, with a national-card image on record.
Json validPeopleInfo();
// The GetById answer around `peopleInfo`.
QByteArray profileAnswer(const Json& peopleInfo);

class ProfileFixture {
public:
    ProfileFixture();
    ~ProfileFixture();

    // A holder with the fixture's collaborators.
    std::unique_ptr<ProfileCubit> makeCubit();
    // Serves `peopleInfo` to GetById from now on.
    void serveRecord(const Json& peopleInfo);
    // A file of the test's own folder holding `bytes`; its path.
    QString writeFile(const QString& name, const QByteArray& bytes);
    // Has the file dialog answer with such a file and `cubit` pick it; false when the pick did not end.
    bool pickImage(ProfileCubit& cubit, const QString& name, const QByteArray& bytes);
    // A holder that has loaded `peopleInfo`.
    std::unique_ptr<ProfileCubit> loadedCubit(const Json& peopleInfo = validPeopleInfo());

    QTemporaryDir files;
    testing_support::ScopedFakeClock time;
    testing_support::FakeGateway gateway;
    FakeFileDialogs dialogs;
    std::shared_ptr<zentrel_network::ApiBaseHelper> api;
    QStringList errors;
    QStringList successes;
    int confirmDialogs = 0;
    // Run after counting a confirmation dialog (the page tests open the real one).
    std::function<void(ProfileCubit&)> openConfirmDialog;
};

// Waits (on the event loop, for the loopback answers) until `task` has finished; false after 5 s.
template <class T> bool waitUntilDone(QCoro::Task<T>& task) {
    return QTest::qWaitFor([&task] { return task.isReady(); }, 5000);
}

} // namespace profile_test
