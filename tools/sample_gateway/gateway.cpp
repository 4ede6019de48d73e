#include "gateway.h"

#include "multipart.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>
#include <QUuid>

#include <cstdio>

namespace sample_gateway {

namespace {

// Total bytes all uploads together may take over the process's life, 512 MiB; `addFiles` refuses a
// part that would push `m_uploadedBytes` past it.
constexpr qint64 kUploadBudget = 512LL * 1024 * 1024;
// Lifetime of both sign-in codes and captchas: three minutes, added as 180 seconds to the current
// UTC time when each is made.
constexpr int kCodeMinutes = 3;
// Guesses allowed per sign-in code and per captcha. The counter is raised before the guess is
// compared, so the sixth try is refused even when it is right.
constexpr int kMaxAttempts = 5;

// Wraps a Qt string as a JSON string value by going through UTF-8 `std::string`, the form the JSON
// library stores.
Json text(const QString& value) {
    return value.toStdString();
}

// Serialises a JSON value compactly into the byte array that response bodies are built from.
QByteArray bytes(const Json& value) {
    const std::string dumped = value.dump();
    return QByteArray(dumped.data(), qsizetype(dumped.size()));
}

// Reads a JSON string back as a `QString`; callers check `is_string` first, since `get` on another
// kind of value would throw.
QString toQString(const Json& value) {
    return QString::fromStdString(value.get<std::string>());
}

// Builds a string of `count` decimal digits, each drawn uniformly from 0 to 9 by the system
// generator; leading zeros are kept, so a six-digit code can be "004711".
QString randomDigits(int count) {
    QString out;
    for (int i = 0; i < count; ++i) {
        out += QChar(u'0' + char16_t(QRandomGenerator::system()->bounded(10)));
    }
    return out;
}

// Fills 24 random bytes as six 32-bit words, then encodes them URL-safe. Because 24 bytes are a
// whole number of three-byte groups, the result is always 32 characters with no padding, usable
// unescaped in paths and queries.
QString randomToken() {
    QByteArray raw(24, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(raw.data()), raw.size() / 4);
    return QString::fromLatin1(raw.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// The answer envelope: the payload, then the server's own status fields.
HttpResponse envelope(int status, Json data, Json message = nullptr) {
    // `zntStatusCode` is 0 on success and repeats the HTTP status otherwise, so a 404 carries 404
    // in both fields; each answer gets a fresh request id.
    return HttpResponse::json(
        status, bytes(Json{{"data", std::move(data)},
                           {"httpStatusCode", status},
                           {"zntStatusCode", status == 200 ? 0 : status},
                           {"requestId", text(QUuid::createUuid().toString(QUuid::WithoutBraces))},
                           {"message", std::move(message)}}));
}

// A success envelope; an empty message becomes JSON null rather than an empty string.
HttpResponse ok(Json data, const QString& message = QString()) {
    return envelope(200, std::move(data), message.isEmpty() ? Json(nullptr) : text(message));
}

// An error envelope always carries null data, with the message in Persian.
HttpResponse failure(int status, const QString& message) {
    return envelope(status, nullptr, text(message));
}

// The one answer for a body that is missing, not an object, or has a field of the wrong kind.
HttpResponse badRequest() {
    return failure(400, QStringLiteral("درخواست نامعتبر است"));
}

// Parses without exceptions: malformed text yields a discarded value that is not an object, so bad
// JSON and valid non-object JSON such as an array both give `nullopt`.
std::optional<Json> jsonBody(const HttpRequest& request) {
    Json body = Json::parse(request.body.begin(), request.body.end(), nullptr, false);
    if (!body.is_object()) {
        return std::nullopt;
    }
    return body;
}

// Only a real JSON string counts; a number where a string is wanted is treated as absent.
std::optional<QString> textField(const Json& body, const char* key) {
    const auto found = body.find(key);
    if (found == body.end() || !found->is_string()) {
        return std::nullopt;
    }
    return toQString(*found);
}

// Only a JSON integer counts; the string "12" or the number 12.5 is treated as absent, so
// endpoints reject them as bad requests.
std::optional<qint64> intField(const Json& body, const char* key) {
    const auto found = body.find(key);
    if (found == body.end() || !found->is_number_integer()) {
        return std::nullopt;
    }
    return found->get<qint64>();
}

// Keeps the first four and last three characters and stars the rest: an 11-character mobile number
// shows four stars. With seven or fewer characters no stars are added and the two ends may
// overlap.
QString maskedPhone(const QString& phone) {
    return phone.left(4) + QString(qMax(0, int(phone.size()) - 7), QLatin1Char('*')) + phone.right(3);
}

QString escapeHtml(const QString& value) {
    return value.toHtmlEscaped();
}

// The title is escaped here, but `body` is inserted as given, so every caller escapes any request
// value it places in the body.
QString htmlPage(const QString& title, const QString& body) {
    return QStringLiteral(
               "<!doctype html><html lang=\"fa\" dir=\"rtl\"><head><meta charset=\"utf-8\">"
               "<title>%1</title><style>body{font-family:Vazirmatn,Tahoma,sans-serif;background:#F5F5F5;"
               "color:#4A4A4A;margin:0;padding:48px}main{max-width:640px;margin:auto;background:#fff;"
               "border-radius:8px;padding:32px;box-shadow:0 2px 8px #0002}h1{color:#004C52;font-size:22px}"
               "</style></head><body><main><h1>%1</h1>%2</main></body></html>")
        .arg(escapeHtml(title), body);
}

} // namespace

// Reports the current switches for `/sample/control`; a zero fail status and an empty latest
// version are shown as null.
Json Behaviour::toJson() const {
    return Json{{"captcha", captcha},
                {"fail", failStatus == 0 ? Json(nullptr) : Json(failStatus)},
                {"failCount", failCount},
                {"delayMs", delayMs},
                {"latestVersion", latestVersion.isEmpty() ? Json(nullptr) : text(latestVersion)},
                {"forceUpdate", forceUpdate},
                {"emptyWallet", emptyWallet}};
}

// Applies changes to a copy and assigns it only after every key passed, so one bad key leaves all
// switches as they were and puts the offending key's name in `error`.
bool Behaviour::apply(const Json& changes, QString* error) {
    Behaviour next = *this;
    for (const auto& [key, value] : changes.items()) {
        if (key == "captcha" && value.is_boolean()) {
            next.captcha = value.get<bool>();
        } else if (key == "fail" && value.is_null()) {
            next.failStatus = 0;
        } else if (key == "fail" && value.is_number_integer() && value.get<int>() >= 100 &&
                   value.get<int>() <= 999) {
            // Setting a fail status while the count is 0 turns on a single failure; a count
            // already set, or set in the same request, is kept.
            next.failStatus = value.get<int>();
            next.failCount = next.failCount == 0 ? 1 : next.failCount;
        } else if (key == "failCount" && value.is_number_integer()) {
            // Any integer is taken. `api` decrements only positive counts, so a negative count
            // keeps failing every affected route until `fail` is set to null.
            next.failCount = value.get<int>();
        } else if (key == "delayMs" && value.is_number_integer() && value.get<int>() >= 0) {
            next.delayMs = value.get<int>();
        } else if (key == "latestVersion" && value.is_null()) {
            next.latestVersion.clear();
        } else if (key == "latestVersion" && value.is_string() &&
                   QRegularExpression(QStringLiteral(R"(^\d+(\.\d+)*\+\d+(\.\d+)?$)"))
                       .match(toQString(value))
                       .hasMatch()) {
            // Accepts only a dotted version, a plus sign and a build number, such as "2.1.0+45";
            // `version` later splits it into name "2.1.0" and number "45".
            next.latestVersion = toQString(value);
        } else if (key == "forceUpdate" && value.is_boolean()) {
            next.forceUpdate = value.get<bool>();
        } else if (key == "emptyWallet" && value.is_boolean()) {
            next.emptyWallet = value.get<bool>();
        } else {
            *error = QStringLiteral("\"%1\" has an unexpected value").arg(QString::fromStdString(key));
            return false;
        }
    }
    *this = next;
    return true;
}

Gateway::Gateway(QString baseUrl, MediaLibrary* media, Behaviour behaviour, QString appVersion,
                 QObject* parent)
    : QObject(parent)
    , m_baseUrl(baseUrl)
    , m_media(media)
    , m_behaviour(std::move(behaviour))
    , m_appVersion(std::move(appVersion))
    , m_data(baseUrl, QDateTime::currentDateTime()) {
    // Maps every session file of the dashboard courses to its course, so file endpoints can find a
    // file's course without scanning; a file not listed here is treated as unknown.
    for (qint64 courseId : m_data.dashboardCourseIds()) {
        Json output = *m_data.courseContentOutput(courseId);
        for (const auto& [fileId, file] : SampleData::filesById(output)) {
            m_fileCourse[fileId] = courseId;
        }
    }
}

// Appends one "kind value" line per call, opening and closing the file each time so lines are
// written at once; without a record path nothing is written.
void Gateway::record(const QString& kind, const QString& value) const {
    if (m_recordPath.isEmpty()) {
        return;
    }
    QFile file(m_recordPath);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        file.write((kind + QLatin1Char(' ') + value + QLatin1Char('\n')).toUtf8());
    }
}

// Prefix checks run in this order, and only API answers go through the configured delay; media,
// uploads, control and pages are answered at once.
void Gateway::handle(const HttpRequest& request, const HttpServer::Respond& respond) {
    const QString path = request.path();
    record(QStringLiteral("request"), QString::fromLatin1(request.method) + QLatin1Char(' ') + path);
    if (path.startsWith(QLatin1String("/media/"))) {
        serveMedia(request, respond);
        return;
    }
    if (path.startsWith(QLatin1String("/files/"))) {
        respond(serveUpload(request));
        return;
    }
    if (path == QLatin1String("/sample/control")) {
        respond(control(request));
        return;
    }
    if (path.startsWith(QLatin1String("/sample/"))) {
        respond(page(request));
        return;
    }
    HttpResponse response = api(request);
    if (m_behaviour.delayMs > 0) {
        // The response is moved into the timer's closure; with the gateway as context object, a
        // pending answer is dropped if the gateway is destroyed before the delay ends.
        QTimer::singleShot(m_behaviour.delayMs, this,
                           [respond, response = std::move(response)] { respond(response); });
        return;
    }
    respond(std::move(response));
}

void Gateway::serveMedia(const HttpRequest& request, const HttpServer::Respond& respond) {
    if (request.method != "GET" && request.method != "HEAD") {
        respond(failure(405, QStringLiteral("روش درخواست مجاز نیست")));
        return;
    }
    // The path after "/media/" is what the media library resolves, for example "video/intro.mp4".
    const QString relative = request.path().mid(int(qstrlen("/media/")));
    static const QRegularExpression captchaPath(QStringLiteral(R"(^captcha/([A-Za-z0-9_-]+)\.png$)"));
    // Captcha pictures are looked up by the public id from `generateCaptcha`, which maps to the
    // secret token; a picture whose captcha was verified or swept away answers 404.
    if (const auto match = captchaPath.match(relative); match.hasMatch()) {
        const auto token = m_captchaImages.find(match.captured(1));
        if (token == m_captchaImages.end() || !m_captchas.count(token->second)) {
            respond(failure(404, QStringLiteral("تصویر یافت نشد")));
            return;
        }
        HttpResponse response;
        response.addHeader("Content-Type", "image/png");
        // Each captcha picture is fresh and single-purpose, so it is marked not to be cached.
        response.addHeader("Cache-Control", "no-store");
        response.body = m_captchas[token->second].png;
        respond(response);
        return;
    }
    // Copies of the path and the respond callback are captured, because for videos this runs later
    // from `whenVideosSettled`.
    auto serve = [this, relative, respond] {
        const QString file = m_media->resolve(relative);
        if (file.isEmpty()) {
            const bool video = relative.startsWith(QLatin1String("video/"));
            // A missing video while the library reports videos as unavailable gets 503 so the
            // client can tell "not made" from "no such file".
            respond(video && m_media->videoState() == MediaLibrary::VideoState::Unavailable
                        ? failure(503, QStringLiteral("ویدیوها در دسترس نیستند"))
                        : failure(404, QStringLiteral("فایل یافت نشد")));
            return;
        }
        // The type is chosen from the file name only: ".mp4" and ".pdf" are named, and anything
        // else is sent as PNG.
        const QByteArray type = file.endsWith(QLatin1String(".mp4"))   ? "video/mp4"
                                : file.endsWith(QLatin1String(".pdf")) ? "application/pdf"
                                                                       : "image/png";
        HttpResponse response = HttpResponse::file(file, type);
        response.addHeader("Cache-Control", "public, max-age=3600");
        respond(response);
    };
    if (relative.startsWith(QLatin1String("video/"))) {
        // A player asking while the videos are still being made waits for them.
        m_media->whenVideosSettled(this, serve);
        return;
    }
    serve();
}

HttpResponse Gateway::serveUpload(const HttpRequest& request) {
    if (request.method != "GET" && request.method != "HEAD") {
        return failure(405, QStringLiteral("روش درخواست مجاز نیست"));
    }
    // The rest of the path is the upload id that `addFiles` created; ids only exist in memory, so
    // uploads vanish with the process.
    const auto found = m_uploads.find(request.path().mid(int(qstrlen("/files/"))));
    if (found == m_uploads.end()) {
        return failure(404, QStringLiteral("فایل یافت نشد"));
    }
    const Upload& upload = found->second;
    // A learner's file is shown as itself only when it is a picture, a document or plain text; anything
    // else (a page with scripts, say) is offered as bytes.
    static const QStringList shown{"image/png",  "image/jpeg",      "image/gif",
                                   "image/webp", "application/pdf", "text/plain"};
    // The type is guessed from the client-given name's extension alone, not the bytes; a name like
    // "notes.html" guesses an HTML type that is not in the list and so is sent as octet-stream.
    const QString guessed =
        QMimeDatabase().mimeTypeForFile(upload.name, QMimeDatabase::MatchExtension).name();
    const QByteArray type =
        shown.contains(guessed) ? guessed.toLatin1() : QByteArray("application/octet-stream");
    HttpResponse response = HttpResponse::file(upload.path, type);
    // `download=1` asks the browser to save rather than show; the name is sent in percent-encoded
    // UTF-8 form so Persian file names survive.
    const bool download = request.query().queryItemValue(QStringLiteral("download")) == QLatin1String("1");
    response.addHeader("Content-Disposition", QByteArray(download ? "attachment" : "inline") +
                                                  "; filename*=UTF-8''" +
                                                  QUrl::toPercentEncoding(upload.name));
    // Never sniffed into another type.
    response.addHeader("X-Content-Type-Options", "nosniff");
    return response;
}

// POST changes the switches and then, like GET, answers with all of them. These answers are plain
// JSON, not the API envelope, and a rejected change answers 400 with just a message.
HttpResponse Gateway::control(const HttpRequest& request) {
    if (request.method == "POST") {
        const auto body = jsonBody(request);
        QString error;
        if (!body || !m_behaviour.apply(*body, &error)) {
            return HttpResponse::json(
                400, bytes(Json{{"message", text(body ? error : QStringLiteral("not a JSON object"))}}));
        }
    } else if (request.method != "GET") {
        return HttpResponse::json(405, R"({"message":"GET or POST"})");
    }
    return HttpResponse::json(200, bytes(m_behaviour.toJson()));
}

HttpResponse Gateway::page(const HttpRequest& request) {
    // Pages under "/sample/" are what the app opens in a browser. `pay` and `online-class` need a
    // one-time ticket; `article` and `update` open freely.
    const QString name = request.path().mid(int(qstrlen("/sample/")));
    const QUrlQuery query = request.query();
    const QString ticket = query.queryItemValue(QStringLiteral("ticket"));
    auto expired = [] {
        return HttpResponse::html(
            403, htmlPage(QStringLiteral("پیوند نامعتبر"),
                          QStringLiteral("<p>این پیوند یک‌بار مصرف بوده و "
                                         "دیگر معتبر نیست.</p>")));
    };
    if (name == QLatin1String("article")) {
        return HttpResponse::html(
            200,
            htmlPage(
                QStringLiteral("نمودار ون"),
                QStringLiteral(
                    "<p>نمودار ون شکلی است که رابطه میان چند مجموعه را با "
                    "دایره‌های "
                    "هم‌پوشان نشان "
                    "می‌دهد. بخش مشترک دو دایره اشتراک آن دو مجموعه "
                    "است.</p>")));
    }
    if (name == QLatin1String("pay")) {
        const QString key = query.queryItemValue(QStringLiteral("key"));
        // The ticket must have been issued for exactly this key; a ticket for "LastInvoicePayment"
        // does not open the page for "TransactionDetails", and a used ticket fails the second
        // time.
        if (!takeTicket(QStringLiteral("browser:") + key, ticket)) {
            return expired();
        }
        // Which key the app asked the interactive-token address for, so a person trying the app sees
        // the browser open the right page.
        const QString asked =
            QStringLiteral("<p>کلید درخواست‌شده: <code dir=\"ltr\">%1</code></p>")
                .arg(escapeHtml(key));
        if (key == QLatin1String("TransactionDetails")) {
            return HttpResponse::html(
                200, htmlPage(QStringLiteral("فهرست تراکنش‌ها"),
                              QStringLiteral(
                                  "<p>این صفحه نمونه فهرست تراکنش‌های کیف "
                                  "پول است. "
                                  "در درگاه واقعی تراکنش‌ها اینجا دیده "
                                  "می‌شوند.</p>") +
                                  asked));
        }
        return HttpResponse::html(
            200,
            htmlPage(QStringLiteral("پرداخت پیش‌فاکتور"),
                     QStringLiteral("<p>این صفحه نمونه درگاه پرداخت است و پرداختی انجام "
                                    "نمی‌شود. مبلغ قسط: ۱٬۲۵۰٬۰۰۰ تومان</p>") +
                         asked));
    }
    if (name == QLatin1String("online-class")) {
        const QString room = query.queryItemValue(QStringLiteral("room"));
        // The room in the address must match the room the ticket was issued for by `loginUrl`,
        // which is the session file's id.
        if (!takeTicket(QStringLiteral("room:") + room, ticket)) {
            return expired();
        }
        return HttpResponse::html(
            200, htmlPage(QStringLiteral("کلاس آنلاین"),
                          QStringLiteral("<p>به کلاس آنلاین شماره %1 خوش آمدید. این اتاق نمونه است "
                                         "و تصویری پخش نمی‌کند.</p>")
                              .arg(escapeHtml(room))));
    }
    if (name == QLatin1String("update")) {
        return HttpResponse::html(
            200, htmlPage(QStringLiteral("دریافت نسخه جدید"),
                          QStringLiteral("<p>نسخه %1 در این محیط نمونه برای دریافت آماده نیست.</p>")
                              .arg(escapeHtml(m_behaviour.latestVersion))));
    }
    return HttpResponse::html(
        404, htmlPage(QStringLiteral("یافت نشد"), QStringLiteral("<p>این صفحه وجود ندارد.</p>")));
}

HttpResponse Gateway::api(const HttpRequest& request) {
    // Each entry gives method, path, handler and two flags that `api` reads as `authorised` and
    // `underBehaviour`. Paths must be unique, because the first path match decides and a wrong
    // method answers 405 without looking further.
    static const Route routes[] = {
        {"POST", "/Idp/UserRegistration/RegisterUser", &Gateway::registerUser, false, true},
        {"POST", "/Idp/Account/Login/PasswordLess", &Gateway::loginPasswordLess, false, true},
        {"GET", "/Idp/Account/GenerateCaptcha", &Gateway::generateCaptcha, false, false},
        {"POST", "/Idp/Account/VerifyCaptcha", &Gateway::verifyCaptcha, false, false},
        {"POST", "/Idp/Tenant/Version", &Gateway::version, false, true},
        {"POST", "/idp/Account/GetInteractiveTokenUrl", &Gateway::interactiveTokenUrl, true, true},
        {"GET", "/People/api/People/GetById", &Gateway::getPeople, true, true},
        {"PUT", "/People/api/People/BaseUpdatePeople", &Gateway::updatePeople, true, true},
        {"POST", "/FileManager/api/File/AddFiles", &Gateway::addFiles, true, true},
        {"POST", "/orvanta/api/Main/SessionDetails", &Gateway::sessionDetails, true, true},
        {"POST", "/orvanta/api/Home/CourseSessionFileRead", &Gateway::fileRead, true, true},
        {"POST", "/orvanta/api/Home/CourseSessionFileInProgress", &Gateway::fileInProgress, true, true},
        {"POST", "/orvanta/api/Home/LoginUrl", &Gateway::loginUrl, true, true},
        {"POST", "/orvanta/api/Home/UserPractice", &Gateway::userPractice, true, true},
        {"GET", "/orvanta/api/Basket/UserCourses/1", &Gateway::completedCourses, true, true},
        {"GET", "/orvanta/api/Basket/UserAllCourseAndPackage", &Gateway::dashboard, true, true},
        {"GET", "/orvanta/api/Basket/UserPackageCoursesV2", &Gateway::packageCourses, true, true},
        {"POST", "/orvanta/api/Basket/Bill", &Gateway::bill, true, true},
        {"GET", "/orvanta/api/Basket/Wallet", &Gateway::wallet, true, true},
        {"GET", "/Wallet/api/Credit/BalanceV2", &Gateway::balance, true, true},
    };
    const QString path = request.path();
    for (const Route& route : routes) {
        // Paths compare without regard to case, as the real gateway's do.
        if (path.compare(QLatin1String(route.path), Qt::CaseInsensitive) != 0) {
            continue;
        }
        if (request.method != route.method) {
            return failure(405, QStringLiteral("روش درخواست مجاز نیست"));
        }
        // Forced failures come before the token check, so an affected route fails with the chosen
        // status even for a caller who is not signed in.
        if (route.underBehaviour && m_behaviour.failStatus != 0 && m_behaviour.failCount != 0) {
            const int status = m_behaviour.failStatus;
            // Worked example: with fail 503 and count 2, the first two affected calls answer 503,
            // the second drops the count to 0 and clears the status, and the third call is served
            // normally.
            if (m_behaviour.failCount > 0 && --m_behaviour.failCount == 0) {
                m_behaviour.failStatus = 0;
            }
            // 499 carries the captcha message the real client reacts to, 401 the expired-session
            // message, and any other status a generic "service unavailable".
            return failure(status, status == 499 ? QStringLiteral("لطفا کد امنیتی را وارد نمایید")
                                   : status == 401 ? QStringLiteral("نشست شما به پایان رسیده است")
                                                   : QStringLiteral("سرویس موقتا در دسترس نیست"));
        }
        Learner* learner = nullptr;
        // For authorised routes the learner is never null when the handler runs; other handlers
        // receive null and ignore it.
        if (route.authorised) {
            learner = learnerFor(request);
            if (!learner) {
                return failure(401, QStringLiteral("نشست شما به پایان رسیده است"));
            }
        }
        // Calls the route's member function on this gateway with the request and learner.
        return (this->*route.endpoint)(request, learner);
    }
    return failure(404, QStringLiteral("مسیر یافت نشد"));
}

// Expects "Bearer " (seven characters) and a token `m_tokens` accepts, whose `sub` claim is a
// string naming a learner made at sign-in. Anything else yields null, which `api` turns into 401.
Gateway::Learner* Gateway::learnerFor(const HttpRequest& request) {
    const QByteArray authorization = request.header("Authorization");
    if (!authorization.startsWith("Bearer ")) {
        return nullptr;
    }
    const auto claims = m_tokens.verify(authorization.mid(7).trimmed());
    if (!claims || !(*claims)["sub"].is_string()) {
        return nullptr;
    }
    const auto found = m_learners.find(toQString((*claims)["sub"]));
    return found == m_learners.end() ? nullptr : &found->second;
}

// ---- identity service ----

HttpResponse Gateway::registerUser(const HttpRequest& request, Learner*) {
    // The number must be 09 followed by nine digits, eleven characters in all.
    const auto body = jsonBody(request);
    const auto phone = body ? textField(*body, "phone") : std::nullopt;
    static const QRegularExpression mobile(QStringLiteral(R"(^09\d{9}$)"));
    if (!phone || !mobile.match(*phone).hasMatch()) {
        return failure(400, QStringLiteral("شماره همراه وارد شده صحیح نمی باشد"));
    }
    // While the captcha switch is on, no code is sent; `verifyCaptcha` clears the switch after a
    // correct answer.
    if (m_behaviour.captcha) {
        return failure(499, QStringLiteral("لطفا کد امنیتی را وارد نمایید"));
    }
    // A new request replaces any pending code for the same number, so the attempt counter starts
    // over and only the newest code works.
    PendingCode code{randomDigits(6), QDateTime::currentDateTimeUtc().addSecs(kCodeMinutes * 60)};
    // The one line a person reads to sign in locally; there is no SMS here.
    std::fputs(qPrintable(QStringLiteral("sign-in code for %1: %2\n").arg(maskedPhone(*phone), code.code)),
               stdout);
    std::fflush(stdout);
    // The record file gets the full number and the code, unlike the masked line on standard
    // output.
    record(QStringLiteral("mobile"), *phone);
    record(QStringLiteral("code"), code.code);
    m_codes[*phone] = code;
    return ok(nullptr, QStringLiteral("کد فعال سازی برای شما پیامک شد"));
}

HttpResponse Gateway::loginPasswordLess(const HttpRequest& request, Learner*) {
    const auto body = jsonBody(request);
    const auto phone = body ? textField(*body, "phone") : std::nullopt;
    const auto verifyCode = body ? textField(*body, "verifyCode") : std::nullopt;
    if (!phone || !verifyCode) {
        return badRequest();
    }
    if (m_behaviour.captcha) {
        return failure(499, QStringLiteral("لطفا کد امنیتی را وارد نمایید"));
    }
    // An expired code, or one guessed more than five times, is erased, so the learner must request
    // a new one; a wrong guess within the limit keeps the code pending.
    const auto pending = m_codes.find(*phone);
    if (pending == m_codes.end() || pending->second.expires < QDateTime::currentDateTimeUtc() ||
        ++pending->second.attempts > kMaxAttempts) {
        if (pending != m_codes.end()) {
            m_codes.erase(pending);
        }
        return failure(400, QStringLiteral("کد فعال سازی منقضی شده است؛ دوباره درخواست کنید"));
    }
    if (pending->second.code != *verifyCode) {
        return failure(400, QStringLiteral("کد فعال سازی وارد شده صحیح نمی باشد"));
    }
    // A correct code is erased at once, so it cannot sign in a second time.
    m_codes.erase(pending);

    // One learner per number, the same across sign-ins of this run.
    const QString peopleId =
        QUuid::createUuidV5(QUuid(QStringLiteral("6f1c2a4e-8b3d-4e5f-9a7b-1c2d3e4f5a6b")), *phone)
            .toString(QUuid::WithoutBraces);
    // The id is a name-based UUID of the number under a fixed namespace, so the same number always
    // gives the same id. `try_emplace` keeps an existing learner's profile and progress, and fills
    // the profile only for a new one.
    auto [learner, created] = m_learners.try_emplace(peopleId);
    if (created) {
        learner->second.peopleId = peopleId;
        learner->second.phone = *phone;
        learner->second.peopleInfo = m_data.initialPeopleInfo(*phone);
    }
    const Json& info = learner->second.peopleInfo;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Thirty days, 2,592,000 seconds, used both as the token's expiry claim and as `expires_in` in
    // the answer.
    const qint64 lifetime = 30LL * 24 * 3600;
    const Json claims{
        {"nbf", now},
        {"exp", now + lifetime},
        {"iss", text(m_baseUrl + QStringLiteral("/Idp"))},
        {"client_id", "lumora-desktop"},
        {"sub", text(peopleId)},
        {"auth_time", now},
        {"idp", "local"},
        {"given_name", info["firstName"]},
        {"family_name", info["lastName"]},
        {"role", Json::array({"Student"})},
        {"subscriptionlevel", "Basic"},
        {"country", "IR"},
        {"need_change_password", false},
        {"jti", text(QUuid::createUuid().toString(QUuid::Id128))},
        {"iat", now},
        {"scope", Json::array({"openid", "profile", "orvanta.api", "people.api", "wallet.api"})},
        {"amr", Json::array({"otp"})}};
    // The access token carries the claims `learnerFor` later checks; the refresh token is random
    // and kept nowhere, so it only fills the answer's shape.
    const QString accessToken = m_tokens.issue(claims);
    const QString refreshToken = randomToken();
    record(QStringLiteral("token"), accessToken);
    record(QStringLiteral("refresh"), refreshToken);
    return HttpResponse::json(200, bytes(Json{{"access_token", text(accessToken)},
                                              {"expires_in", lifetime},
                                              {"token_type", "Bearer"},
                                              {"refresh_token", text(refreshToken)},
                                              {"scope", "openid profile orvanta.api people.api wallet.api"},
                                              {"sub", text(peopleId)},
                                              {"need_change_password", false},
                                              {"username", text(*phone)},
                                              {"email", info["email"]},
                                              {"phone", text(*phone)},
                                              {"firstName", info["firstName"]},
                                              {"lastName", info["lastName"]},
                                              {"image", nullptr},
                                              {"need_update_profile", false}}));
}

HttpResponse Gateway::generateCaptcha(const HttpRequest&, Learner*) {
    // Old captchas are forgotten once they expire.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Walks the id-to-token map and drops each entry whose captcha is gone or expired, removing
    // the captcha too. Expired captchas otherwise stay until the next call here.
    for (auto it = m_captchaImages.begin(); it != m_captchaImages.end();) {
        const auto captcha = m_captchas.find(it->second);
        if (captcha == m_captchas.end() || captcha->second.expires < now) {
            if (captcha != m_captchas.end()) {
                m_captchas.erase(captcha);
            }
            it = m_captchaImages.erase(it);
        } else {
            ++it;
        }
    }
    // The id is public and names the picture; the token is what the client returns in
    // `verifyCaptcha`.
    const QString id = QUuid::createUuid().toString(QUuid::Id128);
    const QString token = randomToken();
    // Holds the five digits to read, a random text the client must echo back, the picture, filled
    // next from the digits, and the expiry.
    Captcha captcha{randomDigits(5), randomToken(), {}, now.addSecs(kCodeMinutes * 60)};
    captcha.png = m_media->renderCaptcha(captcha.code);
    const QString captchaText = captcha.text;
    m_captchas[token] = std::move(captcha);
    m_captchaImages[id] = token;
    return HttpResponse::json(
        200, bytes(Json{{"captchaId", text(id)},
                        {"captchaImgUrl", text(m_data.mediaUrl(QStringLiteral("captcha/%1.png").arg(id)))},
                        {"captchaText", text(captchaText)},
                        {"captchaToken", text(token)}}));
}

HttpResponse Gateway::verifyCaptcha(const HttpRequest& request, Learner*) {
    const auto body = jsonBody(request);
    if (!body) {
        return badRequest();
    }
    const auto token = textField(*body, "captchaToken");
    const auto captchaText = textField(*body, "captchaText");
    const auto code = textField(*body, "captchaCode");
    // With no token given, the lookup is skipped and the captcha counts as not found.
    const auto found = token ? m_captchas.find(*token) : m_captchas.end();
    // A try is counted once the captcha is found and unexpired, even if the echoed text is then
    // wrong. The sixth counted try, or a text mismatch, answers with the "expired, get a new
    // picture" message.
    if (found == m_captchas.end() || found->second.expires < QDateTime::currentDateTimeUtc() ||
        ++found->second.attempts > kMaxAttempts || !captchaText || *captchaText != found->second.text) {
        return failure(400, QStringLiteral("کد امنیتی منقضی شده است؛ تصویر جدید بگیرید"));
    }
    // Surrounding spaces in the typed code are ignored; a wrong code keeps the captcha so the
    // learner may try again within the limit.
    if (!code || code->trimmed() != found->second.code) {
        return failure(400, QStringLiteral("کد امنیتی وارد شده اشتباه است"));
    }
    m_captchas.erase(found);
    // Passing a captcha turns the captcha switch off for everyone, unblocking sign-in codes and
    // sign-in.
    m_behaviour.captcha = false;
    return ok(true, QStringLiteral("کد امنیتی تایید شد"));
}

HttpResponse Gateway::version(const HttpRequest& request, Learner*) {
    const auto body = jsonBody(request);
    if (!body) {
        return badRequest();
    }
    // Without a configured latest version the app's own version is reported and `newer` is false,
    // so no update description is sent.
    const QString latest = m_behaviour.latestVersion.isEmpty() ? m_appVersion : m_behaviour.latestVersion;
    const bool newer = !m_behaviour.latestVersion.isEmpty();
    return HttpResponse::json(
        200,
        bytes(Json{
            {"tenantId", body->value("TenantId", Json(nullptr))},
            {"applicationName", body->value("ApplicationName", Json(nullptr))},
            {"versionNumber", text(latest.section(QLatin1Char('+'), 1))},
            {"versionName", text(latest.section(QLatin1Char('+'), 0, 0))},
            {"title", text(QStringLiteral("نسخه %1").arg(latest.section(QLatin1Char('+'), 0, 0)))},
            {"downloadLink", text(m_data.pageUrl(QStringLiteral("update")))},
            {"description",
             newer
                 ? text(QStringLiteral(
                       "نسخه تازه با پخش روان‌تر ویدیو و رفع چند اشکال "
                       "منتشر شده است. لطفا برنامه را بروزرسانی کنید."))
                 : Json(nullptr)},
            {"isForceUpdate", m_behaviour.forceUpdate}}));
}

HttpResponse Gateway::interactiveTokenUrl(const HttpRequest& request, Learner*) {
    const auto body = jsonBody(request);
    const auto key = body ? textField(*body, "key") : std::nullopt;
    // Only the two keys the sample pay page knows are accepted; the ticket binds the page address
    // to that key.
    if (!key ||
        (*key != QLatin1String("TransactionDetails") && *key != QLatin1String("LastInvoicePayment"))) {
        return badRequest();
    }
    const QString ticket = issueTicket(QStringLiteral("browser:") + *key);
    return HttpResponse::json(
        200,
        bytes(Json{{"url", text(m_data.pageUrl(QStringLiteral("pay?key=%1&ticket=%2").arg(*key, ticket)))}}));
}

// ---- people service ----

HttpResponse Gateway::getPeople(const HttpRequest& request, Learner* learner) {
    // A signed-in learner may read only their own profile; any other id answers 403.
    const QString peopleId = request.query().queryItemValue(QStringLiteral("peopleId"), QUrl::FullyDecoded);
    if (peopleId.isEmpty()) {
        return failure(400, QStringLiteral("شناسه کاربر ارسال نشده است"));
    }
    if (peopleId != learner->peopleId) {
        return failure(403, QStringLiteral("دسترسی به این اطلاعات مجاز نیست"));
    }
    return ok(Json{{"peopleInfo", learner->peopleInfo}});
}

HttpResponse Gateway::updatePeople(const HttpRequest& request, Learner* learner) {
    const auto body = jsonBody(request);
    if (!body) {
        return badRequest();
    }
    // Comparing the optional with the id also refuses a body with no string "id".
    if (textField(*body, "id") != learner->peopleId) {
        return failure(403, QStringLiteral("دسترسی به این اطلاعات مجاز نیست"));
    }
    // Edits a copy and stores it only at the end, so any rejected field leaves the profile
    // unchanged.
    Json info = learner->peopleInfo;
    for (const char* key :
         {"firstName", "lastName", "enFirstName", "enLastName", "telephone", "nationalCode", "fatherName",
          "job", "fieldOfStudy", "email", "province", "city", "nationalCodeImage"}) {
        // Each listed field is replaced outright: one missing from the body becomes null, and only
        // strings or null are accepted.
        const Json value = body->value(key, Json(nullptr));
        if (!value.is_null() && !value.is_string()) {
            return badRequest();
        }
        info[key] = value;
    }
    const Json birthDate = body->value("birthDate", Json(nullptr));
    if (birthDate.is_string()) {
        // The date must be "yyyy-MM-dd" and is stored with a midnight time, such as
        // "1999-03-05T00:00:00"; a missing birth date becomes null.
        const QDate date = QDate::fromString(toQString(birthDate), QStringLiteral("yyyy-MM-dd"));
        if (!date.isValid()) {
            return failure(400, QStringLiteral("تاریخ تولد معتبر نیست"));
        }
        info["birthDate"] = text(date.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("T00:00:00"));
    } else if (birthDate.is_null()) {
        info["birthDate"] = nullptr;
    } else {
        return badRequest();
    }
    const Json address = body->value("address", Json(nullptr));
    if (address.is_object()) {
        for (const char* key : {"postalCode", "addressText"}) {
            const Json value = address.value(key, Json(nullptr));
            if (!value.is_null() && !value.is_string()) {
                return badRequest();
            }
            // A profile without an address object gets one with all six fields null before the
            // postal code or text is set, so the shape stays complete.
            if (!info["address"].is_object()) {
                info["address"] =
                    Json{{"cityId", nullptr},       {"cityName", nullptr},    {"provinceId", nullptr},
                         {"provinceName", nullptr}, {"addressText", nullptr}, {"postalCode", nullptr}};
            }
            info["address"][key] = value;
        }
    } else if (!address.is_null()) {
        return badRequest();
    }
    const QString first = info["firstName"].is_string() ? toQString(info["firstName"]) : QString();
    const QString last = info["lastName"].is_string() ? toQString(info["lastName"]) : QString();
    // The full name is rebuilt from the two parts; with only a first name set, trimming leaves
    // just that name.
    info["fullName"] = text((first + QLatin1Char(' ') + last).trimmed());
    learner->peopleInfo = info;
    return ok(Json{{"peopleInfo", info}}, QStringLiteral("اطلاعات با موفقیت ذخیره شد"));
}

// ---- file service ----

HttpResponse Gateway::addFiles(const HttpRequest& request, Learner*) {
    const auto parts = parseMultipart(request.header("Content-Type"), request.body);
    if (!parts) {
        return badRequest();
    }
    Json stored = Json::array();
    for (const FormPart& part : *parts) {
        // Only parts named "ListFiles" that carry a file name are stored; other form fields are
        // skipped.
        if (part.name != "ListFiles" || !part.fileName) {
            continue;
        }
        // The budget counts every upload of the process. When a later part fails, files stored
        // earlier in the same request remain on disk and in `m_uploads`, but the client gets only
        // the error.
        if (m_uploadedBytes + part.content.size() > kUploadBudget || !m_uploadFolder.isValid()) {
            return failure(413, QStringLiteral("حجم فایل‌ها بیش از حد مجاز است"));
        }
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const QString path = QDir(m_uploadFolder.path()).filePath(id);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(part.content) != part.content.size()) {
            return failure(500, QStringLiteral("ذخیره فایل انجام نشد"));
        }
        m_uploadedBytes += part.content.size();
        // Only the last path segment of the name the client gave is kept.
        const QString name = part.fileName->section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
        m_uploads[id] = Upload{path, name.isEmpty() ? QStringLiteral("file") : name};
        const QString url = m_baseUrl + QStringLiteral("/files/") + id;
        stored.push_back(Json{{"id", text(id)},
                              {"url", text(url)},
                              {"downloadUrl", text(url + QStringLiteral("?download=1"))}});
    }
    // A request with no stored file part is refused.
    if (stored.empty()) {
        return failure(400, QStringLiteral("فایلی ارسال نشده است"));
    }
    return ok(std::move(stored));
}

// ---- learning service ----

std::optional<Json> Gateway::contentFor(const Learner& learner, qint64 courseId) const {
    // Each call starts from a fresh copy of the course, and `filesById` gives pointers into that
    // copy, so the learner's state is written into this answer only.
    auto output = m_data.courseContentOutput(courseId);
    if (!output) {
        return std::nullopt;
    }
    for (auto& [id, file] : SampleData::filesById(*output)) {
        if (const auto done = learner.doneStatus.find(id); done != learner.doneStatus.end()) {
            (*file)["doneStatus"] = done->second;
            (*file)["isRead"] = done->second == 1;
        }
        // A submitted practice shows as delivered and waiting, with no score or teacher note yet.
        if (learner.practice.count(id)) {
            (*file)["practiceDelivery"] = 1;
            (*file)["practiceStatus"] = 1;
            (*file)["practiceScore"] = nullptr;
            (*file)["practiceTeacherDescription"] = nullptr;
        }
    }
    return output;
}

// The percentage is taken over files other than display type 3, with integer division: 2 done of 3
// counted gives 66. A course with no counted files gives 0.
qint64 Gateway::seenPercent(const Learner& learner, qint64 courseId) const {
    auto output = contentFor(learner, courseId);
    if (!output) {
        return 0;
    }
    int done = 0;
    int total = 0;
    for (const auto& [id, file] : SampleData::filesById(*output)) {
        if ((*file)["displayType"] == 3) {
            continue; // not published yet
        }
        ++total;
        done += (*file)["doneStatus"] == 1 ? 1 : 0;
    }
    return total == 0 ? 0 : done * 100 / total;
}

Json Gateway::courseCounters(const Learner& learner, const QList<qint64>& ids) const {
    Json cards = m_data.courseCards(ids, [&](qint64 id) { return seenPercent(learner, id); });
    int inProgress = 0;
    int completed = 0;
    int rejected = 0;
    for (const Json& card : cards) {
        // A course disabled for the learner counts as rejected even when fully seen; otherwise 100
        // percent counts as completed and anything less as in progress.
        if (card["typeOfDisableCoursePeople"] == 1) {
            ++rejected;
        } else if (card["seenPercent"] == 100) {
            ++completed;
        } else {
            ++inProgress;
        }
    }
    const int count = int(cards.size());
    // Registered and all courses are both the number of cards, certificates equal completed
    // courses, and the comment count is always 3.
    return Json{{"numberOfRegisteredCourses", count},
                {"numberOfAllCourses", count},
                {"numberOfInprogressCourses", inProgress},
                {"numberOfCompletedCourses", completed},
                {"numberOfComments", 3},
                {"numberOfCertificates", completed},
                {"numerOfRejections", rejected},
                {"courses", std::move(cards)}};
}

// 0 means the file belongs to no course known to the gateway; endpoints use it as "not found".
qint64 Gateway::courseOfFile(qint64 fileId) const {
    const auto found = m_fileCourse.find(fileId);
    return found == m_fileCourse.end() ? 0 : found->second;
}

HttpResponse Gateway::sessionDetails(const HttpRequest& request, Learner* learner) {
    const auto body = jsonBody(request);
    const auto id = body ? textField(*body, "id") : std::nullopt;
    // The course id arrives as a string that must parse as a number, and a `token` key must be
    // present, though its value is not checked.
    if (!id || !body->contains("token")) {
        return badRequest();
    }
    bool isNumber = false;
    const qint64 courseId = id->toLongLong(&isNumber);
    const auto output = isNumber ? contentFor(*learner, courseId) : std::nullopt;
    if (!output) {
        return failure(404, QStringLiteral("دوره یافت نشد"));
    }
    return ok(Json{{"output", *output}});
}

HttpResponse Gateway::fileRead(const HttpRequest& request, Learner* learner) {
    const auto body = jsonBody(request);
    const auto id = body ? intField(*body, "coursSessionFileId") : std::nullopt;
    if (!id) {
        return badRequest();
    }
    if (courseOfFile(*id) == 0) {
        return failure(404, QStringLiteral("فایل جلسه یافت نشد"));
    }
    // Marks the file done; no endpoint clears a done file back to another status.
    learner->doneStatus[*id] = 1;
    return ok(true, QStringLiteral("با موفقیت ثبت شد"));
}

HttpResponse Gateway::fileInProgress(const HttpRequest& request, Learner* learner) {
    const auto body = jsonBody(request);
    const auto id = body ? intField(*body, "coursSessionFileId") : std::nullopt;
    if (!id) {
        return badRequest();
    }
    const qint64 courseId = courseOfFile(*id);
    if (courseId == 0) {
        return failure(404, QStringLiteral("فایل جلسه یافت نشد"));
    }
    // Reads the learner's current status through `contentFor`, so a file already done keeps status
    // 1 instead of going back to in progress.
    auto output = contentFor(*learner, courseId);
    // A file already done stays done.
    if ((*SampleData::filesById(*output)[*id])["doneStatus"] != 1) {
        learner->doneStatus[*id] = 2;
    }
    return ok(true, QStringLiteral("با موفقیت ثبت شد"));
}

HttpResponse Gateway::loginUrl(const HttpRequest& request, Learner* learner) {
    const auto body = jsonBody(request);
    const auto courseId = body ? intField(*body, "courseId") : std::nullopt;
    const auto fileId = body ? intField(*body, "courseSessionFileId") : std::nullopt;
    const auto sessionId = body ? intField(*body, "courseSessionId") : std::nullopt;
    if (!courseId || !fileId || !sessionId) {
        return badRequest();
    }
    // The file must belong to the course named in the body; otherwise no content is loaded and the
    // answer is 404.
    auto output = courseOfFile(*fileId) == *courseId ? contentFor(*learner, *courseId) : std::nullopt;
    const Json* file = output ? SampleData::filesById(*output)[*fileId] : nullptr;
    if (!file || (*file)["fileType"] != 4 || (*file)["courseSessionId"] != *sessionId) {
        return failure(404, QStringLiteral("کلاس آنلاین یافت نشد"));
    }
    // A class whose flag is false is not running now.
    if (file->contains("isSkyRoomEnable") && (*file)["isSkyRoomEnable"] == false) {
        return failure(400, QStringLiteral("کلاس آنلاین در حال حاضر برگزار نمی شود"));
    }
    // The room is the session file's id, and the ticket is issued for it so the `online-class`
    // page opens once.
    const QString room = QString::number(*fileId);
    const QString ticket = issueTicket(QStringLiteral("room:") + room);
    return ok(Json{{"loginUrl", text(m_data.pageUrl(
                                    QStringLiteral("online-class?room=%1&ticket=%2").arg(room, ticket)))}});
}

HttpResponse Gateway::userPractice(const HttpRequest& request, Learner* learner) {
    const auto body = jsonBody(request);
    const auto fileId = body ? intField(*body, "courseSessionFileId") : std::nullopt;
    const auto url = body ? textField(*body, "url") : std::nullopt;
    const auto urlName = body ? textField(*body, "urlName") : std::nullopt;
    // `description` must be present and either a string or null; the other three fields must be of
    // the right kind.
    if (!fileId || !url || !urlName || !body->contains("description") ||
        !((*body)["description"].is_string() || (*body)["description"].is_null())) {
        return badRequest();
    }
    const qint64 courseId = courseOfFile(*fileId);
    auto output = courseId ? contentFor(*learner, courseId) : std::nullopt;
    const Json* file = output ? SampleData::filesById(*output)[*fileId] : nullptr;
    // Only practice files (type 5) that are published, that is not display type 3, take
    // submissions, and none once the practice has ended.
    if (!file || (*file)["fileType"] != 5 || (*file)["displayType"] == 3) {
        return failure(404, QStringLiteral("تمرین یافت نشد"));
    }
    if ((*file)["isPracticeEnded"] == true) {
        return failure(400, QStringLiteral("مهلت ارسال این تمرین به پایان رسیده است"));
    }
    // The homework must be a file this gateway stored.
    const QString prefix = m_baseUrl + QStringLiteral("/files/");
    // The address must start with this gateway's "/files/" prefix, and any query is cut off:
    // ".../files/<id>?download=1" is accepted as the upload `<id>`.
    const QString uploadId =
        url->startsWith(prefix) ? url->mid(prefix.size()).section(QLatin1Char('?'), 0, 0) : QString();
    if (!m_uploads.count(uploadId)) {
        return failure(400, QStringLiteral("فایل تمرین یافت نشد"));
    }
    // A new submission for the same file replaces the earlier one; the file becomes in progress
    // unless already done.
    learner->practice[*fileId] = Practice{*url, *urlName, (*body)["description"]};
    if ((*file)["doneStatus"] != 1) {
        learner->doneStatus[*fileId] = 2;
    }
    return ok(true, QStringLiteral("تمرین با موفقیت ارسال شد"));
}

// Completed courses come from the sample data's own list, each card given the learner's own seen
// percentage.
HttpResponse Gateway::completedCourses(const HttpRequest&, Learner* learner) {
    return ok(Json{{"output", m_data.courseCards(m_data.completedCourseIds(),
                                                 [&](qint64 id) { return seenPercent(*learner, id); })}});
}

HttpResponse Gateway::dashboard(const HttpRequest&, Learner* learner) {
    return ok(Json{{"courses", courseCounters(*learner, m_data.dashboardCourseIds())},
                   {"packages", m_data.packageCards()}});
}

HttpResponse Gateway::packageCourses(const HttpRequest& request, Learner* learner) {
    bool isNumber = false;
    // The package id comes from the query; a non-number or unknown id answers 404.
    const qint64 id =
        request.query().queryItemValue(QStringLiteral("PackageId"), QUrl::FullyDecoded).toLongLong(&isNumber);
    const auto package = isNumber ? m_data.package(id) : std::nullopt;
    if (!package) {
        return failure(404, QStringLiteral("بسته یافت نشد"));
    }
    return ok(
        Json{{"courses", courseCounters(*learner, package->second)}, {"packageName", text(package->first)}});
}

HttpResponse Gateway::bill(const HttpRequest& request, Learner*) {
    const auto body = jsonBody(request);
    const auto id = body ? textField(*body, "id") : std::nullopt;
    // `isInstallment` must be a boolean, though the invoice returned does not depend on it.
    if (!id || !body->contains("isInstallment") || !(*body)["isInstallment"].is_boolean()) {
        return badRequest();
    }
    const auto invoice = m_data.invoiceOutput(*id);
    if (!invoice) {
        return failure(404, QStringLiteral("پیش فاکتور یافت نشد"));
    }
    return ok(Json{{"output", *invoice}});
}

HttpResponse Gateway::wallet(const HttpRequest&, Learner*) {
    // The empty-wallet switch answers with no installment and no orders, in the same shape as the
    // sample wallet.
    if (m_behaviour.emptyWallet) {
        return ok(Json{{"output", {{"installPayment", nullptr}, {"orders", Json::array()}}}});
    }
    return ok(Json{{"output", m_data.walletOutput()}});
}

HttpResponse Gateway::balance(const HttpRequest&, Learner*) {
    return ok(m_data.balanceData());
}

// Each ticket is a fresh random token bound to one purpose, such as "room:" or "browser:" followed
// by its key.
QString Gateway::issueTicket(const QString& purpose) {
    const QString ticket = randomToken();
    m_tickets[ticket] = purpose;
    return ticket;
}

// A ticket is removed only when its purpose matches, so a ticket shown with the wrong purpose
// stays usable for its own page.
bool Gateway::takeTicket(const QString& purpose, const QString& ticket) {
    const auto found = m_tickets.find(ticket);
    if (found == m_tickets.end() || found->second != purpose) {
        return false;
    }
    m_tickets.erase(found);
    return true;
}

} // namespace sample_gateway
