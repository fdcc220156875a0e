// Which definitions and files must come before which.
#pragma once

#include "tools/plixc/Schema.h"

namespace Quor::Plixc {

/// Puts each file's definitions after those that they contain. Refuses a type that contains itself, and files whose
/// headers would have to include each other.
void SortByDependency(Schema& schema);

} // namespace Quor::Plixc
