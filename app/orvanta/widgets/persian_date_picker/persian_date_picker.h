#pragma once

#include <QCoroTask>
#include <QDate>
#include <QUrl>

#include <optional>

namespace zentrel_widgets {
class DialogHost;
}

namespace orvanta::widgets::persian_date_picker {

// Shows the Persian-calendar date picker over the current page, on `initialDate` (taken into the range),
// and waits. Gives the day picked, or nothing when the picker closes without one. `today` is marked.
QCoro::Task<std::optional<QDate>> showPersianDatePicker(zentrel_widgets::DialogHost& host, QDate initialDate,
                                                        QDate firstDate, QDate lastDate, QDate today);

// The picker's view.
QUrl persianDatePickerView();

} // namespace orvanta::widgets::persian_date_picker
