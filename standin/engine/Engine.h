#pragma once

#include "standin/engine/core/Bus.h"

#include <memory>

namespace Quor::Tumbo::Standin {

/// One run of the stand-in engine, from start-up to shutdown. It only puts the parts together.
class Engine {
public:
    Engine(Surroundings surroundings, const std::filesystem::path& folder, const std::string& runId, double unixNow);
    ~Engine();

    void Advance(double seconds, double unixNow) { _bus.Advance(seconds, unixNow); }
    void Handle(const MessageGameToEngine& message) { _bus.Dispatch(message); }
    void Handle(const Deed& deed) { _bus.Dispatch(deed); }
    void Report() { _bus.MakeDueReports(); }
    /// Tells the developer view what has changed since it last asked.
    void DescribeViz();
    void Save();

    World Describe() const;
    std::vector<std::string> HeldLocks() const;
    std::vector<std::string> HeldIdleAnimations() const;

private:
    struct Parts;

    Bus _bus;
    std::unique_ptr<Parts> _parts;
};

} // namespace Quor::Tumbo::Standin
