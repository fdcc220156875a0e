#pragma once

#include "engine/link/EngineLink.h"
#include "standin/control/TypedControl.h"
#include "support/engine/PhoneTest.h"

namespace Quor::Tumbo::Testing {

/// A run on the stand-in phone and the stand-in engine, which is reached through its real entry points and follows
/// the stepped clock. Log entries go to the engine, as they do in the app.
///
///     StartLink();
///     Deliver(ExternalInterface::Ping{7, 0, false});
///     EXPECT_EQ(LastSent<ExternalInterface::Ping>().counter(), 7u);
///
/// The engine answers as it would in the app; `engine.Swallow("Name")` or `engine.Fail("Name")` changes that.
class EngineTest : public PhoneTest {
    const std::unique_ptr<Standin::EngineControl> _control;

protected:
    EngineTest();
    ~EngineTest() override;

    /// Ends the run and begins one with a new phone and no link. The engine keeps what it stored in the folder.
    void RestartRun();

    /// A link, or a subclass of it. Nothing is started or connected yet.
    template <std::derived_from<EngineLink> Link = EngineLink>
    Link* CreateLink() {
        Link* link = Scene::Create<Link>();
        link->SetConfiguration("{}");
        return link;
    }

    /// Creates the link unless there is one, and does with it what start-up does: starts the library, connects,
    /// sends `StartEngine` and steps until the engine has loaded.
    template <std::derived_from<EngineLink> Link = EngineLink>
    Link* StartLink() {
        Link* link = EngineLink::Find() ? &dynamic_cast<Link&>(EngineLink::Instance()) : CreateLink<Link>();
        Boot(*link);
        return link;
    }

    /// Asks for the robot and steps until the engine has answered, with success or not.
    void ConnectRobot();

    /// Adds a message to what the app pulls in the next frame.
    template <EngineToGameMessage T>
    void Inject(const T& message) {
        Standin::Inject(engine, message);
    }

    /// Injects it and steps that frame.
    template <EngineToGameMessage T>
    void Deliver(const T& message) {
        Inject(message);
        Step();
    }

    // What the app has sent since `ClearSent`, oldest first. Each of these flushes the link, so no frame is needed.

    template <GameToEngineMessage T>
    std::vector<T> Sent() {
        Flush();
        return Standin::Received<T>(engine);
    }

    /// Throws when there is none.
    template <GameToEngineMessage T>
    T LastSent() {
        const std::vector<T> members = Sent<T>();
        if (members.empty())
            throw std::runtime_error("No " + Plix::EnumName(Plix::TagOf<OutgoingMessage::Union, T>) + " was sent.");
        return members.back();
    }

    std::vector<std::string> SentNames();
    std::vector<ExternalInterface::MessageGameToEngine> SentMessages();
    /// Also clears the engine's record of the log.
    void ClearSent();

    Standin::EngineControl& engine;

private:
    void InstallEngine();
    void Boot(EngineLink& link);
    void Flush();
};

} // namespace Quor::Tumbo::Testing
