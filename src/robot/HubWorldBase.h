#pragma once

#include "messages/shared/NeedsEnums.h"
#include "platform/scene/SceneObject.h"

namespace Quor::Tumbo {

/// The hub as the rest of the app knows it: it exists while a robot is connected, owns the robot's free play, and hosts
/// the screens, games and scripted tricks.
class HubWorldBase : public SceneObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using SceneObject::SceneObject;

    /// Null without a hub: then no challenge and no scripted trick runs.
    static HubWorldBase* Instance();

    /// Each of these two is called once: when the connection flow has ended, and when the robot has gone.
    virtual void LoadHubWorld() = 0;
    virtual void DestroyHubWorld() = 0;

    /// Closes the game or activity that runs without its end screens; false when none ran. The games reach the one
    /// that runs through `IChallengeHost`.
    virtual bool CloseChallengeImmediately() = 0;
    /// Whether a scripted trick runs.
    virtual bool RunsScriptedTrick() const = 0;

    /// Whether the robot acts on its own.
    virtual void StartFreeplay() = 0;
    virtual void StopFreeplay() = 0;

    /// Opens the hub screen as soon as it can, and on it the care activity of that need; `Count` opens none.
    virtual void StartLoadNeedsHubView(bool transitionToFreeplay, NeedId needWindowToOpen) = 0;

protected:
    /// For `LoadHubWorld`.
    void BecomeInstance();
};

} // namespace Quor::Tumbo
