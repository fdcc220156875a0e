#pragma once

#include "platform/core/Event.h"
#include "platform/scene/SceneObject.h"

#include <QUrl>

Q_MOC_INCLUDE("connect/flow/ConnectionFlowScreens.h")
Q_MOC_INCLUDE("connect/flow/PingStatus.h")

namespace Quor::Tumbo {

class AndroidConnectionFlow;
class ConnectionFlowScreens;
class PingStatus;

/// How the connection flow begins on an older phone: it runs the in-app Wi-Fi join and lends it the flow's screens.
/// The background is open whenever one of its events is raised.
class WifiJoinStep : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl androidConnectionFlowPrefab MEMBER _androidConnectionFlowPrefab REQUIRED)
    Q_PROPERTY(Quor::Tumbo::ConnectionFlowScreens* screens MEMBER _screens REQUIRED)
    Q_PROPERTY(Quor::Tumbo::PingStatus* pingStatus MEMBER _pingStatus REQUIRED)

public:
    static bool SuitsThisPhone();

    /// Starts it afresh. A phone that is on the robot's network can have finished before this returns.
    void ShowSearchForTumboAndroid();
    void DestroyAndroidFlow();

    /// The phone has begun to join. The listener shows the search screen, into which the joining panel then goes.
    Event<> JoinStarted;
    /// The player is being asked again, and the search has been taken down.
    Event<> JoinInterrupted;
    /// With whether the robot answers.
    Event<bool> Finished;

private:
    void ShowJoining();
    void HideJoining();
    void HandleComplete(bool success);
    void HandleCancelled();
    void Finish(bool success);

    QUrl _androidConnectionFlowPrefab;
    ConnectionFlowScreens* _screens = nullptr;
    PingStatus* _pingStatus = nullptr;
    QPointer<AndroidConnectionFlow> _androidConnectionFlowInstance;
};

} // namespace Quor::Tumbo
