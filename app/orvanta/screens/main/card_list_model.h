#pragma once

#include <QAbstractListModel>
#include <QList>

namespace orvanta::screens::main {

// A list of cards for a view's delegates, which declare `required property <card type> card`.
template <class Card> class CardListModel : public QAbstractListModel {
public:
    static constexpr int CardRole = Qt::UserRole + 1;

    using QAbstractListModel::QAbstractListModel;

    // Replaces the cards. A list equal to the current one changes nothing, so its delegates stay.
    void setCards(QList<Card> cards) {
        if (cards == m_cards) {
            return;
        }
        beginResetModel();
        m_cards = std::move(cards);
        endResetModel();
    }
    [[nodiscard]] const QList<Card>& cards() const { return m_cards; }

    [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : int(m_cards.size());
    }
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override {
        if (role != CardRole ||
            !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
            return QVariant();
        }
        return QVariant::fromValue(m_cards.at(index.row()));
    }
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override { return {{CardRole, "card"}}; }

private:
    QList<Card> m_cards;
};

} // namespace orvanta::screens::main
