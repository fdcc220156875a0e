/*
 * Creates a scene object that runs the given routine, then the callback, and destroys itself
 * afterwards, so the returned pointer is good only until then.
 */
#include "platform/util/CoroutineProxy.h"

#include "platform/scene/Scene.h"

namespace Quor::Tumbo {

CoroutineProxy* CoroutineProxy::StartCoroutineProxy(Routine routine, OnCouroutineCompleted callback) {
    auto* proxy = Scene::Create<CoroutineProxy>();
    proxy->setObjectName("CoroutineProxy");
    proxy->StartCoroutine_Internal(std::move(routine), std::move(callback));
    return proxy;
}

void CoroutineProxy::StartCoroutine_Internal(Routine routine, OnCouroutineCompleted callback) {
    StartRoutine(RunThenGo(std::move(routine), std::move(callback)));
}

Routine CoroutineProxy::RunThenGo(Routine routine, OnCouroutineCompleted callback) {
    try {
        co_await std::move(routine);
        callback();
    } catch (...) {
        // Reached when the callback throws as well, since it runs inside the `try`; without this
        // the proxy would stay.
        Destroy(this);
        throw;
    }
    Destroy(this);
}

} // namespace Quor::Tumbo
