#pragma once

#include "messages/shared/ObjectEnums.h"
#include "standin/engine/robot/Body.h"

namespace Quor::Tumbo::Standin {

/// A cube or the charger, with what only the engine knows of it.
struct Item : Accessory {
    int8_t rssi = 0;
    UpAxis upAxis = UpAxis::ZPositive;
    double movesUntil = 0;
    float charge = 0; ///< of food, from 0 to 1

    ObjectType Type() const { return static_cast<ObjectType>(objectType); }
    bool IsCube() const { return Type() != ObjectType::Charger_Basic; }
    bool IsSpare() const { return factoryId == kCubeFactoryIds[kSpareCube - 1]; }
};

/// The cubes and the charger as they lie on the table, and what a connected cube tells of being handled.
class Cubes {
public:
    /// From the robot's middle to that of a cube on its lift.
    static constexpr float kLiftReach = kLiftFront + kCubeSize / 2;
    /// The nearest that a cube on the table comes to the robot's middle, and to another cube's middle: they touch
    /// there, and never overlap.
    static constexpr float kRobotClearance = kLiftReach;
    static constexpr float kCubeClearance = kCubeSize;

    /// Whether a cube stands in the way of the robot as it drives that far, forward or back, from `from`.
    bool Blocks(const TablePose& from, float distance) const;
    /// How far the robot at `robot` has to back up for its lift to overlap no cube at the lift's height: 0 where it
    /// overlaps none, and infinite where backing up a robot's length does not clear it.
    float BackingForTheLift(const TablePose& robot) const;

    Cubes(Bus& bus, Body& body);

    /// The cubes by their numbers, then the charger.
    std::span<Item> All() { return _items; }
    /// The connected cube or charger with that object id, if any.
    Item* Find(int64_t objectId);
    Item* FindByFactoryId(uint32_t factoryId);

    Item* Carried() const { return _carried; }
    /// Whether the cube is the one that the robot carries, or lies on that one.
    bool OnTheLift(const Item& cube) const;
    /// Puts down what the robot carries, and takes `cube`, if any.
    void Carry(Item* cube);
    void Turn(Item& cube, UpAxis upAxis);
    /// A quarter roll away from a robot with that heading, over the cube's bottom edge: the lift squares the cube up to
    /// itself first. Upright, it tips onto its side with its lights ahead; on that side, it tips upside down.
    void BeginRoll(Item& cube, float heading);
    /// How far the roll has come, from 0 to 1; at 1 the cube lies on its new face, one cube further on.
    void Roll(Item& cube, float share);

    void Describe(World& world) const;

private:
    void OnCubeDeed(Deed::Kind kind, std::function<void(Item&, const Deed&)> handler);
    /// A line of the engine's log about what happened to a connected cube.
    void Note(const Item& cube, const std::string& deed);
    void Jostle(Item& cube, double seconds);
    void LetFallWhatLiesOn(const Item& cube);
    /// Moves a cube that lay on `before` so that it lies on `after`, the same cube moved.
    void CarryAlong(const Item& before, const Item& after);
    /// Where a cube let go at `wanted` comes to rest: on another right below it, or else at the nearest place where it
    /// overlaps neither the robot nor another cube.
    TablePose FreePlaceFor(const Item& cube, TablePose wanted) const;
    float HeightWhenDroppedAt(const Item& cube) const;
    void Step();
    /// Moves a cube's place out from under the robot's lift, unless the lift is high enough to pass over it: past the
    /// lift's nearest edge, or, with its middle right under the lift, to the robot's left (`side` 1) or right (-1).
    bool PushOffTheLift(TablePose& at, float side) const;
    /// Whether the lift of a robot at `robot` overlaps a cube that it does not carry and that stands at its height.
    bool LiftMeets(const Item& cube, const TablePose& robot) const;

    template <class Message>
    void Tell(const Item& cube, const Message& message) {
        if (cube.connected)
            _bus.Send(message);
    }

    /// The tap filter's settings, which a tap of the tabletop always passes.
    static constexpr int16_t kTapIntensityMin = 70;
    static constexpr uint32_t kTapWaitOffset = 0;

    Bus& _bus;
    bool _tapFilterEnabled = true;
    Body& _body;
    std::array<Item, kCubeCount + 1> _items;
    Item* _carried = nullptr;
};

} // namespace Quor::Tumbo::Standin
