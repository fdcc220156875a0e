#pragma once

#include "platform/dates/TimeSpan.h"
#include "ui/pickers/EndlessWheel.h"

namespace Quor::Tumbo {

class ITimePicker {
public:
    virtual ~ITimePicker() = default;

    virtual TimeSpan time() const = 0;
    virtual void SetTime(TimeSpan time) = 0;
};

/// Two wheels that pick a time of day, to the minute. `TimeWheels` is its usual look.
class WheelTimePicker : public SceneObject, public ITimePicker {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::EndlessWheel* hour MEMBER _hour REQUIRED)
    Q_PROPERTY(Quor::Tumbo::EndlessWheel* minute MEMBER _minute REQUIRED)

public:
    TimeSpan time() const override { return _time; }
    void SetTime(TimeSpan time) override;

    /// The player has turned a wheel, or the time has been set.
    Event<> ValueChange;

protected:
    void Awake() override;

private:
    void UpdateTime();

    EndlessWheel* _hour = nullptr;
    EndlessWheel* _minute = nullptr;
    TimeSpan _time;
    bool _updatingPicker = false;
};

} // namespace Quor::Tumbo
