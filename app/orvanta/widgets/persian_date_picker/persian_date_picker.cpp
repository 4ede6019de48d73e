/*
 * Opens the picker view through a DialogHost, passing the range, the starting day and today as ISO
 * date texts. It then awaits the dialog's result and reads it back as an ISO date. The result is
 * checked again here: a text that does not parse, or a day outside firstDate to lastDate, yields
 * nothing.
 */
#include "orvanta/widgets/persian_date_picker/persian_date_picker.h"

#include "zentrel_widgets/dialog_host.h"

#include <QVariantMap>

namespace orvanta::widgets::persian_date_picker {

namespace {

// Built outside the coroutine: g++ 12 cannot compile brace lists and literals inside one.
QVariantMap pickerProperties(const QDate& initialDate, const QDate& firstDate, const QDate& lastDate,
                             const QDate& today) {
    // The firstDay, lastDay and today keys share their names with the picker model's QML
    // properties.
    return {{QStringLiteral("firstDay"), firstDate.toString(Qt::ISODate)},
            {QStringLiteral("lastDay"), lastDate.toString(Qt::ISODate)},
            {QStringLiteral("initialDay"), initialDate.toString(Qt::ISODate)},
            {QStringLiteral("today"), today.toString(Qt::ISODate)}};
}

} // namespace

QUrl persianDatePickerView() {
    return QUrl(QStringLiteral("qrc:/qt/qml/Orvanta/Widgets/PersianDatePicker/PersianDatePickerDialog.qml"));
}

QCoro::Task<std::optional<QDate>> showPersianDatePicker(zentrel_widgets::DialogHost& host, QDate initialDate,
                                                        QDate firstDate, QDate lastDate, QDate today) {
    const QVariant result =
        co_await host.exec(persianDatePickerView(), pickerProperties(initialDate, firstDate, lastDate, today),
                           /*dismissible=*/true);
    // Any result that is not an ISO date text parses to an invalid QDate and so gives nothing.
    const QDate picked = QDate::fromString(result.toString(), Qt::ISODate);
    if (!picked.isValid() || picked < firstDate || picked > lastDate) {
        co_return std::nullopt;
    }
    co_return picked;
}

} // namespace orvanta::widgets::persian_date_picker
