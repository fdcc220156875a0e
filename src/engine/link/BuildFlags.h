#pragma once

/// What a build was made from. The build writes these values into a library of their own, tumbo_build_flags, so that
/// an edit relinks only the programs that ask for them.
namespace Quor::Tumbo::BuildFlags {

/// 40 hexadecimal digits; all zeros outside a checkout.
extern const char kSourceRevision[41];
/// A SHA-256 over the sources under src/, in 64 hexadecimal digits.
extern const char kSourcesHash[65];

} // namespace Quor::Tumbo::BuildFlags
