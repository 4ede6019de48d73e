#pragma once

#include "zentrel_network/http_reply.h"

#include <QString>

#include <exception>
#include <optional>
#include <string>

namespace zentrel_network {

// An expected, recoverable failure of a gateway request: the reply that caused it (an empty one of status
// 999 when there was none) and the member's fixed Persian text.
class HttpExceptionAdvanced : public std::exception {
public:
    HttpExceptionAdvanced(std::optional<HttpReply> reply, QString message);

    [[nodiscard]] const HttpReply& reply() const { return m_reply; }
    [[nodiscard]] const QString& message() const { return m_message; }
    // The reply's JSON "message" when it is present and a text, else the fixed text. Never fails.
    [[nodiscard]] QString toPersianMessageOrServerMessage() const;
    [[nodiscard]] const char* what() const noexcept override;

private:
    HttpReply m_reply;
    QString m_message;
    std::string m_what;
};

// The connection cannot be made or breaks at socket level.
class NoInternetConnectionException : public HttpExceptionAdvanced {
public:
    NoInternetConnectionException();
};

// The request ran past its time limit.
class TimeOutException : public HttpExceptionAdvanced {
public:
    TimeOutException();
};

// A fault of the application's own steps inside the exchange.
class DeveloperUnknownException : public HttpExceptionAdvanced {
public:
    DeveloperUnknownException();
};

// Status 300 to 399.
class RedirectionException : public HttpExceptionAdvanced {
public:
    explicit RedirectionException(HttpReply reply);
};

// Status 401 or 403.
class UnauthorisedException : public HttpExceptionAdvanced {
public:
    explicit UnauthorisedException(HttpReply reply);
};

// Any other status from 400 to 499 but 498.
class ClientErrorException : public HttpExceptionAdvanced {
public:
    explicit ClientErrorException(HttpReply reply);
};

// Status 500 to 599 (and, by this client's choice, the statuses no mapping covers).
class ServerErrorException : public HttpExceptionAdvanced {
public:
    explicit ServerErrorException(HttpReply reply);
};

// HTTP 498 or 900 and above, after the custom-behaviour callback has had the answer. Not a member of the
// request-error family; carries no message.
class SpatialBehaviorException : public std::exception {
public:
    [[nodiscard]] const char* what() const noexcept override { return "custom behaviour"; }
};

} // namespace zentrel_network
