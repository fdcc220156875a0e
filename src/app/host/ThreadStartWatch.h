#pragma once

#include <QtGlobal>

namespace Quor::Tumbo {

/// Ends the process with one clear line when the system will not start a thread, as under a tight memory limit.
/// Whoever started it, often Qt itself while it paints, would otherwise wait for its work for ever.
class ThreadStartWatch {
public:
    /// Until the process ends. Every other message goes where it went before.
    static void Install();

    /// What the process says on its way out, after "tumbo: ".
    static constexpr const char* kExplanation =
        "The system would not start another thread, most likely for want of memory, so the app stops. "
        "Give it more memory and start it again.";
};

} // namespace Quor::Tumbo
