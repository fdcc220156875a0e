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

    enum class Deletion {
        AtFrameEnd,
        Later ///< out of the scene at the frame's end, deleted at the end of the frame after next
    };
    void Destroy(QObject* object, Deletion deletion = Deletion::AtFrameEnd);
    void KeepUntilFrameEnd(std::shared_ptr<const void> object);
    bool IsAwaitingDeletion(const QObject* object) const;
    void DeleteDestroyed();
    /// Deletes at once what waits for a later frame, as the last scene ends.
    void DeleteLeftBehind();

private:
    using Objects = std::vector<QPointer<SceneObject>>;

    template <class Call>
    static void ForEachActive(const Objects& objects, Call call);
    static void End(QQuickItem* root);

    /// A destroyed tree that waits for its deletion in a hidden holder beside the scene, where no search of the
    /// canvas finds it.
    struct LeftBehind {
        QPointer<QObject> object;
        QPointer<QQuickItem> holder;
        int frames = 0;
    };
    void LeaveBehind(QObject* object);
    void AgeLeftBehind();

    Objects _awake;
    Objects _toWake;
    Objects _toStart;
    Objects _updated;
    Objects _lateUpdated;
    std::vector<QPointer<QObject>> _toDelete;
    std::vector<QPointer<QObject>> _toDeleteLater; ///< of `_toDelete`, those to leave behind
    std::vector<LeftBehind> _leftBehind;
    std::vector<std::shared_ptr<const void>> _toRelease;
};

} // namespace Quor::Tumbo
