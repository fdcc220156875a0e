// Reads the syntax of one definition file; docs/messages.md describes it.
#pragma once

#include "tools/plixc/Schema.h"

namespace Quor::Plixc {

/// Adds the definitions in `text` to `file`. Errors name `path`.
void Parse(const std::string& path, std::string_view text, SourceFile& file);

} // namespace Quor::Plixc
