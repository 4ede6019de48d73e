/*
 * Builds the gateway request failures: each subclass hands its fixed Persian text, and a reply
 * when one exists, to the base. The base keeps the reply (a default HttpReply of status 999 when
 * none is given), the text, and a std::string copy that what() returns.
 */
#include "zentrel_network/http_exception_advanced.h"

#include "zentrel_network/wire/bidi_text.h"
#include "zentrel_network/wire/json.h"

namespace zentrel_network {

HttpExceptionAdvanced::HttpExceptionAdvanced(std::optional<HttpReply> reply, QString message)
    : m_reply(reply ? std::move(*reply) : HttpReply{})
    , m_message(std::move(message))
    , m_what(m_message.toStdString()) {}

QString HttpExceptionAdvanced::toPersianMessageOrServerMessage() const {
    // The server's own text is read as UTF-8 whatever charset the reply names, and shown as every
    // gateway text is.
    try {
        // A body that is not JSON makes decode throw, which the catch absorbs; a non-object or
        // missing text "message" also falls through to the fixed text.
        const wire::Json body = wire::decode(m_reply.body);
        if (body.is_object()) {
            const auto found = body.find("message");
            if (found != body.end() && found->is_string()) {
                return wire::withBalancedBidi(QString::fromStdString(found->get<std::string>()));
            }
        }
    } catch (...) {
        // Not JSON, not UTF-8, or anything else: the fixed text serves.
    }
    return m_message;
}

const char* HttpExceptionAdvanced::what() const noexcept {
    return m_what.c_str();
}

NoInternetConnectionException::NoInternetConnectionException()
    : HttpExceptionAdvanced(std::nullopt, QStringLiteral("اینترنت متصل نیست")) {}

TimeOutException::TimeOutException()
    : HttpExceptionAdvanced(std::nullopt, QStringLiteral("اتصال اینترنت ضعیف می باشد")) {}

DeveloperUnknownException::DeveloperUnknownException()
    : HttpExceptionAdvanced(std::nullopt, QStringLiteral("کاربری اشتباه رخ داده با پشتیبانی تماس بگیرید")) {}

RedirectionException::RedirectionException(HttpReply reply)
    : HttpExceptionAdvanced(std::move(reply), QStringLiteral("ریدایرکت در اپلیکیشن مجاز نیست")) {}

UnauthorisedException::UnauthorisedException(HttpReply reply)
    : HttpExceptionAdvanced(std::move(reply), QStringLiteral("درخواست غیرمجاز")) {}

ClientErrorException::ClientErrorException(HttpReply reply)
    : HttpExceptionAdvanced(std::move(reply), QStringLiteral("خطای سمت مشتری")) {}

ServerErrorException::ServerErrorException(HttpReply reply)
    : HttpExceptionAdvanced(std::move(reply), QStringLiteral("خطای سمت مشتری")) {}

} // namespace zentrel_network
