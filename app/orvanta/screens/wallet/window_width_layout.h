#pragma once

#include "responsive_tools/responsive_extension.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <limits>

namespace orvanta::screens::wallet {

// What the wallet's and the pro-forma invoice's page sizes share: the window's width they follow, its
// screen class, and two columns side by side on large and medium screens or stacked on small ones.
class WindowWidthLayout : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    // The window's width; the screen classes follow from it.
    Q_PROPERTY(double windowWidth READ windowWidth WRITE setWindowWidth NOTIFY layoutChanged)
    Q_PROPERTY(bool small READ small NOTIFY layoutChanged)

public:
    explicit WindowWidthLayout(QObject* parent = nullptr);

    [[nodiscard]] double windowWidth() const { return m_windowWidth; }
    void setWindowWidth(double width);

    [[nodiscard]] bool small() const { return isSmall(m_windowWidth); }
    [[nodiscard]] bool wide() const { return !small(); }

    [[nodiscard]] static bool isSmall(double windowWidth) {
        return byScreen(windowWidth, false, false, true);
    }

    // The two columns' widths in a row of `rowWidth`: the whole row each on small screens, where they
    // stand one below the other; else the row's shares by the two flex factors, `spacing` apart.
    [[nodiscard]] static QList<qreal> twoColumnWidths(qreal rowWidth, double windowWidth, qreal firstFlex,
                                                      qreal secondFlex, qreal spacing);

signals:
    void layoutChanged();

protected:
    // The value for the screen class of `windowWidth`, given as large / medium / small.
    template <class T> [[nodiscard]] static T byScreen(double windowWidth, T large, T medium, T small) {
        return responsive_tools::ResponsiveExtension::getValueForScreenType(windowWidth, large, medium,
                                                                            small);
    }

private:
    double m_windowWidth = std::numeric_limits<double>::quiet_NaN();
};

} // namespace orvanta::screens::wallet
