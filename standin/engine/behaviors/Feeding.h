#pragma once

#include "standin/engine/behaviors/Behaviors.h"
#include "standin/engine/care/Needs.h"

namespace Quor::Tumbo::Standin {

/// The feeding activity: shaking a cube charges it, and the robot comes to eat from a full one.
class Feeding {
public:
    Feeding(Bus& bus, Behaviors& behaviors, Moves& moves, Cubes& cubes, Needs& needs);

private:
    /// The numbers are the app's.
    enum class Stage : uint8_t { Ready, Rising, Falling, Full, Over };

    Behavior Choose();
    Behavior Eat();
    void Step(float seconds);
    void Charge(float seconds);
    void SetStage(Stage stage);
    void ClearTable();

    Bus& _bus;
    Behaviors& _behaviors;
    Moves& _moves;
    Cubes& _cubes;
    Needs& _needs;
    Stage _stage = Stage::Over;
    Item* _dish = nullptr;
    double _nextUpdate = 0;
};

} // namespace Quor::Tumbo::Standin
