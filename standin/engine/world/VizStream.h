#pragma once

#include "standin/engine/behaviors/Behaviors.h"
#include "standin/engine/world/View.h"

#include <array>

namespace Quor::Tumbo::Standin {

/// Describes the world to the developer view, in its own stream, as it changes: the robot, cubes and charger, the
/// way the robot drives, what its camera sees with the engine's marks, the floor that it has seen, and its mood and
/// choice of behaviour. It works only as the app asks, so that nothing piles up while nobody looks.
class VizStream {
public:
    /// The floor map's squares along each side of the table.
    static constexpr int kMapCells = 16;

    VizStream(Bus& bus, Body& body, Sight& sight, Behaviors& behaviors, Demeanor& demeanor);

    void Describe(const World& world);

private:
    template <class Message>
    void Send(const Message& message);

    void DescribeObjects(const World& world);
    void DescribeObject(uint32_t id, const Accessory& item, bool isCharger);
    void DescribeCourse(const World& world);
    void DescribeSight(const World& world);
    void DescribeMind(const World& world);
    void LookAtFloor(const World& world);
    void SendMemoryMap();
    void AppendCells(int depth, int column, int row, int side, std::vector<uint8_t>& contents,
                     std::vector<int>& depths) const;

    Bus& _bus;
    Body& _body;
    Sight& _sight;
    Behaviors& _behaviors;
    Demeanor& _demeanor;
    bool _renderMemoryMap = true;

    double _nextObjects = 0;
    double _nextSight = 0;
    double _nextMind = 0;
    double _nextMap = 0;
    double _nextRefresh = 0;
    uint32_t _nextImageId = 0;
    ViewPictures _pictures;

    std::optional<TablePose> _robotSent;
    std::array<std::optional<TablePose>, kSpareCube> _itemsSent; ///< the tabletop's cubes by number, then the charger
    std::optional<TablePose> _courseSent;                        ///< where the drawn path leads
    bool _wasLifted = false;
    BehaviorID _behaviorSent{};
    Caption _captionSent = Caption::Sleeping;
    std::array<std::array<uint8_t, kMapCells>, kMapCells> _floor{}; ///< by column, then row from the table's bottom
    bool _floorChanged = false;
};

} // namespace Quor::Tumbo::Standin
