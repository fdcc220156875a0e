#pragma once

#include "data/segmentation/SegmentationData.h"

namespace Quor::Tumbo {

/// Keeps the segmentation facts of the current save data up to date. It never saves: its changes reach the file with
/// the next save that anyone makes.
class SegmentationService {
public:
    static SegmentationService& Instance();
    static int YearsToDays(int numYears);

    const SegmentationData& Facts() const;
    bool HasEverConnectedToRobot() const { return Facts().FirstConnectedToRobotDate.IsSet(); }
    bool HasEverUnlockedTrick() const { return Facts().FirstUnlockedTrickDate.IsSet(); }
    bool HasEverPlayedFeaturedContent() const { return Facts().FirstPlayedFeaturedContentDate.IsSet(); }
    bool HasEverSparkedTrick() const { return Facts().FirstSparkedTrickDate.IsSet(); }
    bool HasEverSavedBlockyardProject() const { return Facts().FirstSavedBlockyardProjectDate.IsSet(); }

    /// Fills the facts that are missing, once per launch.
    void Init();
    /// Tells the engine when the app was installed, and for each unlock when it was earned and whether it was played.
    void SendDataToEngine() const;

    void UpdateInternetConnectivity(bool hasInternet);
    void UpdatePlayerAge(DateTime birthDate);
    void UpdatePlayerName(const QString& userName);
    void UpdatePlayerEmail(const QString& mail);
    /// In seconds since 1970 UTC; 1 or less stands for today.
    void UpdateAppInstallTime(double installTimestamp);
    void UpdateNumLaunchesForAppVersion(const QString& appVersion);
    void UpdateUnlockedTrickDateTimeMap(DateTime dateUnlocked, UnlockId unlockId);
    void UpdateUnlockHasPlayedMap(UnlockId unlockId);

    // A first date is stored only once. Storing a last date offers it as the first too.
    void UpdateFirstConnectedToRobotDate(DateTime date);
    void UpdateLastConnectedToRobotDate(DateTime date);
    void UpdateFirstUnlockedTrickDate(DateTime date);
    void UpdateLastUnlockedTrickDate(DateTime date, UnlockId unlockEarned);
    void UpdateFirstPlayedFeaturedContentDate(DateTime date);
    void UpdateLastPlayedFeaturedContentDate(DateTime date);
    void UpdateFirstSparkedTrickDate(DateTime date);
    void UpdateLastSparkedTrickDate(DateTime date, UnlockId unlockId);
    void UpdateFirstSavedBlockyardProjectDate(DateTime date);
    void UpdateLastSavedBlockyardProjectDate(DateTime date);
};

} // namespace Quor::Tumbo
