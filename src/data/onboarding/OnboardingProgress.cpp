/*
 * Judges progress by comparing the stage number in the player's profile with the phase's stage
 * count. That count comes from the driver's loaded templates when there are some, and from the
 * authored list otherwise. Completing a phase stores the count itself as the stage number, unless
 * the phase is running, in which case the driver is told to end it.
 */
#include "data/onboarding/OnboardingProgress.h"

#include "data/save/DataPersistenceManager.h"
#include "platform/core/Lum.h"
#include "platform/core/Runtime.h"
#include "platform/text/Format.h"

namespace Quor::Tumbo {

using enum OnboardingPhases;

namespace {

// This is a reference into the profile, so assignments through it change the data that the next
// save writes.
auto& Stages() {
    return DataPersistenceManager::Instance().Profile().OnboardingStages;
}

} // namespace

OnboardingProgress& OnboardingProgress::Instance() {
    return Runtime::Service<OnboardingProgress>();
}

int OnboardingProgress::GetMaxStageInPhase(OnboardingPhases phase) const {
    if (phase == End)
        return 1;
    const int authored = _numOnboardingStages.value(static_cast<int>(phase), 0);
    const IOnboardingDriver* driver = FindDriver();
    // The loaded count wins over the authored one, and a mismatch is only logged: with 3 authored
    // and 4 loaded, the phase has 4 stages.
    const int loaded = driver ? driver->LoadedStageCount(phase).value_or(authored) : authored;
    if (loaded != authored)
        Lum::Error("onboarding.setuperror.PrefabPhasesMismatch",
                   Format("{0} prefabs: {1} manager: {2}", EnumName(phase), loaded, authored));
    return loaded;
}

int OnboardingProgress::GetCurrStageInPhase(OnboardingPhases phase) const {
    return phase == None ? 0 : Stages()[phase];
}

void OnboardingProgress::SetCurrStageInPhase(int stage, OnboardingPhases phase) {
    if (phase != None)
        Stages()[phase] = stage;
}

// A stored stage of 0 does not count as having been through a phase. With Home at 1 and PlayIntro
// at 0, only InitialSetup and MeetTumbo are completed.
void OnboardingProgress::MigrateOlderFlow() {
    if (IsReturningUser(Home)) {
        for (const OnboardingPhases phase : {InitialSetup, MeetTumbo})
            StoreAsComplete(phase);
    }
    if (IsReturningUser(PlayIntro)) {
        for (const OnboardingPhases phase : {PlayMeter_2018, Trick_2018, RewardBox_2018, FeedRepair_2018})
            StoreAsComplete(phase);
    }
}

// Stages count from 0, so a phase of 3 stages is required at 2 and complete at 3. A phase with no
// stages and a stored 0 is not required.
bool OnboardingProgress::IsOnboardingRequired(OnboardingPhases phase) const {
    return GetCurrStageInPhase(phase) < GetMaxStageInPhase(phase);
}

bool OnboardingProgress::IsAnyOnboardingRequired() const {
    return IsOnboardingRequired(PlayIntro) && IsOnboardingRequired(End);
}

bool OnboardingProgress::AreRequiredPhasesComplete() const {
    return std::ranges::none_of(kRequiredPhases, [this](auto phase) { return IsOnboardingRequired(phase); });
}

bool OnboardingProgress::AllowFreeplayOnHubEnter() const {
    return !IsOnboardingRequired(InitialSetup) && !IsOnboardingRequired(FeedRepair_2018);
}

bool OnboardingProgress::IsReturningUser(OnboardingPhases phase) const {
    return Stages().value(phase) > 0;
}

OnboardingPhases OnboardingProgress::GetCurrentPhase() const {
    const IOnboardingDriver* driver = FindDriver();
    return driver ? driver->GetCurrentPhase() : None;
}

bool OnboardingProgress::EduMode() const {
    return DataPersistenceManager::Instance().Data().DeviceSettings.EduModeActivated();
}

void OnboardingProgress::CompletePhase(OnboardingPhases phase, bool canStartNewPhase) {
    // GetCurrentPhase gives None without a driver. Ruling out None first therefore guarantees that
    // a match means FindDriver() is not null.
    if (phase != None && phase == GetCurrentPhase()) {
        FindDriver()->CompleteRunningPhase(canStartNewPhase);
        return;
    }
    StoreAsComplete(phase);
    DataPersistenceManager::Instance().Save();
}

void OnboardingProgress::GiveStartingInventory() {
    DataPersistenceManager::Instance().Profile().Inventory.GiveStartingSparks();
}

void OnboardingProgress::SkipOnBoarding() {
    // Each phase is looked at afresh, so one that the driver starts during the loop is ended
    // through the driver when its turn comes.
    for (const OnboardingPhases phase : kRequiredPhases) {
        if (EduMode() || (phase != InitialSetup && phase != NotificationsPermission))
            CompletePhase(phase);
    }
}

} // namespace Quor::Tumbo
