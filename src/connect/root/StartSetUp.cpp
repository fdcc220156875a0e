/*
 * Sets the phone up for play and rewrites the saved profile for a demo. The two entry points do
 * not depend on each other; the demo one changes the shared profile and onboarding progress in
 * place.
 */
#include "connect/root/StartSetUp.h"

#include "data/challenges/ChallengeDataList.h"
#include "data/inventory/ItemDataConfig.h"
#include "data/onboarding/OnboardingProgress.h"
#include "data/save/DataPersistenceManager.h"
#include "platform/core/Time.h"
#include "platform/phone/Phone.h"

namespace Quor::Tumbo::StartSetUp {
namespace {

// Other platforms count as fast without a look. On Android a 64-bit ABI decides: a list with only
// armeabi-v7a gives false, and so a target of 30 frames.
bool IsFastPhone() {
    if (!Phone::Instance().Device().IsAndroid())
        return true;
    try {
        const auto abis = Phone::Instance().JavaClass("android.os.Build").Get<QStringList>("SUPPORTED_ABIS");
        return abis.contains("arm64-v8a") || abis.contains("x86_64");
    } catch (const JavaException&) {
        return false; // too old to have the list
    }
}

} // namespace

void ConfigurePhone() {
    Time::SetTargetFrameRate(IsFastPhone() ? 60 : 30);
    SystemRequests& requests = Phone::Instance().Requests();
    requests.keepScreenAwake = true;
    requests.gyroscopeEnabled = true;
    requests.compassEnabled = true;
    requests.multiTouch = false;
}

void SetupForDemoMode() {
    using enum OnboardingPhases;

    PlayerProfile& profile = DataPersistenceManager::Instance().Profile();
    for (const QString& itemId : ItemDataConfig::GetAllItemIds())
        profile.Inventory.SetItemAmount(itemId, 0);

    OnboardingProgress& onboarding = OnboardingProgress::Instance();
    // The bound is inclusive, and the casts need the phases to be consecutive numbers.
    for (int phase = int(InitialSetup); phase <= int(FeedRepair_2018); ++phase)
        onboarding.CompletePhase(OnboardingPhases(phase), false);
    // Follows the loop, which completes InitialSetup too, so that stage 0 is the last thing set
    // for it.
    onboarding.SetCurrStageInPhase(0, InitialSetup);
    onboarding.SetCurrStageInPhase(0, MeetTumbo);

    for (const ChallengeDataPtr& challenge : ChallengeDataList::Instance()->ChallengeData) {
        profile.GameInstructionalVideoPlayed[challenge->ChallengeID()] = true;
        // The number of options, not the last index: three options store 3.
        profile.GameDifficulty[challenge->ChallengeID()] = int(challenge->DifficultyOptions.size());
    }
}

} // namespace Quor::Tumbo::StartSetUp
