#pragma once

#include "platform/scene/SceneObject.h"

namespace Quor::Tumbo {

/// A throw-away owner for a routine that must outlive whoever starts it. It goes when the routine has ended.
class CoroutineProxy : public SceneObject {
    Q_OBJECT

public:
    using OnCouroutineCompleted = Callback<void()>;

    static CoroutineProxy* StartCoroutineProxy(Routine routine, OnCouroutineCompleted callback = {});
    void StartCoroutine_Internal(Routine routine, OnCouroutineCompleted callback = {});

private:
    Routine RunThenGo(Routine routine, OnCouroutineCompleted callback);
};

} // namespace Quor::Tumbo
