/*
 * Lets a tester tap cubes and see each tap as a colour, and set the engine's tap threshold and
 * filter. Start takes over the cube lights, subscribes to taps and asks the engine for its current
 * settings, whose replies fill in the controls. Each tap raises that cube's count, and the count
 * picks the next colour. When the pane goes, OnPaneDestroyed unsubscribes from taps and hands the
 * lights back.
 */
#include "devtools/playtest/TestTapPane.h"

#include "devtools/panes/PaneSupport.h"
#include "messages/commands/DebugConsoleCommands.h"
#include "messages/commands/MotorCommands.h"
#include "messages/reports/CubeReports.h"
#include "messages/reports/DebugConsoleReports.h"
#include "platform/core/Lum.h"
#include "platform/core/Time.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/audio/GameAudioClient.h"
#include "robot/world/LightCube.h"

namespace Quor::Tumbo {

using namespace ExternalInterface;

namespace {

constexpr Color kWaitingYellow{1, 0.92156863f, 0.015686275f, 1};
/// By the number of taps, modulo four: the first tap shows red.
constexpr std::array<Color, 4> kTestColors{Color::Black(), Color::Red(), Color::Green(), Color::Blue()};

// Sets every light of each cube that the robot knows; with no cubes it does nothing.
void SetAllCubes(const IRobot& robot, Color color) {
    for (const auto& [id, cube] : robot.LightCubes())
        cube->SetLEDs(color);
}

} // namespace

void TestTapPane::Start() {
    // The two controls are connected before the robot check and look up the engine link on each
    // use, so they don't depend on a robot being there when the pane opens.
    PlainButton(_intensityButton).OnClick({this, [this] {
                                               if (auto* link = RobotEngineManager::Instance())
                                                   link->SetDebugConsoleVar(_kTapIntensityMinKey,
                                                                            PlainTextField(_intensityInput).Text());
                                           }});
    PlainToggle filter(_filterEnabledCheckbox);
    filter.OnChanged({this, [](bool enable) {
                          if (auto* link = RobotEngineManager::Instance())
                              link->Send(EnableBlockTapFilter(enable));
                      }});
    const RobotPtr robot = DebugPanes::Robot();
    auto* link = RobotEngineManager::Instance();
    if (!robot || !link)
        return;
    // Freeplay's own light states are switched off while the pane uses the lights to show taps;
    // OnPaneDestroyed switches them on again.
    robot->SetEnableFreeplayLightStates(false, -1);
    LightCube::TappedAction += {this, &TestTapPane::OnBlockTapped};
    // Each callback is added before its request is sent, so that the answer has a handler to
    // reach.
    link->AddCallback<VerifyDebugConsoleVarMessage>({this, &TestTapPane::HandleInitIntensity});
    link->Send(GetDebugConsoleVarMessage(_kTapIntensityMinKey));
    link->AddCallback<BlockTapFilterStatus>({this, &TestTapPane::HandleInitEnabled});
    link->Send(GetBlockTapFilterStatus());
    SetAllCubes(*robot, kWaitingYellow);
    // Known cubes start at zero, so OnBlockTapped logs an id as new only when it wasn't here at
    // the start and hasn't been tapped before.
    for (const auto& [id, cube] : robot->LightCubes())
        _cubeTappedAmount[id] = 0;
}

void TestTapPane::OnPaneDestroyed() {
    // The tap event belongs to the LightCube class and not to one cube, so it outlives the pane
    // and would otherwise keep a handler for it. This runs even when the robot has gone.
    LightCube::TappedAction.RemoveAll(this);
    if (const RobotPtr robot = DebugPanes::Robot()) {
        robot->SetEnableFreeplayLightStates(true, -1);
        SetAllCubes(*robot, Color::Black());
    }
}

void TestTapPane::HandleInitIntensity(const VerifyDebugConsoleVarMessage& message) {
    // Null unless the value is held as a 64-bit integer. A reply about another variable, a failed
    // one or one of another type leaves the field as it is.
    const auto* value = message.varValue().GetIf<std::int64_t>();
    if (message.varName() == _kTapIntensityMinKey && message.success() && value)
        PlainTextField(_intensityInput).SetText(QString::number(*value));
}

// Setting the toggle raises its change when the state differs, which tells the engine again, as it should.
void TestTapPane::HandleInitEnabled(const BlockTapFilterStatus& status) {
    PlainToggle(_filterEnabledCheckbox).SetIsOn(status.enabled());
}

void TestTapPane::OnBlockTapped(int id, int /*times*/, float timestamp) {
    const RobotPtr robot = DebugPanes::Robot();
    if (!robot)
        return;
    // Adds a zero count for an unknown id and leaves an existing count alone.
    const auto [known, isNew] = _cubeTappedAmount.try_emplace(id, 0);
    if (isNew)
        Lum::Info("TestTapPane.OnBlockTapped.NewID", "New ID " + QString::number(id));
    // The count goes up before the colour is picked: the first tap gives 1 and red, the fourth
    // gives 4 % 4 = 0 and black, and the fifth is red again.
    const int count = ++known->second;
    Lum::Info("TestTapPane.OnBlockTapped.Info",
              QString::number(id) + " @ " + QString::number(timestamp) + " appT: " + QString::number(Time::Now()));
    GameAudioClient::PostSFXEvent(SfxSound::Placeholder);
    // A tap may come from a cube that the robot no longer has; it is counted, but has no lights to show it.
    if (const auto cube = robot->LightCubes().find(id); cube != robot->LightCubes().end())
        cube->second->SetLEDs(kTestColors[std::size_t(count % 4)]);
}

} // namespace Quor::Tumbo
