#pragma once

#include "standin/engine/core/Bus.h"

namespace Quor::Tumbo::Standin {

/// A timer that can be called off. Setting it again replaces what it was set to.
class Alarm {
public:
    explicit Alarm(Bus& bus) : _bus(bus) {}

    void Set(double seconds, Bus::Job job) {
        _bus.After(seconds, [this, setting = ++_setting, job = std::move(job)] {
            if (setting == _setting)
                job();
        });
    }
    void Cancel() { ++_setting; }

private:
    Bus& _bus;
    uint64_t _setting = 0;
};

} // namespace Quor::Tumbo::Standin
