#include "check.h"
#include "targets.h"

#include "orvanta/models/app_version_model.h"
#include "orvanta/models/balance_model.h"
#include "orvanta/models/completed_courses_model.h"
#include "orvanta/models/course_content_model.h"
#include "orvanta/models/dashboard_model.h"
#include "orvanta/models/enter_online_course_room_model.h"
#include "orvanta/models/open_browser_model.h"
#include "orvanta/models/package_details_model.h"
#include "orvanta/models/practice_upload_model.h"
#include "orvanta/models/profile_model.h"
#include "orvanta/models/proforma_invoice_model.h"
#include "orvanta/models/wallet_model.h"
#include "zentrel_authentication_fast_responsive/captcha_model.h"
#include "zentrel_authentication_token/access_token_model.h"
#include "zentrel_network/custom_behavior_model.h"
#include "zentrel_network/http_reply.h"

#include <array>

namespace wire = zentrel_network::wire;
using namespace orvanta::models;
using namespace zentrel_authentication_fast_responsive;
using namespace zentrel_authentication_token;
using namespace zentrel_network;

namespace fuzz {

namespace {

// Reads the text as the model does, writes the model back, and checks that the written text reads
// again into the same model: the writers put out only what the readers accept.
template <class Model> void readAndWriteBack(const QString& text) {
    Model model;
    try {
        model = Model::fromJson(text);
    } catch (const wire::DecodeError&) {
        return; // refused: the request fails with a decoding error, which is what the reader may do
    }
    const QString written = model.toJson();
    Model again;
    try {
        again = Model::fromJson(written);
    } catch (const wire::DecodeError& error) {
        fail(std::string("a written model does not read back: ") + error.what());
    }
    check(again.toJson() == written, "a written model reads back into another model");
}

using Reader = void (*)(const QString&);

constexpr std::array<Reader, 15> readers = {
    &readAndWriteBack<CourseContentModel>,
    &readAndWriteBack<ProfileModel>,
    &readAndWriteBack<DashboardModel>,
    &readAndWriteBack<PackageDetailsModel>,
    &readAndWriteBack<CompletedCoursesModel>,
    &readAndWriteBack<WalletModel>,
    &readAndWriteBack<BalanceModel>,
    &readAndWriteBack<ProformaInvoiceModel>,
    &readAndWriteBack<OpenBrowserModel>,
    &readAndWriteBack<EnterOnlineCourseRoomModel>,
    &readAndWriteBack<PracticeUploadModel>,
    &readAndWriteBack<AppVersionModel>,
    &readAndWriteBack<CustomBehaviorModel>,
    &readAndWriteBack<AccessTokenModel>,
    &readAndWriteBack<captcha_model::CaptchaModel>,
};

} // namespace

// Input: the model's index, the length of a charset name and the name (none when the length is 0),
// then the reply's body. The body goes through the reply's own text decoding, as every repository reads
// it.
void answerModels(const std::uint8_t* data, std::size_t size) {
    Input input(data, size);
    const Reader read = readers[input.byte() % readers.size()];
    const QByteArray charset = input.shortBytes();
    HttpReply reply;
    reply.status = 200;
    reply.headers.append({"Content-Type", charset.isEmpty() ? QByteArray("application/json")
                                                            : "application/json; charset=" + charset});
    reply.body = input.rest();
    read(reply.bodyText());
}

} // namespace fuzz
