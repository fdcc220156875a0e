/*
 * Gives scripted stages their common course: Start makes the kit and the timer, a routine waits
 * for the hub's cards, and then the subclass's Initialize enters its first state. From there a
 * script moves on through After, whose waits run down in Update, and through the kit's continue
 * button, which ends in HandleContinueClicked. The hub screen is asked from the manager at each
 * use instead of being kept, so each caller has to expect null.
 */
#include "hub/onboarding/scripted/OnboardingScriptedStage.h"

#include "data/onboarding/OnboardingProgress.h"
#include "hub/home/INeedsHubView.h"
#include "hub/home/carousel/TumboCarouselButtonManager.h"
#include "hub/onboarding/OnboardingManager.h"
#include "platform/core/Time.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"
#include "ui/buttons/ButtonPressedDimmer.h"
#include "ui/manager/UIManager.h"
#include "ui/walkthrough/OnboardingScriptedStageAsset.h"

namespace Quor::Tumbo {

void OnboardingScriptedStage::Start() {
    OnboardingBaseStage::Start();
    _onboardingAssetInstance =
        UIManager::CreateUIElement<OnboardingScriptedStageAsset>(Template(_onboardingAssetPrefab), this);
    // Has to exist before the script begins, since After drops its step when there is no timer.
    _timer = std::make_unique<TimerUtil>();
    if (_onboardingAssetInstance)
        _onboardingAssetInstance->Initialize({this, [this] { HandleContinueClicked(); }}, EnumName(StageId()));
    MoveToFront(this);
    // Initialize is reached only with a kit, which is why the balloon helpers and the scripts'
    // steps use Kit() unchecked.
    if (!OnboardingProgress::Instance().EduMode() && _onboardingAssetInstance)
        StartRoutine(InitializeWhenReady());
}

Routine OnboardingScriptedStage::InitializeWhenReady() {
    // A hub screen that has just been made builds its cards a little later, and the script dims them.
    co_await Until([this] {
        // Looked up again at each check, as the screen may change during the wait. No screen or no
        // carousel ends the wait at once; a carousel with 0 cards prolongs it.
        const INeedsHubView* view = NeedsHubView();
        const TumboCarouselButtonManager* carousel = view ? view->CarouselScroll() : nullptr;
        return !carousel || carousel->CardCount() > 0;
    });
    // The meters and their care buttons come with the cards, after the stage first set the screen up.
    if (OnboardingManager* manager = OnboardingManager::Instance())
        manager->RestageHubScreen();
    Initialize();
}

void OnboardingScriptedStage::Update() {
    // The script's waits advance only here, by the time of each frame.
    if (_timer)
        _timer->Update(Time::Delta());
}

void OnboardingScriptedStage::OnDestroy() {
    if (_timer)
        _timer->StopAll(false);
    if (StageForceClosed) // the hub screen goes with the robot, but the dimmers' switch would outlast it
        ButtonPressedDimmer::SetOnboardingControlsDimmer(false);
    Destroy(_onboardingAssetInstance.data());
    OnboardingBaseStage::OnDestroy();
}

BaseView* OnboardingScriptedStage::NeedsHubViewBaseView() const {
    const OnboardingManager* manager = OnboardingManager::Instance();
    return manager ? manager->NeedsHubViewBaseView() : nullptr;
}

INeedsHubView* OnboardingScriptedStage::NeedsHubView() const {
    const OnboardingManager* manager = OnboardingManager::Instance();
    return manager ? manager->NeedsView() : nullptr;
}

OnboardingScriptedStageAsset* OnboardingScriptedStage::Kit() const {
    return _onboardingAssetInstance;
}

void OnboardingScriptedStage::After(float seconds, Callback<void()> step) {
    if (_timer)
        _timer->Start(seconds, std::move(step));
}

Tween OnboardingScriptedStage::PointAt(const QQuickItem* anchor, float offsetX, float offsetY,
                                       const QString& key) const {
    // The offsets count only with an anchor; the centered balloon ignores them.
    return anchor ? Kit()->ShowBalloonAtAnchor(anchor, offsetX, offsetY, key) : Kit()->ShowCenteredBalloon(key);
}

Tween OnboardingScriptedStage::PointFromLeftAt(const QQuickItem* anchor, float offsetY, const QString& key) const {
    return anchor ? Kit()->ShowBalloonLeftOfAnchor(anchor, offsetY, key) : Kit()->ShowCenteredBalloon(key);
}

Tween OnboardingScriptedStage::PointFromRightAt(const QQuickItem* anchor, const QString& key) const {
    return anchor ? Kit()->ShowBalloonRightOfAnchor(anchor, key) : Kit()->ShowCenteredBalloon(key);
}

void OnboardingScriptedStage::ThenShowContinueButton(const Tween& balloonShown) {
    // The kit hears at once that a button will come, but the two seconds start only when the
    // balloon's tween completes. A tween of 0.5 seconds would bring the button 2.5 seconds after
    // this call.
    Kit()->ExpectContinueButton();
    balloonShown.OnComplete({this, [this] { After(2, Kit()->ShowContinueButtonAction()); }});
}

void OnboardingScriptedStage::LockCarousel(bool isLocked) {
    INeedsHubView* view = NeedsHubView();
    TumboCarouselButtonManager* carousel = view ? view->CarouselScroll() : nullptr;
    if (!carousel)
        return;
    // Unlocking switches both on, whatever they were before the lock.
    carousel->ScrollRect->SetScrollingEnabled(!isLocked);
    carousel->IsSnapAllowed = !isLocked;
}

void OnboardingScriptedStage::DimCarousel() {
    INeedsHubView* view = NeedsHubView();
    TumboCarouselButtonManager* carousel = view ? view->CarouselScroll() : nullptr;
    if (!carousel)
        return;
    // This switch is shared by the dimmers and outlives the stage, so a script that dims the
    // carousel also has to turn it off when it ends normally; OnDestroy does so only for a forced
    // close.
    ButtonPressedDimmer::SetOnboardingControlsDimmer(true);
    for (ButtonPressedDimmer* dimmer : carousel->ButtonDimmers()) {
        dimmer->SetOnboardingDimmerState(true);
        if (TumboButton* button = dimmer->Button())
            button->SetComponentEnabled(false);
    }
}

} // namespace Quor::Tumbo
