/*
 * Joins an hour wheel and a minute wheel into one `TimeSpan`; both lists start at zero, so a
 * selected index is itself the hour or the minute.
 */
#include "ui/pickers/WheelTimePicker.h"

#include "ui/pickers/WheelEntries.h"

namespace Quor::Tumbo {

void WheelTimePicker::SetTime(TimeSpan time) {
    // Each `Select` reports back to `UpdateTime`; the flag silences that, so listeners hear once,
    // with both wheels set.
    _updatingPicker = true;
    _hour->Select(time.Hours());
    _minute->Select(time.Minutes());
    _updatingPicker = false;
    UpdateTime();
}

void WheelTimePicker::Awake() {
    _hour->ValueChange += {this, &WheelTimePicker::UpdateTime};
    _minute->ValueChange += {this, &WheelTimePicker::UpdateTime};
    _hour->Init(NumberEntries(0, 23));
    _minute->Init(NumberEntries(0, 59, 2));
    UpdateTime();
}

void WheelTimePicker::UpdateTime() {
    if (_updatingPicker)
        return;
    _time = TimeSpan(_hour->SelectedItem(), _minute->SelectedItem(), 0);
    ValueChange();
}

} // namespace Quor::Tumbo
