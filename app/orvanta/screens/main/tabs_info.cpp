/*
 * Holds the fixed tab list and serves it to QML as a flat list model whose rows never change.
 */
#include "orvanta/screens/main/tabs_info.h"

namespace orvanta::screens::main {

const std::vector<TabsInfo>& tabsInfo() {
    // A function-local static builds the list once, on the first call, and every later call
    // returns the same vector.
    static const std::vector<TabsInfo> tabs{
        {QStringLiteral("داشبورد"), QStringLiteral("menu_dashboard.png")},
        {QStringLiteral("کیف پول"), QStringLiteral("menu_wallet.png")},
    };
    return tabs;
}

int TabsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(tabsInfo().size());
}

QVariant TabsModel::data(const QModelIndex& index, int role) const {
    // An index from another model, one with a parent, or one outside the rows gives an empty value
    // instead of reading past the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return QVariant();
    }
    const TabsInfo& tab = tabsInfo()[std::size_t(index.row())];
    switch (role) {
    case TitleRole:
        return tab.title;
    case IconRole:
        return tab.icon;
    case IconPathRole:
        return QStringLiteral("assets/images/") + tab.icon;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TabsModel::roleNames() const {
    return {{TitleRole, "title"}, {IconRole, "iconFile"}, {IconPathRole, "iconPath"}};
}

} // namespace orvanta::screens::main
