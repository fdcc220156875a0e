/*
 * Reads the phone's ping result once a frame in runs of ten seconds, and keeps the latest answer
 * for `GetPingStatus`. `Update` starts a run only after the last one has completed, so a pause,
 * which leaves its run incomplete, holds until `RestartPing`.
 */
#include "connect/flow/PingStatus.h"

#include "connect/wifi/AndroidConnectionFlow.h"
#include "engine/java/JavaUtils.h"

namespace Quor::Tumbo {
namespace {

constexpr float kKillPingTime = 10;
constexpr float kWaitBetweenPings = 1;

} // namespace

void PingStatus::RestartPing() {
    AndroidConnectionFlow::StartPingTest();
    StartRun();
}

void PingStatus::PausePing() {
    // The run stays incomplete, which keeps the next one from starting.
    _run.Stop();
    _pingCompleted = false;
    _pingSuccessful = false;
}

void PingStatus::Update() {
    if (_pingCompleted && Time::Now() - _lastPingTime > kWaitBetweenPings) {
        _lastPingTime = Time::Now();
        StartRun();
    }
}

void PingStatus::StartRun() {
    // Two polls would write the same flags, so the old one ends first.
    _run.Stop();
    _run = StartRoutine(Poll());
}

Routine PingStatus::Poll() {
    _pingCompleted = false;
    for (const Deadline end(kKillPingTime); !end.HasPassed();) {
        _pingSuccessful = WifiUtil::IsPingSuccessful();
        co_await NextFrame();
    }
    _pingCompleted = true;
}

void PingStatus::OnDestroy() {
    WifiUtil::EndPingTest();
}

} // namespace Quor::Tumbo
