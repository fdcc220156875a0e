// Writes the C++ of one resolved definition. The caller has entered its namespace in both files.
#pragma once

#include "tools/plixc/CppText.h"

namespace Quor::Plixc {

void EmitEnum(const Definition& definition, CppFiles& out);
void EmitRecord(const Definition& record, CppFiles& out);
void EmitUnion(const Definition& definition, CppFiles& out);

/// The function `EnumEntries` of the enum `type`, which lists `names` in the order given.
void EmitEnumEntries(const std::string& type, const std::vector<std::string>& names, CppFiles& out);

} // namespace Quor::Plixc
