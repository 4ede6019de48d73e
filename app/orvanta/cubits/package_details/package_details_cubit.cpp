/*
 * Holds the state of one package details page and fills it through the shared load rule. The
 * holder starts a load when it is constructed. It hands runLoad its current state and an emit
 * function, and gets the answer back through a callback that marks the state loaded. The factory,
 * a QML singleton, builds one holder per page from the route's package id and leaves that holder
 * owned by the page.
 */
#include "orvanta/cubits/package_details/package_details_cubit.h"

#include "orvanta/cubits/load_rule/load_rule.h"

#include <QQmlEngine>

namespace orvanta::cubits::package_details {

PackageDetailsState PackageDetailsState::copyWith(const Change& change) const {
    PackageDetailsState next = *this;
    next.status = change.status.value_or(status);
    // A message in the change replaces the current one, and an absent one keeps it, so copyWith
    // cannot clear a message.
    next.failureMessage = change.failureMessage ? change.failureMessage : failureMessage;
    next.packageDetailsModel = change.packageDetailsModel.value_or(packageDetailsModel);
    return next;
}

QString PackageDetailsState::toString() const {
    return load_rule::loadStateText("PackageDetailsState", status, failureMessage, "packageDetailsModel",
                                    "PackageDetailsModel", packageDetailsModel != nullptr);
}

PackageDetailsCubit::PackageDetailsCubit(orvanta::cubits::CubitServices services, QString packageId,
                                         QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_packageId(std::move(packageId)) {
    getData();
}

void PackageDetailsCubit::getData() {
    load();
}

QCoro::Task<> PackageDetailsCubit::load() {
    using Model = PackageDetailsState::Model;
    return load_rule::runLoad<PackageDetailsState, Model>(
        {this, [this] { return m_state; },
         [this](const PackageDetailsState& next) {
             // Goes through emitState, so a state equal to the current one raises no stateChanged.
             emitState(next);
         }},
        [repository = m_services.repository(), id = m_packageId] { return repository.getPackageDetails(id); },
        [this](Model answer) {
            // Models compare by pointer, so a fresh answer object counts as a change even when its
            // content matches the previous one.
            emitState(m_state.copyWith({.status = Status::loaded, .packageDetailsModel = std::move(answer)}));
        });
}

void PackageDetailsCubit::emitState(const PackageDetailsState& next) {
    if (next == m_state) {
        return;
    }
    m_state = next;
    emit stateChanged();
}

PackageDetailsCubitFactory::PackageDetailsCubitFactory(orvanta::cubits::CubitServices services,
                                                       QObject* parent)
    : QObject(parent)
    , m_services(std::move(services)) {}

PackageDetailsCubitFactory* PackageDetailsCubitFactory::create(QQmlEngine*, QJSEngine*) {
    // One per engine, which owns it; its holders take the composition root's collaborators.
    return new PackageDetailsCubitFactory();
}

PackageDetailsCubit* PackageDetailsCubitFactory::forPage(QObject* page, const QVariantMap& routeParameters) {
    if (!page) {
        // A null page would leave the holder with no owner, so none is made.
        return nullptr;
    }
    auto* cubit = new PackageDetailsCubit(
        m_services, routeParameters.value(QStringLiteral("package_id")).toString(), page);
    // The page owns it: it ends with the page, never with the script engine.
    QQmlEngine::setObjectOwnership(cubit, QQmlEngine::CppOwnership);
    return cubit;
}

} // namespace orvanta::cubits::package_details
