#pragma once

#include "engine/channels/DisconnectionReason.h"
#include "engine/channels/MessageWrappers.h"
#include "engine/channels/OutgoingMessage.h"
#include "engine/link/CallbackManager.h"
#include "platform/scene/SceneObject.h"

#include <optional>

namespace Quor::Tumbo {

class JsonValue;
class RobotDirectChannel;
enum class FirmwareType : std::uint8_t;
enum class RobotDisconnectReason : std::uint8_t;

namespace ExternalInterface {
enum class PerfMetricCommandType : std::uint8_t;
}

/// The app's one link to the engine library: it starts the engine, answers its handshake, pumps the channel once a
/// frame and hands each message to the handlers of its class. Include the header of each message that you use.
///
///     EngineLink::Instance().Send(ExternalInterface::RequestFeatureToggles{});
///     EngineLink::Instance().AddCallback<ExternalInterface::FeatureToggles>({this, &FeatureGate::HandleToggles});
class EngineLink : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ConnectionType robotConnectionType READ RobotConnectionType WRITE SetRobotConnectionType)
    /// The JSON object with the engine's own settings, which the configuration document starts from.
    Q_PROPERTY(QString configuration MEMBER _configuration)

public:
    enum class ConnectionType {
        Robot,
        Sim,  ///< A robot that the engine simulates.
        Mock, ///< The app's own simulated robot.
    };
    Q_ENUM(ConnectionType)

    static constexpr const char* kRobotIP = "172.31.1.1";
    static constexpr const char* kEngineIP = "127.0.0.1";
    static constexpr const char* kSimRobotIP = "127.0.0.1";
    static constexpr int kMaxCubeCount = 3;

    /// The engine's console functions that set the needs levels.
    static constexpr const char* kDebugSetEnergyLevelKey = "DebugSetEnergyLevel";
    static constexpr const char* kDebugSetPlayLevelKey = "DebugSetPlayLevel";
    static constexpr const char* kDebugSetRepairLevelKey = "DebugSetRepairLevel";

    /// The link of a run whose scenes are up. Where there is none (before one has been enabled, or once the run's
    /// scene objects are gone) it throws, which ends the one call that asked.
    static EngineLink& Instance();
    /// As `Instance`, but null where there is none, for code that may run then.
    static EngineLink* Find();

    explicit EngineLink(QQuickItem* parent = nullptr);
    ~EngineLink() override;

    // Sending. A message is packed at once and leaves with the next update; without a connection it is dropped with a
    // warning.

    /// Takes any member of `MessageGameToEngine`.
    void Send(const OutgoingMessage& message);
    /// The shared outgoing union: set one member, then call `SendMessage`.
    ExternalInterface::MessageGameToEngine& Message() { return _messageOut.message; }
    void SendMessage() { Send(Message()); }
    /// Hands what has been sent to the engine now.
    void FlushChannelMessages();

    // Receiving. A handler copies the message if it wants to keep it, and goes with its owner.

    template <EngineToGameMessage T>
    void AddCallback(Callback<void(const T&)> handler) {
        _callbacks.AddCallback<T>(std::move(handler));
    }
    template <EngineToGameMessage T>
    void RemoveCallback(const Callback<void(const T&)>& handler) {
        _callbacks.RemoveCallback<T>(handler);
    }
    /// All of the owner's handlers, of every class.
    void RemoveCallbacks(const QObject* owner) { _callbacks.RemoveCallbacks(owner); }

    /// Gives a made-up message to the handlers after `delay` seconds. The link itself does not act on it.
    void MockCallback(const ExternalInterface::MessageEngineToGame& message, float delay);

    // Starting and connecting.

    void SetConfiguration(const QString& json) { _configuration = json; }
    /// Builds the configuration document and starts the engine library.
    void TumboEngineInitialization();
    void Connect(const QString& engineIP);
    virtual void Disconnect();
    bool IsConnectedToEngine() const;
    /// Also resets it to `None`.
    DisconnectionReason GetLastDisconnectionReason();

    /// Without a locale, the one of the previous call is sent again; at first that is empty.
    void StartEngine(const std::optional<QString>& locale = {});
    /// Throws std::invalid_argument for an id outside 0 to 255, and for an empty address or one of over 15 bytes.
    void ConnectToRobot(int robotID, const QString& robotIP);

    ConnectionType RobotConnectionType() const { return _robotConnectionType; }
    void SetRobotConnectionType(ConnectionType type) { _robotConnectionType = type; }

    /// The animations that the engine has announced, in the order of their arrival.
    const QStringList& GetRobotAnimationNames() const { return _robotAnimationNames; }
    /// None while there is no robot.
    virtual std::optional<std::uint32_t> CurrentRobotSerialNumber() const { return {}; }

    Event<const QString&> ConnectedToClient;
    Event<DisconnectionReason> DisconnectedFromClient;

    // Commands of one message each.

    void UpdateFirmware(FirmwareType type, int firmwareVersion);
    void ResetFirmware();
    void InitDebugConsole();
    void SetDebugConsoleVar(const QString& varName, const QString& tryValue);
    void RunDebugConsoleFuncMessage(const QString& funcName, const QString& funcArgs);
    void SendDenyGameStart();
    void SendRequestDeviceData();
    void SendRequestUnlockDataFromBackup();
    void StartIdleTimeout(float faceOffTime_s, float disconnectTime_s);
    void CancelIdleTimeout();
    void SendGameBeingPaused(bool isPaused);
    void SendRobotDisconnectReason(RobotDisconnectReason reason);
    void SendNotificationsManagerReady();
    void SendPerfMetricCommand(ExternalInterface::PerfMetricCommandType command);
    void SendPerfMetricGetStatus();

