#pragma once

#include "robot/world/ObservableObject.h"

namespace Quor::Tumbo {

/// An object with a radio and lights: a cube or the charger.
class ActiveObject : public ObservableObject {
public:
    using ObservableObject::ObservableObject;
};

} // namespace Quor::Tumbo
