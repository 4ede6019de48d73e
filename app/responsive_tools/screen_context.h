#pragma once

#include "responsive_tools/screen_type.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <limits>

namespace responsive_tools {

// A window width as QML reads it: the screen class, the font sizes, the main inset and the pick of one
// value per class. QML gets a new one whenever the window's width changes, so bindings follow it.
class ScreenContext {
    Q_GADGET
    QML_VALUE_TYPE(screenContext)
    Q_PROPERTY(double width MEMBER width)
    Q_PROPERTY(responsive_tools::ScreenType::Value screenType READ screenType)
    Q_PROPERTY(bool isScreenSizeSmall READ isScreenSizeSmall)
    Q_PROPERTY(bool isScreenSizeMedium READ isScreenSizeMedium)
    Q_PROPERTY(bool isScreenSizeLarge READ isScreenSizeLarge)
    Q_PROPERTY(double fontNormal READ fontNormal)
    Q_PROPERTY(double fontMedium READ fontMedium)
    Q_PROPERTY(double fontLarge READ fontLarge)
    Q_PROPERTY(double fontLarge2X READ fontLarge2X)
    Q_PROPERTY(double fontLarge4X READ fontLarge4X)
public:
    double width = std::numeric_limits<double>::quiet_NaN();

    [[nodiscard]] ScreenType::Value screenType() const;
    [[nodiscard]] bool isScreenSizeSmall() const;
    [[nodiscard]] bool isScreenSizeMedium() const;
    [[nodiscard]] bool isScreenSizeLarge() const;
    [[nodiscard]] double fontNormal() const;
    [[nodiscard]] double fontMedium() const;
    [[nodiscard]] double fontLarge() const;
    [[nodiscard]] double fontLarge2X() const;
    [[nodiscard]] double fontLarge4X() const;

    // The value for this width's class, given as large, medium, small.
    Q_INVOKABLE QVariant getValueForScreenType(const QVariant& large, const QVariant& medium,
                                               const QVariant& small) const;
    // The main pages' left and right inset.
    Q_INVOKABLE double getMainScreenPaddingSize(int extraCustomSize = 0) const;

    friend bool operator==(const ScreenContext& a, const ScreenContext& b) {
        return a.width == b.width || (a.width != a.width && b.width != b.width);
    }
};

} // namespace responsive_tools
