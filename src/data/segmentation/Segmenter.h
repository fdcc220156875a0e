/*
 * Declares a fluent query whose steps can be chained in any order, since each one fills a separate
 * slot and the final answer is a logical and. The Segments enumerators are the keys of those
 * slots, and their names also supply the text of the exception for a repeated step. The date and
 * age steps and the last trick step accept one use per query, while the others may be repeated and
 * keep the latest answer. There is no way to express an or within one query; that takes two
 * Segmenter objects.
 */
#pragma once

#include "messages/shared/UnlockEnums.h"
#include "platform/dates/DateTime.h"
#include "platform/text/EnumNames.h"

#include <map>
#include <stdexcept>

namespace Quor::Tumbo {

/// A step was used twice in one query. Making it logs the message.
class SegmenterConflictException : public std::logic_error {
public:
    explicit SegmenterConflictException(const QString& message);
};

/// A yes/no question about the segmentation facts: `Segmenter().HadInternetConnection().GetResult()`. Each step tests
/// its fact at once; the result is true when every step is. Every bound is inclusive, unless noted.
class Segmenter {
public:
    // One key for each kind of test, without its limit: IsInstallDateOlderThan(7) and
    // IsInstallDateOlderThan(30) share a key and therefore conflict. The WithinRange steps have no
    // key of their own and use the OlderThan and NewerThan keys of their fact.
    enum class Segments {
        HadInternet,
        IsUnder13,
        InstallDateOlderThan,
        InstallDateNewerThan,
        AgeOlderThan,
        AgeYoungerThan,
        FirstConnectedToRobotDateOlderThan,
        FirstConnectedToRobotDateNewerThan,
        LastConnectedToRobotDateOlderThan,
        LastConnectedToRobotDateNewerThan,
        HasEverConnectedToRobot,
        FirstUnlockedTrickDateOlderThan,
        FirstUnlockedTrickDateNewerThan,
        LastUnlockedTrickDateOlderThan,
        LastUnlockedTrickDateNewerThan,
        HasEverUnlockedTrick,
        IsLastUnlockedTrickId,
        FirstPlayedFeaturedContentDateOlderThan,
        FirstPlayedFeaturedContentDateNewerThan,
        LastPlayedFeaturedContentDateOlderThan,
        LastPlayedFeaturedContentDateNewerThan,
        HasEverPlayedFeaturedContent,
        FirstSparkedTrickDateOlderThan,
        FirstSparkedTrickDateNewerThan,
        LastSparkedTrickDateOlderThan,
        LastSparkedTrickDateNewerThan,
        HasEverSparkedTrick,
        FirstSavedBlockyardProjectDateOlderThan,
        FirstSavedBlockyardProjectDateNewerThan,
        LastSavedBlockyardProjectDateOlderThan,
        LastSavedBlockyardProjectDateNewerThan,
        HasEverSavedBlockyardProject,
        NumLaunchesGreaterThan,
        IsAppVersion,
        NumLaunchesLesserThan
    };
    // RecordOnce builds its message with EnumName, which needs these names, so a new enumerator
    // has to be added to this list as well.
    friend TUMBO_ENUM_NAMES(Segments, HadInternet, IsUnder13, InstallDateOlderThan, InstallDateNewerThan, AgeOlderThan,
                            AgeYoungerThan, FirstConnectedToRobotDateOlderThan, FirstConnectedToRobotDateNewerThan,
                            LastConnectedToRobotDateOlderThan, LastConnectedToRobotDateNewerThan,
                            HasEverConnectedToRobot, FirstUnlockedTrickDateOlderThan, FirstUnlockedTrickDateNewerThan,
                            LastUnlockedTrickDateOlderThan, LastUnlockedTrickDateNewerThan, HasEverUnlockedTrick,
                            IsLastUnlockedTrickId, FirstPlayedFeaturedContentDateOlderThan,
                            FirstPlayedFeaturedContentDateNewerThan, LastPlayedFeaturedContentDateOlderThan,
                            LastPlayedFeaturedContentDateNewerThan, HasEverPlayedFeaturedContent,
                            FirstSparkedTrickDateOlderThan, FirstSparkedTrickDateNewerThan,
                            LastSparkedTrickDateOlderThan, LastSparkedTrickDateNewerThan, HasEverSparkedTrick,
                            FirstSavedBlockyardProjectDateOlderThan, FirstSavedBlockyardProjectDateNewerThan,
                            LastSavedBlockyardProjectDateOlderThan, LastSavedBlockyardProjectDateNewerThan,
                            HasEverSavedBlockyardProject, NumLaunchesGreaterThan, IsAppVersion, NumLaunchesLesserThan)

        bool GetResult() const;

