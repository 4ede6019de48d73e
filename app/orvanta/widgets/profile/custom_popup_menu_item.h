#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace orvanta::widgets::profile {

Q_NAMESPACE
QML_NAMED_ELEMENT(SampleItems)

// The header menu's entries.
enum class SampleItem { profile, exit };
Q_ENUM_NS(SampleItem)

// "SampleItem.profile", "SampleItem.exit".
QString sampleItemText(SampleItem value);

// One entry of the header menu: its value, whether it can be chosen, its title, its icon under
// "assets/images/" and the colour of both.
struct CustomPopupMenuItem {
    SampleItem value;
    bool enabled;
    QString title;
    QString icon;
    QColor color;
};

// The two entries, in this order: the profile, then the sign-out.
const std::vector<CustomPopupMenuItem>& customPopupMenuItems();

// The entries for the menu's delegates.
class CustomPopupMenuItems : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the entries come from ProfileMenu.items")

public:
    enum Role {
        ValueRole = Qt::UserRole + 1,
        EnabledRole,
        TitleRole,
        IconRole,
        ColorRole,
    };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
};

} // namespace orvanta::widgets::profile
