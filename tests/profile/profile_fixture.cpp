/*
 * Builds the profile holder that the tests drive. It uses a real network helper aimed at the fake
 * gateway, with a token source that always reports a token. Its collaborators return a fixed
 * people id and the fake file dialog, count confirmation requests and record toasts into lists.
 * The usual order is to serve a record on the GetById target, then create a holder, then load it
 * and wait. loadedCubit runs that whole sequence and returns null with a warning if the load times
 * out or ends in another status.
 */
#include "profile_fixture.h"

#include "orvanta/cubits/cubit_services.h"
#include "zentrel_network/api_base_helper.h"

#include <QFile>

namespace profile_test {

// Every field is filled, so a loaded holder starts from values that the full field check accepts.
// Tests overwrite single keys with null or Latin text to make values absent or raise failure
// messages.
Json validPeopleInfo() {
    return Json{
        {"firstName", "سارا"},
        {"lastName", "محمدی"},
        {"fullName", "سارا محمدی"},
        {"email", "sara.mohammadi@example.com"},
        {"mobile", "09121234567"},
        {"telephone", "02188776655"},
        {"nationalCode", "0012345679"},
        {"fatherName", "رضا"},
        {"enFirstName", "Sara"},
        {"enLastName", "Mohammadi"},
        {"nationalCodeImage", "http://127.0.0.1:9/files/card.png"},
        {"job", "دانشجو"},
        {"fieldOfStudy", "علوم تجربی"},
        {"province", "تهران"},
        {"city", "تهران"},
        {"birthDate", "1990-05-20T00:00:00"},
        {"address", {{"addressText", "تهران، خیابان انقلاب، پلاک ۱۲"}, {"postalCode", "1314567890"}}}};
}

QByteArray profileAnswer(const Json& peopleInfo) {
    // Wraps the record as data.peopleInfo, the shape the holder reads. The update tests also reuse
    // it as a PUT answer.
    return QByteArray::fromStdString(Json{{"data", {{"peopleInfo", peopleInfo}}}}.dump());
}

ProfileFixture::ProfileFixture() {
    using zentrel_network::ApiBaseHelper;
    // Each callback is a stub: a token is always available, its text is the fixed word token, and
    // removing it does nothing.
    ApiBaseHelper::TokenSource tokens;
    tokens.isTokenAvailable = [] {
        return true;
    };
    tokens.accessToken = [] {
        return std::optional<QString>(QStringLiteral("token"));
    };
    tokens.removeToken = [] {
    };
    // The base URL sends the real helper to the fake gateway. The two no-op callbacks discard
    // whatever the helper reports through them.
    api = std::make_shared<ApiBaseHelper>(
        gateway.baseUrl(), [] {}, [](const zentrel_network::CustomBehaviorModel&) {},
        QStringLiteral("5b1f0c9e-3a47-4c2e-9d0b-7e61a2f4c8d3"), tokens);
}

ProfileFixture::~ProfileFixture() = default;

std::unique_ptr<ProfileCubit> ProfileFixture::makeCubit() {
    ProfileCubit::Collaborators c;
    c.userModelSub = [] {
        return kPeopleId;
    };
    // Hands out the fixture's own dialog, so each pick is steered through dialogs.answer.
    c.fileDialogs = [this]() -> engine::FileDialogService* {
        return &dialogs;
    };
    c.confirmUpdateProfileDialog = [this](ProfileCubit& cubit) {
        // The count rises before the optional hook runs, so tests that leave openConfirmDialog
        // empty still see how often the dialog was asked for.
        ++confirmDialogs;
        if (openConfirmDialog) {
            openConfirmDialog(cubit);
        }
    };
    c.showError = [this](const QString& message) {
        errors.append(message);
    };
    c.showSuccess = [this](const QString& message) {
        successes.append(message);
    };
    // The services run on the fake clock, so the holder's delays only pass when a test advances
    // it.
    return std::make_unique<ProfileCubit>(
        orvanta::cubits::CubitServices(time.clock, orvanta::cubits::bloc_repository::BlocRepository(api),
                                       nullptr),
        std::move(c));
}

QString ProfileFixture::writeFile(const QString& name, const QByteArray& bytes) {
    const QString path = files.filePath(name);
    QFile file(path);
    // A failed write only warns, and the path is returned anyway.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qWarning("the test file could not be written");
    }
    return path;
}

bool ProfileFixture::pickImage(ProfileCubit& cubit, const QString& name, const QByteArray& bytes) {
    // The answer must be set before runPickFile, because the pick reads it through the fileDialogs
    // collaborator.
    dialogs.answer = engine::FileDialogService::PickedFile{writeFile(name, bytes), name};
    auto picked = cubit.runPickFile();
    return waitUntilDone(picked);
}

void ProfileFixture::serveRecord(const Json& peopleInfo) {
    gateway.on("GET", kProfileTarget, testing_support::FakeResponse::json(200, profileAnswer(peopleInfo)));
}

std::unique_ptr<ProfileCubit> ProfileFixture::loadedCubit(const Json& peopleInfo) {
    serveRecord(peopleInfo);
    auto cubit = makeCubit();
    auto load = cubit->load();
    // A 5 s timeout and a load that ended in another status both give null, which callers check
    // with QVERIFY(cubit).
    if (!waitUntilDone(load) || cubit->state().status != Status::loaded) {
        qWarning("the record did not load");
        return nullptr;
    }
    return cubit;
}

} // namespace profile_test
