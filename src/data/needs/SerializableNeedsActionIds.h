#pragma once

#include "messages/shared/NeedsEnums.h"
#include "platform/util/SerializableEnum.h"

namespace Quor::Tumbo {

/// A needs action in authored data. `Count` stands for none.
struct SerializableNeedsActionIds : SerializableEnum<NeedsActionId> {
    SerializableNeedsActionIds(NeedsActionId action = NeedsActionId::Count) : SerializableEnum(action) {}
};

} // namespace Quor::Tumbo
