#pragma once

// What the stand-in engine shows of its world: plain data that crosses the library boundary. Lengths are millimetres
// and angles radians; seen from above, +x is to the right, +y is up and angles run anticlockwise from +x.

#include <array>
#include <cstdint>

namespace Quor::Tumbo::Standin {

/// Robot and cubes stay within this distance of the origin, which is the middle of the table.
inline constexpr float kTableHalfWidth = 250;
inline constexpr float kTableHalfDepth = 250;
inline constexpr float kCubeSize = 44;
/// The robot's lift seen from above: its front edge lies this far ahead of the robot's middle, where a cube on the lift
/// begins, and it spans that far to each side.
inline constexpr float kLiftFront = 40;
inline constexpr float kLiftDepth = 8;
inline constexpr float kLiftHalfWidth = 33;

/// Cubes are numbered from 1. Cubes 1 to 3 have that object type and object id; the spare one is a second cube of
/// type and id 1, which connects only when the app asks for it. Neither the tabletop nor the developer view shows it.
inline constexpr int kSpareCube = 4;
inline constexpr int kCubeCount = 4;
inline constexpr int kChargerObjectId = 5;

inline constexpr uint32_t kRobotSerialNumber = 0x0A1B2C3D;
inline constexpr std::array<uint32_t, kCubeCount> kCubeFactoryIds{0xC0BE0001, 0xC0BE0002, 0xC0BE0003, 0xC0BE0004};
inline constexpr uint32_t kChargerFactoryId = 0xC4A26E01;

/// What the robot's face shows.
enum class Expression : uint8_t { Asleep, Neutral, Happy, Sad, Surprised, Curious, Sleepy, Dizzy };

/// What the robot is doing, for whoever watches to put into words.
enum class Caption : uint8_t {
    Sleeping,
    WakingUp,
    Resting,
    Charging,
    Driving,
    LookingAround,
    HandlingCube,
    Speaking, ///< `World::speech` has the words
    Greeting,
    Cheering,
    Sulking,
    Performing, ///< `World::speech` has the title key of the trick that the app sparked, after a "#"
    FeelingBroken,
    BeingRepaired,
    Hungry,
    Eating,
    Hiccuping,
    InTheAir,
    Dizzy,
    LearningFace,
    Updating,
    Singing,  ///< `World::speech` has the song's title key, after a "#"
    Guarding, ///< the cubes, which lie upside down
    AtTheEdge,
    Acting,         ///< `World::speech` has the key of a few plain words for what it does, after a "#"
    LookingForFace, ///< to learn, while none is in sight
    InTheWay,       ///< a cube has stopped a drive
};

/// What a trick waits for the child's hand to do.
enum class Gesture : uint8_t {
    None,
    FistBump, ///< a gentle knock on the raised lift
    Wiggle,   ///< fingers that wiggle on the table in front of the robot
};

/// The `UpAxis` of a cube upright and upside down, and of one on a side by where its lit face points: the direction of
/// its pose, then a quarter turn anticlockwise from it, and so on.
inline constexpr int32_t kUpright = 5;
inline constexpr int32_t kUpsideDown = 4;
inline constexpr std::array<int32_t, 4> kSidesByLightsQuarter{0, 2, 1, 3};

/// Quarter turns from the direction of its pose to where the lit face points, for a cube on a side; otherwise -1.
constexpr int LightsQuarter(int32_t upAxis) {
    for (int quarter = 0; quarter < 4; ++quarter) {
        if (kSidesByLightsQuarter[quarter] == upAxis)
            return quarter;
    }
    return -1;
}

struct TablePose {
    float x = 0;
    float y = 0;
    float angle = 0;

    bool operator==(const TablePose&) const = default;
};

/// The colour that a light has at this moment, blinking included, as 0xRRGGBBAA; 0 when it is off.
using LightColor = uint32_t;

/// A cube or the charger.
struct Accessory {
    int32_t objectId = -1;
    int32_t objectType = 0;
    uint32_t factoryId = 0;
    bool present = false; ///< on the table, with a battery
    bool connected = false;
    bool moving = false;
    TablePose pose;
    float height = 0;   ///< of its underside above the table
    int32_t upAxis = 5; ///< an `UpAxis`: upright unless turned
    /// While a robot rolls it over the edge ahead in the direction of its `pose`: how far it has tipped, from 0 to 1,
    /// and the `UpAxis` that it comes to rest on.
    float tip = 0;
    int32_t tipsOnto = 5;
    std::array<LightColor, 4> lights{};

    bool operator==(const Accessory&) const = default;
};

struct World {
    bool running = false; ///< between start-up and shutdown; nothing else is meaningful while false
    bool connected = false;
    bool gamePaused = false;

    TablePose pose;
    float headAngle = 0;
    float liftHeight = 0;
    float batteryVoltage = 0;
    bool onCharger = false;
    bool lifted = false;
    int32_t carriedCube = 0; ///< 0 for none
    bool headlight = false;
    std::array<LightColor, 5> backpackLights{};

    Expression expression = Expression::Asleep;
    Caption caption = Caption::Sleeping;
    std::array<char, 256> speech{};          ///< UTF-8, zero-terminated
    std::array<char, 256> alsoSaid{};        ///< what the robot says while another caption, such as a warning, stands
    bool showsFacePicture = false;           ///< a picture that the app drew, in place of the expression
    std::array<uint8_t, 1024> facePicture{}; ///< 128 x 64 pixels, a bit each, the picture's bottom row first
    int32_t queuedActions = 0;               ///< the running one included
    Gesture awaitedGesture = Gesture::None;  ///< while a trick waits for it

    std::array<Accessory, kCubeCount> cubes{};
    Accessory charger;
    int32_t shownPerson = 0; ///< 0 for nobody
    int32_t shownPeople = 0; ///< that person and the strangers beside

    std::array<float, 3> needLevels{};  ///< repair, energy, play
    std::array<bool, 3> damagedParts{}; ///< head, lift, treads
    bool hiccups = false;
    int32_t sparks = 0;
    bool needsPaused = false;   ///< wholly or in part, by the app
    int32_t idleAnimations = 0; ///< pushed by the app and not yet removed: `EngineControl::HeldIdleAnimations`

    const Accessory& Cube(int number) const { return cubes.at(number - 1); }
    bool operator==(const World&) const = default;
};

} // namespace Quor::Tumbo::Standin
