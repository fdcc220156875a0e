#pragma once

#include "messages/shared/AnimationEnums.h"
#include "platform/util/SerializableEnum.h"

namespace Quor::Tumbo {

/// An authored animation trigger. Unless it is given one it holds `Count`, which means none.
class SerializableAnimationTrigger : public SerializableEnum<AnimationTrigger> {
public:
    using SerializableEnum::SerializableEnum;
    SerializableAnimationTrigger() : SerializableEnum(AnimationTrigger::Count) {}
};

} // namespace Quor::Tumbo
