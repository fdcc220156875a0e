#include "support/engine/EngineTest.h"

#include "engine/analytics/EngineLumTarget.h"
#include "messages/reports/ConnectionReports.h"
#include "platform/core/Time.h"

namespace Quor::Tumbo::Testing {
namespace {

using Standin::EngineControl;

std::unique_ptr<EngineControl> LoadControl() {
    auto control = EngineControl::Load(EngineControl::BuiltLibraryPath());
    if (!control)
        throw std::runtime_error("The stand-in engine is not at " + EngineControl::BuiltLibraryPath());
    return control;
}

// Both readings are in seconds: 1500 milliseconds since the epoch become 1.5.
Standin::ClockReading ReadSteppedClock() {
    return {Time::RealTime(), static_cast<double>(Time::UtcNow().toMSecsSinceEpoch()) / 1000};
}

} // namespace

// `_control` is declared before `engine`, so it is loaded by the time the reference is bound to
// it.
EngineTest::EngineTest() : _control(LoadControl()), engine(*_control) {
    engine.Reset();
    engine.SetQuiet(true);
    engine.SetClock(ReadSteppedClock);
    InstallEngine();
}

EngineTest::~EngineTest() {
    // Ends the run while `_control` still exists; by the time the base's destructor runs, it is
    // gone.
    EndRun();
}

// The new run needs its phone, library and log target installed again. The engine is not reset
// here, and its clock is not set again.
void EngineTest::RestartRun() {
    PhoneTest::RestartRun();
    InstallPhone();
    InstallEngine();
}

void EngineTest::InstallEngine() {
    EngineLibrary::Install(EngineLibrary::Load(QString::fromStdString(EngineControl::BuiltLibraryPath())));
    Lum::AddTarget(std::make_shared<EngineLumTarget>());
}

void EngineTest::Boot(EngineLink& link) {
    // The callbacks write to locals of this call, so they are tied to a listener that lives no
    // longer than it.
    const QObject listener;
    bool hasShakenHands = false;
    bool hasLoaded = false;
    // Both callbacks are in place before anything is started, so an early answer is not missed.
    link.AddCallback<ExternalInterface::UiDeviceConnected>({&listener, [&] { hasShakenHands = true; }});
    // Progress may come in several messages; a ratio of 0.5 keeps the wait going, and 1 ends it.
    link.AddCallback<ExternalInterface::EngineLoadingDataStatus>(
        {&listener,
         [&](const ExternalInterface::EngineLoadingDataStatus& status) { hasLoaded = status.ratioComplete() >= 1; }});

    link.TumboEngineInitialization();
    link.Connect(EngineLink::kEngineIP);
    if (!WaitUntil([&] { return hasShakenHands; }))
        throw std::runtime_error("The engine did not finish the handshake.");
    // Sent only once the handshake is done.
    link.StartEngine();
    if (!WaitUntil([&] { return hasLoaded; }))
        throw std::runtime_error("The engine did not finish loading.");
}

void EngineTest::ConnectRobot() {
    const QObject listener;
    bool isAnswered = false;
    EngineLink::Instance().AddCallback<ExternalInterface::RobotConnectionResponse>(
        {&listener, [&] { isAnswered = true; }});
    EngineLink::Instance().ConnectToRobot(1, EngineLink::kRobotIP);
    if (!WaitUntil([&] { return isAnswered; }))
        throw std::runtime_error("The engine did not answer ConnectToRobot.");
}

std::vector<std::string> EngineTest::SentNames() {
    Flush();
    return engine.ReceivedNames();
}

std::vector<ExternalInterface::MessageGameToEngine> EngineTest::SentMessages() {
    Flush();
    std::vector<ExternalInterface::MessageGameToEngine> messages;
    for (const Standin::ReceivedMessage& received : engine.Received())
        messages.push_back(Plix::Unpacked<ExternalInterface::MessageGameToEngine>(received.bytes));
    return messages;
}

void EngineTest::ClearSent() {
    // Messages still waiting in the link are sent first, so that they are cleared too and do not
    // turn up in a later `Sent`.
    Flush();
    engine.ClearRecords();
}

void EngineTest::Flush() {
    // Without a link there is nothing to flush, and the engine's records can still be read.
    if (EngineLink* link = EngineLink::Find())
        link->FlushChannelMessages();
}

} // namespace Quor::Tumbo::Testing
