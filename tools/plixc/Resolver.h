// Gives the parsed definitions their meaning: finds what each name refers to, works out the values, and refuses what
// could not be compiled or would not fit the wire.
#pragma once

#include "tools/plixc/Schema.h"

namespace Quor::Plixc {

/// Throws `DefinitionError` at the first fault.
void Resolve(Schema& schema);

} // namespace Quor::Plixc
