/*
 * A test double for the sign-in requests. Each request first records a call holding its operation
 * name and arguments. It then awaits answer(), which returns at once or suspends until the test
 * settles that call. With holdReplies off, record() marks the call settled and takes the one-shot
 * failNext error; with it on, settle() or failHeldCalls() later sets the error and emits released.
 * Calls are kept in request order across all operations, so the index that settle takes is a
 * position in that shared list, not a count within one operation.
 */
#include "fake_sign_in_requests.h"

#include <QCoreApplication>
#include <QCoroSignal>

#include "zentrel_network/transport_failure.h"

using zentrel_authentication_fast_responsive::CaptchaModel;
using zentrel_authentication_token::AccessTokenModel;

namespace testing_support {

// Whether a call is held is fixed when it is recorded, so changing holdReplies later does not
// affect a call already made.
std::shared_ptr<FakeSignInRequests::Call>
FakeSignInRequests::record(QString operation, QList<std::optional<QString>> arguments) {
    auto call = std::make_shared<Call>();
    call->operation = std::move(operation);
    call->arguments = std::move(arguments);
    call->held = holdReplies;
    if (!call->held) {
        call->settled = true;
        // std::exchange hands over failNext and leaves it null, so a failure set once hits only
        // the next request that is answered at once; held calls never consume it.
        call->error = std::exchange(failNext, nullptr);
    }
    m_calls.append(call);
    return call;
}

// The shared_ptr parameter keeps the call alive across the suspension. A stored error is rethrown
// inside the request coroutine, so that request's co_return, and the answer it would give, never
// runs.
QCoro::Task<> FakeSignInRequests::answer(std::shared_ptr<Call> call) {
    if (!call->settled) {
        co_await qCoro(call.get(), &Call::released);
    }
    if (call->error) {
        std::rethrow_exception(call->error);
    }
}

// The index counts calls of every operation. For example, a cubit's opening generateCaptcha is 0,
// so a later verifyCaptcha is 1. The assert forbids settling a call twice or settling one that was
// answered at once.
void FakeSignInRequests::settle(int index, std::exception_ptr error) {
    const auto call = m_calls.at(index);
    Q_ASSERT(!call->settled);
    call->settled = true;
    call->error = std::move(error);
    emit call->released();
    // The awaiting coroutine resumes from the event loop.
    QCoreApplication::processEvents();
}

void FakeSignInRequests::failHeldCalls() {
    // The size is read on every pass, so a call recorded by a caller resumed during this loop is
    // visited too.
    for (qsizetype i = 0; i < m_calls.size(); ++i) {
        if (!m_calls.at(i)->settled) {
            settle(int(i),
                   std::make_exception_ptr(zentrel_network::TransportFailure("the client was closed")));
        }
    }
}

QList<std::shared_ptr<FakeSignInRequests::Call>> FakeSignInRequests::calls(const QString& operation) const {
    // The default, a null QString, counts as empty and returns every call.
    if (operation.isEmpty()) {
        return m_calls;
    }
    QList<std::shared_ptr<Call>> out;
    for (const auto& call : m_calls) {
        if (call->operation == operation) {
            out.append(call);
        }
    }
    return out;
}

// The calls are recorded before the first suspension, so a test sees them at once.
QCoro::Task<QString> FakeSignInRequests::registerOrLogin(QString number) {
    co_await answer(record(QString::fromLatin1("registerOrLogin"), arguments(number)));
    co_return QString::fromLatin1("{}");
}

QCoro::Task<std::shared_ptr<const AccessTokenModel>> FakeSignInRequests::loginPasswordLess(QString number,
                                                                                           QString code) {
    co_await answer(record(QString::fromLatin1("loginPasswordLess"), arguments(number, code)));
    co_return std::shared_ptr<const AccessTokenModel>(accessToken);
}

QCoro::Task<std::shared_ptr<const CaptchaModel>> FakeSignInRequests::generateCaptcha() {
    co_await answer(record(QString::fromLatin1("generateCaptcha"), arguments()));
    co_return std::shared_ptr<const CaptchaModel>(captcha); // a copy: the fake keeps its answer
}

QCoro::Task<QString> FakeSignInRequests::verifyCaptcha(std::optional<QString> captchaText,
                                                       std::optional<QString> captchaToken,
                                                       QString captchaCode) {
    co_await answer(
        record(QString::fromLatin1("verifyCaptcha"), arguments(captchaText, captchaToken, captchaCode)));
    co_return QString::fromLatin1("{}");
}

} // namespace testing_support
