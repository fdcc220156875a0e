#pragma once

class QUrl;

/// Lets the QML engine take a template's compiled form from beside it in its bundle, where the build puts it, so that
/// the first copy of a template in a run pays for no parsing and code generation.
namespace Quor::Tumbo::CompiledTemplates {

/// Once per process, before the first template loads. A template without a compiled form is compiled as before.
void Install();

/// Whether the engine is handed a compiled form of this file rather than compiling it itself.
bool IsCompiled(const QUrl& file);

} // namespace Quor::Tumbo::CompiledTemplates
