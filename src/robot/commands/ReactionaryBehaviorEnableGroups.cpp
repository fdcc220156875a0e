/*
 * Describes sets of reactions as bit masks and expands each mask into the row of booleans that
 * AllTriggersConsidered takes. Disabling reads bit n for field n, so the enum here and the fields
 * of the message must keep the same order. Two shared masks hold the common groups, and the sets
 * add single reactions to them or list their own.
 */
#include "robot/commands/ReactionaryBehaviorEnableGroups.h"

namespace Quor::Tumbo::ReactionaryBehaviorEnableGroups {

namespace {

/// One bit for each field of `AllTriggersConsidered`, in the fields' order.
enum Reaction : unsigned {
    // A field added in the middle of the message needs its bit at the same place, and the later
    // bits move up by one. A mismatch still compiles, but marks the wrong reaction.
    CliffDetected = 1 << 0,
    CubeMoved = 1 << 1,
    FacePositionUpdated = 1 << 2,
    FistBump = 1 << 3,
    Frustration = 1 << 4,
    Hiccup = 1 << 5,
    MotorCalibration = 1 << 6,
    NoPreDockPoses = 1 << 7,
    ObjectPositionUpdated = 1 << 8,
    PlacedOnCharger = 1 << 9,
    PetInitialDetection = 1 << 10,
    RobotFalling = 1 << 11,
    RobotPickedUp = 1 << 12,
    RobotPlacedOnSlope = 1 << 13,
    ReturnedToTreads = 1 << 14,
    RobotOnBack = 1 << 15,
    RobotOnFace = 1 << 16,
    RobotOnSide = 1 << 17,
    RobotShaken = 1 << 18,
    Sparked = 1 << 19,
    UnexpectedMovement = 1 << 20,
};
// Taken from the message, so the constructor gets one argument for each field. It must not exceed
// the number of bits in unsigned, as a longer shift is undefined.
constexpr std::size_t kReactionCount = AllTriggersConsidered::Size();

/// What would draw the robot away from something that it is to stay with.
constexpr unsigned kDistractions = CubeMoved | FacePositionUpdated | FistBump | Frustration | Hiccup |
                                   MotorCalibration | NoPreDockPoses | ObjectPositionUpdated | PetInitialDetection |
                                   RobotPlacedOnSlope | Sparked;
// RobotOnBack, RobotOnFace and RobotOnSide are not included; a set that needs them names them.
// PlacedOnCharger is in neither shared mask.
constexpr unsigned kMishaps = CliffDetected | RobotFalling | RobotPickedUp | ReturnedToTreads;

AllTriggersConsidered Disabling(unsigned reactions) {
    return [=]<std::size_t... Field>(std::index_sequence<Field...>) {
        // For CliffDetected | CubeMoved the mask is 3, so fields 0 and 1 become true and the
        // others false.
        return AllTriggersConsidered(((reactions >> Field) & 1) != 0 ...);
    }
    (std::make_index_sequence<kReactionCount>());
}

} // namespace

// All bits are set, so even a field without a name in the enum is covered.
const AllTriggersConsidered kAllTriggers = Disabling(~0u);
const AllTriggersConsidered kWakeupTriggers = Disabling(kDistractions | UnexpectedMovement);
const AllTriggersConsidered kDefaultMinigameTriggers = Disabling(kDistractions);
const AllTriggersConsidered kRepairGameSevereTriggers =
    Disabling(kDistractions | kMishaps | RobotOnBack | RobotOnFace | RobotOnSide);
const AllTriggersConsidered kCubePounceGameTriggers = Disabling(kDistractions | kMishaps | UnexpectedMovement);
// Of the mishaps this holds only CliffDetected; falling, being picked up and returning to the
// treads stay out of it.
const AllTriggersConsidered kDroneModeGameTriggers = Disabling(kDistractions | CliffDetected | RobotShaken);
const AllTriggersConsidered kFaceEnrollmentTriggers = Disabling(FistBump | Hiccup | PetInitialDetection | RobotShaken);
// The same reactions as kCubePounceGameTriggers, so a change meant for both games must be made
// twice.
const AllTriggersConsidered kMemoryMatchGameTriggers = Disabling(kDistractions | kMishaps | UnexpectedMovement);
const AllTriggersConsidered kSayTextSlideTriggers = Disabling(kMishaps | Hiccup | UnexpectedMovement);
// A mask of 0 makes every field false.
const AllTriggersConsidered kTumboPerformsTriggers = Disabling(0);
const AllTriggersConsidered kDroneModeIdleTriggers =
    Disabling(FacePositionUpdated | Hiccup | ObjectPositionUpdated | RobotPlacedOnSlope | UnexpectedMovement);
// The idle set with RobotFalling and RobotPickedUp added.
const AllTriggersConsidered kDroneModeDriveTriggers =
    Disabling(FacePositionUpdated | Hiccup | ObjectPositionUpdated | RobotFalling | RobotPickedUp | RobotPlacedOnSlope |
              UnexpectedMovement);
const AllTriggersConsidered kSpeedTapRoundEndTriggers = Disabling(kMishaps | Hiccup);
const AllTriggersConsidered kOnboardingBigReactionsOffTriggers =
    Disabling(Hiccup | PlacedOnCharger | PetInitialDetection);
const AllTriggersConsidered kAppBackgroundedTriggers = Disabling(PlacedOnCharger);
const AllTriggersConsidered kSimulatedRobotTriggers = Disabling(RobotShaken);
// This is kDistractions without Frustration and Sparked, but with UnexpectedMovement.
const AllTriggersConsidered kScriptTricksTriggers =
    Disabling(CubeMoved | FacePositionUpdated | FistBump | Hiccup | MotorCalibration | NoPreDockPoses |
              ObjectPositionUpdated | PetInitialDetection | RobotPlacedOnSlope | UnexpectedMovement);

} // namespace Quor::Tumbo::ReactionaryBehaviorEnableGroups
