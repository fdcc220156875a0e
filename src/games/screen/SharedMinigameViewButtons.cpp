/*
 * Puts up and takes down the quit, back, how-to-play and continue buttons, and plays the
 * challenge's video. The show methods create a button when its pointer is null and otherwise set
 * up the one that is there; event handlers are added to new buttons only, so repeated calls do not
 * stack them. Quit and back exclude each other: showing one hides the other. The continue button
 * exists in one layout at a time, which _continueButtonState records. The quit, back and continue
 * buttons carry a log name built from the dialog and _currentSlideName, which has to be renewed
 * when the slide changes.
 */
#include "games/screen/SharedMinigameViewButtons.h"

#include "games/screen/widgets/BackButton.h"
#include "games/screen/widgets/ContinueGameButtonWidget.h"
#include "games/screen/widgets/HowToPlayButton.h"
#include "games/screen/widgets/QuitMinigameButton.h"
#include "ui/video/ShowTumboVideo.h"

namespace Quor::Tumbo {

// Called as a slide comes in, since a button can outlive the slide it was shown on and would
// otherwise go on logging under the old name. Buttons that are absent are skipped; they get the
// current name when they are shown.
void SharedMinigameViewButtons::UpdateButtonLumViewControllerNames(const QString& slideName) {
    const QString viewName = ComposeLumViewName(slideName);
    if (_quitButtonInstance)
        _quitButtonInstance->SetLumEventViewController(viewName);
    if (_backButtonInstance)
        _backButtonInstance->SetLumEventViewController(viewName);
    if (_continueButtonInstance)
        _continueButtonInstance->SetLumEventViewController(viewName);
}

QString SharedMinigameViewButtons::ComposeLumViewName(const QString& slideName) const {
    // A slide named "intro" in a dialog named "quiz" gives "quiz_intro", and an empty slide name
    // gives "quiz_no_slide". Both parts go into one arg() call, so a "%1" or "%2" inside a name is
    // not substituted again.
    return QString("%1_%2").arg(LumEventDialogName(), slideName.isEmpty() ? QString("no_slide") : slideName);
}

// Quit, back and how-to-play

bool SharedMinigameViewButtons::IsQuitAlertViewOpen() const {
    return _quitButtonInstance && _quitButtonInstance->IsQuitAlertViewOpen();
}

bool SharedMinigameViewButtons::HasQuitButton() const {
    // A QPointer turns null by itself when the button is destroyed, so this is also right for a
    // button that went away by another path than RemoveQuitButton.
    return !_quitButtonInstance.isNull();
}

void SharedMinigameViewButtons::ShowQuitButton() {
    ShowQuitButtonThatAsks(true);
}

void SharedMinigameViewButtons::ShowQuitButtonWithoutAsking() {
    ShowQuitButtonThatAsks(false);
}

void SharedMinigameViewButtons::ShowQuitButtonThatAsks(bool asks) {
    HideBackButton();
    const bool isNew = CreateWidgetIfNull(_quitButtonInstance, _quitGameButtonPrefab, ContentLayer::Middle);
    // These three settings are renewed on each call, new button or not. So a button first shown
    // with asks = true can be switched to leave at once by ShowQuitButtonWithoutAsking, without
    // being rebuilt.
    _quitButtonInstance->Initialize(_isMinigame);
    _quitButtonInstance->SetAsksFirst(asks);
    _quitButtonInstance->SetLumEventViewController(ComposeLumViewName(_currentSlideName));
    // Games show it again on a button that is there: one confirmation must quit once.
    if (isNew)
        _quitButtonInstance->QuitGameConfirmed += {this, &SharedMinigameViewButtons::HandleQuitConfirmed};
}

void SharedMinigameViewButtons::ShowBackButton(const Callback<void()>& backTapped) {
    // Goes through HideQuitButton, so the confirmation handler is taken off before the quit button
    // goes. With no quit button there, that call logs its warning and returns, and the back button
    // is still shown.
    HideQuitButton();
    CreateWidgetIfNull(_backButtonInstance, _backButtonPrefab, ContentLayer::Middle);
    _backButtonInstance->SetLumEventViewController(ComposeLumViewName(_currentSlideName));
    // Assigned, not added: the latest callback replaces the one before, so this needs no check for
    // a new button as the quit button's event does.
    _backButtonInstance->HandleBackTapped = backTapped;
}

void SharedMinigameViewButtons::HideBackButton() {
    HideAndForget(_backButtonInstance);
}

void SharedMinigameViewButtons::HideQuitButton() {
    if (!_quitButtonInstance) {
        Lum::Warn("SharedMinigameView.HideQuitButton", "HideQuitButton - _QuitButtonInstance is NULL");
        return;
    }
    RemoveQuitButton();
}

// The silent counterpart of HideQuitButton: a missing button is an accepted case here and leaves
// no warning.
void SharedMinigameViewButtons::RemoveQuitButton() {
    if (!_quitButtonInstance)
        return;
    // Has to come before HideAndForget, while the pointer still leads to the button whose event
    // holds the handler.
    _quitButtonInstance->QuitGameConfirmed -= {this, &SharedMinigameViewButtons::HandleQuitConfirmed};
    HideAndForget(_quitButtonInstance);
}

void SharedMinigameViewButtons::ShowInstructionsVideoButton() {
    if (CreateWidgetIfNull(_instructionsVideoButtonInstance, _instructionsVideoButtonPrefab, ContentLayer::Overlay))
        _instructionsVideoButtonInstance->OnHowToPlayButtonClicked +=
            {this, &SharedMinigameViewButtons::HandleHowToPlayClicked};
}

void SharedMinigameViewButtons::HandleHowToPlayClicked() {
    // Needs _challengeData to be set, for the path here and for the subtitles in PlayVideo. The
    // empty callback means that the continue event does nothing but remove the player.
    PlayVideo(_challengeData->InstructionVideoPath, {}, true);
}

void SharedMinigameViewButtons::HideInstructionsVideoButton() {
    HideAndForget(_instructionsVideoButtonInstance);
}

// The continue button

ContinueGameButtonWidget* SharedMinigameViewButtons::PrepareContinueButton(ContinueButtonState state) {
    // CreateWidgetIfNull keeps a widget that exists, whatever prefab it is given, so one of
    // another layout has to go first. From Centered to Reward the old button is removed and a new
    // one built; Reward after Reward keeps the button, and the caller initializes it again.
    if (_continueButtonInstance && _continueButtonState != state)
        HideContinueButton();
    const QUrl& prefab = state == ContinueButtonState::Offset   ? _continueButtonOffsetPrefab
                         : state == ContinueButtonState::Reward ? _continueButtonRewardPrefab
                                                                : _continueButtonCenterPrefab;
    CreateWidgetIfNull(_continueButtonInstance, prefab, ContentLayer::Overlay);
    // Means something only while there is a button: hiding the button leaves the value as it was,
    // and the check above looks at the pointer first.
    _continueButtonState = state;
    return _continueButtonInstance;
}

void SharedMinigameViewButtons::ShowContinueButtonOffset(const Callback<void()>& buttonClickHandler,
                                                         const QString& buttonText, const QString& shelfText,
                                                         const QColor& shelfTextColor, const QString& lumButtonName) {
    ContinueGameButtonWidget* button = PrepareContinueButton(ContinueButtonState::Offset);
    button->Initialize(buttonClickHandler, buttonText, shelfText, shelfTextColor, lumButtonName,
                       ComposeLumViewName(_currentSlideName));
    // A button that is reused may have been switched off by EnableContinueButton(false), so
    // showing it makes it tappable again.
    button->SetButtonInteractivity(true);
}

void SharedMinigameViewButtons::ShowContinueButtonCentered(const Callback<void()>& buttonClickHandler,
                                                           const QString& buttonText, const QString& lumButtonName) {
    ContinueGameButtonWidget* button = PrepareContinueButton(ContinueButtonState::Centered);
    // This layout takes no shelf text from its caller, so an empty text and a clear colour fill
    // those places.
    button->Initialize(buttonClickHandler, buttonText, {}, Color::Clear(), lumButtonName,
                       ComposeLumViewName(_currentSlideName));
    button->SetButtonInteractivity(true);
}

void SharedMinigameViewButtons::ShowContinueButtonReward(const Callback<void()>& buttonClickHandler,
                                                         const QString& buttonText, const QString& shelfText,
                                                         const QColor& shelfTextColor, const QString& lumButtonName,
                                                         int rewardAmount) {
    ContinueGameButtonWidget* button = PrepareContinueButton(ContinueButtonState::Reward);
    HideShelf();
    button->Initialize(buttonClickHandler, buttonText, shelfText, shelfTextColor, lumButtonName,
                       ComposeLumViewName(_currentSlideName));
    // The amount is not among Initialize's arguments, so a reused reward button needs it set again
    // on each call.
    button->SetAmountText(rewardAmount);
    button->SetButtonInteractivity(true);
}

void SharedMinigameViewButtons::HideContinueButton() {
    HideAndForget(_continueButtonInstance);
}

void SharedMinigameViewButtons::EnableContinueButton(bool enable) {
    // Without a button the request is dropped, not remembered: a button shown later starts out
    // tappable.
    if (_continueButtonInstance)
        _continueButtonInstance->SetButtonInteractivity(enable);
}

void SharedMinigameViewButtons::SetContinueButtonSupplementText(const QString& text, const QColor& color) {
    if (_continueButtonInstance)
        _continueButtonInstance->SetShelfText(text, color);
}

// The video

void SharedMinigameViewButtons::PlayVideo(const QString& videoPath, const Callback<void()>& onVideoContinue,
                                          bool showSkipButton) {
    _showTumboVideoInstance = Scene::Instantiate<ShowTumboVideo>(_showTumboVideoPrefab, this);
    _showTumboVideoInstance->ShowSkipButton(showSkipButton);
    // The subtitles come from the challenge data even when the caller passes a path of its own, so
    // _challengeData must be set for any video.
    _showTumboVideoInstance->PlayVideo(videoPath, _challengeData->ChallengeVideoSubtitles.VideoSubtitles);
    if (onVideoContinue)
        _showTumboVideoInstance->OnContinueButton += onVideoContinue;
    // Added after the caller's callback, because the promise that the callback runs while the
    // player still exists rests on this order.
    _showTumboVideoInstance->OnContinueButton += {this, &SharedMinigameViewButtons::DestroyVideo};
}

void SharedMinigameViewButtons::DestroyVideo() {
    Destroy(_showTumboVideoInstance);
}

} // namespace Quor::Tumbo
