#include "ui/pickers/WheelDatePicker.h"

#include "platform/text/Culture.h"
#include "ui/pickers/WheelEntries.h"

namespace Quor::Tumbo {
namespace {

/// How a language writes a date, where that differs from day, month, year: its signs stand beside the year's and the
/// day's numbers, and its month names carry their own.
struct DateForm {
    const char* language;
    const char* yearSign;
    const char* daySign;
};

constexpr DateForm kYearFirstForms[] = {{"ja", "年", "日"}};

const DateForm* CurrentForm() {
    const QString language = Culture::Current().Name().section('-', 0, 0);
    const auto found = std::ranges::find(kYearFirstForms, language, &DateForm::language);
    return found == std::end(kYearFirstForms) ? nullptr : found;
}

} // namespace

bool WheelDatePicker::YearFirst() {
    return CurrentForm() != nullptr;
}

QString WheelDatePicker::YearSign() {
    const DateForm* form = CurrentForm();
    return form ? QString::fromUtf8(form->yearSign) : QString();
}

QString WheelDatePicker::DaySign() {
    const DateForm* form = CurrentForm();
    return form ? QString::fromUtf8(form->daySign) : QString();
}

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
