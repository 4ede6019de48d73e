#pragma once

#include <QAbstractListModel>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <cstddef>
#include <utility>
#include <vector>

namespace zentrel_widgets {

// A flat list model over a model's own vector of rows: the row count, the index checks and the taking of
// a new set of rows live here; a model says how many rows it has and what each role reads from a row.
class RowListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const final {
        return parent.isValid() ? 0 : rowTotal();
    }

    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const final {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
            return {};
        }
        return rowData(index.row(), role);
    }

protected:
    [[nodiscard]] virtual int rowTotal() const = 0;
    // The value of `role` for the row at `row`, which is in the list; an invalid QVariant for a role the
    // model does not have.
    [[nodiscard]] virtual QVariant rowData(int row, int role) const = 0;

    // The row at `row` of `rows`, or nullptr outside the list (a delegate may name a row that has just gone).
    template <class Row> [[nodiscard]] static const Row* rowAt(const std::vector<Row>& rows, int row) {
        return row >= 0 && row < int(rows.size()) ? &rows[std::size_t(row)] : nullptr;
    }

    // Puts `next` in place of the model's `rows`: nothing when they are equal, every row changed when the
    // count stays, else a reset. Returns whether the count changed. Needs `Row`'s operator==.
    template <class Row> bool replaceRows(std::vector<Row>& rows, std::vector<Row> next) {
        if (next == rows) {
            return false;
        }
        if (next.size() == rows.size()) {
            rows = std::move(next);
            emit dataChanged(index(0), index(int(rows.size()) - 1));
            return false;
        }
        beginResetModel();
        rows = std::move(next);
        endResetModel();
        return true;
    }
};

} // namespace zentrel_widgets
