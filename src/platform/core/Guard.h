#pragma once

#include "platform/core/Lum.h"

#include <exception>
#include <new>

namespace Quor::Tumbo {

/// What the process says on its way out when memory has run out, after "tumbo: ".
inline constexpr const char* kOutOfMemoryExplanation =
    "The system gave the app no more memory, so the app stops. Give it more memory and start it again.";

/// Ends the process with one clear line and a failure status.
[[noreturn]] void EndForWantOfMemory();
/// Until the process ends, memory that runs out where no code of the app can catch it, as inside Qt, ends the process
/// the same way. Every other reason for terminating goes where it went before.
void EndForWantOfMemoryWhereverItRunsOut();

/// Runs `call` and logs an exception that ends it. Whatever Qt calls (a slot, an event handler) goes through this
/// before it reaches app code, because an exception must not unwind through Qt. Memory that has run out ends the
/// app: the work that stopped half done, such as a stage of the start, would otherwise be waited for for ever.
template <class Call>
void Guard(Call&& call) {
    try {
        call();
    } catch (const std::bad_alloc&) {
        EndForWantOfMemory();
    } catch (const std::exception& exception) {
        Lum::Error("UnhandledException", exception);
    }
}

} // namespace Quor::Tumbo
