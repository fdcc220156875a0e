#pragma once

#include "data/onboarding/IOnboardingDriver.h"

#include <QList>
#include <QPointer>

#include <array>

namespace Quor::Tumbo {

/// How far the player has come in the first-run tutorial. The profile has a stage number for each phase, and a phase is
/// complete once that has reached the phase's stage count.
class OnboardingProgress {
public:
    static constexpr std::array kRequiredPhases{
        OnboardingPhases::InitialSetup,           OnboardingPhases::MeetTumbo,
        OnboardingPhases::PlayMeter_2018,         OnboardingPhases::Trick_2018,
        OnboardingPhases::RewardBox_2018,         OnboardingPhases::FeedRepair_2018,
        OnboardingPhases::NotificationsPermission};
    static constexpr OnboardingPhases RewardBoxPhase = OnboardingPhases::RewardBox_2018;
    static constexpr OnboardingPhases InitialPostMeetPhase = OnboardingPhases::PlayMeter_2018;

    static OnboardingProgress& Instance();

    /// The authored counts, indexed by phase value. A phase without one has no stages.
    void SetNumOnboardingStages(QList<int> counts) { _numOnboardingStages = std::move(counts); }
    /// Held weakly. Without a driver no phase runs.
    template <std::derived_from<IOnboardingDriver> Driver>
    void SetDriver(Driver* driver) {
        _driver = driver;
    }
    /// Null without one.
    IOnboardingDriver* FindDriver() const { return dynamic_cast<IOnboardingDriver*>(_driver.data()); }

    // The store. None of these saves.

    int GetMaxStageInPhase(OnboardingPhases phase) const;
    /// Enters a phase that has no entry yet with 0.
    int GetCurrStageInPhase(OnboardingPhases phase) const;
    void SetCurrStageInPhase(int stage, OnboardingPhases phase);
    /// Completes the phases whose counterparts in the tutorial of older versions the player has been through.
    void MigrateOlderFlow();

    bool IsOnboardingRequired(OnboardingPhases phase) const;
    bool IsTrickOnboardingRequired() const { return IsOnboardingRequired(OnboardingPhases::Trick_2018); }
    bool IsAnyOnboardingRequired() const;
    bool AreRequiredPhasesComplete() const;
    bool AllowFreeplayOnHubEnter() const;
    /// Whether the player has got past the phase's first stage.
    bool IsReturningUser(OnboardingPhases phase) const;
    OnboardingPhases GetCurrentPhase() const;
    bool IsAnyOnboardingActive() const { return GetCurrentPhase() != OnboardingPhases::None; }
    bool EduMode() const;

    /// The driver ends a running phase; any other is just stored as complete, and saved.
    void CompletePhase(OnboardingPhases phase, bool canStartNewPhase = true);
    /// Completes the phases that the player may skip: in education mode, all of them.
    void SkipOnBoarding();
    /// Raises the sparks to the starting amount, or to the number of treats that an older version has left.
    void GiveStartingInventory();

private:
    void StoreAsComplete(OnboardingPhases phase) { SetCurrStageInPhase(GetMaxStageInPhase(phase), phase); }

    QList<int> _numOnboardingStages;
    QPointer<QObject> _driver;
};

} // namespace Quor::Tumbo
