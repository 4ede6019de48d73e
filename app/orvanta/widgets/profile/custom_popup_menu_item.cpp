/*
 * Keeps the header menu's entries in one function-local static vector, built on first call. A
 * read-only list model exposes that vector, with one row per entry in vector order.
 */
#include "orvanta/widgets/profile/custom_popup_menu_item.h"

#include "zentrel_network/enum_text.h"

namespace orvanta::widgets::profile {

QString sampleItemText(SampleItem value) {
    return zentrel_network::enumText(value);
}

const std::vector<CustomPopupMenuItem>& customPopupMenuItems() {
    static const std::vector<CustomPopupMenuItem> items{
        {SampleItem::profile, true, QStringLiteral("پروفایل"), QStringLiteral("profile.png"),
         QColor::fromRgba(0xFF858585)},
        {SampleItem::exit, true, QStringLiteral("خروج"), QStringLiteral("menu_completed_courses.png"),
         QColor::fromRgba(0xFFF46A6A)},
    };
    return items;
}

int CustomPopupMenuItems::rowCount(const QModelIndex& parent) const {
    // The count follows the vector's size; the list is flat, so a valid parent has none.
    return parent.isValid() ? 0 : int(customPopupMenuItems().size());
}

QVariant CustomPopupMenuItems::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return QVariant();
    }
    // checkIndex above ensures the row is within the vector before it is indexed.
    const CustomPopupMenuItem& item = customPopupMenuItems()[std::size_t(index.row())];
    switch (role) {
    case ValueRole:
        // The value crosses as a plain int, the form ProfileMenu::choose takes.
        return int(item.value);
    case EnabledRole:
        return item.enabled;
    case TitleRole:
        return item.title;
    case IconRole:
        return item.icon;
    case ColorRole:
        return item.color;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> CustomPopupMenuItems::roleNames() const {
    // The icon role is named "iconFile", not "icon", so delegates must read that name.
    return {{ValueRole, "value"},
            {EnabledRole, "enabled"},
            {TitleRole, "title"},
            {IconRole, "iconFile"},
            {ColorRole, "color"}};
}

} // namespace orvanta::widgets::profile
