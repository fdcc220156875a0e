/*
 * Answers questions about the player by comparing the stored segmentation facts with the caller's
 * limits. Each step reads the facts from the SegmentationService singleton when it is called,
 * reduces its test to a bool and files it in the map under its own Segments key. The steps return
 * the same object, so a chain fills one map, which GetResult then combines. A step goes through
 * either Record, where a repeat replaces the earlier answer, or RecordOnce, where a repeat throws.
 */
#include "data/segmentation/Segmenter.h"

#include "data/segmentation/SegmentationService.h"
#include "platform/core/Lum.h"

namespace Quor::Tumbo {

namespace {

const SegmentationData& Facts() {
    return SegmentationService::Instance().Facts();
}

// Grows as the date recedes: ten days ago gives 10, and a date after today gives a negative
// number. Such a future date passes a NewerThan step with a limit of 0 or more and fails an
// OlderThan step with the same limit.
double DaysSince(DateTime date) {
    return (DateTime::Today() - date).TotalDays();
}

} // namespace

SegmenterConflictException::SegmenterConflictException(const QString& message) : logic_error(message.toStdString()) {
    Lum::Error("Segmenter.ConflictException", message);
}

// A query without steps is true, because all_of holds for an empty map.
bool Segmenter::GetResult() const {
    return std::ranges::all_of(_segmentValues, [](const auto& step) { return step.second; });
}

// The last call wins: NumLaunchesGreaterThan(2) followed by NumLaunchesGreaterThan(5) tests only
// the 5.
Segmenter& Segmenter::Record(Segments segment, bool value) {
    _segmentValues[segment] = value;
    return *this;
}

Segmenter& Segmenter::RecordOnce(Segments segment, bool value) {
    // This has to run before Record, which creates the key. Answers recorded earlier in the chain
    // stay in the map when it throws.
    if (_segmentValues.contains(segment))
        throw SegmenterConflictException(EnumName(segment) + " has already been used in this query.");
    return Record(segment, value);
}

Segmenter& Segmenter::HadInternetConnection() {
    return Record(Segments::HadInternet, Facts().HadInternetOnLaunch);
}

Segmenter& Segmenter::IsPlayerUnder13() {
    return Record(Segments::IsUnder13, Facts().IsPlayerUnder13);
}

Segmenter& Segmenter::IsPlayerAgeOlderThan(int ageYears) {
    return RecordOnce(Segments::AgeOlderThan,
                      DaysSince(Facts().PlayerBirthdate) >= SegmentationService::YearsToDays(ageYears));
}

Segmenter& Segmenter::IsPlayerAgeYoungerThan(int ageYears) {
    return RecordOnce(Segments::AgeYoungerThan,
                      DaysSince(Facts().PlayerBirthdate) <= SegmentationService::YearsToDays(ageYears));
}

// Takes both age slots, so neither single age step can join the same query. For (6, 12) the age in
// days must lie from YearsToDays(6) to YearsToDays(12).
Segmenter& Segmenter::IsPlayerAgeWithinRange(int ageYearsLowerBound, int ageYearsUpperBound) {
    return IsPlayerAgeYoungerThan(ageYearsUpperBound).IsPlayerAgeOlderThan(ageYearsLowerBound);
}

Segmenter& Segmenter::HasEverConnectedToRobot() {
    return Record(Segments::HasEverConnectedToRobot, SegmentationService::Instance().HasEverConnectedToRobot());
}

Segmenter& Segmenter::HasEverUnlockedTrick() {
    return Record(Segments::HasEverUnlockedTrick, SegmentationService::Instance().HasEverUnlockedTrick());
}

Segmenter& Segmenter::HasEverPlayedFeaturedContent() {
    return Record(Segments::HasEverPlayedFeaturedContent,
                  SegmentationService::Instance().HasEverPlayedFeaturedContent());
}

Segmenter& Segmenter::HasEverSparkedTrick() {
    return Record(Segments::HasEverSparkedTrick, SegmentationService::Instance().HasEverSparkedTrick());
}

Segmenter& Segmenter::HasEverSavedBlockyardProject() {
    return Record(Segments::HasEverSavedBlockyardProject,
                  SegmentationService::Instance().HasEverSavedBlockyardProject());
}

Segmenter& Segmenter::IsLastUnlockedTrickId(UnlockId unlockId) {
    return RecordOnce(Segments::IsLastUnlockedTrickId, Facts().LastUnlockedTrickId == unlockId);
}

// Holds at the limit itself: after 3 launches, NumLaunchesGreaterThan(3) is true and
// NumLaunchesLesserThan(3) is false, so for one number exactly one of the two holds.
Segmenter& Segmenter::NumLaunchesGreaterThan(int numLaunches) {
    return Record(Segments::NumLaunchesGreaterThan, Facts().NumLaunchesForCurrentAppVersion >= numLaunches);
}

Segmenter& Segmenter::NumLaunchesLesserThan(int numLaunches) {
    return Record(Segments::NumLaunchesLesserThan, Facts().NumLaunchesForCurrentAppVersion < numLaunches);
}

Segmenter& Segmenter::IsAppVersion(const QString& appVersion) {
    return Record(Segments::IsAppVersion, Facts().LastAppVersionLaunched == appVersion);
}

Segmenter& Segmenter::IsInstallDateOlderThan(int numDays) {
    return RecordOnce(Segments::InstallDateOlderThan, DaysSince(Facts().InstallDate) >= numDays);
}

Segmenter& Segmenter::IsInstallDateNewerThan(int numDays) {
    return RecordOnce(Segments::InstallDateNewerThan, DaysSince(Facts().InstallDate) <= numDays);
}

// The lower bound goes to the NewerThan step because it is the larger number of days. For (30, 7),
// an install 12 days ago passes with 12 <= 30 and 12 >= 7.
Segmenter& Segmenter::IsInstallDateWithinRange(int lowerBound, int upperBound) {
    return IsInstallDateNewerThan(lowerBound).IsInstallDateOlderThan(upperBound);
}

// The other ten dates have the same three steps, with the halves of the range in the opposite order.
#define TUMBO_DATE_STEPS(Fact, Older, Newer)                                                                           \
    Segmenter& Segmenter::Is##Fact##Older(int numDays) {                                                               \
        return RecordOnce(Segments::Fact##OlderThan, DaysSince(Facts().Fact) >= numDays);                              \
    }                                                                                                                  \
    Segmenter& Segmenter::Is##Fact##Newer(int numDays) {                                                               \
        return RecordOnce(Segments::Fact##NewerThan, DaysSince(Facts().Fact) <= numDays);                              \
    }                                                                                                                  \
    Segmenter& Segmenter::Is##Fact##WithinRange(int lowerBound, int upperBound) {                                      \
        return Is##Fact##Older(upperBound).Is##Fact##Newer(lowerBound);                                                \
    }

// The first argument is pasted into the method names, the Segments keys and the field read from
// the facts, so all three must be spelled alike. The other two arguments shape only the method
// names; the keys end in OlderThan and NewerThan either way.
TUMBO_DATE_STEPS(FirstConnectedToRobotDate, OlderThan, NewerThan)
TUMBO_DATE_STEPS(LastConnectedToRobotDate, OlderThan, NewerThan)
TUMBO_DATE_STEPS(FirstUnlockedTrickDate, OlderThan, NewerThan)
TUMBO_DATE_STEPS(LastUnlockedTrickDate, OlderThan, NewerThan)
TUMBO_DATE_STEPS(FirstPlayedFeaturedContentDate, OlderThan, NewerThan)
TUMBO_DATE_STEPS(LastPlayedFeaturedContentDate, OlderThan, NewerThan)
TUMBO_DATE_STEPS(FirstSparkedTrickDate, OlderThan, NewerThan)
TUMBO_DATE_STEPS(LastSparkedTrickDate, OlderThan, NewerThan)
TUMBO_DATE_STEPS(FirstSavedBlockyardProjectDate, Older, Newer)
TUMBO_DATE_STEPS(LastSavedBlockyardProjectDate, Older, Newer)

} // namespace Quor::Tumbo
