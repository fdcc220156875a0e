#pragma once

#include "messages/streams/MessageEngineToGame.h"
#include "messages/streams/MessageGameToEngine.h"
#include "standin/engine/host/Faults.h"
#include "standin/engine/host/Journal.h"
#include "standin/engine/host/Outbox.h"

#include <functional>

namespace Quor::Tumbo::Standin {

using namespace ExternalInterface;

/// What the host lends to a running engine.
struct Surroundings {
    Outbox& outbox;
    Outbox& vizOutbox;
    Faults& faults;
    Journal& journal;
};

/// What the engine's parts share: messages in and out, deeds, the robot's connection and time. Parts subscribe when
/// they are made, and hear in that order. They all live exactly as long as the bus, so nothing unsubscribes.
class Bus : public Surroundings {
public:
    using Job = std::function<void()>;

    Bus(Surroundings surroundings, double unixNow) : Surroundings(surroundings), _unixNow(unixNow) {}

    /// `handler` takes the message, or nothing.
    template <Plix::MemberOf<MessageGameToEngine> Message, class Handler>
    void On(Handler handler) {
        _handlers.emplace(Plix::TagOf<MessageGameToEngine, Message>, [handler](const MessageGameToEngine& message) {
            if constexpr (std::is_invocable_v<Handler>)
                handler();
            else
                handler(*message.GetIf<Message>());
        });
    }
    template <class Part, class Message>
    void On(Part* part, void (Part::*handler)(const Message&)) {
        On<Message>([=](const Message& message) { (part->*handler)(message); });
    }
    void On(Deed::Kind kind, std::function<void(const Deed&)> handler) {
        _deedHandlers.emplace(kind, std::move(handler));
    }
    void OnConnected(Job job) { _onConnected.push_back(std::move(job)); }
    void OnDisconnected(Job job) { _onDisconnected.push_back(std::move(job)); }
    /// Time passes in short steps, whose length in seconds is given.
    void OnStep(std::function<void(float)> step) { _onStep.push_back(std::move(step)); }
    /// A regular report of a connected robot. It is made when the app pulls, so none pile up while the app is away.
    void Every(double seconds, Job report) { _reports.push_back({seconds, 0, std::move(report)}); }

    void After(double seconds, Job job) { _timers.emplace(_now + seconds, Timer{std::move(job), false}); }
    /// As `After`, but a disconnection calls it off.
    void AfterIfConnected(double seconds, Job job) { _timers.emplace(_now + seconds, Timer{std::move(job), true}); }

    template <Plix::MemberOf<MessageEngineToGame> Message>
    void Send(const Message& message) {
        outbox.Add(Plix::Packed(MessageEngineToGame(message)));
    }
    /// For news that only a connected robot can bring.
    template <class Message>
    void SendIfConnected(const Message& message) {
        if (_connected)
            Send(message);
    }

    bool Connected() const { return _connected; }
    void SetConnected(bool connected);

    /// Seconds since start-up.
    double Now() const { return _now; }
    uint32_t Timestamp() const { return static_cast<uint32_t>(static_cast<uint64_t>(_now * 1000) + 1); }
    double UnixNow() const { return _unixNow; }

    void Dispatch(const MessageGameToEngine& message);
    void Dispatch(const Deed& deed);
    void Advance(double seconds, double unixNow);
    void MakeDueReports();

private:
    struct Timer {
        Job job;
        bool needsConnection;
    };
    struct Report {
        double period;
        double due;
        Job make;
    };

    void RunDueTimers();

    std::multimap<MessageGameToEngine::Tag, std::function<void(const MessageGameToEngine&)>> _handlers;
    std::multimap<Deed::Kind, std::function<void(const Deed&)>> _deedHandlers;
    std::vector<Job> _onConnected;
    std::vector<Job> _onDisconnected;
    std::vector<std::function<void(float)>> _onStep;
    std::vector<Report> _reports;
    std::multimap<double, Timer> _timers;
    double _now = 0;
    double _unixNow;
    bool _connected = false;
};

} // namespace Quor::Tumbo::Standin
