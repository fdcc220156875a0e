#include "ui/pickers/WheelDatePicker.h"

#include "platform/text/Culture.h"
#include "ui/pickers/WheelEntries.h"

namespace Quor::Tumbo {

void WheelDatePicker::SetDate(DateTime date) {
    _updatingPicker = true;
    _year->Select(std::max(0, std::min(date.Year() - minYear, _year->EntryCount() - 1)));
    _month->Select(date.Month() - 1);
    _day->Select(std::min(date.Day(), _day->EntryCount()) - 1); // another year may lack the 29th of February
    _updatingPicker = false;
    UpdateDate();
}

void WheelDatePicker::Awake() {
    _year->ValueChange += {this, &WheelDatePicker::UpdateDays};
    _month->ValueChange += {this, &WheelDatePicker::UpdateDays};
    _day->ValueChange += {this, &WheelDatePicker::UpdateDate};
    _year->Init(NumberEntries(minYear, maxYear - 1));
    _month->Init(Culture::Current().MonthNames());
    UpdateDays();
}

void WheelDatePicker::UpdateDays() {
    const int days = QDate(SelectedYear(), _month->SelectedItem() + 1, 1).daysInMonth();
    if (days != _day->EntryCount())
        _day->SetData(NumberEntries(1, days));
    UpdateDate();
}

void WheelDatePicker::UpdateDate() {
    _date = DateTime(SelectedYear(), _month->SelectedItem() + 1, _day->SelectedItem() + 1);
    if (!_updatingPicker)
        ValueChange();
}

} // namespace Quor::Tumbo
