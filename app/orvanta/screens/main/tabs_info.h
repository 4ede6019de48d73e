#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace orvanta::screens::main {

// One tab of the main screen: its title and the file name of its icon under "assets/images/".
struct TabsInfo {
    QString title;
    QString icon;
};

// The two tabs, in this order: the dashboard (index 0) and the wallet (index 1).
const std::vector<TabsInfo>& tabsInfo();

// The tab bar's and the drawer's rows, one per TabsInfo entry, in list order.
class TabsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the tabs come from MainShell.tabs")

public:
    enum Role {
        TitleRole = Qt::UserRole + 1,
        // The file name of the icon ("menu_dashboard.png").
        IconRole,
        // The icon's path as the application names its pictures ("assets/images/menu_dashboard.png").
        IconPathRole,
    };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
};

} // namespace orvanta::screens::main
