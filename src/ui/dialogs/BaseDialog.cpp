/*
 * Takes a dialog from Initialized through IsOpening, Open and IsClosing to Closed, and raises the
 * events that go with each step. Opening and closing each lock touch under a key of their own,
 * play a tween sequence and unlock touch from the callback at its end. Each way of closing ends in
 * BaseDialogCleanUpInternal, which does its work once and then destroys the dialog or leaves it to
 * the manager.
 */
#include "ui/dialogs/BaseDialog.h"

#include "platform/core/Guard.h"
#include "platform/input/CanvasGroup.h"
#include "platform/scene/Coordinates.h"
#include "platform/scene/Scene.h"
#include "robot/audio/GameAudioClient.h"
#include "ui/dialogs/UIDefaultTransitionSettings.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {
namespace {
constexpr const char* kOpenAnimationDisableKey = "BaseDialog.OpenAnimations";
constexpr const char* kCloseAnimationDisableKey = "BaseDialog.CloseAnimations";
} // namespace

void BaseDialog::componentComplete() {
    SceneObject::componentComplete();
    FillParent(this);
}

void BaseDialog::Initialize() {
    CheckLumEventName();
    _currentDialogState = DialogState::Initialized;
}

void BaseDialog::CheckLumEventName() {
    if (!_lumEventDialogName.isEmpty())
        return;
    Lum::Error(this, "Dialog is missing a _LumEventDialogName! Please check the prefab. name=" + objectName());
    SetLumEventDialogName(objectName());
}

void BaseDialog::SetLumEventDialogName(const QString& name) {
    // The name is stored before the signal, so listeners read the new one; setting the same name
    // again emits nothing.
    if (std::exchange(_lumEventDialogName, name) != name)
        emit nameChanged();
}

bool BaseDialog::IsAnimating() const {
    return _currentDialogState == DialogState::IsOpening || _currentDialogState == DialogState::IsClosing;
}

void BaseDialog::StartOpen() {
    // A listener may close the dialog here. The state is then no longer Initialized, and the check
    // below keeps the open animation and its touch lock from starting.
    RaiseDialogOpened();
    if (!_openAudioEvent.IsInvalid())
        GameAudioClient::PostAudioEvent(_openAudioEvent);
    if (_currentDialogState != DialogState::Initialized)
        return;
    _currentDialogState = DialogState::IsOpening;
    UIManager::DisableTouchEvents(kOpenAnimationDisableKey);
    PlayTransition(&BaseDialog::ConstructOpenAnimation, {this, &BaseDialog::FinishOpening});
}

void BaseDialog::FinishOpening() {
    _currentDialogState = DialogState::Open;
    UIManager::EnableTouchEvents(kOpenAnimationDisableKey);
    RaiseDialogOpenAnimationFinished();
}

void BaseDialog::CloseDialog() {
    if (IsClosed())
        return;
    EnterClosing();
    UIManager::DisableTouchEvents(kCloseAnimationDisableKey);
    // One that stays until it is covered closes as it stands.
    PlayTransition(_staysUntilCovered ? nullptr : &BaseDialog::ConstructCloseAnimation,
                   {this, &BaseDialog::BaseDialogCleanUpInternal});
    // IsClosed is true by now, so a listener that calls CloseDialog again does nothing, and one
    // that calls CloseDialogImmediately goes straight to the clean-up.
    RaiseDialogClosed();
}

void BaseDialog::CloseDialogUntilCovered() {
    if (IsClosed())
        return;
    // Set before CloseDialog, which reads it to leave out the animation.
    _staysUntilCovered = true;
    // Touches pass it by, to nothing beneath it, without a control of it looking any different.
    CanvasGroup::Of(this).SetBlocksTouches(false);
    CloseDialog();
}

void BaseDialog::CloseDialogImmediately() {
    // When a close animation is already running, its closed events are not raised again; the
    // clean-up just cuts it short.
    if (!IsClosed()) {
        EnterClosing();
        Guard([this] { RaiseDialogClosed(); });
    }
    BaseDialogCleanUpInternal();
}

void BaseDialog::OnDestroy() {
    // A dialog destroyed while still open gets its closing events and clean-up here. After a
    // normal close the state is Closed already, and this call changes nothing.
    CloseDialogImmediately();
    OnDialogDestroyed();
}

