/*
 * Maps a package from the dashboard answer onto the card the dashboard draws.
 */
#include "orvanta/screens/main/package_card.h"

#include "orvanta/routes/routes.h"

namespace orvanta::screens::main {

PackageCard PackageCard::fromPackage(const orvanta::models::Package& package) {
    PackageCard card;
    card.opens = package.id.has_value();
    // Without an id, the target stays empty and opens stays false, so openPackage ignores the tap;
    // missing texts become empty strings.
    card.target = package.id ? orvanta::routes::Routes::packageDetailsById(*package.id) : QString();
    card.buttonText = QStringLiteral("مشاهده بسته");
    card.title = package.title.value_or(QString());
    card.description = package.description.value_or(QString());
    card.image = package.image.value_or(QString());
    card.facultyName = package.facultyName.value_or(QString());
    card.facultyIcon = package.facultyIcon.value_or(QString());
    return card;
}

} // namespace orvanta::screens::main
