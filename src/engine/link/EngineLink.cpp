/*
 * Ties the app to the engine library through one channel that carries messages both ways. OnEnable
 * claims the single instance and creates the channel, OnDisable takes it down, and in between
 * Update pumps it, which leads to Connected, Disconnected and ReceivedMessage. An incoming message
 * passes through ProcessMessage, which answers pings and device offers, and then goes to the
 * registered handlers. Outgoing messages pass through Send and so need a connection.
 * TumboEngineInitialization needs a configuration to be set first, and the library it starts is
 * shut down when the link is disabled.
 */
#include "engine/link/EngineLink.h"

#include "engine/assets/PlatformUtil.h"
#include "engine/channels/RobotDirectChannel.h"
#include "engine/console/DebugConsoleData.h"
#include "engine/native/TumboBinding.h"
#include "messages/commands/BackupCommands.h"
#include "messages/commands/ConnectionCommands.h"
#include "messages/commands/DebugConsoleCommands.h"
#include "messages/commands/NeedsCommands.h"
#include "messages/commands/ProgressCommands.h"
#include "messages/commands/TwoWayMessages.h"
#include "messages/reports/AnimationReports.h"
#include "messages/reports/ConnectionReports.h"
#include "platform/core/SceneInstance.h"
#include "platform/json/JsonValue.h"
#include "platform/phone/Phone.h"
#include "platform/scene/Scene.h"

#include <stdexcept>