    Segmenter& HadInternetConnection();
    // Reads a stored flag, whereas the age steps below calculate from the birth date at the time
    // of the call.
    Segmenter& IsPlayerUnder13();
    // Years are converted to days with YearsToDays before the comparison. An age of exactly that
    // many days satisfies both this step and IsPlayerAgeYoungerThan with the same number.
    Segmenter& IsPlayerAgeOlderThan(int ageYears);
    Segmenter& IsPlayerAgeYoungerThan(int ageYears);
    Segmenter& IsPlayerAgeWithinRange(int ageYearsLowerBound, int ageYearsUpperBound);
    // True once the first date of this kind is set, however long ago that was. The other HasEver
    // steps work alike, and repeating one is harmless because it has no argument that could
    // differ.
    Segmenter& HasEverConnectedToRobot();
    Segmenter& HasEverUnlockedTrick();
    Segmenter& HasEverPlayedFeaturedContent();
    Segmenter& HasEverSparkedTrick();
    Segmenter& HasEverSavedBlockyardProject();
    // Compares with the single most recent id in the facts, so an earlier unlock gives false even
    // though the player has it.
    Segmenter& IsLastUnlockedTrickId(UnlockId unlockId);
    Segmenter& NumLaunchesGreaterThan(int numLaunches);
    /// Exclusive.
    Segmenter& NumLaunchesLesserThan(int numLaunches);
    // An exact, case-sensitive match with the last launched version in the facts; there is no
    // ordering of versions, so 1.10 is not treated as newer than 1.9.
    Segmenter& IsAppVersion(const QString& appVersion);

    // In days before today. A range's lower bound is its older edge: (30, 7) is from 30 days ago to 7 days ago.
    Segmenter& IsInstallDateOlderThan(int numDays);
    // With 7, a date 7 days ago passes and one 8 days ago fails.
    Segmenter& IsInstallDateNewerThan(int numDays);
    // Swapped bounds can never match: (7, 30) would need at most 7 and at least 30 days. It also
    // conflicts with a separate OlderThan or NewerThan step on the same date.
    Segmenter& IsInstallDateWithinRange(int lowerBound, int upperBound);
    // Each kind of date has its own pair of keys, so limits on the first and the last connection
    // can be combined in one query.
    Segmenter& IsFirstConnectedToRobotDateOlderThan(int numDays);
    Segmenter& IsFirstConnectedToRobotDateNewerThan(int numDays);
    Segmenter& IsFirstConnectedToRobotDateWithinRange(int lowerBound, int upperBound);
    Segmenter& IsLastConnectedToRobotDateOlderThan(int numDays);
    Segmenter& IsLastConnectedToRobotDateNewerThan(int numDays);
    Segmenter& IsLastConnectedToRobotDateWithinRange(int lowerBound, int upperBound);
    Segmenter& IsFirstUnlockedTrickDateOlderThan(int numDays);
    Segmenter& IsFirstUnlockedTrickDateNewerThan(int numDays);
    Segmenter& IsFirstUnlockedTrickDateWithinRange(int lowerBound, int upperBound);
    Segmenter& IsLastUnlockedTrickDateOlderThan(int numDays);
    Segmenter& IsLastUnlockedTrickDateNewerThan(int numDays);
    Segmenter& IsLastUnlockedTrickDateWithinRange(int lowerBound, int upperBound);
    Segmenter& IsFirstPlayedFeaturedContentDateOlderThan(int numDays);
    Segmenter& IsFirstPlayedFeaturedContentDateNewerThan(int numDays);
    Segmenter& IsFirstPlayedFeaturedContentDateWithinRange(int lowerBound, int upperBound);
    Segmenter& IsLastPlayedFeaturedContentDateOlderThan(int numDays);
    Segmenter& IsLastPlayedFeaturedContentDateNewerThan(int numDays);
    Segmenter& IsLastPlayedFeaturedContentDateWithinRange(int lowerBound, int upperBound);
    Segmenter& IsFirstSparkedTrickDateOlderThan(int numDays);
    Segmenter& IsFirstSparkedTrickDateNewerThan(int numDays);
    Segmenter& IsFirstSparkedTrickDateWithinRange(int lowerBound, int upperBound);
    Segmenter& IsLastSparkedTrickDateOlderThan(int numDays);
    Segmenter& IsLastSparkedTrickDateNewerThan(int numDays);
    Segmenter& IsLastSparkedTrickDateWithinRange(int lowerBound, int upperBound);
    // The single steps for Blockyard projects end in Older and Newer, without Than, but they
    // compare and conflict just as the other date steps do.
    Segmenter& IsFirstSavedBlockyardProjectDateOlder(int numDays);
    Segmenter& IsFirstSavedBlockyardProjectDateNewer(int numDays);
    Segmenter& IsFirstSavedBlockyardProjectDateWithinRange(int lowerBound, int upperBound);
    Segmenter& IsLastSavedBlockyardProjectDateOlder(int numDays);
    Segmenter& IsLastSavedBlockyardProjectDateNewer(int numDays);
    Segmenter& IsLastSavedBlockyardProjectDateWithinRange(int lowerBound, int upperBound);

private:
    Segmenter& Record(Segments segment, bool value);
    // For steps where a second call in the same query is an error; it throws
    // SegmenterConflictException instead of replacing the answer.
    Segmenter& RecordOnce(Segments segment, bool value);

    // Nothing clears this, not even GetResult, so a new question needs a new Segmenter. Reusing
    // one would mix in the old answers or throw on a repeated step.
    std::map<Segments, bool> _segmentValues;
};

} // namespace Quor::Tumbo
