/*
 * Describes the world to a debug view, as packed messages in the bus's viz outbox. Describe is the
 * way in: it checks separate timers for the objects and floor, the camera picture, the mind and
 * the memory map, and runs the parts that are due. Poses, the course and the floor are remembered
 * so that they are sent again on a change, and a periodic refresh forgets the poses and flags the
 * floor to repeat them. LookAtFloor fills the floor grid that SendMemoryMap later sends.
 */
#include "standin/engine/world/VizStream.h"

#include "messages/commands/FaceCommands.h"
#include "messages/shared/SensorData.h"
#include "messages/streams/MessageViz.h"
#include "messages/viz/VizCamera.h"
#include "messages/viz/VizMemoryMap.h"
#include "messages/viz/VizRobot.h"
#include "messages/viz/VizWorld.h"
#include "standin/engine/robot/Demeanor.h"
#include "standin/engine/world/Camera.h"

namespace Quor::Tumbo::Standin {
namespace {

using namespace VizInterface;
using Content = ENodeContentTypeDebugVizEnum;

constexpr uint32_t kRobotId = 1;
constexpr float kMarkerHeight = 0.049f; ///< of the view's robot marker, in metres above the robot's place
/// Labels show an object's id modulo 1000, so cube n is labelled n.
constexpr uint32_t kItemIds = 1000;
constexpr uint32_t kPathId = 1;
constexpr uint32_t kMapOrigin = 1;
constexpr int kMapDepth = 4;
constexpr size_t kCellsPerMessage = 200;

// These are 0xRRGGBBAA, unlike the 0xRRGGBB colours that Picture paints with.
constexpr uint32_t kMint = 0x35D0A0FF;
constexpr uint32_t kSun = 0xFFC53DFF;
constexpr uint32_t kSky = 0x45B3FFFF;
constexpr uint32_t kLilac = 0x9C8CFFFF;
constexpr uint32_t kCream = 0xFFF6E8FF;
constexpr uint32_t kInk = 0x23204AFF;
constexpr std::array<uint32_t, 3> kCubeColors{0xFF6B5EFF, 0xFFC53DFF, 0x45B3FFFF};

constexpr double kObjectSeconds = 0.1;
constexpr double kSightSeconds = 0.2;
constexpr double kMindSeconds = 1;
constexpr double kMapSeconds = 0.5;
/// A view that opens late, or dropped what came while it was closed, has the whole world again after this long.
constexpr double kRefreshSeconds = 2;

float Metres(float millimetres) {
    return millimetres / 1000;
}

float Degrees(float radians) {
    return radians * 180 / kPi;
}

// Compares with the pose last sent, not last seen, so slow drift adds up until it passes 1
// millimetre or 0.01 radians. An empty pose counts as moved, which is how a reset forces a new
// message.
bool Moved(const std::optional<TablePose>& sent, const TablePose& now) {
    return !sent || Distance(*sent, now) > 1 || std::abs(Normalized(sent->angle - now.angle)) > 0.01f;
}

/// Said of the robot over its camera image.
const char* Words(Caption caption) {
    // The order must follow the enumerators of Caption: the assertion below checks the number of
    // entries, not that each stands at its own caption.
    static constexpr std::array<const char*, 27> kWords{
        "Sleeping",        "Waking up",          "Resting",          "Charging", "Driving",        "Looking around",
        "Handling a cube", "Speaking",           "Greeting",         "Cheering", "Sulking",        "Performing",
        "Feeling broken",  "Being repaired",     "Hungry",           "Eating",   "Hiccuping",      "In the air",
        "Dizzy",           "Learning a face",    "Updating",         "Singing",  "Guarding cubes", "At the edge",
        "Acting",          "Looking for a face", "Stopped by a cube"};
    static_assert(kWords.size() == size_t(Caption::InTheWay) + 1, "words for every caption");
    const auto index = size_t(caption);
    return index < kWords.size() ? kWords[index] : "";
}

/// Where the words about the picture go: the first corner of the picture, from the top left, where they cover no frame
/// of what the robot sees.
std::pair<int16_t, int16_t> PlaceForWords(const Sight::Scene& scene, const std::string& words) {
    constexpr int kMargin = 4, kCharWidth = 7, kLineHeight = 16;
    // Estimates the box of the text from its longest line and its number of lines. "Driving" above
    // "1 thing in view" has a longest line of 15 characters, so its box is 105 by 32 pixels.
    int longest = 0, lines = 1, length = 0;
    for (const char c : words) {
        // Bytes that continue a character take no room of their own.
        if ((c & 0xC0) == 0x80)
            continue;
        length = c == '\n' ? 0 : length + 1;
        lines += c == '\n';
        longest = std::max(longest, length);
    }
    const int width = longest * kCharWidth, height = lines * kLineHeight;
    std::vector<PlixRect> frames;
    for (const auto& [item, rect] : scene.items)
        frames.push_back(rect);
    for (const auto& other : {scene.face, scene.pet})
        if (other)
            frames.push_back(*other);
    // Two boxes overlap when each starts before the other ends, along both axes. A frame that just
    // touches the words does not count.
    const auto covers = [&](int x, int y) {
        return std::ranges::any_of(frames, [&](const PlixRect& frame) {
            return x < frame.x_topLeft() + frame.width() && frame.x_topLeft() < x + width &&
                   y < frame.y_topLeft() + frame.height() && frame.y_topLeft() < y + height;
        });
    };
    const int left = kMargin + 2, right = kFrameWidth - kMargin - width;
    const int top = kMargin, bottom = kFrameHeight - kMargin - height;
    // At the left, words 126 pixels wide run from 6 to 132, so a face framed from 120 near the top
    // sends them to the bottom left. If all four corners are covered, they go to the top left
    // after all.
    for (const auto& [x, y] :
         {std::pair(left, top), std::pair(left, bottom), std::pair(right, top), std::pair(right, bottom)})
        if (!covers(x, y))
            return {int16_t(x), int16_t(y)};
    return {int16_t(left), int16_t(top)};
}

/// A reaction for the captions that the engine would reach by one.
std::optional<std::string> ReactionTo(Caption caption) {
    switch (caption) {
    case Caption::InTheAir:
        return "ReactToPickup";
    case Caption::Dizzy:
        return "ReactToRobotShaken";
    case Caption::Greeting:
        return "ReactToFace";
    case Caption::FeelingBroken:
        return "ReactToDamage";
    default:
        return std::nullopt;
    }
}

} // namespace

VizStream::VizStream(Bus& bus, Body& body, Sight& sight, Behaviors& behaviors, Demeanor& demeanor)
    : _bus(bus), _body(body), _sight(sight), _behaviors(behaviors), _demeanor(demeanor) {
    bus.On<ExternalInterface::SetMemoryMapRenderEnabled>(
        [this](const auto& message) { _renderMemoryMap = message.enabled(); });
}

template <class Message>
void VizStream::Send(const Message& message) {
    _bus.vizOutbox.Add(Plix::Packed(MessageViz(message)));
}

void VizStream::Describe(const World& world) {
    if (!world.connected)
        return;
    if (_bus.faults.Fails("VizStream"))
        _bus.vizOutbox.Add({uint8_t(MessageViz::Tag::INVALID)});
    const double now = _bus.Now();
    // This comes before the timed parts, so that a part due in the same call already sees the
    // cleared state. The floor flag makes the map go out again even if no cell has changed.
    if (now >= _nextRefresh) {
        _nextRefresh = now + kRefreshSeconds;
        _robotSent.reset();
        _itemsSent = {};
        _floorChanged = true;
    }
    if (now >= _nextObjects) {
        // Counted from now and not from the moment that was due, so a late call runs the part once
        // instead of catching up: after a run at 5.03 seconds the next is due at 5.13.
        _nextObjects = now + kObjectSeconds;
        DescribeObjects(world);
        DescribeCourse(world);
        LookAtFloor(world);
    }
    if (now >= _nextSight) {
        _nextSight = now + kSightSeconds;
        DescribeSight(world);
    }
    if (now >= _nextMind) {
        _nextMind = now + kMindSeconds;
        DescribeMind(world);
    }
    if (now >= _nextMap) {
        _nextMap = now + kMapSeconds;
        SendMemoryMap();
    }
}

void VizStream::DescribeObjects(const World& world) {
    if (Moved(_robotSent, world.pose)) {
        _robotSent = world.pose;
        Send(Object(kRobotId, VizObjectType::VIZ_OBJECT_ROBOT, kMint, 0.06f, 0.04f, 0.05f, Metres(world.pose.x),
                    Metres(world.pose.y), 0, Degrees(world.pose.angle), 0, 0, 1, {}));
        // The robot's outline at the height of the view's marker of the robot, which stands on the robot's top and so
        // inside it, seen from any side, rather than above and behind an outline on the table.
        const auto corner = [&](float ahead, float left) {
            const TablePose p = Ahead(world.pose, ahead);
            return std::pair(Metres(p.x - left * std::sin(world.pose.angle)),
                             Metres(p.y + left * std::cos(world.pose.angle)));
        };
        const auto [ulx, uly] = corner(30, 22);
        const auto [urx, ury] = corner(30, -22);
        const auto [lrx, lry] = corner(-30, -22);
        const auto [llx, lly] = corner(-30, 22);
        Send(Quad(VizQuadType::VIZ_QUAD_ROBOT_BOUNDING_BOX, kRobotId, kCream, ulx, uly, kMarkerHeight, llx, lly,
                  kMarkerHeight, urx, ury, kMarkerHeight, lrx, lry, kMarkerHeight));
        // Where the head looks, as a line along the table.
        const TablePose gaze = Ahead(world.pose, 150);
        Send(SegmentPrimitive("gaze", kSky, {Metres(world.pose.x), Metres(world.pose.y), 0.03f},
                              {Metres(gaze.x), Metres(gaze.y), 0.03f}, true));
    }
    if (world.lifted != _wasLifted) {
        _wasLifted = world.lifted;
        if (world.lifted)
            Send(VizInterface::EraseQuad(Plix::ToUnderlying(VizQuadType::VIZ_QUAD_ROBOT_BOUNDING_BOX), kRobotId));
        _robotSent.reset();
    }
    // The spare cube has no place on the tabletop, so it has none in the view either.
    for (int number = 1; number < kSpareCube; ++number)
        DescribeObject(kItemIds + number, world.Cube(number), false);
    DescribeObject(kItemIds + kChargerObjectId, world.charger, true);
}

void VizStream::DescribeObject(uint32_t id, const Accessory& item, bool isCharger) {
    // The charger has the last slot, and a cube's slot follows from its id: 1001 uses slot 0. A
    // cube's id must therefore be kItemIds plus its number.
    std::optional<TablePose>& sent = isCharger ? _itemsSent.back() : _itemsSent.at(id - kItemIds - 1);
    if (!item.present) {
        // Emptying the slot in the same step sends the erasure once, and not at all for an item
        // that was not drawn.
        if (std::exchange(sent, std::nullopt))
            Send(VizInterface::EraseObject(id, 0, 0));
        return;
    }
    if (!Moved(sent, item.pose))
        return;
    sent = item.pose;
    const float size = Metres(kCubeSize);
    const float height = isCharger ? 0.01f : size;
    // A type outside 1 to 3 takes the nearest colour, which keeps the index within the table.
    const uint32_t color = isCharger ? kLilac : kCubeColors[std::clamp(item.objectType, 1, 3) - 1];
    // The height given is that of the box's middle, hence the added half: a charger 0.01 metres
    // high, standing at height 0, has its middle at 0.005.
    Send(Object(id, isCharger ? VizObjectType::VIZ_OBJECT_CHARGER : VizObjectType::VIZ_OBJECT_CUBOID, color,
                isCharger ? 0.09f : size, isCharger ? 0.07f : size, height, Metres(item.pose.x), Metres(item.pose.y),
                Metres(item.height) + height / 2, Degrees(item.pose.angle), 0, 0, 1, {}));
}

/// The plan of a drive, drawn once when it starts: a path is an item of the view, and making one costs a frame.
void VizStream::DescribeCourse(const World& world) {
    const std::optional<TablePose>& course = _body.Course();
    if (course == _courseSent)
        return;
    // Segments are appended to the path with this id, so an old path has to go before a new one is
    // built under the same id, or the two would join.
    if (std::exchange(_courseSent, course))
        Send(VizInterface::ErasePath(kPathId));
    if (!course)
        return;
    // The turn to make, around the robot, then the way on.
    const float turn = Bearing(world.pose, *course);
    // The arc starts at the robot's heading and sweeps by the bearing of the goal: a goal straight
    // to the left gives a quarter turn, π/2. It uses the pose of this moment and is not redrawn
    // while the course stays the same.
    Send(AppendPathSegmentArc(kPathId, Metres(world.pose.x), Metres(world.pose.y), 0.03f, world.pose.angle, turn));
    Send(SetPathColor(kPathId, kSun));
    Send(AppendPathSegmentLine(kPathId, Metres(world.pose.x), Metres(world.pose.y), 0.002f, Metres(course->x),
                               Metres(course->y), 0.002f));
}

void VizStream::DescribeSight(const World& world) {
    const Sight::Scene scene = _sight.See();
    const std::vector<uint8_t>& jpeg = _pictures.Of(scene, ImageEncoding::JPEGColor);
    // The id grows with each sending, even when the cached bytes are the same, so a repeated
    // picture still goes out as a new image.
    for (const ImageChunk& chunk : ChunksOf(jpeg, _bus.Timestamp(), _nextImageId++, ImageEncoding::JPEGColor))
        Send(chunk);

    // The horizon is marked where it is in the picture, and not at all when the head looks above or below it.
    if (scene.horizon >= 0 && scene.horizon < kFrameHeight)
        Send(CameraLine(kSky, 0, scene.horizon, kFrameWidth - 1, scene.horizon));
    for (const auto& [item, rect] : scene.items) {
        const auto left = int16_t(rect.x_topLeft()), top = int16_t(rect.y_topLeft());
        const auto right = int16_t(rect.x_topLeft() + rect.width()), bottom = int16_t(rect.y_topLeft() + rect.height());
        // The two messages take their corners in different orders: the marker goes round from the
        // top left, while the quad lists the left side and then the right, each from the top.
        if (item->IsCube())
            Send(VisionMarker(left, top, right, top, right, bottom, left, bottom, 1));
        else
            Send(CameraQuad(kLilac, kLilac, left, top, left, bottom, right, top, right, bottom));
    }
    if (scene.face) {
        // A face may reach beyond the picture, and the unsigned fields cannot hold a negative
        // corner. One at y −10 with a height of 80 is sent at y 0 with a height of 70.
        const PlixRect seen = InPicture(*scene.face);
        Send(FaceDetection(uint16_t(seen.x_topLeft()), uint16_t(seen.y_topLeft()), uint16_t(seen.width()),
                           uint16_t(seen.height()), true));
    }
    if (scene.pet)
        Send(CameraOval(kSun, scene.pet->x_topLeft() + scene.pet->width() / 2,
                        scene.pet->y_topLeft() + scene.pet->height() / 2, scene.pet->width() / 2,
                        scene.pet->height() / 2));
    // A face and a pet in the picture are in view as much as a cube is.
    const std::size_t seen = scene.items.size() + (scene.face ? 1 : 0) + (scene.pet ? 1 : 0);
    const std::string words = std::string(Words(world.caption)) + "\n" + std::to_string(seen) +
                              (seen == 1 ? " thing in view" : " things in view");
    const auto [x, y] = PlaceForWords(scene, words);
    Send(CameraText(kInk, x, y, words));
}

void VizStream::DescribeMind(const World& world) {
    std::vector<float> emotions = _demeanor.Emotions(world);
    const bool driving = world.caption == Caption::Driving;
    std::vector<std::string> events;
    if (const auto reaction = ReactionTo(world.caption))
        events.push_back(*reaction);
    Send(RobotMood(std::move(emotions), std::move(events)));

    const BehaviorID current = _behaviors.Current();
    // The current behaviour leads with 0.9, and the loop leaves it out of the others so that no id
    // is listed twice. If Wait is current and the robot is not driving, KnockOverCubes follows
    // with 0.5 and RollBlockOnSide with 0.2.
    std::vector<BehaviorScoreData> scores{{0.9f, 1.0f, current}};
    for (const auto& [id, score] : {std::pair(BehaviorID::KnockOverCubes, 0.5f), std::pair(BehaviorID::Wait, 0.3f),
                                    std::pair(BehaviorID::RollBlockOnSide, driving ? 0.6f : 0.2f)})
        if (id != current)
            scores.emplace_back(score, score + 0.2f, id);
    Send(RobotBehaviorSelectData(std::move(scores)));
    if (std::exchange(_behaviorSent, current) != current)
        Send(NewBehaviorSelected(current));
    // The caption is stored even when it has no reaction, so going from InTheAir to Resting and
    // back triggers the reaction again.
    if (std::exchange(_captionSent, world.caption) != world.caption)
        if (const auto reaction = ReactionTo(world.caption))
            Send(NewReactionTriggered(*reaction));
}

/// What lies before the camera is clear floor, unless a cube or the charger stands there.
void VizStream::LookAtFloor(const World& world) {
    if (world.lifted)
        return;
    constexpr float kCell = 2 * kTableHalfWidth / kMapCells;
    constexpr float kNearest = 40, kFarthest = 300, kHalfView = 0.5f;
    const auto mark = [this](float x, float y, Content content) {
        // The table's origin is in its middle, so half its size is added to count cells from a
        // corner. Places off the grid are dropped, since the poses of cubes come here unchecked.
        const int column = int((x + kTableHalfWidth) / kCell), row = int((y + kTableHalfDepth) / kCell);
        if (column < 0 || column >= kMapCells || row < 0 || row >= kMapCells)
            return;
        uint8_t& cell = _floor[column][row];
        if (cell != Plix::ToUnderlying(content)) {
            cell = Plix::ToUnderlying(content);
            _floorChanged = true;
        }
    };
    // The order matters: cells in view are cleared first and obstacles marked over them, so that
    // an obstacle wins its cell. A cell that a cube has left turns clear once its middle is in
    // view again; until then it keeps its old content.
    for (int column = 0; column < kMapCells; ++column)
        for (int row = 0; row < kMapCells; ++row) {
            const TablePose middle{(column + 0.5f) * kCell - kTableHalfWidth, (row + 0.5f) * kCell - kTableHalfDepth,
                                   0};
            const float distance = Distance(world.pose, middle);
            if (distance >= kNearest && distance <= kFarthest && std::abs(Bearing(world.pose, middle)) <= kHalfView)
                mark(middle.x, middle.y, Content::ClearOfObstacle);
        }
    for (int number = 1; number < kSpareCube; ++number)
        if (const Accessory& cube = world.Cube(number); cube.present)
            mark(cube.pose.x, cube.pose.y, Content::ObstacleCube);
    if (world.charger.present)
        mark(world.charger.pose.x, world.charger.pose.y, Content::ObstacleCharger);
}

/// The leaves of the square at (column, row) of `side` cells, depth first, a uniform square as one leaf.
void VizStream::AppendCells(int depth, int column, int row, int side, std::vector<uint8_t>& contents,
                            std::vector<int>& depths) const {
    // A single cell is uniform by itself, which ends the recursion.
    bool uniform = true;
    for (int c = column; c < column + side && uniform; ++c)
        for (int r = row; r < row + side && uniform; ++r)
            uniform = _floor[c][r] == _floor[column][row];
    if (uniform) {
        contents.push_back(_floor[column][row]);
        depths.push_back(depth);
        return;
    }
    // Depth falls by one with each halving. In a side of 16, one odd cell splits four squares in
    // turn and gives 3 + 3 + 3 + 4 = 13 leaves. The side must be a power of two, or halving would
    // leave cells out.
    const int half = side / 2;
    // +x+y, +x−y, −x+y, −x−y
    AppendCells(depth - 1, column + half, row + half, half, contents, depths);
    // A leaf is sent with its content and depth but no position, so its place follows from the
    // order of these calls, which must not change.
    AppendCells(depth - 1, column + half, row, half, contents, depths);
    AppendCells(depth - 1, column, row + half, half, contents, depths);
    AppendCells(depth - 1, column, row, half, contents, depths);
}

void VizStream::SendMemoryMap() {
    // The switch is tested first, so the change flag survives while the map is off, and the floor
    // goes out at the first run after it is turned on.
    if (!_renderMemoryMap || !std::exchange(_floorChanged, false))
        return;
    std::vector<uint8_t> contents;
    std::vector<int> depths;
    AppendCells(kMapDepth, 0, 0, kMapCells, contents, depths);
    if (!_bus.faults.Fails("MemoryMapMessageDebugVizBegin"))
        Send(MemoryMapMessageDebugVizBegin(kMapOrigin, {kMapDepth, 2 * kTableHalfWidth, 0, 0, 0, "Tabletop"}));
    // Splits the leaves over messages without regard to squares: 256 leaves would go as 200 and
    // 56.
    for (size_t first = 0; first < contents.size(); first += kCellsPerMessage) {
        std::vector<ExternalInterface::MemoryMapQuadInfoDebugViz> cells;
        for (size_t i = first; i < std::min(contents.size(), first + kCellsPerMessage); ++i)
            cells.emplace_back(static_cast<Content>(contents[i]), uint8_t(depths[i]));
        Send(VizInterface::MemoryMapMessageDebugViz(kMapOrigin, std::move(cells)));
    }
    Send(MemoryMapMessageDebugVizEnd(kMapOrigin));
}

} // namespace Quor::Tumbo::Standin
