#pragma once

#include "platform/dates/DateTime.h"
#include "ui/pickers/EndlessWheel.h"

namespace Quor::Tumbo {

class IDatePicker {
public:
    virtual ~IDatePicker() = default;

    virtual DateTime date() const = 0;
    virtual void SetDate(DateTime date) = 0;
};

/// Three wheels that pick a day. `DateWheels` is its usual look.
class WheelDatePicker : public SceneObject, public IDatePicker {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int minYear MEMBER minYear)
    Q_PROPERTY(int maxYear MEMBER maxYear)
    Q_PROPERTY(Quor::Tumbo::EndlessWheel* day MEMBER _day REQUIRED)
    Q_PROPERTY(Quor::Tumbo::EndlessWheel* month MEMBER _month REQUIRED)
    Q_PROPERTY(Quor::Tumbo::EndlessWheel* year MEMBER _year REQUIRED)
    Q_PROPERTY(bool yearFirst READ YearFirst CONSTANT)
    /// What stands after the year's and the day's numbers in the player's language; empty in most.
    Q_PROPERTY(QString yearSign READ YearSign CONSTANT)
    Q_PROPERTY(QString daySign READ DaySign CONSTANT)

public:
    DateTime date() const override { return _date; }
    /// A year that is not offered becomes the nearest one that is.
    void SetDate(DateTime date) override;

    /// Whether the wheels run year, month, day in the player's language, rather than day, month, year.
    static bool YearFirst();
    static QString YearSign();
    static QString DaySign();

    /// The player has turned a wheel, or the date has been set.
    Event<> ValueChange;

    /// The years from `minYear` up to, but without, `maxYear` are offered. A screen can set them in its own `Awake`.
    int minYear = 1900;
    int maxYear = 2020;

protected:
    void Awake() override;

private:
    int SelectedYear() const { return minYear + std::max(_year->SelectedItem(), 0); }
    void UpdateDays();
    void UpdateDate();

    EndlessWheel* _day = nullptr;
    EndlessWheel* _month = nullptr;
    EndlessWheel* _year = nullptr;
    DateTime _date;
    bool _updatingPicker = false;
};

/// Shows today on a date picker when it starts.
class WheelDatePickerDemo : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::WheelDatePicker* datePicker MEMBER _datePicker REQUIRED)

protected:
    void Start() override { _datePicker->SetDate(DateTime::Now()); }

private:
    WheelDatePicker* _datePicker = nullptr;
};

} // namespace Quor::Tumbo
