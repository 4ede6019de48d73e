#pragma once

#include "orvanta/cubits/cubit_services.h"
#include "orvanta/cubits/package_details/package_details_state.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace orvanta::cubits::package_details {

// The state holder of one package details page: the courses of the package `packageId`. It belongs to
// its page, starts loading when it is made and ends with the page; opening the package again makes a new
// one.
class PackageDetailsCubit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a package details page makes its holder through PackageDetailsCubitFactory")
    Q_PROPERTY(orvanta::cubits::package_details::PackageDetailsState state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString packageId READ packageId CONSTANT)

public:
    // Starts getData() at once.
    PackageDetailsCubit(orvanta::cubits::CubitServices services, QString packageId,
                        QObject* parent = nullptr);

    [[nodiscard]] const PackageDetailsState& state() const { return m_state; }
    [[nodiscard]] const QString& packageId() const { return m_packageId; }

    // Starts one load and returns at once (at creation, and the failure view's retry).
    Q_INVOKABLE void getData();
    // The same load, for a caller that waits for it.
    QCoro::Task<> load();

signals:
    void stateChanged();

private:
    void emitState(const PackageDetailsState& next);

    orvanta::cubits::CubitServices m_services;
    QString m_packageId;
    PackageDetailsState m_state;
};

// Makes the holders of package details pages with the application's repository.
class PackageDetailsCubitFactory : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Its holders' clock, repository and router come from the composition root unless given.
    explicit PackageDetailsCubitFactory(
        orvanta::cubits::CubitServices services = orvanta::cubits::CubitServices(),
        QObject* parent = nullptr);

    // The QML singleton, with the application's collaborators.
    static PackageDetailsCubitFactory* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    // A new holder for `page`, which owns it, reading the package id from the page's route parameter
    // "package_id".
    Q_INVOKABLE orvanta::cubits::package_details::PackageDetailsCubit*
    forPage(QObject* page, const QVariantMap& routeParameters);

private:
    orvanta::cubits::CubitServices m_services;
};

} // namespace orvanta::cubits::package_details
