/*
 * Builds the parts of one engine run around a shared bus and gathers their state into a `World`
 * when asked. Messages, deeds and the passing of time reach the parts through the bus, while the
 * parts also hold references to one another for direct calls. What is to outlast the run lives in
 * the `Memory` inside the `MemoryFile`, which several parts share and which is written by `Save`,
 * at the latest when the engine is destroyed.
 */
#include "standin/engine/Engine.h"

#include "messages/reports/NeedsReports.h"
#include "standin/engine/actions/ActionPlanner.h"
#include "standin/engine/actions/ActionQueue.h"
#include "standin/engine/behaviors/Feeding.h"
#include "standin/engine/behaviors/Freeplay.h"
#include "standin/engine/behaviors/GameRequests.h"
#include "standin/engine/behaviors/Greeting.h"
#include "standin/engine/behaviors/Guarding.h"
#include "standin/engine/behaviors/Reactions.h"
#include "standin/engine/behaviors/ShowingCube.h"
#include "standin/engine/behaviors/Tricks.h"
#include "standin/engine/care/Stars.h"
#include "standin/engine/link/AppLink.h"
#include "standin/engine/link/Console.h"
#include "standin/engine/link/Diagnostics.h"
#include "standin/engine/link/RobotLink.h"
#include "standin/engine/link/SdkMode.h"
#include "standin/engine/robot/IdleAnimations.h"
#include "standin/engine/robot/RobotStorage.h"
#include "standin/engine/robot/Sound.h"
#include "standin/engine/world/Camera.h"
#include "standin/engine/world/CubePool.h"
#include "standin/engine/world/Lights.h"
#include "standin/engine/world/Sight.h"
#include "standin/engine/world/VizStream.h"

namespace Quor::Tumbo::Standin {

/// In the order in which they hear of a step or a connection.
struct Engine::Parts {
    // Members are built in the order of declaration, and each takes references to members above
    // it. A part that moves above one of its arguments would be handed an object that does not
    // exist yet. Destruction runs the other way, so the file outlives the parts that use its
    // memory.
    Bus& bus;
    MemoryFile file;
    std::string runId;
    // A reference into `file`, not a copy: what a part changes here is what `SaveIfChanged` sees.
    Memory& memory = file.memory;

    AppLink appLink{bus, memory, runId};
    Demeanor demeanor{bus};
    RobotLink robotLink{bus, demeanor};
    SdkMode sdkMode{bus, robotLink};
    Body body{bus};
    RobotStorage storage{bus, memory};
    Sound sound{bus};
    IdleAnimations idleAnimations{bus};

    Cubes cubes{bus, body};
    CubePool cubePool{bus, cubes, memory};
    Lights lights{bus, cubes};
    Faces faces{bus, memory.robot, demeanor};
    Sight sight{bus, body, cubes, faces};
    Camera camera{bus, sight};

    Inventory inventory{bus, memory.robot};
    Unlocks unlocks{bus, memory.robot};
    Needs needs{bus, memory.robot};
    // Needs, inventory and unlocks have to stand above, since the stars work on all three.
    Stars stars{bus, memory.robot, needs, inventory, unlocks};
    Console console{bus, memory, needs, stars};
    Diagnostics diagnostics{bus};

    // One `Moves` serves both the planner of the app's actions and the behaviours below.
    Moves moves{body, cubes, demeanor};
    ActionPlanner planner{bus, moves, body, demeanor};
    ActionQueue actions{bus, planner, body};
    Behaviors behaviors{bus, actions, body, demeanor};
    Reactions reactions{bus, behaviors, moves, body, demeanor};
    Freeplay freeplay{bus, behaviors, moves, body, cubes, needs, inventory};
    Greeting greeting{bus, behaviors, moves, body, demeanor, faces};
    Feeding feeding{bus, behaviors, moves, cubes, needs};
    GameRequests gameRequests{bus};
    Tricks tricks{bus, behaviors, moves, needs, unlocks};
    Guarding guarding{bus, behaviors, moves, cubes};
    ShowingCube showingCube{bus, behaviors, body, cubes, stars};
    VizStream viz{bus, body, sight, behaviors, demeanor};
};

// `_bus` is declared before `_parts` in the class, so it is ready when the parts take their
// references to it and is still there when they are destroyed.
Engine::Engine(Surroundings surroundings, const std::filesystem::path& folder, const std::string& runId, double unixNow)
    : _bus(surroundings, unixNow), _parts(new Parts{_bus, {folder / "state.json", _bus.journal}, runId}) {
    // Last, because the parts greet a new robot differently.
    _bus.OnConnected([this] { _parts->memory.robot.isNew = false; });
    // Both callbacks hold `this`, so an engine must stay at the address where it was built.
    _bus.Every(1, [this] { _bus.Send(MoodState(_parts->demeanor.Emotions(Describe()))); });
}

Engine::~Engine() {
    // The body of a destructor runs before the members go, so the parts and their memory are still
    // whole here.
    Save();
}

void Engine::Save() {
    _parts->file.SaveIfChanged();
}

World Engine::Describe() const {
    const RobotMemory& robot = _parts->memory.robot;
    World world;
    world.running = true;
    world.connected = _bus.Connected();
    world.gamePaused = _parts->appLink.GamePaused();
    world.queuedActions = _parts->actions.Count();
    world.shownPerson = _parts->faces.ShownPerson();
    world.shownPeople = _parts->faces.ShownPeople();
    world.needLevels = robot.needLevels;
    world.damagedParts = robot.damagedParts;
    world.hiccups = _parts->needs.HasHiccups();
    world.needsPaused = _parts->needs.IsPaused();
    // Only the number fits into plain data; the locks themselves are read through
    // `HeldIdleAnimations`.
    world.idleAnimations = int32_t(_parts->idleAnimations.HeldLocks().size());
    world.sparks = robot.sparks;
    world.awaitedGesture = _parts->tricks.AwaitedGesture();
    // From here on the parts fill in the same `World` in turn. The demeanor comes last and is also
    // told whether the wheels turn, for which `World` has no field.
    _parts->body.Describe(world);
    _parts->cubes.Describe(world);
    _parts->lights.Describe(world);
    _parts->demeanor.Describe(world, _parts->body.WheelsTurning());
    return world;
}

void Engine::DescribeViz() {
    _parts->viz.Describe(Describe());
}

std::vector<std::string> Engine::HeldLocks() const {
    return _parts->reactions.HeldLocks();
}

std::vector<std::string> Engine::HeldIdleAnimations() const {
    return _parts->idleAnimations.HeldLocks();
}

} // namespace Quor::Tumbo::Standin
