#pragma once

#include "engine/java/JavaMessageReceiver.h"
#include "platform/text/EnumNames.h"

#include <QUrl>

namespace Quor::Tumbo {

class AndroidConnectionFlowStage;

/// Joins the robot's network from inside the app, on a phone that allows it: permissions, a scan, the choice of a
/// network and its password. A stage with nothing to ask is skipped. Its owner destroys it when it has an outcome.
class AndroidConnectionFlow : public JavaBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl permissionsPrefab MEMBER _permissionsPrefab REQUIRED)
    Q_PROPERTY(QUrl scanNetworksPrefab MEMBER _scanNetworksPrefab REQUIRED)
    Q_PROPERTY(QUrl selectSSIDPrefab MEMBER _selectSSIDPrefab REQUIRED)
    Q_PROPERTY(QUrl enterPasswordPrefab MEMBER _enterPasswordPrefab REQUIRED)
    Q_PROPERTY(QUrl connectingPrefab MEMBER _connectingPrefab REQUIRED)
    Q_PROPERTY(Quor::Tumbo::JavaMessageReceiver* messageReceiver MEMBER _messageReceiver REQUIRED)

public:
    enum class Stage { Init, Permissions, FindAny, Select, Password, Joining };
    Q_ENUM(Stage)

    /// How long the phone may try to join.
    static constexpr int kTimeoutMs = 10000;

    /// The running flow, from its start until it is disabled; otherwise null.
    static AndroidConnectionFlow* Instance();

    /// After a permission has been refused for good, only while there is no need to ask for one.
    static bool IsAvailable();
    static void StartPingTest();
    /// The robots' networks among these, in their order.
    static QStringList GetTumboSSIDs(const QStringList& all);

    /// With the ping test, it completes inside this call if the robot already answers.
    void Initialize(bool shouldStartPingTest);
    /// Stops pinging and listening, and takes its screen down.
    void Disable();
    /// Creates the panel that follows a join.
    void AddConnectingPrefab(QQuickItem* parent);

    /// The phone has reached the robot, or joining has failed.
    Event<bool> OnScreenComplete;
    Event<> OnRestartFlow;
    /// The user will have to join by hand.
    Event<> OnCancelFlow;
    Event<> OnStartConnect;
    /// A join has ended in another question, such as for the right password.
    Event<> OnJoinInterrupted;

    // For its screens

    JavaMessageReceiver* GetMessageReceiver() const { return _messageReceiver; }
    bool Connect(const QString& ssid, const QString& password);
    void UseOldFlow() { OnCancelFlow(); }
    void RestartFlow() { OnRestartFlow(); }
    void ConnectionFailed() { OnScreenComplete(false); }
    void WrongTumboSelected();
    void HandleWrongPassword();
    /// Goes back to that stage, or to the first after it that is not skipped.
    void ActivatePriorStage(Stage stage);

    QStringList TumboSSIDs;
    QString SelectedSSID;

protected:
    void Start() override;
    void OnDestroy() override { Disable(); }

private:
    void SelectNextStage();
    void EndStage();
    bool SkipPermissions();
    bool SkipFindAny();
    bool SkipSelectNetwork();
    bool SkipPassword();
    void NeedPermissions();

    void FollowJoin();
    void WatchConnectivity();
    Routine CheckConnectivity();

    QUrl _permissionsPrefab;
    QUrl _scanNetworksPrefab;
    QUrl _selectSSIDPrefab;
    QUrl _enterPasswordPrefab;
    QUrl _connectingPrefab;
    JavaMessageReceiver* _messageReceiver = nullptr;

    Stage _stage = Stage::Init;
    QPointer<AndroidConnectionFlowStage> _stageInstance;
    RoutineHandle _connectivityCheck;
    bool _hadPermissionIssue = false;
    bool _forceSelectScreen = false;
    bool _disabled = false;
};

} // namespace Quor::Tumbo
