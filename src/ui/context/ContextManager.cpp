/*
 * Runs the effects on a single overlay image and keeps the state of app holds. Each effect begins
 * with `NewEffect`, which finishes the previous one, and is built from `FadeTo` steps. A hold
 * raises the veil and sets the busy flag, which turns away flashes and further timed or callback
 * holds until `AppHoldEnd`.
 */
#include "ui/context/ContextManager.h"

#include "platform/core/SceneInstance.h"
#include "platform/scene/Timers.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/audio/GameAudioClient.h"
#include "ui/dialogs/UIDefaultTransitionSettings.h"
#include "ui/images/TumboImage.h"

namespace Quor::Tumbo {

ContextManager* ContextManager::Instance() {
    return SceneInstance<ContextManager>::Get();
}

void ContextManager::Awake() {
    SceneInstance<ContextManager>::Claim(this);
    _overlayForeground->SetColor(Color::Clear());
}

void ContextManager::AppFlash(bool playChime) {
    if (_managerBusy)
        return;
    const auto& settings = UIDefaultTransitionSettings::Instance();
    const Tween flash = NewEffect();
    if (playChime)
        GameAudioClient::PostUIEvent(UiSound::Attention_Device);
    _overlayForeground->SetColor(settings.ContextFlashColor());
    // Fade in, pause and fade out each last the same setting, so a value of 0.2 makes a flash of
    // 0.6 seconds.
    flash.Append(FadeTo(1)).AppendInterval(settings.ContextFlashDuration()).Append(FadeTo(0));
}

// Does not test the busy flag itself; the two overloads below do so before they call it.
void ContextManager::AppHoldStart(bool anticipation) {
    _foregroundTweener.Complete();
    if (anticipation)
        GameAudioClient::PostSFXEvent(SfxSound::Banner_Wipe);
    OnAppHoldStart();
    ShowForeground();
    _managerBusy = true;
}

void ContextManager::AppHoldStart(bool anticipation, float duration) {
    if (_managerBusy)
        return;
    // With a duration of 0 no timer is set, and the hold lasts until someone ends it.
    if (duration > 0)
        Timers::After(duration, {this, &ContextManager::AppHoldEnd});
    AppHoldStart(anticipation);
}

void ContextManager::AppHoldStart(bool anticipation, Callback<void()> endCallback) {
    if (_managerBusy)
        return;
    if (endCallback)
        _appHoldCallbackList.push_back(std::move(endCallback));
    AppHoldStart(anticipation);
}

void ContextManager::AppHoldEnd() {
    OnAppHoldEnd();
    HideForeground();
    _managerBusy = false;
    // Otherwise the timer of a hold that was ended early could cut short a later one.
    Timers::Cancel({this, &ContextManager::AppHoldEnd});
    _appHoldCallbackList.clear();
}

void ContextManager::ShowForeground() {
    const Color dim = UIDefaultTransitionSettings::Instance().ContextDimColor();
    const Tween veil = NewEffect();
    // Starts from the dim colour with no alpha, so that only the opacity changes as the veil comes
    // in.
    _overlayForeground->SetColor(dim.WithAlpha(0));
    veil.Append(FadeTo(dim.a));
}

void ContextManager::HideForeground() {
    NewEffect().Append(FadeTo(0));
}

void ContextManager::TumboHoldFreeplayStart(Callback<void()> endCallback) {
    const RobotPtr robot = CurrentRobot();
    // Without a robot the callback is not kept either.
    if (!robot)
        return;
    robot->RobotStartIdle(true);
    if (endCallback)
        _tumboHoldCallbackList.push_back(std::move(endCallback));
}

void ContextManager::TumboHoldFreeplayEnd() {
    if (const RobotPtr robot = CurrentRobot())
        robot->RobotResumeFromIdle(true);
    _tumboHoldCallbackList.clear();
}

Tween ContextManager::NewEffect() {
    // Two sequences must not drive the overlay's alpha at once.
    _foregroundTweener.Complete();
    return _foregroundTweener = Tween::Sequence(this);
}

Tween ContextManager::FadeTo(float alpha) const {
    return Tween::To({this, [this] { return _overlayForeground->GetColor().a; }},
                     {_overlayForeground, &TumboImage::SetAlpha}, alpha,
                     UIDefaultTransitionSettings::Instance().ContextFlashDuration());
}

} // namespace Quor::Tumbo
