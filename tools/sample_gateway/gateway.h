#pragma once

#include "http_server.h"
#include "media_library.h"
#include "sample_data.h"
#include "token_issuer.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <map>
#include <optional>

namespace sample_gateway {

// What the gateway can be told to do besides answering normally, from the command line or the control
// endpoint.
struct Behaviour {
    bool captcha = false;     // sign-in requests answer 499 until a captcha is solved
    int failStatus = 0;       // the status the next requests answer with (0: none)
    int failCount = 0;        // how many requests; below 0: until told otherwise
    int delayMs = 0;          // every answer waits this long
    QString latestVersion;    // "name+build" of the newest app; empty: the running app's own
    bool forceUpdate = false; // whether that version must be installed
    bool emptyWallet = false; // the wallet answers no last invoice and no orders

    [[nodiscard]] Json toJson() const;
    // Applies the keys present in `changes`; false, with a message, when one has the wrong type.
    bool apply(const Json& changes, QString* error);
};

// The sample gateway: the identity, people, learning, wallet and file services the app talks to, over
// the sample data, with each learner's progress, profile and uploads kept for the run.
class Gateway : public QObject {
    Q_OBJECT
public:
    Gateway(QString baseUrl, MediaLibrary* media, Behaviour behaviour, QString appVersion,
            QObject* parent = nullptr);

    [[nodiscard]] const SampleData& data() const { return m_data; }
    void handle(const HttpRequest& request, const HttpServer::Respond& respond);

    // Appends to the file at `path`, one line each, the method and path of every request and the
    // secrets the gateway hands out ("mobile", "code", "token", "refresh" and the value), so a check of a
    // run's output knows what to look for and which pages were reached. Nothing is recorded without it.
    void recordTo(QString path) { m_recordPath = std::move(path); }

private:
    struct Practice {
        QString url;
        QString name;
        Json description;
    };
    struct Learner {
        QString peopleId;
        QString phone;
        Json peopleInfo;
        std::map<qint64, qint64> doneStatus;
        std::map<qint64, Practice> practice;
    };
    struct PendingCode {
        QString code;
        QDateTime expires;
        int attempts = 0;
    };
    struct Captcha {
        QString code;
        QString text;
        QByteArray png;
        QDateTime expires;
        int attempts = 0;
    };
    struct Upload {
        QString path;
        QString name;
    };
    using Endpoint = HttpResponse (Gateway::*)(const HttpRequest&, Learner*);
    struct Route {
        const char* method;
        const char* path;
        Endpoint endpoint;
        bool authorised;
        bool underBehaviour; // subject to the failure and captcha modes
    };

    void serveMedia(const HttpRequest& request, const HttpServer::Respond& respond);
    HttpResponse serveUpload(const HttpRequest& request);
    HttpResponse control(const HttpRequest& request);
    HttpResponse page(const HttpRequest& request);
    HttpResponse api(const HttpRequest& request);
    Learner* learnerFor(const HttpRequest& request);

    HttpResponse registerUser(const HttpRequest&, Learner*);
    HttpResponse loginPasswordLess(const HttpRequest&, Learner*);
    HttpResponse generateCaptcha(const HttpRequest&, Learner*);
    HttpResponse verifyCaptcha(const HttpRequest&, Learner*);
    HttpResponse version(const HttpRequest&, Learner*);
    HttpResponse interactiveTokenUrl(const HttpRequest&, Learner*);
    HttpResponse getPeople(const HttpRequest&, Learner*);
    HttpResponse updatePeople(const HttpRequest&, Learner*);
    HttpResponse addFiles(const HttpRequest&, Learner*);
    HttpResponse sessionDetails(const HttpRequest&, Learner*);
    HttpResponse fileRead(const HttpRequest&, Learner*);
    HttpResponse fileInProgress(const HttpRequest&, Learner*);
    HttpResponse loginUrl(const HttpRequest&, Learner*);
    HttpResponse userPractice(const HttpRequest&, Learner*);
    HttpResponse completedCourses(const HttpRequest&, Learner*);
    HttpResponse dashboard(const HttpRequest&, Learner*);
    HttpResponse packageCourses(const HttpRequest&, Learner*);
    HttpResponse bill(const HttpRequest&, Learner*);
    HttpResponse wallet(const HttpRequest&, Learner*);
    HttpResponse balance(const HttpRequest&, Learner*);

    // A course's content with the learner's progress laid over it.
    std::optional<Json> contentFor(const Learner& learner, qint64 courseId) const;
    qint64 seenPercent(const Learner& learner, qint64 courseId) const;
    Json courseCounters(const Learner& learner, const QList<qint64>& ids) const;
    // The course of a session file, or 0.
    qint64 courseOfFile(qint64 fileId) const;
    QString issueTicket(const QString& purpose);
    void record(const QString& kind, const QString& value) const;
    bool takeTicket(const QString& purpose, const QString& ticket);

    QString m_baseUrl;
    QString m_recordPath;
    MediaLibrary* m_media;
    Behaviour m_behaviour;
    QString m_appVersion;
    SampleData m_data;
    TokenIssuer m_tokens;
    QTemporaryDir m_uploadFolder;
    qint64 m_uploadedBytes = 0;
    std::map<qint64, qint64> m_fileCourse;
    std::map<QString, Learner> m_learners;
    std::map<QString, PendingCode> m_codes;
    std::map<QString, Captcha> m_captchas;      // by captcha token
    std::map<QString, QString> m_captchaImages; // captcha id to token
    std::map<QString, Upload> m_uploads;
    std::map<QString, QString> m_tickets; // one-time browser tickets to their purpose
};

} // namespace sample_gateway
