#include "ui/pickers/WheelDatePicker.h"

#include "platform/text/Culture.h"
#include "ui/pickers/WheelEntries.h"

namespace Quor::Tumbo {
namespace {

/// How a language writes a date's parts, where that differs from the bare numbers. Its month names carry their own.
struct DateForm {
    const char* language;
    const char* yearSuffix;
    const char* daySuffix;
};

constexpr DateForm kYearFirstForms[] = {{"ja", "年", "日"}};

const DateForm* CurrentForm() {
    const QString language = Culture::Current().Name().section('-', 0, 0);
    const auto found = std::ranges::find(kYearFirstForms, language, &DateForm::language);
    return found == std::end(kYearFirstForms) ? nullptr : found;
}

QStringList WithSuffix(QStringList entries, const char* suffix) {
    for (QString& entry : entries)
        entry += QString::fromUtf8(suffix);
    return entries;
}

QStringList YearEntries(int first, int last) {
    const DateForm* form = CurrentForm();
    return form ? WithSuffix(NumberEntries(first, last), form->yearSuffix) : NumberEntries(first, last);
}

QStringList DayEntries(int days) {
    const DateForm* form = CurrentForm();
    return form ? WithSuffix(NumberEntries(1, days), form->daySuffix) : NumberEntries(1, days);
}

} // namespace

bool WheelDatePicker::YearFirst() {
    return CurrentForm() != nullptr;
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
    _year->Init(YearEntries(minYear, maxYear - 1));
    _month->Init(Culture::Current().MonthNames());
    UpdateDays();
}

void WheelDatePicker::UpdateDays() {
    const int days = QDate(SelectedYear(), _month->SelectedItem() + 1, 1).daysInMonth();
    if (days != _day->EntryCount())
        _day->SetData(DayEntries(days));
    UpdateDate();
}

void WheelDatePicker::UpdateDate() {
    _date = DateTime(SelectedYear(), _month->SelectedItem() + 1, _day->SelectedItem() + 1);
    if (!_updatingPicker)
        ValueChange();
}

} // namespace Quor::Tumbo
