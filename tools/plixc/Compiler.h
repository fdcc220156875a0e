// The compiler's two halves: from definition files to a schema, and from a schema to C++ files.
#pragma once

#include "tools/plixc/Schema.h"

namespace Quor::Plixc {

/// Texts by their path, which is relative to one folder.
using Files = std::map<std::string, std::string>;

/// Every .plix file under `folder`.
Files ReadDefinitions(const std::string& folder);

/// Parses and resolves. Throws `DefinitionError` at the first fault, naming its file with `pathPrefix` in front.
Schema Compile(const Files& definitions, const std::string& pathPrefix = "");

/// A header and a source for each definition file, and index.txt, which names the header of each type.
Files Generate(const Schema& schema);

/// Leaves a file alone when it already has its text, so that nothing is rebuilt in vain.
void WriteChanged(const Files& files, const std::string& folder);

} // namespace Quor::Plixc
