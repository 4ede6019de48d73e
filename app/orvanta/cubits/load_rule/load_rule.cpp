/*
 * Turns a stored load failure into learner text by rethrowing it and keeping only a request
 * error's message; a null pointer or any other exception gives nothing.
 */
#include "orvanta/cubits/load_rule/load_rule.h"

#include "zentrel_network/http_exception_advanced.h"

namespace orvanta::cubits::load_rule {

std::optional<QString> requestErrorMessage(const std::exception_ptr& error) {
    if (!error) {
        return std::nullopt;
    }
    try {
        std::rethrow_exception(error);
    } catch (const zentrel_network::HttpExceptionAdvanced& requestError) {
        return requestError.toPersianMessageOrServerMessage();
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace orvanta::cubits::load_rule