protected:
    // For the subclass that knows about robots and the save data. An override calls this class's version too.

    /// After this link has become the instance and has its channel. A second link gets neither of these two.
    virtual void LinkEnabled();
    /// After the channel is gone and the engine library has been shut down.
    virtual void LinkDisabled();
    virtual void Connected(const QString& connectionIdentifier);
    virtual void Disconnected(DisconnectionReason reason);
    /// The link's own handling of a message, which comes before that of any handler.
    virtual void ProcessMessage(const ExternalInterface::MessageEngineToGame& message);
    /// The user's choice, for the configuration document.
    virtual bool IsDataCollectionEnabled() const { return true; }
    void Update() override;

    /// Gives a message straight to the handlers.
    void DispatchToCallbacks(const ExternalInterface::MessageEngineToGame& message) {
        _callbacks.MessageReceived(message);
    }

    /// Keeps the link across scene loads.
    void Awake() override;
    void OnEnable() final;
    void OnDisable() final;

private:
    void ReceivedMessage(const RobotMessageIn& messageIn);
    Routine DeliverLater(ExternalInterface::MessageEngineToGame message, float delay);
    void AddDataPlatformPathsToConfiguration(JsonValue& document) const;
    void AddDataCollectionChoiceToConfiguration(JsonValue& document) const;

    void ProcessPingResponse(const ExternalInterface::Ping& ping);
    void ProcessUiDeviceAvailable(const ExternalInterface::UiDeviceAvailable& offer);
    void SetAvailableAnimationNames(const ExternalInterface::AnimationAvailable& animation);
    void HandleUiDeviceConnected(const ExternalInterface::UiDeviceConnected& message);

    ConnectionType _robotConnectionType = ConnectionType::Robot;
    QString _configuration;
    CallbackManager _callbacks;
    std::shared_ptr<RobotDirectChannel> _channel;
    RobotMessageOut _messageOut;
    QStringList _robotAnimationNames;
    QString _engineLocale;
    DisconnectionReason _lastDisconnectionReason = DisconnectionReason::None;
    bool _isBindingStarted = false;
};

} // namespace Quor::Tumbo
