#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace zentrel_network {
class TypeRegistry;
}

namespace zentrel_widgets {

// The application's colour set: thirteen opaque colours, created once at start-up and registered in the
// type-keyed registry; every reader looks up that one instance.
class AppColors {
    Q_GADGET
    QML_VALUE_TYPE(appColors)
    Q_PROPERTY(QColor primary MEMBER primary CONSTANT)
    Q_PROPERTY(QColor primaryDark MEMBER primaryDark CONSTANT)
    Q_PROPERTY(QColor text MEMBER text CONSTANT)
    Q_PROPERTY(QColor accent MEMBER accent CONSTANT)
    Q_PROPERTY(QColor button MEMBER button CONSTANT)
    Q_PROPERTY(QColor textSecondary MEMBER textSecondary CONSTANT)
    Q_PROPERTY(QColor fieldPrimary MEMBER fieldPrimary CONSTANT)
    Q_PROPERTY(QColor hint MEMBER hint CONSTANT)
    Q_PROPERTY(QColor border MEMBER border CONSTANT)
    Q_PROPERTY(QColor error MEMBER error CONSTANT)
    Q_PROPERTY(QColor link MEMBER link CONSTANT)
    Q_PROPERTY(QColor pageBackground MEMBER pageBackground CONSTANT)
    Q_PROPERTY(QColor packageCardBackground MEMBER packageCardBackground CONSTANT)
public:
    // In the set's order.
    QColor primary;               // theme primary, swatch base, buttons, toasts
    QColor primaryDark;           // the primary colour again, for dark accents
    QColor text;                  // body text
    QColor accent;                // focused borders and accents
    QColor button;                // button fill
    QColor textSecondary;         // dialog titles and texts
    QColor fieldPrimary;          // primary colour inside the kit's text field
    QColor hint;                  // hint texts of text fields
    QColor border;                // borders of input fields and file-picking frames
    QColor error;                 // error texts under the sign-in and captcha fields
    QColor link;                  // links
    QColor pageBackground;        // behind the pages; images still loading
    QColor packageCardBackground; // package cards

    // Fills the members in order and registers the instance under AppColors in `registry`.
    // A second registration is an error of the registry.
    static std::shared_ptr<const AppColors> initialize(zentrel_network::TypeRegistry& registry);
    // The instance registered in `registry` (the application's unless given); RegistryError before
    // initialize.
    static std::shared_ptr<const AppColors> lookup(zentrel_network::TypeRegistry& registry);
    static std::shared_ptr<const AppColors> lookup();

    // The thirteen colours in the set's order.
    [[nodiscard]] QList<QColor> all() const;
};

} // namespace zentrel_widgets
