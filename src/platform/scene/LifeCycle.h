#pragma once

#include "platform/scene/SceneObject.h"

namespace Quor::Tumbo {

/// Takes scene objects through their life cycle. App code reaches it through `Scene` and `FrameLoop`.
class LifeCycle {
public:
    static LifeCycle& Get();

    /// Runs `Awake` and `OnEnable` on every object of the subtree that has not had them.
    void Wake(QQuickItem* root);
    /// For objects that QML makes by itself, in a `Repeater` or a `Loader`.
    void WakeLater(SceneObject* object);
    void StartLater(SceneObject* object);
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();

    void NotifyPause(bool isPaused);
    void NotifyFocus(bool hasFocus);
    void NotifyQuit();

    void Destroy(QObject* object);
    void KeepUntilFrameEnd(std::shared_ptr<const void> object);
    bool IsAwaitingDeletion(const QObject* object) const;
    void DeleteDestroyed();

private:
    using Objects = std::vector<QPointer<SceneObject>>;

    template <class Call>
    static void ForEachActive(const Objects& objects, Call call);
    static void End(QQuickItem* root);

    Objects _awake;
    Objects _toWake;
    Objects _toStart;
    Objects _updated;
    Objects _lateUpdated;
    std::vector<QPointer<QObject>> _toDelete;
    std::vector<std::shared_ptr<const void>> _toRelease;
};

} // namespace Quor::Tumbo
