/*
 * Implements the locator's reset and the keeping that ties borrowed instances to a borrower's
 * life. The locator itself is made by AppServices the first time it is read.
 */
#include "orvanta/configs/service_locator.h"

#include "app_services/app_services.h"

namespace orvanta::configs {

QCoro::Task<> ServiceLocator::reset() {
    // Moved out first: a holder's deletion must not find the map half cleared.
    auto dropped = std::move(m_entries);
    // A moved-from map is valid but its contents are unspecified, so clearing it makes sure it is
    // empty.
    m_entries.clear();
    dropped.clear();
    co_return;
}

void ServiceLocator::keepFor(QObject* borrower, std::shared_ptr<void> instance) {
    auto found = m_borrowed.find(borrower);
    if (found == m_borrowed.end()) {
        found = m_borrowed.insert(borrower, {});
        // This connects only on a borrower's first borrow, so there is one connection per
        // borrower. Using m_context as receiver breaks the connection when the locator goes.
        QObject::connect(borrower, &QObject::destroyed, &m_context,
                         [this, borrower] { m_borrowed.remove(borrower); });
    }
    found->push_back(std::move(instance));
}

} // namespace orvanta::configs

orvanta::configs::ServiceLocator& app_services::AppServices::serviceLocator() {
    if (!m_serviceLocator) {
        m_serviceLocator = std::make_shared<orvanta::configs::ServiceLocator>();
    }
    return *m_serviceLocator;
}
