#pragma once

#include "platform/core/Lum.h"

#include <exception>

namespace Quor::Tumbo {

/// Runs `call` and logs an exception that ends it. Whatever Qt calls (a slot, an event handler) goes through this
/// before it reaches app code, because an exception must not unwind through Qt.
template <class Call>
void Guard(Call&& call) {
    try {
        call();
    } catch (const std::exception& exception) {
        Lum::Error("UnhandledException", exception);
    }
}

} // namespace Quor::Tumbo
