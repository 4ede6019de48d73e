#include "orvanta/cubits/profile/profile_cubit.h"

#include "orvanta/cubits/load_rule/load_rule.h"

#include "app_services/app_services.h"

#include "zentrel_authentication_token/zentrel_authentication_token.h"
#include "zentrel_network/type_registry.h"

namespace orvanta::cubits::profile {

ProfileState ProfileState::copyWith(const Change& change) const {
    ProfileState next = *this;
    next.status = change.status.value_or(status);
    next.failureMessage = change.failureMessage ? change.failureMessage : failureMessage;
    next.profileModel = change.profileModel.value_or(profileModel);
    return next;
}

QString ProfileState::toString() const {
    return load_rule::loadStateText("ProfileState", status, failureMessage, "profileModel", "ProfileModel",
                                    profileModel != nullptr);
}

ProfileCubit::ProfileCubit(orvanta::cubits::CubitServices services, std::function<QString()> peopleId,
                           QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_peopleId(std::move(peopleId)) {
    if (!m_peopleId) {
        m_peopleId = [&registry = app_services::AppServices::instance().typeRegistry()] {
            return getUserModelSub(registry);
        };
    }
}

void ProfileCubit::getData() {
    load();
}

QCoro::Task<> ProfileCubit::load() {
    using Model = ProfileState::Model;
    return load_rule::runLoad<ProfileState, Model>(
        {this, [this] { return m_state; },
         [this](const ProfileState& next) {
             emitState(next);
         }},
        [repository = m_services.repository(), peopleId = m_peopleId()] {
            return repository.getProfile(peopleId);
        },
        [this](Model answer) {
            emitState(m_state.copyWith({.status = Status::loaded, .profileModel = std::move(answer)}));
        });
}

void ProfileCubit::emitState(const ProfileState& next) {
    if (next == m_state) {
        return;
    }
    m_state = next;
    emit stateChanged();
}

QString getUserModelSub(zentrel_network::TypeRegistry& registry) {
    using zentrel_authentication_token::ZentrelAuthenticationToken;
    if (!registry.isReady<ZentrelAuthenticationToken>()) {
        return QString();
    }
    const std::optional<zentrel_authentication_token::UserModel> user =
        registry.get<ZentrelAuthenticationToken>()->getUserModel();
    return user && user->sub ? *user->sub : QString();
}

} // namespace orvanta::cubits::profile
