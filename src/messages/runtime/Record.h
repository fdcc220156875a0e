// What the header of every generated record needs.
#pragma once

#include "messages/runtime/Enums.h"
#include "messages/runtime/Wire.h"

#include <array>

namespace Quor::Plix {

/// Lets generated code make a record that has no parameterless constructor, just before it fills it.
struct Blank {};

} // namespace Quor::Plix
