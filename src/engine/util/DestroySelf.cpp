/*
 * Waits out the lifespan, then destroys the object; being disabled earlier stops the wait, and
 * enabling begins a full new one.
 */
#include "engine/util/DestroySelf.h"

#include "platform/scene/Scene.h"

namespace Quor::Tumbo {

Routine DestroySelf::DestroyLater() {
    co_await Seconds(_lifespan_sec);
    Destroy(this);
}

} // namespace Quor::Tumbo