void BaseDialog::EnterClosing() {
    // A close during the open animation kills that sequence before FinishOpening can run, so the
    // open lock has to be released here.
    if (std::exchange(_currentDialogState, DialogState::IsClosing) == DialogState::IsOpening)
        UIManager::EnableTouchEvents(kOpenAnimationDisableKey);
}

void BaseDialog::BaseDialogCleanUpInternal() {
    // The first caller gets through and later ones find Closed, so a listener below that closes
    // the dialog again cannot repeat the clean-up.
    if (std::exchange(_currentDialogState, DialogState::Closed) == DialogState::Closed)
        return;
    UIManager::EnableTouchEvents(kCloseAnimationDisableKey);
    _transitionAnimation.Kill();
    // A failure in a subclass or a listener must not leave a closed dialog over the screen.
    Guard([this] { CleanUp(); });
    Guard([this] { RaiseDialogCloseAnimationFinished(); });
    if (_staysUntilCovered && !IsDestroyed())
        UIManager::KeepUntilCovered(this);
    else
        Destroy(this);
}

void BaseDialog::PlayTransition(void (BaseDialog::*construct)(const Tween&), Callback<void()> finish) {
    // The old sequence must not reach its own callback: FinishOpening would set a closing dialog
    // back to Open.
    _transitionAnimation.Kill();
    const Tween sequence = _transitionAnimation = Tween::Sequence(this);
    if (construct)
        Guard([&] { (this->*construct)(sequence); }); // only `finish` unlocks touch
    // Appended last, so it follows whatever was constructed. With a null construct it is all that
    // the sequence holds.
    sequence.AppendCallback(std::move(finish));
}

void BaseDialog::ConstructOpenAnimation(const Tween& sequence) {
    if (!ConstructOpenAnimationBasedOnSettings(sequence))
        ConstructDefaultFadeOpenAnimation(sequence);
}

void BaseDialog::ConstructCloseAnimation(const Tween& sequence) {
    if (!ConstructCloseAnimationBasedOnSettings(sequence))
        ConstructDefaultFadeCloseAnimation(sequence);
}

bool BaseDialog::ConstructOpenAnimationBasedOnSettings(const Tween& sequence) {
    const auto& defaults = UIDefaultTransitionSettings::Instance();
    // Both calls are made before the results are combined; written as one || expression, a move
    // would keep the fades from being added.
    const bool moves = defaults.ConstructOpenMoveTween(sequence, _moveTweenSettings);
    const bool fades = defaults.ConstructOpenFadeTween(sequence, _fadeTweenSettings);
    return moves || fades;
}

bool BaseDialog::ConstructCloseAnimationBasedOnSettings(const Tween& sequence) {
    const auto& defaults = UIDefaultTransitionSettings::Instance();
    const bool moves = defaults.ConstructCloseMoveTween(sequence, _moveTweenSettings);
    const bool fades = defaults.ConstructCloseFadeTween(sequence, _fadeTweenSettings);
    return moves || fades;
}

void BaseDialog::ConstructDefaultFadeOpenAnimation(const Tween& sequence) {
    sequence.Join(UIDefaultTransitionSettings::Instance().CreateFadeInTween(AlphaController()));
}

void BaseDialog::ConstructDefaultFadeCloseAnimation(const Tween& sequence) {
    // An open fade cut short at, say, 0.4 is put back to full before the fade-out is created.
    AlphaController()->setOpacity(1);
    sequence.Join(UIDefaultTransitionSettings::Instance().CreateFadeOutTween(AlphaController()));
}

void BaseDialog::RaiseDialogOpened() {
    BaseDialogOpened(this);
    DialogOpened();
}

void BaseDialog::RaiseDialogOpenAnimationFinished() {
    BaseDialogOpenAnimationFinished(this);
    DialogOpenAnimationFinished();
}

void BaseDialog::RaiseDialogClosed() {
    BaseDialogClosed(this);
    DialogClosed();
}

// Called under Guard by the clean-up, so a listener that fails here does not keep the dialog from
// being destroyed.
void BaseDialog::RaiseDialogCloseAnimationFinished() {
    BaseDialogCloseAnimationFinished(this);
    DialogCloseAnimationFinished();
}

} // namespace Quor::Tumbo