namespace Quor::Tumbo {
namespace {

using ExternalInterface::MessageEngineToGame;
using Digest = std::array<std::uint8_t, 16>;

constexpr int kUiDeviceId = 1;
constexpr int kUiLocalPort = 0;
constexpr int kAdvertisingRegistrationPort = 5103;

// Writes the bytes as upper-case hexadecimal pairs joined by dashes: 0x0a, 0xff, 0x03 become
// 0A-FF-03.
QString DigestText(const Digest& digest) {
    return QByteArrayView(digest).toByteArray().toHex('-').toUpper();
}

// A difference is logged and nothing more: the connection carries on.
void CompareDigests(const char* errorName, const Digest& engine, const Digest& app) {
    if (engine != app)
        Lum::Error(errorName, QString("Engine's hash (%1) != UI's (%2)").arg(DigestText(engine), DigestText(app)));
}

void LogVersionMismatch(const char* name, const QString& direction, const QString& hashName,
                        const std::string& engineHash, const std::string& robotHash) {
    Lum::Debug(name,
               QString("%1 PLIX version mismatch. Engine's %2 hash = %3. Robot's %2 hash = %4")
                   .arg(direction, hashName, QString::fromStdString(engineHash), QString::fromStdString(robotHash)));
}

// The two directions are tested separately, so one message can log two lines, or none.
void ProcessPlixVersionMismatch(const ExternalInterface::EngineRobotPlixVersionMismatch& message) {
    if (message.engineToRobotMismatch())
        LogVersionMismatch("plix_version_mismatch_engine_to_robot", "Engine to Robot", "EngineToRobot",
                           message.engineEnginetoRobotHash(), message.robotEnginetoRobotHash());
    if (message.robotToEngineMismatch())
        LogVersionMismatch("plix_version_mismatch_robot_to_engine", "Robot to Engine", "RobotToEngine",
                           message.engineRobotToEngineHash(), message.robotRobotToEngineHash());
}

} // namespace

EngineLink& EngineLink::Instance() {
    if (EngineLink* link = Find())
        return *link;
    throw std::logic_error("There is no engine link: the call needs a run whose scenes are up");
}

EngineLink* EngineLink::Find() {
    return SceneInstance<EngineLink>::Find();
}

EngineLink::EngineLink(QQuickItem* parent) : SceneObject(parent) {}
EngineLink::~EngineLink() = default;

void EngineLink::Awake() {
    Scene::KeepAcrossLoads(this);
}

void EngineLink::OnEnable() {
    Lum::Event("RobotEngineManager.OnEnable", {});
    // A second link, such as one from a scene that is loaded again, removes itself before it gets
    // a channel. The test against `this` lets the current link be enabled again.
    if (const EngineLink* other = Find(); other && other != this) {
        Destroy(this);
        return;
    }
    SceneInstance<EngineLink>::Set(this);
    Phone::Instance().Requests().runInBackground = true;

    _channel = std::make_shared<RobotDirectChannel>();
    // The channel's events are tied to the link before LinkEnabled runs, so an override of it
    // finds a channel that already reports here.
    _channel->ConnectedToClient += {this, &EngineLink::Connected};
    _channel->DisconnectedFromClient += {this, &EngineLink::Disconnected};
    _channel->MessageReceived += {this, &EngineLink::ReceivedMessage};
    LinkEnabled();
}

void EngineLink::OnDisable() {
    // A link that gave way to another in OnEnable has no channel. It stops here and leaves the
    // engine library and the callbacks alone.
    if (!_channel)
        return;
    // Listeners of DisconnectedFromClient are told while the channel still exists.
    if (_channel->IsActive())
        Disconnected(DisconnectionReason::AppReloaded);
    // What was sent while the app was closing still reaches the engine.
    _channel->FlushQueuedMessages();
    // Update may hold its own reference, so the channel can outlive the reset below. Clearing the
    // event keeps it from delivering further messages to a disabled link.
    _channel->MessageReceived.Clear();
    _channel.reset();
    // The flag is cleared along with the test, so Shutdown is called just once for a started
    // library, and not at all if none was started.
    if (std::exchange(_isBindingStarted, false))
        TumboBinding::Shutdown();
    LinkDisabled();
}

void EngineLink::LinkEnabled() {
    AddCallback<ExternalInterface::UiDeviceConnected>({this, &EngineLink::HandleUiDeviceConnected});
    DebugConsoleData::Instance().RegisterEngineCallbacks();
}

// The callback is built again from the same object and method, which makes it equal to the one
// that LinkEnabled added. Without this removal, enabling the link again would compare the digests
// twice.
void EngineLink::LinkDisabled() {
    RemoveCallback<ExternalInterface::UiDeviceConnected>({this, &EngineLink::HandleUiDeviceConnected});
}

void EngineLink::Update() {
    // A handler may disable the link while the channel is still reading.
    if (const auto channel = _channel)
        channel->Update();
}

// Also covers a missing channel, since IsConnectedToEngine is false then. The caller gets no
// result, so a dropped message shows up in the log alone.
void EngineLink::Send(const OutgoingMessage& message) {
    if (IsConnectedToEngine())
        _channel->Queue(message);
    else
        Lum::Warn("RobotEngineManager.MessageNotSent", "Not Connected");
}

void EngineLink::FlushChannelMessages() {
    if (_channel)
        _channel->FlushQueuedMessages();
}

void EngineLink::MockCallback(const MessageEngineToGame& message, float delay) {
    StartRoutine(DeliverLater(message, delay));
}

// The message is taken by value because the routine outlives the call that started it; a reference
// could dangle by the time the delay is over.
Routine EngineLink::DeliverLater(MessageEngineToGame message, float delay) {
    co_await Seconds(delay);
    DispatchToCallbacks(message);
}

// The document is built afresh from the stored text on each call, so `_configuration` itself stays
// unchanged. Without a configuration the error is logged, the library is not started, and
// OnDisable will have nothing to shut down.
void EngineLink::TumboEngineInitialization() {
    if (_configuration.isEmpty()) {
        Lum::Error("RobotEngineManager.ErrorInitializingTumboBinding.NoConfig", QString());
        return;
    }
    JsonValue document = JsonValue::Parse(_configuration.toUtf8());
    AddDataPlatformPathsToConfiguration(document);
    AddDataCollectionChoiceToConfiguration(document);
    TumboBinding::Startup(std::move(document));
    _isBindingStarted = true;
}

// The paths come from the device at the time of the call. The cache folder serves as the external
// path too.
void EngineLink::AddDataPlatformPathsToConfiguration(JsonValue& document) const {
    const DeviceFacts& device = Phone::Instance().Device();
    document.Set("DataPlatformFilesPath", device.persistentFolder);
    document.Set("DataPlatformCachePath", device.cacheFolder);
    document.Set("DataPlatformExternalPath", device.cacheFolder);
    document.Set("DataPlatformResourcesPath", PlatformUtil::GetResourcesFolder());
    document.Set("DataPlatformResourcesBasePath", PlatformUtil::GetResourcesBaseFolder());
}

// The choice is read once, while the document is being built. A later change does not alter a
// document that has already been handed over.
void EngineLink::AddDataCollectionChoiceToConfiguration(JsonValue& document) const {
    document.Set("DataCollectionEnabled", IsDataCollectionEnabled());
}

void EngineLink::Connect(const QString& engineIP) {
    Lum::Info("RobotEngineManager.Connect", "App attempting to connect to engine");
    // The local copy keeps the channel alive through the call, even if a handler disables the link
    // meanwhile.
    if (const auto channel = _channel)
        channel->Connect(kUiDeviceId, kUiLocalPort, engineIP, kAdvertisingRegistrationPort);
}

void EngineLink::Disconnect() {
    if (const auto channel = _channel)
        channel->Disconnect();
}

bool EngineLink::IsConnectedToEngine() const {
    return _channel && _channel->IsConnected();
}

DisconnectionReason EngineLink::GetLastDisconnectionReason() {
    return std::exchange(_lastDisconnectionReason, DisconnectionReason::None);
}

void EngineLink::Connected(const QString& connectionIdentifier) {
    ConnectedToClient(connectionIdentifier);
}

void EngineLink::Disconnected(DisconnectionReason reason) {
    Lum::Debug("RobotEngineManager.Disconnected", EnumName(reason));
    // Stored before the event is raised, so a listener can already read it through
    // GetLastDisconnectionReason.
    _lastDisconnectionReason = reason;
    Disconnect();
    DisconnectedFromClient(reason);
}

// The link acts first, so a handler of AnimationAvailable already finds the new name in
// GetRobotAnimationNames. MockCallback skips this step and goes straight to the handlers.
void EngineLink::ReceivedMessage(const RobotMessageIn& messageIn) {
    ProcessMessage(messageIn.message);
    DispatchToCallbacks(messageIn.message);
}

void EngineLink::ProcessMessage(const MessageEngineToGame& message) {
    switch (message.GetTag()) {
        using enum MessageEngineToGame::Tag;
    case Ping:
        return ProcessPingResponse(message.Ping());
    case UiDeviceAvailable:
        return ProcessUiDeviceAvailable(message.UiDeviceAvailable());
    case EngineRobotPlixVersionMismatch:
        return ProcessPlixVersionMismatch(message.EngineRobotPlixVersionMismatch());
    case AnimationAvailable:
        return SetAvailableAnimationNames(message.AnimationAvailable());
    // Other messages need nothing from the link and are left to the handlers.
    default:
        return;
    }
}

// A request is sent back with its counter and time unchanged and the last field set to true, which
// marks it as a response. With counter 7, the answer carries 7 again. A response is never
// answered.
void EngineLink::ProcessPingResponse(const ExternalInterface::Ping& ping) {
    if (ping.isResponse())
        Lum::Warn("ReceivedResponsePing", "App receiving response pings is unsupported");
    else
        Send(ExternalInterface::Ping{ping.counter(), ping.timeSent_ms(), true});
}

// Each offer is accepted at once, under the id that the engine offered.
void EngineLink::ProcessUiDeviceAvailable(const ExternalInterface::UiDeviceAvailable& offer) {
    Send(ExternalInterface::ConnectToUiDevice{UiConnectionType::UI, static_cast<std::uint8_t>(offer.deviceID())});
}

void EngineLink::SetAvailableAnimationNames(const ExternalInterface::AnimationAvailable& animation) {
    const QString name = QString::fromStdString(animation.animName());
    // An animation that is announced again, for example after a reconnect, keeps its first place
    // and is not listed twice.
    if (!_robotAnimationNames.contains(name))
        _robotAnimationNames << name;
}

// The engine reports a hash for each direction, and each is compared with the app's hash for that
// same direction.
void EngineLink::HandleUiDeviceConnected(const ExternalInterface::UiDeviceConnected& message) {
    CompareDigests("RobotEngineManager.PlixMismatchEngineToGame", message.toGamePlixHash(),
                   ExternalInterface::MessageEngineToGameHash);
    CompareDigests("RobotEngineManager.PlixMismatchGameToEngine", message.toEnginePlixHash(),
                   ExternalInterface::MessageGameToEngineHash);
}

void EngineLink::StartEngine(const std::optional<QString>& locale) {
    // After StartEngine("de-DE"), a plain StartEngine() sends "de-DE" again. An empty string
    // counts as a locale and replaces the remembered one. The value is kept even if Send drops the
    // message.
    _engineLocale = locale.value_or(_engineLocale);
    Send(ExternalInterface::StartEngine{0, _engineLocale.toStdString()});
}

void EngineLink::ConnectToRobot(int robotID, const QString& robotIP) {
    std::array<std::uint8_t, 16> address{};
    const QByteArray text = robotIP.toUtf8();
    // 0 and 255 pass, -1 and 256 throw. All the checks come before Send, so a rejected call sends
    // nothing.
    if (!std::in_range<std::uint8_t>(robotID))
        throw std::invalid_argument("ID must be between 0 and 255. (robotID)");
    if (text.isEmpty())
        throw std::invalid_argument("The address is missing. (robotIP)");
    if (text.size() >= std::ssize(address))
        throw std::invalid_argument("IP address too long. (robotIP)");
    std::ranges::copy(text, address.begin());
    // The flag is true for Sim alone; Robot and Mock both send false.
    Send(ExternalInterface::ConnectToRobot{address, _robotConnectionType == ConnectionType::Sim});
}

void EngineLink::UpdateFirmware(FirmwareType type, int firmwareVersion) {
    Send(ExternalInterface::UpdateFirmware{type, firmwareVersion});
}

void EngineLink::ResetFirmware() {
    Send(ExternalInterface::ResetFirmware{});
}

void EngineLink::InitDebugConsole() {
    Send(ExternalInterface::GetAllDebugConsoleVarMessage{});
}

// The value travels as text whatever the variable's type, so this side does not check that it
// fits.
void EngineLink::SetDebugConsoleVar(const QString& varName, const QString& tryValue) {
    Send(ExternalInterface::SetDebugConsoleVarMessage{varName.toStdString(), tryValue.toStdString()});
}

void EngineLink::RunDebugConsoleFuncMessage(const QString& funcName, const QString& funcArgs) {
    Send(ExternalInterface::RunDebugConsoleFuncMessage{funcName.toStdString(), funcArgs.toStdString()});
}

void EngineLink::SendDenyGameStart() {
    Send(ExternalInterface::DenyGameStart{});
}

void EngineLink::SendRequestDeviceData() {
    Send(ExternalInterface::RequestDeviceData{});
}

void EngineLink::SendRequestUnlockDataFromBackup() {
    Send(ExternalInterface::RequestUnlockDataFromBackup{});
}

// Both times are in seconds and of the same type, so swapping them would still compile: the
// face-off time comes first.
void EngineLink::StartIdleTimeout(float faceOffTime_s, float disconnectTime_s) {
    Send(ExternalInterface::StartIdleTimeout{faceOffTime_s, disconnectTime_s});
}

void EngineLink::CancelIdleTimeout() {
    Send(ExternalInterface::CancelIdleTimeout{});
}

void EngineLink::SendGameBeingPaused(bool isPaused) {
    Send(ExternalInterface::SetGameBeingPaused{isPaused});
}

// Tells the engine the reason, whereas Disconnected records one on the app's side.
void EngineLink::SendRobotDisconnectReason(RobotDisconnectReason reason) {
    Send(ExternalInterface::SetRobotDisconnectReason{reason});
}

void EngineLink::SendNotificationsManagerReady() {
    Send(ExternalInterface::NotificationsManagerReady{});
}

void EngineLink::SendPerfMetricCommand(ExternalInterface::PerfMetricCommandType command) {
    Send(ExternalInterface::PerfMetricCommand{command});
}

// Sending is one-way, so the status is not returned here.
void EngineLink::SendPerfMetricGetStatus() {
    Send(ExternalInterface::PerfMetricGetStatus{});
}

} // namespace Quor::Tumbo
