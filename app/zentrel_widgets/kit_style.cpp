/*
 * Answers the kit's QML bindings through static functions. They give fixed palette colours and
 * texts, state-dependent button colours, a fallback failure message, a clamped progress fraction
 * and the source of a network picture.
 */
#include "zentrel_widgets/kit_style.h"

#include "engine/services/web_address.h"

#include "zentrel_widgets/kit_colors.h"
#include "zentrel_widgets/network_image_provider.h"
#include "zentrel_widgets/url_test.h"

#include <algorithm>
#include <cmath>

namespace zentrel_widgets {

QColor KitStyle::primary() {
    return QColor::fromRgba(kit_colors::primary);
}

QColor KitStyle::textColor() {
    return QColor::fromRgba(kit_colors::text);
}

QColor KitStyle::errorBorder() {
    return QColor::fromRgba(kit_colors::errorBorder);
}

QColor KitStyle::placeholder() {
    return QColor::fromRgba(kit_colors::pageBackground);
}

QColor KitStyle::progressTrack() {
    return QColor::fromRgba(kit_colors::progressTrack);
}

QColor KitStyle::progressBar() {
    return QColor::fromRgba(kit_colors::progressBar);
}

QString KitStyle::retryText() {
    return QStringLiteral("تلاش مجدد");
}

bool KitStyle::buttonActive(bool hasAction, bool loading) {
    return hasAction && !loading;
}

QColor KitStyle::elevatedFill(bool hasAction, const QColor& backgroundColor) {
    return hasAction ? backgroundColor : QColor::fromRgba(kit_colors::noAction);
}

// A pressed border keeps the given colour even without an action; only an unpressed button without
// one turns grey.
QColor KitStyle::outlinedBorderColor(bool hasAction, bool pressed, const QColor& color) {
    if (pressed) {
        return color;
    }
    return hasAction ? color : QColor::fromRgba(kit_colors::noAction);
}

qreal KitStyle::outlinedBorderWidth(bool pressed) {
    return pressed ? 2 : 1;
}

QColor KitStyle::outlinedLabelColor(bool hasAction, const QColor& color) {
    return hasAction ? color : QColor::fromRgba(kit_colors::disabledForeground);
}

QString KitStyle::failureMessage(const QVariant& message) {
    // An invalid or null variant, or one whose string form is empty, falls back to the fixed text;
    // a number such as 0 still gives "0".
    const QString text = (message.isValid() && !message.isNull()) ? message.toString() : QString();
    return text.isEmpty() ? QStringLiteral("مشکلی پیش آمده است") : text;
}

qreal KitStyle::progressFraction(qreal percent) {
    // NaN would pass through std::clamp unchanged, so it is caught first. For example, 150 gives
    // 1.0, -5 gives 0 and 42 gives 0.42.
    if (std::isnan(percent)) {
        return 0;
    }
    return std::clamp(percent, 0.0, 100.0) / 100.0;
}

// Three gates run in turn: a present value, the URL test and an http or https scheme. Each gives
// an empty QUrl on failure; only an address that passes all three reaches the image provider.
QUrl KitStyle::fadeInImageSource(const QVariant& address) {
    if (!address.isValid() || address.isNull()) {
        return {};
    }
    const QString text = address.toString();
    if (!passesUrlTest(text)) {
        return {};
    }
    // Only web addresses are fetched: an address without a scheme, or an ftp one, cannot load.
    const QUrl url(text);
    if (!engine::isWebAddress(url)) {
        return {};
    }
    return NetworkImageProvider::sourceFor(url);
}

} // namespace zentrel_widgets
