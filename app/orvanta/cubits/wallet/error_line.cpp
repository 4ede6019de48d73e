/*
 * Turns a captured exception into a one-line diagnostic. errorLine puts "=> " before the kind that
 * kindOf finds, or before "no error" when the pointer is null. kindOf rethrows the exception and
 * names it by the clause that catches it. For the HTTP exceptions, withStatus adds the reply's
 * status. For example, a DecodeError gives "=> DecodeError: the answer cannot be read".
 */
#include "orvanta/cubits/wallet/error_line.h"

#include "zentrel_network/http_exception_advanced.h"
#include "zentrel_network/transport_failure.h"
#include "zentrel_network/wire/json.h"

#include <stdexcept>

namespace orvanta::cubits::wallet {

namespace {

// The kind's name, then the status of the reply that is kept in the exception. A
// ClientErrorException whose reply has status 404 gives "ClientErrorException, HTTP 404".
QString withStatus(const char* kind, const zentrel_network::HttpExceptionAdvanced& error) {
    return QStringLiteral("%1, HTTP %2").arg(QLatin1String(kind)).arg(error.reply().status);
}

// The first clause that matches wins. So each HTTP subtype listed above HttpExceptionAdvanced
// keeps its own name, and anything unlisted falls to the last clause. Rethrowing a null pointer is
// undefined, so only errorLine calls this, and only with a pointer that is set.
QString kindOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const zentrel_network::NoInternetConnectionException&) {
        return QStringLiteral("NoInternetConnectionException");
    } catch (const zentrel_network::TimeOutException&) {
        return QStringLiteral("TimeOutException");
    } catch (const zentrel_network::DeveloperUnknownException&) {
        return QStringLiteral("DeveloperUnknownException");
    } catch (const zentrel_network::RedirectionException& e) {
        return withStatus("RedirectionException", e);
    } catch (const zentrel_network::UnauthorisedException& e) {
        return withStatus("UnauthorisedException", e);
    } catch (const zentrel_network::ClientErrorException& e) {
        return withStatus("ClientErrorException", e);
    } catch (const zentrel_network::ServerErrorException& e) {
        return withStatus("ServerErrorException", e);
    } catch (const zentrel_network::HttpExceptionAdvanced& e) {
        return withStatus("HttpExceptionAdvanced", e);
    } catch (const zentrel_network::SpatialBehaviorException&) {
        return QStringLiteral("SpatialBehaviorException");
    } catch (const zentrel_network::wire::DecodeError&) {
        return QStringLiteral("DecodeError: the answer cannot be read");
    } catch (const zentrel_network::TransportFailure&) {
        return QStringLiteral("TransportFailure");
    } catch (const std::logic_error&) {
        return QStringLiteral("the client is not set up");
    } catch (...) {
        return QStringLiteral("unexpected error");
    }
}

} // namespace

QString errorLine(const std::exception_ptr& error) {
    // A null pointer never reaches kindOf, so an empty error reads "=> no error".
    return QStringLiteral("=> ") + (error ? kindOf(error) : QStringLiteral("no error"));
}

} // namespace orvanta::cubits::wallet
